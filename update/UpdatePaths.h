#ifndef QV_UPDATE_UPDATEPATHS_H
#define QV_UPDATE_UPDATEPATHS_H

#include <sys/types.h>

#include <string>

// File-system steps of the updater and of the script file utilities. Folders are made with mode 0755 unless stated
// and files with 0644, both further narrowed by the process's file-creation mask, which is never changed: it is shared
// by every thread.
namespace UpdatePaths {

// Creates the folder and its missing parents with that mode (narrowed by the mask); an existing folder counts as
// success. A failure is logged.
bool makeDirectories(const std::string& path, mode_t mode = 0755);
// Removes a file or a whole tree; a missing path counts as success. Symbolic links are removed, never followed.
bool removeTree(const std::string& path);
bool isDirectory(const std::string& path);
bool exists(const std::string& path);

// True for a relative name that stays inside its folder: not empty, no leading "/", no ".." component.
bool isSafeEntryName(const std::string& name);

}  // namespace UpdatePaths

#endif

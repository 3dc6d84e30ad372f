#ifndef QV_UTILS_FILEUTILS_H
#define QV_UTILS_FILEUTILS_H

#include <string>

// File-system operations for scripts (bound as FileUtils). Paths are plain texts with "/" as the only separator; a
// relative path is taken from the working directory, as the C library takes it. Stateless, render thread.
//
// Failures are reported by the result only, except that the zip unpacking logs what stopped it. createDirectory makes
// folders with mode 0777 and writeStringToFile files with 0666; the zip unpacking makes them as the updater does (0755
// and 0644). Every mode is narrowed by the process's file-creation mask, which is never changed: the updater's worker
// creates files at the same time.
class FileUtils {
public:
    // first + "/" + second, after dropping one trailing "/" of first and one leading "/" of second; an empty part is
    // used as it stands ("" and "b" give "/b").
    static std::string splicePath(const std::string& first, const std::string& second);
    static bool fileExists(const char* path);
    static bool renameFile(const char* oldPath, const char* newPath);
    static bool removeFile(const char* path);
    // True when every byte of content (NUL bytes included) was written and the file closed cleanly; append adds to
    // the end instead of replacing the file.
    static bool writeStringToFile(const std::string& content, const char* path, bool append = false);
    // Makes every missing folder up to the last "/" of the path: "a/b/c.txt" makes a/b, "x/y/" makes x/y. Existing
    // folders count as made; false at the first folder that cannot be made.
    static bool createDirectory(const char* path);
    // Unpacks every entry of the archive into the folder, in archive order. A folder entry (name ending in "/") makes
    // the folder; a file entry needs its folder to exist already (an earlier folder entry or the disk). Entries named
    // from the root, with a ".." component or with names of 512 bytes or more, and entries whose data fails its
    // check, end the unpacking with false; what was written before stays.
    static bool uncompressZipFile(const char* zipPath, const char* folder);
};

#endif

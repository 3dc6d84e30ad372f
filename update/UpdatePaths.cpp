#include "update/UpdatePaths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "CCLog.h"

namespace UpdatePaths {

namespace {

bool makeOne(const std::string& path, mode_t mode) {
    if (mkdir(path.c_str(), mode) == 0) return true;
    if (errno == EEXIST && isDirectory(path)) return true;
    CCLog("cannot create the folder %s", path.c_str());
    return false;
}

bool removeChildren(const std::string& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return false;
    bool removed = true;
    while (dirent* child = readdir(dir.get())) {
        std::string name = child->d_name;
        if (name == "." || name == "..") continue;
        // removeTree stands first so that the other children are still removed after one fails.
        removed = removeTree(folder + "/" + name) && removed;
    }
    return removed;
}

}  // namespace

bool makeDirectories(const std::string& path, mode_t mode) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (!makeOne(path.substr(0, slash), mode)) return false;
    }
    return path.empty() || path.back() == '/' || makeOne(path, mode);
}

bool removeTree(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISDIR(info.st_mode) && !removeChildren(path)) return false;
    int result = S_ISDIR(info.st_mode) ? rmdir(path.c_str()) : unlink(path.c_str());
    return result == 0 || errno == ENOENT;
}

bool isDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Only a whole component counts: "a/../b" is refused, "a..b" passes.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace UpdatePaths

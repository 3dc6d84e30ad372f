#include "utils/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "update/PackageUnpacker.h"
#include "update/UpdatePaths.h"

namespace {

const mode_t kFolderMode = 0777;

bool isEmpty(const char* path) { return !path || !*path; }

}  // namespace

std::string FileUtils::splicePath(const std::string& first, const std::string& second)
{
    const bool dropSlash = !first.empty() && first.back() == '/';
    const bool skipSlash = !second.empty() && second.front() == '/';
    return first.substr(0, first.size() - (dropSlash ? 1 : 0)) + "/" + second.substr(skipSlash ? 1 : 0);
}

bool FileUtils::fileExists(const char* path)
{
    struct stat info;
    return !isEmpty(path) && stat(path, &info) == 0;
}

bool FileUtils::renameFile(const char* oldPath, const char* newPath)
{
    return !isEmpty(oldPath) && !isEmpty(newPath) && std::rename(oldPath, newPath) == 0;
}

bool FileUtils::removeFile(const char* path) { return !isEmpty(path) && unlink(path) == 0; }

bool FileUtils::writeStringToFile(const std::string& content, const char* path, bool append)
{
    if (isEmpty(path)) return false;
    FILE* file = std::fopen(path, append ? "ab" : "wb");
    if (!file) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // fclose flushes the buffer: a full disk shows only here.
    return std::fclose(file) == 0 && written;
}

bool FileUtils::createDirectory(const char* path)
{
    if (isEmpty(path)) return false;
    const std::string text = path;
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;
    return UpdatePaths::makeDirectories(text.substr(0, slash), kFolderMode);
}

bool FileUtils::uncompressZipFile(const char* zipPath, const char* folder)
{
    if (isEmpty(zipPath) || !folder) return false;
    PackageUnpacker unpacker(zipPath, folder, [] { return false; }, "FileUtils");
    return unpacker.unpack() == PackageUnpacker::kUnpacked;
}

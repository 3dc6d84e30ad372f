/*
 * Turns resource names into paths on disk, reads whole files, and provides a folder for writing.
 * Lookups go through fullPathForFilename, which asks the cache first and then resolve, which tests
 * the search paths and the root with stat. Whatever changes the root or the list must also clear
 * the cache, or old answers would outlive the change. The writable folder is handled apart from
 * this: it is chosen and created when first asked for, and a failed creation is tried again on the
 * next call.
 */
#include "CCFileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CCLog.h"

namespace {

CCFileUtils* s_fileUtils = nullptr;

// An empty path stays empty rather than becoming "/", so an empty search path means the resource
// root itself and not the top of the file system.
std::string withSlash(const std::string& path)
{
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

bool isRegularFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p. The mode honours the process umask, which is never touched: other threads create files too.
bool makeDirectories(const std::string& path)
{
    // Starting at 1 skips the leading slash. For "/a/b/" the prefixes are "/a", "/a/b" and finally
    // the whole path, where EEXIST is expected and ignored.
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST is also reported when a plain file has the name, so the result is settled by looking
    // at what is there.
    return isDirectory(path);
}

std::string homeDirectory()
{
    const char* home = getenv("HOME");
    // An empty HOME counts as unset; the password database is asked next, and "/tmp" is the last
    // resort.
    if (home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}

std::string defaultWritablePath()
{
    const char* dataHome = getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative value.
    std::string base = dataHome && dataHome[0] == '/' ? dataHome : homeDirectory() + "/.local/share";
    return withSlash(base) + "qvframework/";
}

std::string workingDirectory()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? withSlash(buffer) : "./";
}

struct FileCloser {
    void operator()(FILE* f) const { fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

bool readWholeFile(const std::string& path, std::string& content)
{
    // Opening a directory for reading can succeed on Linux, so anything but a regular file is
    // refused beforehand.
    if (!isRegularFile(path)) return false;
    FilePtr file(fopen(path.c_str(), "rb"));
    if (!file) return false;
    std::string data;
    char chunk[16384];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file.get())) > 0) data.append(chunk, n);
    if (ferror(file.get())) return false;
    // Handed over only after a complete read, so a failure leaves the caller's string as it was.
    content.swap(data);
    return true;
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    if (!s_fileUtils) s_fileUtils = new CCFileUtils();
    return s_fileUtils;
}

void CCFileUtils::purgeFileUtils()
{
    // Root, search paths and writable path go with the object: the next sharedFileUtils() starts
    // from the defaults, and pointers obtained earlier are dangling.
    delete s_fileUtils;
    s_fileUtils = nullptr;
}

CCFileUtils::CCFileUtils() : m_resourceRoot(workingDirectory()) {}

bool CCFileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

// Returns an empty string for "no such file", which lets isFileExist and fullPathForFilename tell
// a miss from a match.
std::string CCFileUtils::resolve(const std::string& filename) const
{
    if (filename.empty()) return std::string();
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
    for (const std::string& entry : m_searchPaths) {
        // With root "/game/", entry "hd/" and name "a.png" this tries "/game/hd/a.png"; an entry
        // "/mods/" gives "/mods/a.png".
        std::string candidate = (isAbsolutePath(entry) ? entry : m_resourceRoot + entry) + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = m_resourceRoot + filename;
    return isRegularFile(candidate) ? candidate : std::string();
}

std::string CCFileUtils::fullPathForFilename(const std::string& filename)
{
    if (isAbsolutePath(filename)) return filename;
    auto cached = m_fullPathCache.find(filename);
    if (cached != m_fullPathCache.end()) return cached->second;
    std::string full = resolve(filename);
    // Misses are not cached: the file may be written later (downloads, saves).
    if (full.empty()) return filename;
    m_fullPathCache[filename] = full;
    return full;
}

std::string CCFileUtils::fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile)
{
    if (isAbsolutePath(filename)) return filename;
    size_t slash = relativeFile.rfind('/');
    // "a.png" beside "ui/main.plist" becomes "ui/a.png". The result is only joined text; whether
    // the file exists is not checked.
    return slash == std::string::npos ? filename : relativeFile.substr(0, slash + 1) + filename;
}

// Goes past the cache to the disk, so a file deleted after it was resolved is reported as gone.
bool CCFileUtils::isFileExist(const std::string& path) const { return !resolve(path).empty(); }

void CCFileUtils::setResourceRoot(const std::string& root)
{
    m_resourceRoot = withSlash(root);
    purgeCachedEntries();
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    m_searchPaths.clear();
    // addSearchPath drops repeats, so the first occurrence of an entry decides its place in the
    // order.
    for (const std::string& path : paths) addSearchPath(path);
    // Needed for an empty list, where the loop never reaches the purge in addSearchPath.
    purgeCachedEntries();
}

void CCFileUtils::addSearchPath(const std::string& path, bool front)
{
    std::string entry = withSlash(path);
    auto existing = std::find(m_searchPaths.begin(), m_searchPaths.end(), entry);
    if (existing != m_searchPaths.end()) {
        if (!front) return;
        m_searchPaths.erase(existing);
    }
    m_searchPaths.insert(front ? m_searchPaths.begin() : m_searchPaths.end(), entry);
    purgeCachedEntries();
}

void CCFileUtils::removeSearchPath(const std::string& path)
{
    auto existing = std::find(m_searchPaths.begin(), m_searchPaths.end(), withSlash(path));
    if (existing == m_searchPaths.end()) return;
    m_searchPaths.erase(existing);
    purgeCachedEntries();
}

std::string CCFileUtils::getWritablePath()
{
    if (m_writablePath.empty()) m_writablePath = defaultWritablePath();
    if (!m_writablePathReady) {
        m_writablePathReady = makeDirectories(m_writablePath);
        if (!m_writablePathReady) {
            CCLog("cannot create the writable folder %s: %s", m_writablePath.c_str(), strerror(errno));
        }
    }
    return m_writablePath;
}

void CCFileUtils::setWritablePath(const std::string& path)
{
    m_writablePath = withSlash(path);
    // Makes the next getWritablePath() create the new folder; nothing is created here.
    m_writablePathReady = false;
}

bool CCFileUtils::readFile(const std::string& filename, std::string& content)
{
    // An unresolved relative name comes back unchanged, so it is finally tried against the current
    // working directory.
    return readWholeFile(fullPathForFilename(filename), content);
}

unsigned char* CCFileUtils::getFileData(const char* filename, const char* mode, unsigned long* size)
{
    (void)mode;
    if (size) *size = 0;
    std::string content;
    if (!filename || !readFile(filename, content)) return nullptr;
    // An empty file therefore still yields a buffer, holding just the zero, and null is left to
    // mean failure.
    unsigned char* buffer = new unsigned char[content.size() + 1];
    memcpy(buffer, content.data(), content.size());
    buffer[content.size()] = 0;
    if (size) *size = content.size();
    return buffer;
}

void CCFileUtils::purgeCachedEntries() { m_fullPathCache.clear(); }

#ifndef QV_CCFILEUTILS_H
#define QV_CCFILEUTILS_H

#include <string>
#include <unordered_map>
#include <vector>

// Resolves resource names to files and reads them. Used on the render thread only.
//
// A relative name is looked up under each search path in order, then under the resource root; the first existing
// regular file wins. A relative search path is taken relative to the resource root at lookup time, so changing the root
// moves it too; an absolute one is used as it stands. Resolved names are cached, and the cache is dropped whenever the
// search paths or the root change. An absolute name is never searched: it is returned as it stands.
//
// Search paths are kept with a trailing "/" and without duplicates: adding an entry that is already listed moves it to
// the front (front = true) or leaves the list as it is, which resolves exactly as a list with the repeat would.
class CCFileUtils {
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    // The full path of an existing file, or the name unchanged when no file matches.
    std::string fullPathForFilename(const std::string& filename);
    // filename taken relative to the folder of relativeFile (an absolute filename as it stands).
    std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile);
    // True when the name resolves to an existing regular file.
    bool isFileExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);

    // Kept with a trailing "/". The default is the working directory at the time the utilities were created.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return m_resourceRoot; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    void removeSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // Always ends with "/"; the folder is created (with its parents) on first use. The default is
    // $XDG_DATA_HOME/qvframework/, or ~/.local/share/qvframework/ when that variable is unset or relative.
    std::string getWritablePath();
    void setWritablePath(const std::string& path);

    // Whole-file reads of a resource name (resolved first). False when the file cannot be read.
    bool readFile(const std::string& filename, std::string& content);
    // A new[] buffer the caller deletes, or null; *size gets the byte count. The buffer holds one more byte, a zero, so
    // text files can be used as C strings. The mode is accepted for callers that pass one: reads are always binary.
    unsigned char* getFileData(const char* filename, const char* mode, unsigned long* size);

    void purgeCachedEntries();

private:
    CCFileUtils();
    std::string resolve(const std::string& filename) const;

    std::string m_resourceRoot;
    std::string m_writablePath;
    bool m_writablePathReady = false;
    std::vector<std::string> m_searchPaths;
    std::unordered_map<std::string, std::string> m_fullPathCache;
};

#endif

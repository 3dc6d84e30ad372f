#ifndef QV_CCFILEUTILS_H
#define QV_CCFILEUTILS_H

#include <string>
#include <unordered_map>
#include <vector>

// Resolves resource names to files and reads them.
//
// A relative name is looked up under each search path in order, then under the resource root; the first existing file
// wins. A relative search path is taken relative to the resource root; an absolute one as it stands. Resolved names are
// cached, and the cache is dropped whenever the search paths or the root change.
class CCFileUtils {
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    // The full path of an existing file, or the name unchanged when no file matches.
    std::string fullPathForFilename(const std::string& filename);
    // The full path of filename taken relative to the folder of relativeFile.
    std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile);
    bool isFileExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);

    void setResourceRoot(const std::string& root);  // kept with a trailing "/"
    const std::string& getResourceRoot() const { return m_resourceRoot; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    void removeSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // Always ends with "/"; created on first use.
    std::string getWritablePath();
    void setWritablePath(const std::string& path);

    // Whole-file reads of a resource name (resolved first). False when the file cannot be read.
    bool readFile(const std::string& filename, std::string& content);
    // A new[] buffer the caller deletes, or null; *size gets the byte count.
    unsigned char* getFileData(const char* filename, const char* mode, unsigned long* size);

    void purgeCachedEntries();

private:
    CCFileUtils();
    std::string resolve(const std::string& filename) const;

    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    std::unordered_map<std::string, std::string> m_fullPathCache;
};

#endif

#ifndef QV_CCZIPFILE_H
#define QV_CCZIPFILE_H

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Read access to a zip archive, from a file or from memory. Stored and deflated entries are read whole and checked
// against their CRC. Folder entries (names ending in "/") are not files: entryNames and fileExists skip them.
//
// Entry names are kept exactly as stored; a caller that writes entries to disk must reject names that leave its folder.
// One archive object is used by one thread at a time (the updater's worker opens its own).
class CCZipFile {
public:
    explicit CCZipFile(const std::string& path);
    ~CCZipFile();
    CCZipFile(const CCZipFile&) = delete;
    CCZipFile& operator=(const CCZipFile&) = delete;

    // Never null; isOpen() tells whether the bytes were an archive.
    static std::unique_ptr<CCZipFile> fromBuffer(std::string data);

    bool isOpen() const { return m_zip != nullptr; }

    // Files only, in archive order.
    std::vector<std::string> entryNames() const;
    bool fileExists(const std::string& name) const;
    // False, with a log line, for a missing entry, a read error or a CRC mismatch; content is then left as it was.
    bool readEntry(const std::string& name, std::string& content) const;

private:
    struct Entry;
    struct MemoryArchive;

    CCZipFile();
    bool open(const std::string& path, MemoryArchive* memory);
    bool indexEntries();

    void* m_zip = nullptr;  // unzFile, kept out of the header so users need not see minizip
    std::string m_label;    // the path, or "<memory>", for log lines
    std::unique_ptr<MemoryArchive> m_memory;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_byName;
};

#endif

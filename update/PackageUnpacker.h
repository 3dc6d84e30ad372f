#ifndef QV_UPDATE_PACKAGEUNPACKER_H
#define QV_UPDATE_PACKAGEUNPACKER_H

#include <functional>
#include <string>

// Unpacks a zip package into a folder, entry by entry in archive order, streaming each file in 8192-byte chunks.
//
// Entry names must be shorter than 512 bytes and stay inside the folder (no leading "/", no ".." component); a folder
// entry (name ending in "/") creates the folder with its parents, and a file entry needs its folder to exist already,
// so folder entries must come before the entries inside them. Every file is checked against the size and CRC the
// archive records. The first fault ends the unpacking with a log line that starts with the log tag; what was written
// so far stays for the caller to discard.
//
// Before anything is written the whole archive is checked against its caps: the entries' declared sizes together
// at most maxUnpackedBytes, no entry expanding more than kMaxExpansion times its compressed size, and no file entry
// of kMaxEntryBytes or more (larger entries are not supported). An entry that inflates beyond its declared size is
// damaged and stops there.
class PackageUnpacker {
public:
    enum Result { kUnpacked, kStopped, kFailed };
    static const unsigned long long kDefaultMaxUnpackedBytes = 1ULL << 30;
    static const unsigned long long kMaxExpansion = 1000;
    static const unsigned long long kMaxEntryBytes = 1ULL << 31;

    // stopRequested is polled before each entry and between chunks; logTag names the caller in the log lines.
    PackageUnpacker(std::string packagePath, std::string folder, std::function<bool()> stopRequested,
                    std::string logTag, unsigned long long maxUnpackedBytes = kDefaultMaxUnpackedBytes);

    Result unpack();

private:
    bool withinCaps(void* zip, unsigned long long entryCount);
    Result unpackEntries(void* zip);
    Result unpackCurrentEntry(void* zip);
    Result copyCurrentEntry(void* zip, const std::string& name, unsigned long long expectedSize);

    std::string m_packagePath;
    std::string m_folder;  // ends with "/"
    std::function<bool()> m_stopRequested;
    std::string m_logTag;
    unsigned long long m_maxUnpackedBytes;
};

#endif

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
class PackageUnpacker {
public:
    enum Result { kUnpacked, kStopped, kFailed };

    // stopRequested is polled before each entry and between chunks; logTag names the caller in the log lines.
    PackageUnpacker(std::string packagePath, std::string folder, std::function<bool()> stopRequested,
                    std::string logTag);

    Result unpack();

private:
    Result unpackEntries(void* zip);
    Result unpackCurrentEntry(void* zip);
    Result copyCurrentEntry(void* zip, const std::string& name, unsigned long long expectedSize);

    std::string m_packagePath;
    std::string m_folder;  // ends with "/"
    std::function<bool()> m_stopRequested;
    std::string m_logTag;
};

#endif

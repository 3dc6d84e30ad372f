#include "update/PackageUnpacker.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CCLog.h"
#include "update/UpdatePaths.h"

namespace {

const size_t kNameCapacity = 512;
const size_t kChunkBytes = 8192;
const mode_t kFileMode = 0644;

// Closes the descriptor on every path; close() reports late write errors, so the commit checks it.
class OutputFile {
public:
    // O_NOFOLLOW makes the open fail when the path itself is a symbolic link, so data is not
    // written through it to another place. An existing regular file is emptied and overwritten.
    explicit OutputFile(const std::string& path)
        : m_fd(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode)) {}
    ~OutputFile() {
        if (m_fd >= 0) close(m_fd);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool write(const char* data, size_t size) {
        // The system may accept only part of the data: if it takes 5000 of 8192 bytes, the loop
        // goes on with the remaining 3192. A call interrupted by a signal is repeated.
        while (size > 0) {
            ssize_t written = ::write(m_fd, data, size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            data += written;
            size -= static_cast<size_t>(written);
        }
        return true;
    }
    bool commit() {
        int fd = m_fd;
        // Cleared before closing, so the destructor does not close the same number again, which
        // might belong to another file by then.
        m_fd = -1;
        return close(fd) == 0;
    }

private:
    int m_fd;
};

}  // namespace

PackageUnpacker::PackageUnpacker(std::string packagePath, std::string folder, std::function<bool()> stopRequested,
                                 std::string logTag, unsigned long long maxUnpackedBytes)
    : m_packagePath(std::move(packagePath)), m_folder(std::move(folder)), m_stopRequested(std::move(stopRequested)),
      m_logTag(std::move(logTag)), m_maxUnpackedBytes(maxUnpackedBytes) {
    if (!m_folder.empty() && m_folder.back() != '/') m_folder += '/';
}

PackageUnpacker::Result PackageUnpacker::unpack() {
    if (m_stopRequested()) return kStopped;
    unzFile zip = unzOpen64(m_packagePath.c_str());
    if (!zip) {
        CCLog("%s: %s is not a readable zip archive", m_logTag.c_str(), m_packagePath.c_str());
        return kFailed;
    }
    Result result = unpackEntries(zip);
    unzClose(zip);
    return result;
}

PackageUnpacker::Result PackageUnpacker::unpackEntries(void* zip) {
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK || unzGoToFirstFile(zip) != UNZ_OK) {
        CCLog("%s: cannot read the entries of %s", m_logTag.c_str(), m_packagePath.c_str());
        return kFailed;
    }
    if (!withinCaps(zip, global.number_entry)) return kFailed;
    if (unzGoToFirstFile(zip) != UNZ_OK) return kFailed;
    for (ZPOS64_T index = 0; index < global.number_entry; ++index) {
        if (m_stopRequested()) return kStopped;
        Result result = unpackCurrentEntry(zip);
        if (result != kUnpacked) return result;
        if (index + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) {
            CCLog("%s: cannot move to entry %llu of %s", m_logTag.c_str(),
                  static_cast<unsigned long long>(index + 1), m_packagePath.c_str());
            return kFailed;
        }
    }
    return kUnpacked;
}

bool PackageUnpacker::withinCaps(void* zip, unsigned long long entryCount) {
    unsigned long long total = 0;
    for (unsigned long long index = 0; index < entryCount; ++index) {
        unz_file_info64 info;
        if ((index > 0 && unzGoToNextFile(zip) != UNZ_OK) ||
            unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            CCLog("%s: cannot read the entries of %s", m_logTag.c_str(), m_packagePath.c_str());
            return false;
        }
        const unsigned long long size = info.uncompressed_size;
        const unsigned long long packed = info.compressed_size > 0 ? info.compressed_size : 1;
        if (size >= kMaxEntryBytes) {
            CCLog("%s: entry %llu of %s unpacks to %llu bytes; entries of 2 GiB or more are not supported",
                  m_logTag.c_str(), index, m_packagePath.c_str(), size);
            return false;
        }
        if (size / packed >= kMaxExpansion && size > packed * kMaxExpansion) {
            CCLog("%s: entry %llu of %s expands from %llu to %llu bytes, more than %llu times", m_logTag.c_str(),
                  index, m_packagePath.c_str(), packed, size, kMaxExpansion);
            return false;
        }
        total += size;
        if (total > m_maxUnpackedBytes) {
            CCLog("%s: %s unpacks to more than %llu bytes", m_logTag.c_str(), m_packagePath.c_str(),
                  m_maxUnpackedBytes);
            return false;
        }
    }
    return true;
}

PackageUnpacker::Result PackageUnpacker::unpackCurrentEntry(void* zip) {
    unz_file_info64 info;
    char buffer[kNameCapacity + 1];
    if (unzGetCurrentFileInfo64(zip, &info, buffer, sizeof(buffer), nullptr, 0, nullptr, 0) != UNZ_OK) {
        CCLog("%s: cannot read an entry name of %s", m_logTag.c_str(), m_packagePath.c_str());
        return kFailed;
    }
    // minizip does not terminate a name that fills the buffer, and a name with a NUL byte would be cut short.
    buffer[kNameCapacity] = '\0';
    if (info.size_filename >= kNameCapacity || strlen(buffer) != info.size_filename) {
        CCLog("%s: an entry name of %s is too long or malformed", m_logTag.c_str(), m_packagePath.c_str());
        return kFailed;
    }
    std::string name(buffer);
    if (!UpdatePaths::isSafeEntryName(name)) {
        CCLog("%s: rejected the entry \"%s\": it leaves the target folder", m_logTag.c_str(), name.c_str());
        return kFailed;
    }
    if (name.back() == '/') return UpdatePaths::makeDirectories(m_folder + name) ? kUnpacked : kFailed;
    return copyCurrentEntry(zip, name, info.uncompressed_size);
}

PackageUnpacker::Result PackageUnpacker::copyCurrentEntry(void* zip, const std::string& name,
                                                          unsigned long long expectedSize) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        CCLog("%s: cannot open the entry %s", m_logTag.c_str(), name.c_str());
        return kFailed;
    }
    OutputFile output(m_folder + name);
    if (!output.isOpen()) {
        CCLog("%s: cannot create %s%s", m_logTag.c_str(), m_folder.c_str(), name.c_str());
        unzCloseCurrentFile(zip);
        return kFailed;
    }
    char chunk[kChunkBytes];
    unsigned long long copied = 0;
    int read = 0;
    while ((read = unzReadCurrentFile(zip, chunk, sizeof(chunk))) > 0) {
        if (m_stopRequested()) {
            unzCloseCurrentFile(zip);
            return kStopped;
        }
        copied += static_cast<unsigned long long>(read);
        if (copied > expectedSize || !output.write(chunk, static_cast<size_t>(read))) break;
    }
    // Closing the entry is where minizip compares the CRC of everything read.
    bool checked = unzCloseCurrentFile(zip) == UNZ_OK;
    if (read != 0 || !checked || copied != expectedSize || !output.commit()) {
        CCLog("%s: the entry %s is damaged or could not be written", m_logTag.c_str(), name.c_str());
        return kFailed;
    }
    return kUnpacked;
}

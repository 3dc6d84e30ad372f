/*
 * Indexes a zip archive through minizip when it is opened and reads entries whole on request.
 * Opening walks the directory once and records each file's position, so a later read jumps there
 * without searching. An archive in memory takes the same path, with callbacks that serve its bytes
 * as a stream. A failed open leaves no handle and an empty index, so lookups find nothing.
 */
#include "CCZipFile.h"

#include <algorithm>
#include <cstring>
#include <minizip/unzip.h>

#include "CCLog.h"

struct CCZipFile::Entry {
    std::string name;
    unz64_file_pos position;
    ZPOS64_T size;
};

// The bytes of an archive opened from memory, and the callbacks that let minizip read them like a file.
struct CCZipFile::MemoryArchive {
    explicit MemoryArchive(std::string bytes) : data(std::move(bytes)) {}

    struct Stream {
        const std::string* data;
        ZPOS64_T position;
    };

    static voidpf ZCALLBACK open(voidpf opaque, const void*, int mode)
    {
        // Refuses write modes, as the bytes are only read.
        if (mode & ZLIB_FILEFUNC_MODE_WRITE) return nullptr;
        return new Stream{&static_cast<MemoryArchive*>(opaque)->data, 0};
    }
    static uLong ZCALLBACK read(voidpf, voidpf stream, void* buf, uLong size)
    {
        Stream* s = static_cast<Stream*>(stream);
        // The position stays within the data, because seek rejects anything past the end, so this
        // subtraction cannot wrap. With 10 bytes left, a request for 16 returns 10.
        ZPOS64_T available = s->data->size() - s->position;
        uLong n = static_cast<uLong>(std::min<ZPOS64_T>(size, available));
        memcpy(buf, s->data->data() + s->position, n);
        s->position += n;
        return n;
    }
    static uLong ZCALLBACK write(voidpf, voidpf, const void*, uLong) { return 0; }
    static ZPOS64_T ZCALLBACK tell(voidpf, voidpf stream) { return static_cast<Stream*>(stream)->position; }
    static long ZCALLBACK seek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
    {
        Stream* s = static_cast<Stream*>(stream);
        ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? s->position
                        : origin == ZLIB_FILEFUNC_SEEK_END ? s->data->size()
                                                           : 0;
        // Compared with the room left after base rather than by adding, which could overflow. From
        // the end that room is 0, so only offset 0 is accepted there.
        if (offset > s->data->size() - base) return -1;
        s->position = base + offset;
        return 0;
    }
    static int ZCALLBACK close(voidpf, voidpf stream)
    {
        delete static_cast<Stream*>(stream);
        return 0;
    }
    static int ZCALLBACK error(voidpf, voidpf) { return 0; }

    zlib_filefunc64_def functions()
    {
        return zlib_filefunc64_def{open, read, write, tell, seek, close, error, this};
    }

    std::string data;
};

namespace {
// Caps the up-front allocation: the declared size comes from the archive and is not trusted.
const ZPOS64_T kMaxReserve = 64u << 20;
}  // namespace

CCZipFile::CCZipFile() = default;

CCZipFile::CCZipFile(const std::string& path)
{
    open(path, nullptr);
}

CCZipFile::~CCZipFile()
{
    // Closed in the destructor body, while m_memory still exists: the open stream points into its
    // data.
    if (m_zip) unzClose(m_zip);
}

std::unique_ptr<CCZipFile> CCZipFile::fromBuffer(std::string data)
{
    std::unique_ptr<CCZipFile> zip(new CCZipFile());
    // Stored in the object before opening, since the callbacks keep a pointer to it for as long as
    // the handle is open.
    zip->m_memory.reset(new MemoryArchive(std::move(data)));
    zip->open("<memory>", zip->m_memory.get());
    return zip;
}

bool CCZipFile::open(const std::string& path, MemoryArchive* memory)
{
    m_label = path;
    if (memory) {
        zlib_filefunc64_def functions = memory->functions();
        m_zip = unzOpen2_64(path.c_str(), &functions);
    } else {
        m_zip = unzOpen64(path.c_str());
    }
    if (!m_zip) {
        CCLog("cannot open the zip archive %s", m_label.c_str());
        return false;
    }
    if (indexEntries()) return true;
    CCLog("the zip archive %s has a damaged directory", m_label.c_str());
    unzClose(m_zip);
    m_zip = nullptr;
    m_entries.clear();
    m_byName.clear();
    return false;
}

// The first info call supplies the name's length, the second fills the name. Any error other than
// the end of the list fails the whole index, and open() then discards what was gathered.
bool CCZipFile::indexEntries()
{
    for (int rc = unzGoToFirstFile(m_zip); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(m_zip)) {
        if (rc != UNZ_OK) return false;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        // Sized from the entry itself, so a long name is never cut or left unterminated.
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(m_zip, &info, &name[0], name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
            return false;
        }
        if (name.empty() || name.back() == '/') continue;
        Entry entry{name, {}, info.uncompressed_size};
        if (unzGetFilePos64(m_zip, &entry.position) != UNZ_OK) return false;
        // emplace keeps the first index for a repeated name, so readEntry returns the first such
        // entry while entryNames lists them all.
        m_byName.emplace(name, m_entries.size());
        m_entries.push_back(entry);
    }
    return true;
}

std::vector<std::string> CCZipFile::entryNames() const
{
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries) names.push_back(entry.name);
    return names;
}

bool CCZipFile::fileExists(const std::string& name) const { return m_byName.count(name) != 0; }

// Moves the handle's current entry although the method is const, so two reads on one object must
// not overlap.
bool CCZipFile::readEntry(const std::string& name, std::string& content) const
{
    auto found = m_byName.find(name);
    if (found == m_byName.end()) {
        CCLog("no entry %s in the zip archive %s", name.c_str(), m_label.c_str());
        return false;
    }
    const Entry& entry = m_entries[found->second];
    unz64_file_pos position = entry.position;
    if (unzGoToFilePos64(m_zip, &position) != UNZ_OK || unzOpenCurrentFile(m_zip) != UNZ_OK) {
        CCLog("cannot open the entry %s of the zip archive %s", name.c_str(), m_label.c_str());
        return false;
    }
    std::string data;
    // An entry declared as 1 GB reserves 64 MB at first, and append grows the string further if
    // the data really is that long.
    data.reserve(std::min(entry.size, kMaxReserve));
    char chunk[16384];
    int n;
    while ((n = unzReadCurrentFile(m_zip, chunk, sizeof chunk)) > 0) data.append(chunk, n);
    // Closing checks the CRC once the whole entry was read; a short entry never gets that far, hence the size check.
    int closed = unzCloseCurrentFile(m_zip);
    if (n < 0 || closed != UNZ_OK || data.size() != entry.size) {
        CCLog("the entry %s of the zip archive %s is damaged (%s)", name.c_str(), m_label.c_str(),
              closed == UNZ_CRCERROR ? "CRC mismatch" : "read error");
        return false;
    }
    // Swapped in after every check has passed, which leaves the caller's string untouched on
    // failure.
    content.swap(data);
    return true;
}

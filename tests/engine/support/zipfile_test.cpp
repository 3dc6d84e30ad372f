/*
 * Writes small archives with minizip and checks that CCZipFile lists, finds and reads their
 * entries, from a file as well as from memory. The damage tests take the finished archive's bytes,
 * alter or shorten them and open the result. They expect a failed read or an archive that isn't
 * open, together with a log line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <minizip/zip.h>
#include <unistd.h>

#include "CCZipFile.h"
#include "TestSupport.h"

namespace {

struct ZipItem {
    std::string name;
    std::string content;
    int method;  // Z_NO_COMPRESSION stores, Z_DEFLATED compresses
};

// An archive file made by minizip's writer, removed when the test ends.
class TempZip {
public:
    explicit TempZip(const std::vector<ZipItem>& items)
    {
        // mkstemp fills in the X's in place and creates the file. The descriptor isn't needed, as
        // minizip opens the file again by name and starts a new archive in it.
        char pattern[] = "/tmp/qv_zip_XXXXXX";
        int fd = mkstemp(pattern);
        close(fd);
        m_path = pattern;
        zipFile zf = zipOpen64(m_path.c_str(), APPEND_STATUS_CREATE);
        for (const ZipItem& item : items) {
            int level = item.method == Z_DEFLATED ? Z_DEFAULT_COMPRESSION : 0;
            // Anything but Z_DEFLATED is written with method 0, which means stored in the zip
            // format.
            int method = item.method == Z_DEFLATED ? Z_DEFLATED : 0;
            // No extra fields or comment are passed. CorruptedDeflateStreamFails relies on that
            // when it works out where the compressed data begins.
            zipOpenNewFileInZip(zf, item.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, level);
            zipWriteInFileInZip(zf, item.content.data(), static_cast<unsigned>(item.content.size()));
            zipCloseFileInZip(zf);
        }
        // Closing writes the central directory, without which a reader can't open the archive. The
        // file is therefore complete once the constructor returns.
        zipClose(zf, nullptr);
    }
    ~TempZip() { remove(m_path.c_str()); }

    const std::string& path() const { return m_path; }
    std::string bytes() const { return readFileBytes(m_path); }
    // Rewrites the file on disk, so call it before opening the archive that should see the change.
    void replaceBytes(const std::string& bytes) const { writeFileBytes(m_path, bytes); }

private:
    std::string m_path;
};

const std::string kText = "local t = {}\nreturn t -- a script chunk\n";
// A long run of one byte deflates to a small fraction of its size, so mixing up the compressed and
// uncompressed lengths would show.
const std::string kRepetitive(20000, 'q');

// The order matters: expectSampleContent compares the listed names in archive order, with the
// folder entry left out.
std::vector<ZipItem> sampleItems()
{
    return {
        {"scripts/", "", Z_NO_COMPRESSION},
        {"scripts/stored.lua", kText, Z_NO_COMPRESSION},
        {"scripts/deflated.lua", kRepetitive, Z_DEFLATED},
        {"empty.txt", "", Z_DEFLATED},
    };
}

// One string is used for all reads, so each must replace the previous content. The empty entry,
// read last, shows that it also clears it. A failed ASSERT leaves only this helper, not the
// calling test.
void expectSampleContent(const CCZipFile& zip)
{
    ASSERT_TRUE(zip.isOpen());
    EXPECT_EQ(zip.entryNames(), (std::vector<std::string>{"scripts/stored.lua", "scripts/deflated.lua", "empty.txt"}));
    std::string content;
    ASSERT_TRUE(zip.readEntry("scripts/stored.lua", content));
    EXPECT_EQ(content, kText);
    ASSERT_TRUE(zip.readEntry("scripts/deflated.lua", content));
    EXPECT_EQ(content, kRepetitive);
    ASSERT_TRUE(zip.readEntry("empty.txt", content));
    EXPECT_EQ(content, "");
}

TEST(ZipFileTest, ReadsStoredAndDeflatedEntriesFromAFile)
{
    TempZip archive(sampleItems());
    CCZipFile zip(archive.path());
    expectSampleContent(zip);
    // Reading twice, in another order, goes back to each entry.
    std::string content;
    ASSERT_TRUE(zip.readEntry("scripts/stored.lua", content));
    EXPECT_EQ(content, kText);
}

TEST(ZipFileTest, ReadsAnArchiveHeldInMemory)
{
    TempZip archive(sampleItems());
    // The buffer is a temporary that is gone after this statement, so the archive has to hold the
    // bytes itself for the later reads.
    std::unique_ptr<CCZipFile> zip = CCZipFile::fromBuffer(archive.bytes());
    ASSERT_NE(zip, nullptr);
    expectSampleContent(*zip);
}

TEST(ZipFileTest, FoldersAndMissingNamesAreNotFiles)
{
    TempZip archive(sampleItems());
    CCZipFile zip(archive.path());
    EXPECT_TRUE(zip.fileExists("scripts/stored.lua"));
    EXPECT_FALSE(zip.fileExists("scripts/"));
    // The archive has an entry "scripts/" but none called "scripts"; neither form counts as a
    // file.
    EXPECT_FALSE(zip.fileExists("scripts"));
    EXPECT_FALSE(zip.fileExists("missing.lua"));

    LogCapture log;
    std::string content = "kept";
    EXPECT_FALSE(zip.readEntry("scripts/", content));
    EXPECT_FALSE(zip.readEntry("missing.lua", content));
    // A failed read leaves the caller's string as it was.
    EXPECT_EQ(content, "kept");
    EXPECT_TRUE(log.contains("missing.lua"));
}

TEST(ZipFileTest, NamesLongerThanAFixedBufferSurviveWhole)
{
    // 604 characters, to be listed in full and then found again by that same name.
    std::string longName = std::string(600, 'n') + ".lua";
    TempZip archive({{longName, kText, Z_DEFLATED}});
    CCZipFile zip(archive.path());
    ASSERT_EQ(zip.entryNames(), std::vector<std::string>{longName});
    std::string content;
    EXPECT_TRUE(zip.readEntry(longName, content));
    EXPECT_EQ(content, kText);
}

// Flips one byte inside the first copy of needle in the archive.
std::string corrupt(std::string bytes, const std::string& needle)
{
    size_t at = bytes.find(needle);
    EXPECT_NE(at, std::string::npos);
    // Flips a single bit in the middle of the text. The length stays the same, so every offset in
    // the archive remains valid and only the checksum can tell.
    bytes[at + needle.size() / 2] ^= 0x20;
    return bytes;
}

TEST(ZipFileTest, CorruptedEntriesFailWithALogLine)
{
    TempZip archive({{"stored.lua", kText, Z_NO_COMPRESSION}, {"other.lua", "fine", Z_NO_COMPRESSION}});
    // The text can be found in the raw bytes only because this entry is stored and not deflated.
    archive.replaceBytes(corrupt(archive.bytes(), kText));
    CCZipFile zip(archive.path());
    ASSERT_TRUE(zip.isOpen());

    LogCapture log;
    std::string content = "kept";
    EXPECT_FALSE(zip.readEntry("stored.lua", content));
    EXPECT_EQ(content, "kept");
    EXPECT_TRUE(log.contains("CRC mismatch"));
    // The damage stays in its entry.
    EXPECT_TRUE(zip.readEntry("other.lua", content));
    EXPECT_EQ(content, "fine");
}

TEST(ZipFileTest, CorruptedDeflateStreamFails)
{
    std::string varied;
    // Gives "0,919,838," and so on: varied enough that the deflated stream is well over the few
    // bytes altered below.
    for (int i = 0; i < 4000; ++i) varied += std::to_string(i * 7919 % 1000) + ",";
    TempZip archive({{"data.txt", varied, Z_DEFLATED}});
    std::string bytes = archive.bytes();
    // The compressed data lies between the local header (30 bytes and the name) and the central directory at the end
    // (46 bytes and the name, then 22).
    size_t dataBegin = 30 + 8, dataEnd = bytes.size() - (46 + 8 + 22);
    // The 8 is the length of "data.txt". For an archive of 10000 bytes the data would span 38 to
    // 9924, with its middle at 4981. Damage there spares the headers, so the archive still opens
    // and only the read fails.
    size_t middle = (dataBegin + dataEnd) / 2;
    for (size_t i = 0; i < 8; ++i) bytes[middle + i] ^= 0x5a;
    std::unique_ptr<CCZipFile> zip = CCZipFile::fromBuffer(bytes);
    ASSERT_TRUE(zip->isOpen());

    LogCapture log;
    std::string content;
    EXPECT_FALSE(zip->readEntry("data.txt", content));
    EXPECT_TRUE(log.contains("data.txt"));
}

TEST(ZipFileTest, TruncatedOrForeignBytesDoNotOpen)
{
    TempZip archive(sampleItems());
    std::string bytes = archive.bytes();
    // A zip file ends with a 22-byte record that locates the directory. Half the archive lacks it
    // altogether, and cutting 10 bytes leaves it incomplete.
    const std::string inputs[] = {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 10),
                                  "not a zip archive at all", ""};
    for (const std::string& input : inputs) {
        LogCapture log;
        // Even for unusable bytes an object comes back, and it must answer queries as an archive
        // without entries. Having no path, it appears in the log as <memory>.
        std::unique_ptr<CCZipFile> zip = CCZipFile::fromBuffer(input);
        EXPECT_FALSE(zip->isOpen()) << input.size();
        EXPECT_TRUE(zip->entryNames().empty());
        std::string content;
        EXPECT_FALSE(zip->readEntry("scripts/stored.lua", content));
        EXPECT_TRUE(log.contains("zip archive <memory>")) << input.size();
    }

    LogCapture log;
    CCZipFile missing("/no/such/archive.zip");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_TRUE(log.contains("/no/such/archive.zip"));
}

}  // namespace

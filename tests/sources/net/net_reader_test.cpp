/*
 * Checks how NetReader takes a length-prefixed little-endian response and hands out its fields in
 * order. Bytes builds the wire data, header() and response() put the header fields and the length
 * prefix around it, and push() feeds it to the shared reader. The reader's state outlives a test,
 * so a test that reads values pushes its own response first. A rejected push must leave the former
 * response, its header fields and its read position as they were. Records opened with readBegin
 * can nest, and readEnd moves past what was left unread in them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "TestSupport.h"
#include "sources/net/NetReader.h"
#include "sources/net/NetWriter.h"

using NetDataLogic::INT64;
using NetDataLogic::NetReader;
using NetDataLogic::NetWriter;

namespace {

// Little-endian wire bytes, assembled field by field.
class Bytes {
public:
    // Copies the value's bytes as they lie in memory, so the output is little-endian only on a
    // little-endian host. For example, put<int32_t>(1) appends 01 00 00 00 there.
    template <typename T> Bytes& put(T value)
    {
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof raw);
        m_data.append(reinterpret_cast<const char*>(raw), sizeof raw);
        return *this;
    }
    Bytes& i32(int32_t value) { return put(value); }
    Bytes& raw(const std::string& bytes)
    {
        m_data += bytes;
        return *this;
    }
    // The length counts the text bytes only, unlike a record's, and no terminator follows: "bad"
    // takes 4 + 3 = 7 bytes and an empty text just 4 zero bytes.
    Bytes& text(const std::string& bytes) { return i32(int32_t(bytes.size())).raw(bytes); }
    // A record: its length (counting the 4 length bytes) and then its content.
    Bytes& record(const Bytes& content) { return i32(int32_t(content.m_data.size() + 4)).raw(content.m_data); }
    const std::string& data() const { return m_data; }

private:
    std::string m_data;
};

// The argument order is the wire order. With both texts empty the header takes 5 * 4 = 20 bytes.
Bytes header(int32_t result, int32_t rmId, const std::string& errMsg, int32_t actionID, const std::string& stime)
{
    return Bytes().i32(result).i32(rmId).text(errMsg).i32(actionID).text(stime);
}

// The whole response: the length prefix (off by `prefixError` when a test wants it wrong), then the rest.
std::string response(const Bytes& rest, int32_t prefixError = 0)
{
    return Bytes().i32(int32_t(rest.data().size() + 4) + prefixError).raw(rest.data()).data();
}

// Most callers pass a temporary string that is gone when this returns, so the reader has to keep
// its own copy of the bytes for the later reads.
bool push(const std::string& bytes, int32_t status = 200)
{
    return NetReader::getInstance()->pushNetDataStream(bytes.data(), int32_t(bytes.size()), status);
}

NetReader* reader() { return NetReader::getInstance(); }

TEST(NetReaderTest, ReadsTheHeaderAndLogsTheSizes)
{
    NetWriter::resetData();
    // Puts a field into the request being built, so that the last check can show that the server
    // time in the header dropped it.
    NetWriter::writeInt32("pending", 1);
    const std::string bytes = response(Bytes(header(3, 9, "bad", 1001, "20260101")).i32(42));

    LogCapture log;
    ASSERT_TRUE(push(bytes, 200));
    EXPECT_EQ(reader()->getResult(), 3);
    EXPECT_EQ(reader()->getRmId(), 9);
    EXPECT_EQ(reader()->getActionID(), 1001);
    EXPECT_EQ(reader()->getStime(), "20260101");
    EXPECT_EQ(reader()->getErrMsg(), "bad");
    // The push has already consumed the header, so the first read lands on the body.
    EXPECT_EQ(NetReader::readInt(), 42);

    // Here n is 39: 4 for the prefix, 4 + 4 + 7 + 4 + 12 for the header and 4 for the body. The
    // second log line shows the prefix value and then the received length, which agree for a good
    // response.
    const std::string n = std::to_string(bytes.size());
    const std::vector<std::string> expected = {
        "\n~~~getResponseStatusCode: 200,getResponseDataLength: " + n + ",sizeof_pDataStream: 4",
        "nStreamSize = " + n + ", l = " + n,
        "_ErrMsg:bad",
    };
    EXPECT_EQ(log.lines(), expected);
    // The server time restarts the request being built.
    EXPECT_EQ(NetWriter::getUserData().find("pending"), std::string::npos);
}

TEST(NetReaderTest, EmptyHeaderTextsClearTheMessageButKeepTheServerTime)
{
    // Gives the message and the time known values, so that the next push can show which of them an
    // empty text replaces.
    ASSERT_TRUE(push(response(header(0, 0, "first", 0, "T1"))));
    const std::string minimal = response(header(5, 6, "", 7, ""));
    // The smallest valid response: a 4-byte prefix and five 4-byte header words, two of them zero
    // text lengths.
    ASSERT_EQ(minimal.size(), 24u);
    ASSERT_TRUE(push(minimal));
    EXPECT_EQ(reader()->getResult(), 5);
    EXPECT_EQ(reader()->getErrMsg(), "");
    EXPECT_EQ(reader()->getStime(), "T1");

    LogCapture log;
    EXPECT_EQ(NetReader::readInt(), 0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{" Failed: 长度越界 NetBaseReader: readInt"});
}

TEST(NetReaderTest, BasePushLeavesTheHeaderToTheScript)
{
    const std::string bytes = response(header(11, 12, "", 13, "").i32(14));
    ASSERT_TRUE(NetReader::pushNetDataStreamBase(bytes.data(), int32_t(bytes.size()), 200));
    // The base push stops after the length prefix, so the header comes out through ordinary reads.
    // The two zeros are the length words of the empty message and the empty time.
    for (int32_t expected : {11, 12, 0, 13, 0, 14}) EXPECT_EQ(NetReader::readInt(), expected);
}

// A good response whose state must survive every rejected push below.
void pushKnownGoodResponse()
{
    ASSERT_TRUE(push(response(header(1, 2, "ok", 3, "").i32(77).i32(78))));
    // Leaves the position between 77 and 78, so a rejected push that reset or moved it would be
    // noticed.
    ASSERT_EQ(NetReader::readInt(), 77);
}

// Consumes the 78 while checking, so each call needs a fresh pushKnownGoodResponse() before it.
void expectKnownGoodResponseIntact()
{
    EXPECT_EQ(reader()->getResult(), 1);
    EXPECT_EQ(reader()->getRmId(), 2);
    EXPECT_EQ(reader()->getActionID(), 3);
    EXPECT_EQ(NetReader::readInt(), 78);
}

TEST(NetReaderTest, ResponsesWithAWrongLengthAreRejected)
{
    // The prefix must equal the whole byte count; the first two say 23 and 25 for 24 bytes. The
    // others are too short to hold a prefix. The three-byte one needs its explicit count, because
    // the string would otherwise end at the first zero byte.
    const std::pair<const char*, std::string> cases[] = {
        {"prefix one short", response(header(9, 9, "", 9, ""), -1)},
        {"prefix one long", response(header(9, 9, "", 9, ""), +1)},
        {"two bytes", "OK"},
        {"three bytes", std::string("\x03\x00\x00", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        pushKnownGoodResponse();
        LogCapture log;
        EXPECT_FALSE(push(c.second));
        EXPECT_TRUE(log.contains(" Failed: NetBaseReader: pushNetDataStream , wSize error "));
        EXPECT_EQ(log.lines().back(), "pushNetStream return false");
        expectKnownGoodResponseIntact();
    }

    pushKnownGoodResponse();
    LogCapture log;
    // An empty or null body is refused before anything is logged, even when null comes with a
    // length of 8.
    EXPECT_FALSE(NetReader::pushNetDataStreamBase("", 0, 200));
    EXPECT_FALSE(NetReader::pushNetDataStreamBase(nullptr, 8, 200));
    EXPECT_TRUE(log.lines().empty());
    expectKnownGoodResponseIntact();
}

TEST(NetReaderTest, PrefixMismatchLogsBothLengths)
{
    // The prefix says 23 while 24 bytes arrive, so the log must show the two numbers in that
    // order.
    const std::string bytes = response(header(0, 0, "", 0, ""), -1);
    LogCapture log;
    EXPECT_FALSE(push(bytes, 500));
    const std::vector<std::string> expected = {
        "\n~~~getResponseStatusCode: 500,getResponseDataLength: 24,sizeof_pDataStream: 4",
        "nStreamSize = 23, l = 24",
        " Failed: NetBaseReader: pushNetDataStream , wSize error ",
        "pushNetStream return false",
    };
    EXPECT_EQ(log.lines(), expected);
}

TEST(NetReaderTest, MalformedHeadersAreRejectedWithoutReadingPastTheBytes)
{
    // response() writes a correct prefix for each of these, so only the header's own bounds checks
    // can refuse them. Lengths fail both when negative and when larger than what is left: the
    // "time past the end" row announces 2 bytes and carries 1.
    const std::pair<const char*, Bytes> cases[] = {
        {"negative message length", Bytes().i32(0).i32(0).i32(-1).i32(0).i32(0)},
        {"message past the end", Bytes().i32(0).i32(0).i32(1000).i32(0).i32(0)},
        {"negative time length", Bytes().i32(0).i32(0).i32(0).i32(0).i32(-5)},
        {"time past the end", Bytes().i32(0).i32(0).i32(0).i32(0).i32(2).raw("x")},
        {"time length missing", Bytes().i32(0).i32(0).i32(0).i32(0)},
        {"result only", Bytes().i32(0)},
        {"no header at all", Bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        pushKnownGoodResponse();
        LogCapture log;
        EXPECT_FALSE(push(response(c.second)));
        EXPECT_TRUE(log.contains(" Failed: NetBaseReader: pushNetDataStream , header error "));
        // Most cases hold a readable result of 0 ahead of the broken field. Still finding 1 here
        // shows that header fields are taken over only once the whole header has parsed.
        expectKnownGoodResponseIntact();
    }
}

TEST(NetReaderTest, TypedReadsDecodeLittleEndianValues)
{
    Bytes body;
    // Signed and unsigned reads meet the same bits: the byte FE must come out as 254 from readByte
    // and as -2 from readCHAR. The order here has to match the reads below.
    body.put<uint8_t>(0xFE).put<int8_t>(-2).put<uint16_t>(0xBEEF).put<int16_t>(-2).put<uint32_t>(0xDEADBEEF);
    body.put<int32_t>(-7).put<uint64_t>(0x0123456789ABCDEFull).put<float>(1.5f).put<double>(-2.25);
    body.put<uint8_t>(200);
    ASSERT_TRUE(push(response(Bytes(header(0, 0, "", 0, "")).raw(body.data()))));

    LogCapture log;
    EXPECT_EQ(NetReader::readByte(), 0xFE);
    EXPECT_EQ(NetReader::readCHAR(), -2);
    EXPECT_EQ(NetReader::readWord(), 0xBEEF);
    EXPECT_EQ(NetReader::readSHORT(), -2);
    EXPECT_EQ(NetReader::readDWORD(), 0xDEADBEEFu);
    EXPECT_EQ(NetReader::readInt(), -7);
    EXPECT_EQ(NetReader::readInt64().getValue(), 0x0123456789ABCDEFull);
    EXPECT_EQ(NetReader::readFloat(), 1.5f);
    EXPECT_EQ(NetReader::readDouble(), -2.25);
    EXPECT_EQ(NetReader::readNumber(), 200);
    // Nothing is left by now. readNumber takes a single byte and, unlike the other typed reads,
    // gives 0 at the end without logging.
    EXPECT_EQ(NetReader::readNumber(), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST(NetReaderTest, ShortReadsLogTheirMessageAndDoNotMove)
{
    struct Case {
        int32_t width;
        const char* message;
        // The different result types are all converted to double so that one table can hold them;
        // the test only has to tell 0 from other values.
        std::function<double()> read;
    };
    const Case cases[] = {
        {1, " Failed: 长度越界  NetBaseReader: readBYTE ", [] { return double(NetReader::readByte()); }},
        {1, " Failed: 长度越界 NetBaseReader: readCHAR ", [] { return double(NetReader::readCHAR()); }},
        {2, " Failed: 长度越界 NetBaseReader: readWORD", [] { return double(NetReader::readWord()); }},
        {2, " Failed: 长度越界 NetBaseReader: readSHORT ", [] { return double(NetReader::readSHORT()); }},
        {4, " Failed: 长度越界 NetBaseReader: readDWORD", [] { return double(NetReader::readDWORD()); }},
        {4, " Failed: 长度越界 NetBaseReader: readInt", [] { return double(NetReader::readInt()); }},
        {4, " Failed: 长度越界 NetBaseReader: readFloat", [] { return double(NetReader::readFloat()); }},
        {8, " Failed: 长度越界 NetBaseReader: readInt64",
         [] { return double(NetReader::readInt64().getValue()); }},
        {8, " Failed: 长度越界 NetBaseReader: readDouble", [] { return NetReader::readDouble(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // width - 1 bytes of 0x01 fall short; then exactly width bytes remain after one more byte arrives.
        ASSERT_TRUE(push(response(header(0, 0, "", 0, "").raw(std::string(size_t(c.width - 1), '\x01')))));
        {
            LogCapture log;
            // The bytes left are 0x01, so a read that used them anyway would not give 0.
            EXPECT_EQ(c.read(), 0.0);
            EXPECT_EQ(log.lines(), std::vector<std::string>{c.message});
            // The failed read did not move: the remaining bytes are still there for a narrower read.
            if (c.width > 1) {
                EXPECT_EQ(NetReader::readByte(), 1);
            }
        }

        ASSERT_TRUE(push(response(header(0, 0, "", 0, "").raw(std::string(size_t(c.width), '\0')))));
        LogCapture log;
        // A successful read of zero bytes also gives 0, so only the empty log below tells success
        // from failure.
        EXPECT_EQ(c.read(), 0.0);
        EXPECT_TRUE(log.lines().empty()) << "a read of exactly the remaining bytes succeeds";
    }
}

TEST(NetReaderTest, StringsAreCopiedAndBoundsChecked)
{
    // The first text is 6 bytes long, as its accented letter takes two in UTF-8. "abc" and "xyz"
    // carry no length, so the caller has to give it. The three numbers at the end serve first as
    // bad counts and then as plain ints that show where the position is.
    const Bytes body = Bytes().text("h\xc3\xa9llo").raw("abc").raw("xyz").i32(-1).i32(5).i32(1000);
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").raw(body.data()))));

    EXPECT_STREQ(NetReader::readSTRING(), "h\xc3\xa9llo");
    EXPECT_STREQ(NetReader::readString(3), "abc");
    // One byte longer than the count, since readString also writes a terminator; the '#' filling
    // would make a missing one visible.
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_TRUE(NetReader::readString(buffer, 3));
    EXPECT_STREQ(buffer, "xyz");
    // A null buffer is refused even for a count of 0, and nothing is consumed, as the -1 is still
    // next.
    EXPECT_FALSE(NetReader::readString(nullptr, 0));

    const std::string failure = " Failed: 长度越界 NetBaseReader: readString";
    {
        // A count of -1 (0xFFFFFFFF from the server) fails like a short read and leaves the count unread.
        LogCapture log;
        EXPECT_EQ(NetReader::readSTRING(), nullptr);
        EXPECT_EQ(NetReader::readString(-1), nullptr);
        EXPECT_FALSE(NetReader::readString(buffer, -1));
        EXPECT_EQ(log.lines(), std::vector<std::string>(3, failure));
        EXPECT_EQ(NetReader::readInt(), -1);
    }
    {
        // 5 bytes announced, 4 present: the 1000 that follows.
        LogCapture log;
        EXPECT_EQ(NetReader::readSTRING(), nullptr);
        EXPECT_EQ(NetReader::readString(100), nullptr);
        EXPECT_EQ(log.lines(), std::vector<std::string>(2, failure));
        // readSTRING had read the 5 as its count before it ran short, so it must step back over
        // those 4 bytes when the text does not fit.
        EXPECT_EQ(NetReader::readInt(), 5);
    }
    // A count of 0 succeeds with an empty string, which sets it apart from the null of a failure.
    EXPECT_STREQ(NetReader::readString(0), "");
    EXPECT_EQ(NetReader::readInt(), 1000);
    LogCapture log;
    EXPECT_EQ(NetReader::readSTRING(), nullptr);
    // With no bytes left the count itself cannot be read, so the message is readInt's and not
    // readString's.
    EXPECT_EQ(log.lines(), std::vector<std::string>{" Failed: 长度越界 NetBaseReader: readInt"});
    // The second call covers clearing when there is nothing left to clear.
    NetReader::clearStringBuffer();
    NetReader::clearStringBuffer();
}

TEST(NetReaderTest, RecordsNestAndSkipWhatTheScriptDidNotRead)
{
    // outer { 1, inner(12) { 2, 3 unread }, 4 unread }, then 5 after the outer record.
    const Bytes inner = Bytes().i32(2).i32(3);
    // The inner record is 4 + 8 = 12 bytes, so the outer one is 4 + 4 + 12 + 4 = 24.
    const Bytes outer = Bytes().i32(1).record(inner).i32(4);
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").record(outer).i32(5))));

    // In these tests StatusIsReady() is true exactly while no record is open, so it stays false
    // when only the inner one has closed.
    EXPECT_TRUE(NetReader::StatusIsReady());
    ASSERT_TRUE(NetReader::readBegin());
    EXPECT_FALSE(NetReader::StatusIsReady());
    EXPECT_EQ(NetReader::readInt(), 1);
    ASSERT_TRUE(NetReader::readBegin());
    EXPECT_EQ(NetReader::readInt(), 2);
    // The inner record has used 4 + 4 of its 12 bytes, so closing it skips the 4 bytes of the
    // unread 3.
    NetReader::readEnd();
    EXPECT_FALSE(NetReader::StatusIsReady());
    NetReader::readEnd();
    EXPECT_TRUE(NetReader::StatusIsReady());
    EXPECT_EQ(NetReader::readInt(), 5);
}

TEST(NetReaderTest, ClosingARecordCountsItWholeInTheEnclosingOne)
{
    // outer { inner(12) { 2, unread 3 }, 4 }: after inner closes, the outer has consumed 4 + 12 bytes, so reading the
    // 4 and closing the outer lands exactly on the 9 that follows, with nothing skipped twice.
    const Bytes outer = Bytes().record(Bytes().i32(2).i32(3)).i32(4);
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").record(outer).i32(9))));
    ASSERT_TRUE(NetReader::readBegin());
    ASSERT_TRUE(NetReader::readBegin());
    EXPECT_EQ(NetReader::readInt(), 2);
    NetReader::readEnd();
    EXPECT_EQ(NetReader::readInt(), 4);
    // The outer record is 20 bytes and 4 + 12 + 4 are counted, so nothing is skipped. Counting
    // only the 8 inner bytes really read would skip 4 more and lose the 9.
    NetReader::readEnd();
    EXPECT_EQ(NetReader::readInt(), 9);
}

TEST(NetReaderTest, EmptyRecordOpensButHasNoContent)
{
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").i32(4).i32(6))));
    // A length of 4 covers only the length word. The false here means "no content", yet the record
    // is open and still needs its readEnd; after an implausible length, false means that nothing
    // was opened.
    EXPECT_FALSE(NetReader::readBegin());
    EXPECT_FALSE(NetReader::StatusIsReady());
    NetReader::readEnd();
    EXPECT_TRUE(NetReader::StatusIsReady());
    EXPECT_EQ(NetReader::readInt(), 6);
}

TEST(NetReaderTest, ReadingPastARecordsEndIsNeverSteppedBack)
{
    // The record says 8 bytes (one int) but the script reads two; closing it must not move backwards.
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").i32(8).i32(1).i32(2).i32(3))));
    ASSERT_TRUE(NetReader::readBegin());
    EXPECT_EQ(NetReader::readInt(), 1);
    EXPECT_EQ(NetReader::readInt(), 2);
    // 4 + 4 + 4 = 12 bytes were read from a record of 8, which would make the skip -4; the
    // position has to stay where it is.
    NetReader::readEnd();
    EXPECT_EQ(NetReader::readInt(), 3);
}

TEST(NetReaderTest, ImplausibleRecordLengthsOpenNothing)
{
    // A length must be at least 4, for its own word, and at most the bytes left including that
    // word: 13 fails with 12 left. The INT32_MAX row would expose a bounds check whose sum
    // overflows.
    const std::pair<const char*, Bytes> cases[] = {
        {"length 0", Bytes().i32(0)},
        {"length 3", Bytes().i32(3).i32(0)},
        {"negative length", Bytes().i32(-100).i32(0)},
        {"longer than the body", Bytes().i32(13).i32(0).i32(0)},
        {"near INT32_MAX", Bytes().i32(INT32_MAX).i32(0)},
        {"fewer than 4 bytes left", Bytes().raw("ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(push(response(header(0, 0, "", 0, "").raw(c.second.data()))));
        LogCapture log;
        EXPECT_FALSE(NetReader::readBegin());
        EXPECT_TRUE(NetReader::StatusIsReady());
        EXPECT_EQ(log.lines(), std::vector<std::string>{" Failed: 长度越界 NetBaseReader: readBegin "});
        // The two-byte row is too short to read a length back from.
        if (c.second.data().size() >= 4) {
            int32_t length;
            std::memcpy(&length, c.second.data().data(), 4);
            EXPECT_EQ(NetReader::readInt(), length) << "the position did not move";
        }
    }
}

TEST(NetReaderTest, ClosingWithNoOpenRecordOnlyLogs)
{
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").i32(8).i32(1))));
    LogCapture log;
    NetReader::readEnd();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"NetBaseReader: readEnd without an open record"});
    // The position has not moved, so the record's length word is still the next value.
    EXPECT_EQ(NetReader::readInt(), 8);
}

TEST(NetReaderTest, ReadNumberIsNotCountedInTheRecord)
{
    // A 6-byte record holding 2 bytes: the byte taken by readNumber is not counted, so readEnd still skips 2 bytes and
    // lands one byte past the record's end, on the 0x07.
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").i32(6).raw("\x01\x02\x03\x07"))));
    ASSERT_TRUE(NetReader::readBegin());
    EXPECT_EQ(NetReader::readNumber(), 1);
    NetReader::readEnd();
    EXPECT_EQ(NetReader::readByte(), 7);
}

TEST(NetReaderTest, ANewResponseClosesOpenRecords)
{
    ASSERT_TRUE(push(response(header(0, 0, "", 0, "").i32(8).i32(1))));
    ASSERT_TRUE(NetReader::readBegin());
    // Arrives while the record is still open, with no readEnd before it.
    ASSERT_TRUE(push(response(header(0, 0, "", 0, ""))));
    EXPECT_TRUE(NetReader::StatusIsReady());
}

} // namespace

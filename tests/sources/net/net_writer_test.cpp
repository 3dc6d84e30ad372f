/*
 * Checks the text that the request writer builds and the URL it signs, then the URL encoder on its
 * own. Header setters start a new line of text, the write calls append name and value pairs to it,
 * and createPostData encodes that text as a whole and adds the signature. The writer's state is
 * static and shared by the tests, so the fixture puts the header back to known values before each
 * of its tests. The encoder tests need no fixture, as they depend only on their arguments.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "QvBuildKeys.h"
#include "TestSupport.h"
#include "CCMd5.h"
#include "sources/net/NetReader.h"
#include "sources/net/NetWriter.h"

using NetDataLogic::INT64;
using NetDataLogic::NetReader;
using NetDataLogic::NetWriter;

namespace {

const char kBaseUrl[] = "http://game.example/api";

// The expected signatures below were computed independently for the default sign key; a build configured with
// another key skips them rather than fail. The key is recognised by its digest so that it is not written here.
bool signKeyIsDefault() { return CCMd5::hexDigest(QV_SIGN_KEY) == "64c092ec6021205c1d332460aee6752b"; }

class NetWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The setters after setUrl also drop fields left by an earlier test, so each test starts
        // from the bare header msgid=1&sid=&actionid=0&serverid=0.
        NetWriter::getInstance();
        NetWriter::setUrl(kBaseUrl);
        NetWriter::setSessionID("");
        NetWriter::setActionId(0);
        NetWriter::setServerId(0);
        NetWriter::setCounter(1);
    }
};

TEST_F(NetWriterTest, EmptyRequestIsTheSignedHeaderLine)
{
    if (!signKeyIsDefault()) GTEST_SKIP() << "signatures were computed for the default sign key";
    EXPECT_EQ(NetWriter::getUserData(), "msgid=1&sid=&actionid=0&serverid=0");
    // The header line is itself encoded into the data parameter, so = turns into %3d and & into
    // %26. The signature is joined on with the same escapes and thus travels inside data, not as a
    // parameter of its own.
    EXPECT_EQ(NetWriter::createPostData(),
              "http://game.example/api?data=msgid%3d1%26sid%3d%26actionid%3d0%26serverid%3d0"
              "%26sign%3dc9f892f06e129d418efff70d47d679bf");
}

TEST_F(NetWriterTest, FieldsAreAppendedInOrderAndStringsEncodedTwice)
{
    if (!signKeyIsDefault()) GTEST_SKIP() << "signatures were computed for the default sign key";
    // The header is filled in first, because any of these setters would throw away fields written
    // before it.
    NetWriter::setCounter(7);
    NetWriter::setSessionID("s3ss10n");
    NetWriter::setActionId(1001);
    NetWriter::setServerId(2);
    NetWriter::writeInt32("lv", -5);
    NetWriter::writeWord("w", 65535);
    NetWriter::writeFloat("f", 1.5f);
    // All 64 bits set is sent as -1, since the text form is signed.
    NetWriter::writeInt64("uid", INT64(UINT64_MAX));
    // The space becomes %20 in the user data, and encoding the whole text again turns that % into
    // %25, so the URL carries %2520. Numbers have nothing to escape and look the same in both.
    NetWriter::writeString("name", "a b");
    NetWriter::writeString("cn", "\xe4\xb8\xad");

    EXPECT_EQ(NetWriter::getUserData(), "msgid=7&sid=s3ss10n&actionid=1001&serverid=2&lv=-5&w=65535&f=1.500000"
                                        "&uid=-1&name=a%20b&cn=%e4%b8%ad");
    const std::string url =
        "http://game.example/api?data=msgid%3d7%26sid%3ds3ss10n%26actionid%3d1001%26serverid%3d2%26lv%3d-5"
        "%26w%3d65535%26f%3d1.500000%26uid%3d-1%26name%3da%2520b%26cn%3d%25e4%25b8%25ad"
        "%26sign%3da883bce0eec7216e72483a2ac8cc90ac";
    EXPECT_EQ(NetWriter::createPostData(), url);
    // Signing leaves the text alone, so asking again gives the same URL.
    EXPECT_EQ(NetWriter::createPostData(), url);
}

TEST_F(NetWriterTest, EachHeaderSetterDiscardsTheFieldsWrittenBeforeIt)
{
    // The header values repeat those from SetUp, and neither the stime nor the user id appears in
    // the line, so one expected text fits every entry. What is left to see is whether x is gone.
    const std::pair<const char*, std::function<void()>> setters[] = {
        {"setActionId", [] { NetWriter::setActionId(0); }},
        {"setServerId", [] { NetWriter::setServerId(0); }},
        {"setCounter", [] { NetWriter::setCounter(1); }},
        {"setSessionID", [] { NetWriter::setSessionID(""); }},
        {"setStime", [] { NetWriter::setStime("20260101"); }},
        {"setUserID", [] { NetWriter::setUserID(INT64(9)); }},
        {"resetData", [] { NetWriter::resetData(); }},
    };
    for (const auto& setter : setters) {
        NetWriter::writeInt32("x", 1);
        setter.second();
        EXPECT_EQ(NetWriter::getUserData(), "msgid=1&sid=&actionid=0&serverid=0") << setter.first;
    }
}

TEST_F(NetWriterTest, NullTextsAndSetUrlKeepTheFields)
{
    NetWriter::writeInt32("x", 1);
    // A null text is ignored entirely: the old session id stays and, unlike a real value, it does
    // not discard x. In writeString a null value drops just that field.
    NetWriter::setSessionID(nullptr);
    NetWriter::setStime(nullptr);
    NetWriter::setUrl("http://other.example/");
    NetWriter::writeString("s", nullptr);
    EXPECT_EQ(NetWriter::getUserData(), "msgid=1&sid=&actionid=0&serverid=0&x=1");
    EXPECT_EQ(NetWriter::getSessionID(), "");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It leaves the signature out and therefore holds for any sign key.
    EXPECT_EQ(NetWriter::createPostData().rfind("http://other.example/?data=msgid%3d1", 0), 0u);
}

TEST_F(NetWriterTest, RejectedFieldsAreLoggedAndNotSent)
{
    LogCapture log;
    NetWriter::writeInt32(nullptr, 1);
    const char bytes[] = {1, 2, 3};
    EXPECT_FALSE(NetWriter::writeBuf("blob", bytes, 3));
    EXPECT_EQ(NetWriter::getUserData(), "msgid=1&sid=&actionid=0&serverid=0");
    // Stops the test here if the count is wrong, as the next lines index into the list.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "NetWriter: a field without a name is not sent");
    EXPECT_EQ(log.lines()[1], "NetWriter: writeBuf has no text form; field blob is not sent");
}

TEST_F(NetWriterTest, LongValuesAreSentWhole)
{
    // 100 three-byte characters encode to 900 characters, far past any fixed field buffer.
    std::string name;
    for (int i = 0; i < 100; ++i) name += "\xe4\xb8\xad";
    // Plain letters need no escapes, so the 300 characters must come out unchanged in the header.
    std::string session(300, 's');
    NetWriter::setSessionID(session.c_str());
    NetWriter::writeString("name", name.c_str());
    std::string encoded;
    for (int i = 0; i < 100; ++i) encoded += "%e4%b8%ad";
    EXPECT_EQ(NetWriter::getUserData(), "msgid=1&sid=" + session + "&actionid=0&serverid=0&name=" + encoded);
}

TEST_F(NetWriterTest, NeitherTheSignKeyNorTheSessionReachTheLog)
{
    LogCapture log;
    const char session[] = "secret-session-77";
    NetWriter::setSessionID(session);
    // Sending the key as a field value puts it into the text that is built and signed, so logging
    // that text would show it.
    NetWriter::writeString("k", QV_SIGN_KEY);
    NetWriter::createPostData();
    // A response carrying the server time runs the reader's logging and the writer's reset together.
    const char response[] = {28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0,  0, 0, 0, 4, 0, 0, 0, 't', 'i', 'm', 'e'};
    // The response is 28 bytes, as its first number says: six four-byte numbers, the last of them
    // the length 4, followed by the four letters of time.
    EXPECT_TRUE(NetReader::getInstance()->pushNetDataStream(response, sizeof response, 200));
    NetReader::getInstance()->getErrMsg();
    // Without some logged lines the two checks below would pass while proving nothing.
    EXPECT_FALSE(log.lines().empty());
    EXPECT_FALSE(log.contains(session));
    EXPECT_FALSE(log.contains(QV_SIGN_KEY));
}

struct EncodeCase {
    // A std::string carries its length, so an input can hold a zero byte in the middle.
    std::string input;
    const char* encoded;
};

TEST(UrlEncodeTest, CopiesTheSafeSetAndEscapesEveryOtherByte)
{
    // A space becomes %20 and not +, a literal + is escaped as %2b, and the hex digits are lower
    // case. Bytes from 0x80 up are escaped one by one, with no regard to the character they belong
    // to.
    const EncodeCase cases[] = {
        {"", ""},
        {"azAZ09", "azAZ09"},
        {"._-$,;~()", "._-$,;~()"},
        {"a b", "a%20b"},
        {"&=?/+%#", "%26%3d%3f%2f%2b%25%23"},
        {"!*'\"", "%21%2a%27%22"},
        {"\x01\x7f\x80\xff", "%01%7f%80%ff"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const EncodeCase& c : cases) {
        char out[64];
        // This form takes the length from the caller, so it encodes a zero byte as %00 and goes
        // on. The result excludes the terminator, which is why it equals strlen of the output.
        const int32_t written = NetWriter::url_encode(reinterpret_cast<const unsigned char*>(c.input.data()),
                                                      int32_t(c.input.size()), out, sizeof out);
        EXPECT_STREQ(out, c.encoded) << c.input;
        EXPECT_EQ(written, int32_t(std::strlen(c.encoded))) << c.input;
        // The form without a length ends at the first zero byte, so a\0b would give only a.
        if (c.input.find('\0') == std::string::npos) {
            EXPECT_EQ(NetWriter::url_encode(c.input.c_str()), c.encoded);
        }
    }
    EXPECT_EQ(NetWriter::url_encode(nullptr), "");
}

TEST(UrlEncodeTest, StaysInsideTheBufferAndNeverSplitsAnEscape)
{
    struct Case {
        const char* input;
        // Counts the whole buffer, with the terminator included.
        int32_t outSize;
        const char* encoded;
    };
    // An escape is written whole or not at all. In "a b" the a and %20 take four characters and
    // the terminator a fifth, so size 4 yields only a, size 5 yields a%20, and size 6 has room for
    // the b as well.
    const Case cases[] = {
        {"abc", 4, "abc"}, {"abc", 3, "ab"}, {"a b", 4, "a"}, {"a b", 5, "a%20"},
        {"a b", 6, "a%20b"}, {" ", 3, ""}, {"abc", 1, ""}, {nullptr, 4, ""},
    };
    for (const Case& c : cases) {
        char out[16];
        // The filler makes stray writes visible: every byte from outSize on must still be # after
        // the call.
        std::memset(out, '#', sizeof out);
        const int32_t written = NetWriter::url_encode(c.input, out, c.outSize);
        EXPECT_STREQ(out, c.encoded) << c.input << " in " << c.outSize;
        EXPECT_EQ(written, int32_t(std::strlen(c.encoded)));
        for (size_t i = size_t(c.outSize); i < sizeof out; ++i) ASSERT_EQ(out[i], '#') << "wrote past the buffer";
    }

    // With size 0 there is no room even for a terminator, so the byte must keep its value and the
    // count is 0. A null buffer gives 0 as well, whatever size is claimed.
    char untouched = '#';
    EXPECT_EQ(NetWriter::url_encode("abc", &untouched, 0), 0);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(NetWriter::url_encode("abc", nullptr, 8), 0);
}

} // namespace

#include <gtest/gtest.h>

#include <string>

#include "CCCrypto.h"

namespace {

struct Base64Case {
    const char* text;
    bool whitespaceAllowed;
    bool ok;
    const char* bytes;
};

// Both modes share one decoder: the strict one refuses what data files may hold (wrapped lines, missing padding),
// the tolerant one takes it, and neither takes a stray character or data after the padding.
TEST(CryptoTest, Base64DecodesStrictlyOrWithWhitespaceAllowed)
{
    const Base64Case cases[] = {
        {"YWJj", false, true, "abc"},     {"YWI=", false, true, "ab"},    {"YQ==", false, true, "a"},
        {"", false, true, ""},            {"YWI", false, false, ""},      {"YW\nI=", false, false, ""},
        {"Y=Ji", false, false, ""},       {"YW*=", false, false, ""},     {"Y===", false, false, ""},
        {"YW\nI=", true, true, "ab"},     {" YWJj\r\n\tYQ== ", true, true, "abca"}, {"YWI", true, true, "ab"},
        {"Y=Ji", true, false, ""},        {"YW*=", true, false, ""},      {"Y", true, false, ""},
    };
    for (const Base64Case& c : cases) {
        std::string out = "left over";
        EXPECT_EQ(CCCrypto::decodeBase64(c.text, out, c.whitespaceAllowed), c.ok) << c.text;
        EXPECT_EQ(out, c.bytes) << c.text;
    }
}

TEST(CryptoTest, Base64RoundTripsEveryByte)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (size_t length : {0u, 1u, 2u, 3u, 255u, 256u}) {
        std::string out;
        ASSERT_TRUE(CCCrypto::decodeBase64(CCCrypto::encodeBase64(bytes.substr(0, length)), out));
        EXPECT_EQ(out, bytes.substr(0, length));
    }
}

}  // namespace

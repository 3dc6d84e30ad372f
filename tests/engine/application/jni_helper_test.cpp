/*
 * Checks the conversion of UTF-16 units, the form Java text takes, into standard UTF-8, one table
 * row per case, and that a null string gives empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCJniHelper.h"

namespace {

struct Utf16Case {
    const char* what;
    std::vector<unsigned short> units;
    std::string utf8;
};

class JniHelperUtf16Test : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(JniHelperUtf16Test, JavaTextBecomesStandardUtf8)
{
    const Utf16Case& c = GetParam();
    // The length is passed explicitly, so a zero unit is text and not an end mark.
    EXPECT_EQ(CCJniHelper::utf16ToUtf8(c.units.data(), c.units.size()), c.utf8) << c.what;
}

// A surrogate without its partner becomes the replacement character and conversion goes on: of two
// high surrogates and a low one, the first is replaced and the other two form one character.
INSTANTIATE_TEST_SUITE_P(
    Cases, JniHelperUtf16Test,
    ::testing::Values(Utf16Case{"empty", {}, ""},
                      Utf16Case{"ASCII and a zero unit", {'a', 0, 'b'}, std::string("a\0b", 3)},
                      Utf16Case{"the last two-byte and first three-byte characters", {0x7FF, 0x800},
                                "\xDF\xBF\xE0\xA0\x80"},
                      // One four-byte sequence, not the two three-byte halves of JNI's modified UTF-8.
                      Utf16Case{"a surrogate pair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
                      Utf16Case{"a high surrogate at the end", {'x', 0xD83D}, "x\xEF\xBF\xBD"},
                      Utf16Case{"a low surrogate first", {0xDE00, 'x'}, "\xEF\xBF\xBDx"},
                      Utf16Case{"two high surrogates", {0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"}));

TEST(JniHelperTest, NullStringIsEmptyText) { EXPECT_EQ(CCJniHelper::jstring2string(nullptr, nullptr), ""); }

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bindings/Utf8Text.h"

namespace {

// Two three-byte characters and one ASCII character.
const char* const kText = "\xE4\xBD\xA0\xE5\xA5\xBDx";

std::string sub(const char* text, int first, int end)
{
    std::unique_ptr<char[]> copy(sub_utf8_str(text, first, end));
    return copy ? std::string(copy.get()) : "<null>";
}

TEST(Utf8Text, LeadByteTable)
{
    const struct {
        unsigned char first, last;
        int length;
    } ranges[] = {
        {0x00, 0xBF, 1}, {0xC0, 0xDF, 2}, {0xE0, 0xEF, 3}, {0xF0, 0xF7, 4},
        {0xF8, 0xFB, 5}, {0xFC, 0xFD, 6}, {0xFE, 0xFF, 1},
    };
    for (const auto& range : ranges) {
        for (int byte = range.first; byte <= range.last; ++byte) {
            EXPECT_EQ(range.length, str_utf8_char_len(static_cast<unsigned char>(byte))) << byte;
        }
    }
}

TEST(Utf8Text, CharactersAreCounted)
{
    const struct {
        const char* text;
        int length;
    } cases[] = {
        {kText, 3},
        {"", 0},
        {nullptr, 0},
        {"abc", 3},
        {"ab\xE4", 3},           // a sequence cut short by the end of the text
        {"\xF8" "a", 1},          // a five-byte lead with one byte left
        {"\x80\x80", 2},          // stray continuation bytes count one each
    };
    for (const auto& c : cases) EXPECT_EQ(c.length, str_utf8_len(c.text)) << (c.text ? c.text : "null");
}

TEST(Utf8Text, SubstringsByCharacter)
{
    const struct {
        int first, end;
        const char* expected;
    } cases[] = {
        {0, 1, "\xE4\xBD\xA0"},
        {1, 3, "\xE5\xA5\xBDx"},
        {0, 3, kText},
        {2, 99, "x"},     // an end past the last character stops at the end
        {1, 1, ""},       // an end not above first gives empty text
        {2, 0, ""},
        {3, 4, "<null>"},  // first at or past the count
        {7, 9, "<null>"},
        {-2, 1, "\xE4\xBD\xA0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, sub(kText, c.first, c.end)) << c.first << ".." << c.end;
    EXPECT_EQ("\xE4", sub("ab\xE4", 2, 3));
    EXPECT_EQ("<null>", sub(nullptr, 0, 1));
}

}  // namespace

#include "bindings/Utf8Text.h"

#include <cstring>

namespace {

// The bytes of the character at text, clamped to the bytes before the terminator.
int clampedCharLength(const char* text)
{
    const int announced = str_utf8_char_len(static_cast<unsigned char>(*text));
    int length = 1;
    while (length < announced && text[length] != '\0') ++length;
    return length;
}

// Where the character with this index starts, or the terminator when the text is shorter.
const char* charAt(const char* text, int index)
{
    while (index > 0 && *text != '\0') {
        text += clampedCharLength(text);
        --index;
    }
    return text;
}

}  // namespace

int str_utf8_char_len(unsigned char leadByte)
{
    if (leadByte < 0xC0) return 1;
    if (leadByte < 0xE0) return 2;
    if (leadByte < 0xF0) return 3;
    if (leadByte < 0xF8) return 4;
    if (leadByte < 0xFC) return 5;
    if (leadByte < 0xFE) return 6;
    return 1;
}

int str_utf8_len(const char* text)
{
    if (!text) return 0;
    int count = 0;
    for (; *text != '\0'; text += clampedCharLength(text)) ++count;
    return count;
}

char* sub_utf8_str(const char* text, int first, int end)
{
    if (!text) return nullptr;
    if (first < 0) first = 0;
    const char* begin = charAt(text, first);
    if (*begin == '\0') return nullptr;
    const char* stop = end > first ? charAt(begin, end - first) : begin;
    const size_t length = static_cast<size_t>(stop - begin);
    char* copy = new char[length + 1];
    memcpy(copy, begin, length);
    copy[length] = '\0';
    return copy;
}

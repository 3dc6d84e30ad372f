/*
 * Draws 16 random bytes, stamps the version and variant bits into them and writes them as
 * hexadecimal text.
 */
#include "utils/UniqueUtils.h"

#include <sys/random.h>

#include <cstdint>

std::string UniqueUtils::newGUID()
{
    uint8_t bytes[16];
    if (getrandom(bytes, sizeof(bytes), 0) != static_cast<ssize_t>(sizeof(bytes))) return std::string();
    // Byte 0xA7 becomes 0x47 here, and 0xFF in byte 8 becomes 0xBF below.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

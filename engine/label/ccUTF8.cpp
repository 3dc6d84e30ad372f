/*
 * Decodes in one pass: the lead byte fixes the length, continuation bytes add six bits each, and
 * the finished value is checked before it is accepted.
 */
#include "ccUTF8.h"

namespace {

const char32_t kReplacement = 0xFFFD;

// The length a lead byte announces, or 0 for a byte that cannot start a sequence.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would exceed 0x10FFFF.
    return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string ccUTF8ToUTF32(const std::string& text)
{
    std::u32string out;
    // Each byte yields at most one code point, so this is enough.
    out.reserve(text.size());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        bool valid = length > 0 && i + length <= size;
        // The mask keeps the lead's payload bits. E2 82 AC: 0xE2 & 0x0F is 2, then 0x82, then
        // 0x20AC.
        char32_t cp = valid ? lead & (0xFF >> (length + 1)) : 0;
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            cp = (cp << 6) | (byte & 0x3F);
        }
        static const char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (valid) {
            out.push_back(cp);
            i += length;
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

#ifndef QV_CCCRYPTO_H
#define QV_CCCRYPTO_H

#include <string>

// Digests and encodings for scripts. Inputs and outputs are byte strings: zero bytes are kept.
class CCCrypto {
public:
    // 32 lowercase hexadecimal digits of the RFC 1321 digest.
    static std::string md5Hex(const std::string& data);
    // Standard alphabet with "=" padding, no line breaks.
    static std::string encodeBase64(const std::string& data);
    // Strict: false, and out left empty, for a character outside the alphabet, a length that is not a multiple of
    // four, or padding anywhere but the end. Line breaks and spaces are not accepted either, unless whitespaceAllowed
    // (text wrapped inside data files): then spaces, tabs and line breaks are skipped and the padding may be missing.
    static bool decodeBase64(const std::string& text, std::string& out, bool whitespaceAllowed = false);
};

#endif

/*
 * Gives callers an MD5 digest and a Base64 codec over byte strings. The digest is delegated to
 * NetDataLogic::Md5, while the codec turns three bytes into four 6-bit symbols and back through a
 * 24-bit group, with kAlphabet mapping one way and sextet() the other. No state is kept between
 * calls.
 */
#include "sources/net/CCCrypto.h"

#include <cstdint>

#include "sources/net/Md5.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string CCCrypto::md5Hex(const std::string& data) { return NetDataLogic::Md5::hexDigest(data); }

std::string CCCrypto::encodeBase64(const std::string& data)
{
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const size_t left = data.size() - i;
        uint32_t group = static_cast<uint8_t>(data[i]) << 16;
        if (left > 1) group |= static_cast<uint8_t>(data[i + 1]) << 8;
        if (left > 2) group |= static_cast<uint8_t>(data[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        // One leftover byte gives two symbols and "==", two give three symbols and "=": the byte
        // 0x4D alone becomes "TQ==".
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

bool CCCrypto::decodeBase64(const std::string& text, std::string& out)
{
    out.clear();
    if (text.size() % 4 != 0) return false;
    std::string decoded;
    decoded.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group, as its final one or two characters. Any other "="
        // reaches sextet(), gets -1 and fails the call: in "A===" padding is 2, so the "=" at k =
        // 1 is rejected.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            const int value = k >= 4 - padding ? 0 : sextet(text[i + k]);
            if (value < 0) return false;
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        decoded += static_cast<char>((group >> 16) & 0xff);
        if (padding < 2) decoded += static_cast<char>((group >> 8) & 0xff);
        if (padding < 1) decoded += static_cast<char>(group & 0xff);
    }
    // out is filled only here, so a failure midway leaves it empty.
    out.swap(decoded);
    return true;
}

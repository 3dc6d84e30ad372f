/*
 * Provides MD5 hex digests through CCMd5 and Base64 in both directions. The decoder collects bits,
 * emits a byte whenever eight are ready, and hands over its result only after the whole text is
 * accepted.
 */
#include "CCCrypto.h"

#include <cstdint>

#include "CCMd5.h"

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

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string CCCrypto::md5Hex(const std::string& data) { return CCMd5::hexDigest(data); }

std::string CCCrypto::encodeBase64(const std::string& data)
{
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const size_t left = data.size() - i;
        // The cast stops a byte above 127 from being sign-extended into the other bits. A short
        // last group leaves its missing bytes zero: "Ma" gives "TWE=".
        uint32_t group = static_cast<uint8_t>(data[i]) << 16;
        if (left > 1) group |= static_cast<uint8_t>(data[i + 1]) << 8;
        if (left > 2) group |= static_cast<uint8_t>(data[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

bool CCCrypto::decodeBase64(const std::string& text, std::string& out, bool whitespaceAllowed)
{
    out.clear();
    std::string decoded;
    decoded.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    size_t symbols = 0;
    size_t padding = 0;
    for (char c : text) {
        if (whitespaceAllowed && isSpace(c)) continue;
        ++symbols;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = sextet(c);
        if (value < 0 || padding > 0) return false;  // a stray character, or data after the padding
        bits = (bits << 6) | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            decoded += static_cast<char>(bits >> bitCount);
            // Keeps only the bits not yet emitted. For "TWE=", T and W give 12 bits: 'M' goes out
            // and 4 stay; E makes 10, 'a' goes out and 2 stay.
            bits &= (1u << bitCount) - 1;
        }
    }
    // Six bits left over mean a lone symbol in the last group, too little for a byte.
    if (padding > 2 || bitCount >= 6) return false;
    if (!whitespaceAllowed && symbols % 4 != 0) return false;
    out.swap(decoded);
    return true;
}

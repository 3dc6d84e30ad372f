/*
 * Computes an MD5 digest piece by piece. update() collects input into a 64-byte block and runs
 * transform() on each full one, folding it into the four state words. finish() sends the padding
 * and length through the same update(), then reads the digest from the state, so one object serves
 * one message.
 */
#include "CCMd5.h"

#include <algorithm>
#include <cstring>

namespace {

// Per-step left-rotation amounts, four per round.
constexpr uint32_t kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The sine table: floor(abs(sin(i + 1)) * 2^32).
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// n must be 1 to 31, since a shift by 32 is undefined; the amounts in kShift run from 4 to 23.
uint32_t rotateLeft(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

uint32_t loadLittleEndian(const uint8_t* p)
{
    // Built byte by byte, so neither the host's byte order nor alignment matters: 01 02 03 04
    // gives 0x04030201.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

void CCMd5::transform(const uint8_t block[64])
{
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) words[i] = loadLittleEndian(block + 4 * i);

    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f;
        int word;
        // Each round visits all sixteen words once in its own order: round 1 starts with words 1,
        // 6, 11 and round 2 with 5, 8, 11.
        switch (round) {
        case 0: f = (b & c) | (~b & d); word = i; break;
        case 1: f = (d & b) | (~d & c); word = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; word = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); word = (7 * i) % 16; break;
        }
        const uint32_t rotated = rotateLeft(a + f + kSine[i] + words[word], kShift[round][i % 4]);
        // The order matters: each line reads a value the next one overwrites.
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void CCMd5::update(const void* data, size_t count)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    m_bitCount += uint64_t(count) * 8;
    while (count > 0) {
        // With 60 bytes waiting and 10 arriving, 4 complete the block and the other 6 start the
        // next.
        const size_t take = std::min(count, m_block.size() - m_blockUsed);
        std::memcpy(m_block.data() + m_blockUsed, bytes, take);
        m_blockUsed += take;
        bytes += take;
        count -= take;
        // A full block is processed at once, so m_blockUsed is below 64 between calls, which
        // finish() relies on.
        if (m_blockUsed == m_block.size()) {
            transform(m_block.data());
            m_blockUsed = 0;
        }
    }
}

CCMd5::Digest CCMd5::finish()
{
    // The length is that of the message alone, so it is captured before the padding is fed through update().
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = uint8_t(m_bitCount >> (8 * i));

    const uint8_t marker = 0x80;
    update(&marker, 1);
    const uint8_t zeros[64] = {};
    // Zeros run up to byte 56, leaving 8 for the length. A 3-byte message has 4 bytes used with
    // the marker and takes 52; a 60-byte one has 61 used and takes 59, spilling into a second
    // block.
    const size_t padding = (m_blockUsed <= 56 ? 56 : 120) - m_blockUsed;
    update(zeros, padding);
    update(length, sizeof length);

    Digest digest;
    for (int i = 0; i < 16; ++i) digest[i] = uint8_t(m_state[i / 4] >> (8 * (i % 4)));
    return digest;
}

std::string CCMd5::finishHex()
{
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : finish()) {
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

std::string CCMd5::hexDigest(const std::string& text)
{
    CCMd5 md5;
    md5.update(text);
    return md5.finishHex();
}


#ifndef QV_CCMD5_H
#define QV_CCMD5_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The RFC 1321 message digest, fed incrementally so that a secret suffix can be hashed without ever being copied next
// to the text it signs.
class CCMd5 {
public:
    using Digest = std::array<uint8_t, 16>;

    void update(const void* data, size_t count);
    void update(const std::string& text) { update(text.data(), text.size()); }
    // Pads the message and yields its digest; the object must not be updated afterwards.
    Digest finish();
    // finish() as 32 lowercase hexadecimal digits.
    std::string finishHex();

    static std::string hexDigest(const std::string& text);

private:
    void transform(const uint8_t block[64]);

    std::array<uint32_t, 4> m_state = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    uint64_t m_bitCount = 0;
    std::array<uint8_t, 64> m_block = {};
    size_t m_blockUsed = 0;
};


#endif

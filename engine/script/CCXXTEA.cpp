/*
 * Encrypts and decrypts byte strings as arrays of 32-bit words, and adds or strips a leading sign.
 * Encryption frames the plaintext with padding and its length, then mixes the words in place;
 * decryption undoes the mixing and checks that frame before giving anything out. Both directions
 * must share the same key padding, byte order and mixing function, or existing data stops
 * decrypting.
 */
#include "CCXXTEA.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const uint32_t kDelta = 0x9E3779B9u;
const size_t kKeyBytes = 16;

typedef std::vector<uint32_t> Words;

uint32_t mix(uint32_t y, uint32_t z, uint32_t sum, uint32_t p, uint32_t e, const uint32_t* key)
{
    // All arithmetic wraps modulo 2^32. The key word used depends on both the position p and the
    // round's e.
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

void encryptWords(Words& v, const uint32_t* key)
{
    const uint32_t n = static_cast<uint32_t>(v.size());
    // Short data gets more rounds: 2 words give 32, 53 or more give 6. An empty array would divide
    // by zero, which the framing's minimum of two words prevents.
    uint32_t rounds = 6 + 52 / n;
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        for (uint32_t p = 0; p < n; ++p) {
            // The last word wraps round to v[0], which this round has already changed.
            const uint32_t y = v[(p + 1) % n];
            z = v[p] += mix(y, z, sum, p, e, key);
        }
    }
}

void decryptWords(Words& v, const uint32_t* key)
{
    const uint32_t n = static_cast<uint32_t>(v.size());
    uint32_t rounds = 6 + 52 / n;
    // Starts from the sum encryption ended with, and each round steps it back by one delta.
    uint32_t sum = rounds * kDelta;
    uint32_t y = v[0];
    while (rounds-- > 0) {
        const uint32_t e = (sum >> 2) & 3;
        // Words are undone from last to first so that each sees the same neighbours as when it was
        // encrypted. The test comes before the decrement because p is unsigned.
        for (uint32_t p = n; p-- > 0;) {
            const uint32_t z = v[(p + n - 1) % n];
            y = v[p] -= mix(y, z, sum, p, e, key);
        }
        sum -= kDelta;
    }
}

uint32_t readWord(const unsigned char* bytes)
{
    // Assembled byte by byte, so the result depends on neither the host's byte order nor the
    // alignment of the input.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void writeWord(uint32_t word, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

Words toWords(const unsigned char* bytes, size_t length)
{
    Words words(length / 4);
    for (size_t i = 0; i < words.size(); ++i) words[i] = readWord(bytes + 4 * i);
    return words;
}

std::string toBytes(const Words& words)
{
    std::string bytes(words.size() * 4, '\0');
    for (size_t i = 0; i < words.size(); ++i) writeWord(words[i], reinterpret_cast<unsigned char*>(&bytes[4 * i]));
    return bytes;
}

void keyWords(const std::string& key, uint32_t* out)
{
    unsigned char padded[kKeyBytes] = {};
    memcpy(padded, key.data(), key.size() < kKeyBytes ? key.size() : kKeyBytes);
    for (size_t i = 0; i < 4; ++i) out[i] = readWord(padded + 4 * i);
}

size_t framedWordCount(size_t plainLength)
{
    // Rounds up to whole words and adds one for the length: 5 bytes give 2 + 1 = 3 words. Empty
    // input gives 1, raised to 2.
    const size_t words = (plainLength + 3) / 4 + 1;
    return words < 2 ? 2 : words;
}

}  // namespace

std::string CCXXTEA::encrypt(const std::string& plain, const std::string& key)
{
    std::string framed(framedWordCount(plain.size()) * 4, '\0');
    memcpy(&framed[0], plain.data(), plain.size());
    writeWord(static_cast<uint32_t>(plain.size()), reinterpret_cast<unsigned char*>(&framed[framed.size() - 4]));
    Words words = toWords(reinterpret_cast<const unsigned char*>(framed.data()), framed.size());
    uint32_t k[4];
    keyWords(key, k);
    encryptWords(words, k);
    return toBytes(words);
}

bool CCXXTEA::decrypt(const char* cipher, size_t length, const std::string& key, std::string& plain,
                      std::string& error)
{
    if (length < 8 || length % 4 != 0) {
        error = "encrypted data has a wrong length (" + std::to_string(length) + " bytes)";
        return false;
    }
    Words words = toWords(reinterpret_cast<const unsigned char*>(cipher), length);
    uint32_t k[4];
    keyWords(key, k);
    decryptWords(words, k);
    const uint32_t carried = words.back();
    std::string framed = toBytes(words);
    // The carried length is tested first, since a wrong key makes it arbitrary. Then the first
    // non-zero byte from the end of the plaintext must not lie before the length word: with 12
    // bytes carrying 5, bytes 5 to 7 must be zero.
    if (framedWordCount(carried) * 4 != length || framed.find_first_not_of('\0', carried) < length - 4) {
        error = "encrypted data does not decrypt with this key (the carried length does not fit)";
        return false;
    }
    plain.assign(framed, 0, carried);
    return true;
}

std::string CCXXTEA::seal(const std::string& plain, const std::string& key, const std::string& sign)
{
    return sign + encrypt(plain, key);
}

bool CCXXTEA::isSealed(const char* data, size_t length, const std::string& sign)
{
    // An empty sign matches nothing; otherwise all data would count as sealed. The length test
    // keeps memcmp inside the data.
    return !sign.empty() && length >= sign.size() && memcmp(data, sign.data(), sign.size()) == 0;
}

bool CCXXTEA::unseal(const char* data, size_t length, const std::string& key, const std::string& sign,
                     std::string& plain, std::string& error)
{
    if (!isSealed(data, length, sign)) {
        error = "data does not start with the sign";
        return false;
    }
    return decrypt(data + sign.size(), length - sign.size(), key, plain, error);
}

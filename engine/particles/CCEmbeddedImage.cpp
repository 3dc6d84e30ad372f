/*
 * Turns the text form of an embedded picture into file bytes. decode strips the base64 layer
 * first, then looks at the leading bytes to choose between handing the data on as it is and
 * running it through zlib. Both steps report failure by returning false, and the output may then
 * hold partial data, so callers must check the result before using it.
 */
#include "CCEmbeddedImage.h"

#include <zlib.h>

namespace {

// Checked after each chunk is appended, so the buffer can pass the limit by at most one chunk
// before inflation stops.
const size_t kMaxInflated = 64u << 20;

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool isCompressed(const std::vector<unsigned char>& bytes)
{
    if (bytes.size() < 2) return false;
    bool gzip = bytes[0] == 0x1f && bytes[1] == 0x8b;
    // A zlib header has 8 (deflate) in its low nibble and is a multiple of 31 as a big-endian
    // pair: 0x78 0x9c is 30876 = 31 x 996. PNG (0x89) and JPEG (0xff) fail the nibble test and
    // pass through unchanged.
    bool zlib = (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    return gzip || zlib;
}

}  // namespace

bool CCEmbeddedImage::decode(const std::string& text, std::vector<unsigned char>* bytes)
{
    std::vector<unsigned char> raw;
    if (!decodeBase64(text, &raw) || raw.empty()) return false;
    if (!isCompressed(raw)) {
        *bytes = std::move(raw);
        return true;
    }
    return inflate(raw, bytes);
}

bool CCEmbeddedImage::decodeBase64(const std::string& text, std::vector<unsigned char>* bytes)
{
    bytes->clear();
    unsigned int bits = 0;
    int bitCount = 0;
    size_t padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int value = base64Value(c);
        if (value < 0 || padding > 0) return false;  // a stray character, or data after the padding
        bits = (bits << 6) | static_cast<unsigned int>(value);
        bitCount += 6;
        // "TW" gives 19 and 22, so bits is 1238 with 12 bits held: 1238 >> 4 emits 77, and the low
        // 4 bits (6) wait for the next character.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes->push_back(static_cast<unsigned char>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    // A last group of two or three characters leaves 4 or 2 spare bits; 6 left means a lone
    // character, which cannot form a byte.
    return padding <= 2 && bitCount < 6;
}

bool CCEmbeddedImage::inflate(const std::vector<unsigned char>& packed, std::vector<unsigned char>* bytes)
{
    z_stream stream{};
    // 15 + 32: the window of any stream, with a gzip or zlib header detected from the data.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    bytes->clear();
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        bytes->insert(bytes->end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        if (bytes->size() > kMaxInflated) status = Z_MEM_ERROR;
        // No progress with input left means the stream is cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && !bytes->empty();
}

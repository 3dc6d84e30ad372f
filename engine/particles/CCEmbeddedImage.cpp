/*
 * Turns base64 text into picture file bytes. decode undoes the base64, looks at the first two
 * bytes for a gzip or zlib header, and either hands the bytes over unchanged or passes them to
 * inflate, which unpacks them in 16 KiB steps. After a failed inflate the output vector may hold a
 * partial result, so only the return value tells whether it is usable.
 */
#include "CCEmbeddedImage.h"

#include <zlib.h>

#include "CCCrypto.h"

namespace {

const size_t kMaxInflated = 64u << 20;

bool isCompressed(const std::vector<unsigned char>& bytes)
{
    if (bytes.size() < 2) return false;
    bool gzip = bytes[0] == 0x1f && bytes[1] == 0x8b;
    // A zlib header has 8 in its low nibble and, read as a big-endian 16-bit number, divides by
    // 31: 0x78 0x9c is 30876 = 31 * 996. A PNG starts with 0x89, low nibble 9, and so passes as
    // uncompressed.
    bool zlib = (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    return gzip || zlib;
}

}  // namespace

bool CCEmbeddedImage::decode(const std::string& text, std::vector<unsigned char>* bytes)
{
    std::string decoded;
    if (!CCCrypto::decodeBase64(text, decoded, true) || decoded.empty()) return false;
    std::vector<unsigned char> raw(decoded.begin(), decoded.end());
    if (!isCompressed(raw)) {
        *bytes = std::move(raw);
        return true;
    }
    return inflate(raw, bytes);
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
        // Checked after the append, so the vector can pass the limit by at most one chunk before
        // the loop ends.
        if (bytes->size() > kMaxInflated) status = Z_MEM_ERROR;
        // No progress with input left means the stream is cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && !bytes->empty();
}

/*
 * Unpacks a zlib-compressed sheet texture held in memory into premultiplied RGBA bytes. The
 * container header is big-endian and the picture header inside the body is little-endian, so each
 * has its own byte readers. Checks run from the outside in: container fields, then inflation, then
 * picture fields, with later reads relying on the earlier length checks. Nothing is kept between
 * calls.
 */
#include "CCZPVRDecoder.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace {

const size_t kContainerHeader = 16;
const size_t kPictureHeader = 52;
const uint32_t kPictureVersion = 0x03525650;  // "PVR" 3, little-endian
const uint64_t kRGBA8888 = 0x0808080861626772ULL;  // channels 'r' 'g' 'b' 'a', 8 bits each
const uint32_t kFlagPremultiplied = 0x02;
const uint32_t kMaxSide = 8192;

// A byte of 128 or more shifted by 24 would overflow a signed int, so the bytes are widened to
// unsigned first.
uint32_t bigEndian32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t bigEndian16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
uint32_t littleEndian32(const unsigned char* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }

bool refuse(std::string* error, const char* reason)
{
    if (error) *error = reason;
    return false;
}

}  // namespace

bool CCZPVRDecoder::looksLike(const unsigned char* data, size_t length)
{
    return data && length >= 4 && memcmp(data, "CCZ!", 4) == 0;
}

bool CCZPVRDecoder::decode(const unsigned char* data, size_t length, std::vector<unsigned char>* rgba, int* width,
                           int* height, std::string* error)
{
    if (!looksLike(data, length) || length < kContainerHeader) return refuse(error, "not a compressed sheet texture");
    if (bigEndian16(data + 4) != 0) return refuse(error, "the container is not zlib-compressed");
    if (bigEndian16(data + 6) > 2) return refuse(error, "the container version is newer than 2");
    const uint32_t bodyLength = bigEndian32(data + 12);
    // The fixed-offset header reads below reach byte 51 of the body, and the size check subtracts
    // the header length, so both need at least 52 bytes.
    if (bodyLength < kPictureHeader ||
        bodyLength > kPictureHeader + 4096 + static_cast<uint64_t>(kMaxSide) * kMaxSide * 4)
        return refuse(error, "the body length is out of range");
    // deflate packs at most 1032 bytes into one: a longer stated length is a lie, refused before it is allocated.
    if (bodyLength > static_cast<uint64_t>(length - kContainerHeader) * 1032 + 64)
        return refuse(error, "the body length is more than its compressed data can hold");

    std::vector<unsigned char> body(bodyLength);
    // Passed in as the buffer's capacity and returned as the bytes written, so the comparison
    // catches a stream that ends early.
    uLongf inflated = bodyLength;
    if (uncompress(body.data(), &inflated, data + kContainerHeader, length - kContainerHeader) != Z_OK ||
        inflated != bodyLength)
        return refuse(error, "the body does not inflate to its stated length");

    const unsigned char* h = body.data();
    const uint64_t format = uint64_t(littleEndian32(h + 12)) << 32 | littleEndian32(h + 8);
    const uint32_t flags = littleEndian32(h + 4);
    const uint32_t high = littleEndian32(h + 24), wide = littleEndian32(h + 28);
    const uint32_t metadata = littleEndian32(h + 48);
    if (littleEndian32(h) != kPictureVersion) return refuse(error, "the body is not a version 3 picture");
    if (format != kRGBA8888) return refuse(error, "the picture is not RGBA8888");
    if (littleEndian32(h + 32) > 1 || littleEndian32(h + 36) > 1 || littleEndian32(h + 40) > 1)
        return refuse(error, "volumes, arrays and cube maps are not read");
    if (wide == 0 || high == 0 || wide > kMaxSide || high > kMaxSide) return refuse(error, "the picture size is out of range");
    const uint64_t pixels = static_cast<uint64_t>(wide) * high * 4;
    // The metadata length is tested first so that the second subtraction cannot wrap. Bytes left
    // over behind the picture are ignored.
    if (metadata > bodyLength - kPictureHeader || pixels > bodyLength - kPictureHeader - metadata)
        return refuse(error, "the body is shorter than its picture");

    // The outputs are written only from here on, so a refused texture leaves them as they were.
    const unsigned char* src = h + kPictureHeader + metadata;
    rgba->assign(src, src + pixels);
    if (!(flags & kFlagPremultiplied)) {
        for (size_t i = 0; i < rgba->size(); i += 4) {
            const unsigned a = (*rgba)[i + 3];
            // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
            // division would give 100.
            for (size_t c = 0; c < 3; ++c) (*rgba)[i + c] = static_cast<unsigned char>(((*rgba)[i + c] * a + 127) / 255);
        }
    }
    *width = static_cast<int>(wide);
    *height = static_cast<int>(high);
    return true;
}

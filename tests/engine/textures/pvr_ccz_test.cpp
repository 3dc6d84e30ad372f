/*
 * Builds small compressed pictures byte by byte in memory and checks how CCImage and CCZPVRDecoder
 * read or refuse them. Picture starts out as a valid 2 x 2 image; a test alters a field or two,
 * and file() then packs header, metadata and pixels with zlib behind a 16-byte container header.
 * Accepted pictures are compared by their pixel bytes, while refusals of a built picture must also
 * leave their reason in the captured log.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CCImage.h"
#include "CCZPVRDecoder.h"
#include "TestSupport.h"

namespace {

void put32(std::vector<unsigned char>& out, uint32_t v, bool big)
{
    // With big set the shifts run 24, 16, 8, 0, otherwise 0, 8, 16, 24, so 0x0A0B0C0D is appended
    // as 0A 0B 0C 0D or as 0D 0C 0B 0A.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (big ? 24 - 8 * i : 8 * i)));
}

struct Picture {
    uint32_t version = 0x03525650;
    uint32_t flags = 0x02;
    uint64_t format = 0x0808080861626772ULL;
    uint32_t width = 2, height = 2, depth = 1;
    std::string metadata;
    // Four bytes a pixel, top row first. The last pixel is the only one that is not opaque, so it
    // alone changes when alpha is multiplied in.
    std::vector<unsigned char> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 100, 50, 0, 128};
    uint16_t compression = 0;
    // Added to the length in the container header only; the zlib stream itself stays intact.
    int statedLengthDelta = 0;
    size_t cutCompressed = 0;  // bytes taken off the end of the zlib stream

    std::vector<unsigned char> file() const
    {
        std::vector<unsigned char> body;
        put32(body, version, false);
        put32(body, flags, false);
        put32(body, static_cast<uint32_t>(format), false);
        put32(body, static_cast<uint32_t>(format >> 32), false);
        // Height goes in before width. With the four words above this makes 13 words, so the
        // metadata starts at byte 52 of the body.
        for (uint32_t v : {0u, 0u, height, width, depth, 1u, 1u, 1u, static_cast<uint32_t>(metadata.size())})
            put32(body, v, false);
        body.insert(body.end(), metadata.begin(), metadata.end());
        body.insert(body.end(), pixels.begin(), pixels.end());
        // compress() takes the buffer's capacity in packedLength and overwrites it with the number
        // of bytes written, which is why the buffer is resized afterwards.
        uLongf packedLength = compressBound(body.size());
        std::vector<unsigned char> packed(packedLength);
        compress(packed.data(), &packedLength, body.data(), body.size());
        packed.resize(packedLength - cutCompressed);
        std::vector<unsigned char> out = {'C', 'C', 'Z', '!', static_cast<unsigned char>(compression >> 8),
                                          static_cast<unsigned char>(compression), 0, 2};
        put32(out, 0, true);
        // The container's numbers are big-endian, unlike those of the body. The default body is 52
        // + 16 = 68 bytes, so a delta of 10 states 78.
        put32(out, static_cast<uint32_t>(body.size() + statedLengthDelta), true);
        out.insert(out.end(), packed.begin(), packed.end());
        return out;
    }
};

TEST(PvrCcz, ImagesReadTheRGBA8888BodyRowsFromTheTop)
{
    Picture picture;
    // Seven bytes of metadata move the pixels to byte 59, so a reader that ignored the metadata
    // size would return shifted colours.
    picture.metadata = "skip me";
    const std::vector<unsigned char> file = picture.file();
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageData(file.data(), file.size()));
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_TRUE(image->isPremultipliedAlpha());
    EXPECT_EQ(std::vector<unsigned char>(image->getData(), image->getData() + image->getDataLen()), picture.pixels);
    image->release();
}

TEST(PvrCcz, StraightAlphaIsPremultipliedOnDecode)
{
    Picture picture;
    // Without the flag the colours have to be scaled by alpha: 100 * 128 / 255 is about 50.2 and
    // 50 * 128 / 255 about 25.1, stored as 50 and 25.
    picture.flags = 0;
    const std::vector<unsigned char> file = picture.file();
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(CCZPVRDecoder::decode(file.data(), file.size(), &rgba, &w, &h, &error)) << error;
    // The last pixel is (100, 50, 0) at alpha 128.
    EXPECT_EQ(std::vector<unsigned char>(rgba.end() - 4, rgba.end()), (std::vector<unsigned char>{50, 25, 0, 128}));
}

TEST(PvrCcz, MalformedContainersAreRefusedWithTheirReason)
{
    struct Case {
        const char* name;
        Picture picture;
        const char* reason;
    };
    // Each case departs from a valid picture in one field, so a refusal can be put down to that
    // field alone.
    std::vector<Case> cases(9);
    cases[0] = {"not zlib", Picture(), "not zlib-compressed"};
    cases[0].picture.compression = 1;
    cases[1] = {"other format", Picture(), "not RGBA8888"};
    cases[1].picture.format = 0x0005060561626772ULL;
    cases[2] = {"other version", Picture(), "not a version 3 picture"};
    cases[2].picture.version = 0x21525650;
    cases[3] = {"short body", Picture(), "shorter than its picture"};
    // The stated length follows the shortened body, so its 64 bytes inflate as promised and only
    // the comparison with the 68 the picture needs can fail.
    cases[3].picture.pixels.resize(12);
    cases[4] = {"stated length too long", Picture(), "does not inflate to its stated length"};
    cases[4].picture.statedLengthDelta = 10;
    cases[5] = {"truncated stream", Picture(), "does not inflate to its stated length"};
    cases[5].picture.cutCompressed = 6;
    cases[6] = {"zero width", Picture(), "size is out of range"};
    cases[6].picture.width = 0;
    cases[7] = {"volume", Picture(), "volumes, arrays and cube maps"};
    cases[7].picture.depth = 4;
    cases[8] = {"stated length beyond what the data can inflate to", Picture(), "more than its compressed data"};
    cases[8].picture.statedLengthDelta = 200000000;
    for (const Case& c : cases) {
        const std::vector<unsigned char> file = c.picture.file();
        // A fresh capture for each case keeps an earlier case's message from satisfying this one.
        LogCapture log;
        CCImage* image = new CCImage();
        EXPECT_FALSE(image->initWithImageData(file.data(), file.size())) << c.name;
        EXPECT_TRUE(log.contains(c.reason)) << c.name;
        image->release();
    }
    // These six bytes end before the stated length, which sits at bytes 12 to 15, so the size has
    // to be checked before the header fields are read.
    const unsigned char headerOnly[] = {'C', 'C', 'Z', '!', 0, 0};
    CCImage* image = new CCImage();
    EXPECT_FALSE(image->initWithImageData(headerOnly, sizeof headerOnly));
    image->release();
}

}  // namespace

/*
 * Checks that PNG and JPEG input becomes four-byte RGBA pixels with the top row first, that saving
 * to PNG and loading again keeps them, and that bad or oversized input is refused. Input comes
 * from test data files, from raw arrays, or from pngHeader() and jpegHeader(), which declare huge
 * sizes in a few bytes. Decoded buffers are read through pixelOf() and expectPixel(). Refusals of
 * encoded input are judged by the return value together with the log lines caught by LogCapture.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "CCImage.h"
#include "TestSupport.h"

namespace {

struct Pixel {
    int r, g, b, a;
};

// Needs a decoded image and a position inside it, as nothing is checked here. Rows follow each
// other without padding: in an image 3 wide, pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20.
Pixel pixelOf(const CCImage& image, int x, int y)
{
    const unsigned char* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Compares each channel on its own, so one failing pixel reports all the channels that are off,
// with the label `what`.
void expectPixel(const CCImage& image, int x, int y, Pixel want, int tolerance, const char* what)
{
    Pixel got = pixelOf(image, x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
    EXPECT_NEAR(got.a, want.a, tolerance) << what;
}

// TempDir() ends with a path separator, so the name can be appended directly. The names are fixed,
// and the tests delete the files themselves.
std::string tempPath(const char* name) { return ::testing::TempDir() + name; }

void putBig32(std::string& out, uint32_t value)
{
    // Most significant byte first, as PNG stores its numbers: 30000 is 0x7530 and becomes 00 00 75
    // 30.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

// A PNG signature and header chunk (with its CRC) declaring the size, followed by one tiny data chunk.
std::string pngHeader(uint32_t width, uint32_t height)
{
    // The type and the data are collected apart from the length, because a PNG chunk's CRC covers
    // the first two but not the length in front of them.
    std::string chunk = "IHDR";
    putBig32(chunk, width);
    putBig32(chunk, height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    chunk += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    // Counts the data alone: 4 bytes of width, 4 of height and the 5 above. The four letters of
    // the type are left out.
    putBig32(out, 13);
    out += chunk;
    putBig32(out, crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()));
    const std::string data = std::string("IDAT") + std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    putBig32(out, 9);
    out += data;
    putBig32(out, crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
    return out;
}

// A baseline JPEG up to its scan header: one grey component, a flat quantisation table, the size in the frame header.
std::string jpegHeader(uint16_t width, uint16_t height)
{
    std::string out("\xff\xd8\xff\xdb\x00\x43\x00", 7);
    out += std::string(64, '\x01');
    out += std::string("\xff\xc0\x00\x0b\x08", 5);
    // A JPEG frame header has the height before the width, the reverse of PNG, each in two bytes
    // with the high one first: 65500 is 0xFFDC and becomes FF DC.
    out += static_cast<char>(height >> 8);
    out += static_cast<char>(height);
    out += static_cast<char>(width >> 8);
    out += static_cast<char>(width);
    out += std::string("\x01\x01\x11\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 14);
    out += std::string(64, '\x00');
    return out;
}

}  // namespace

// straight_alpha.png holds straight (non-premultiplied) RGBA, 3x2:
//   row 0: (255,0,0,255) (255,255,255,128) (0,255,0,0)
//   row 1: (0,0,255,255) (0,0,0,255)       (255,255,0,64)
TEST(Image, PNGWithAlphaIsPremultipliedOnDecode)
{
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(testDataPath("textures/straight_alpha.png").c_str()));
    // Wrong sizes stop the test here, since the pixel reads below would index outside the buffer.
    ASSERT_EQ(image.getWidth(), 3);
    ASSERT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getDataLen(), 3u * 2u * 4u);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    expectPixel(image, 0, 0, {255, 0, 0, 255}, 0, "opaque red stays");
    // 255 * 128 / 255 = 128 in each colour channel. In the same way the quarter yellow below
    // becomes 64, 64, 0.
    expectPixel(image, 1, 0, {128, 128, 128, 128}, 0, "half white is scaled by alpha");
    expectPixel(image, 2, 0, {0, 0, 0, 0}, 0, "transparent loses its colour");
    expectPixel(image, 0, 1, {0, 0, 255, 255}, 0, "the second row is the picture's lower row");
    expectPixel(image, 2, 1, {64, 64, 0, 64}, 0, "quarter yellow");
}

// quadrants.jpg is 16x16: red top-left, green top-right, blue bottom-left, white bottom-right (quality 100).
TEST(Image, JPEGDecodesToOpaqueRGBA)
{
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(testDataPath("textures/quadrants.jpg").c_str()));
    ASSERT_EQ(image.getWidth(), 16);
    ASSERT_EQ(image.getHeight(), 16);
    EXPECT_EQ(image.getDataLen(), 16u * 16u * 4u);
    EXPECT_FALSE(image.hasAlpha());
    // JPEG is lossy, hence the tolerance of 8. The samples at 3 and 12 also keep away from the
    // colour edges in the middle, where the error is largest.
    expectPixel(image, 3, 3, {255, 0, 0, 255}, 8, "top-left");
    expectPixel(image, 12, 3, {0, 255, 0, 255}, 8, "top-right");
    expectPixel(image, 3, 12, {0, 0, 255, 255}, 8, "bottom-left");
    expectPixel(image, 12, 12, {255, 255, 255, 255}, 8, "bottom-right");
}

TEST(Image, SavedPNGReloadsWithTheSamePixels)
{
    // Premultiplied data, as decoding produces it; the file stores straight alpha and decoding premultiplies again.
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 200, 0, 200, 0, 0, 0, 0,
                                  10, 20, 30, 255, 60, 60, 60, 120, 1, 2, 3, 255};
    CCImage original;
    // The last argument marks the data as premultiplied already, so no colour channel may exceed
    // its alpha: the pixel with alpha 120 holds 60.
    ASSERT_TRUE(original.initWithRawData(rgba, sizeof(rgba), 3, 2, 8, true));
    std::string path = tempPath("qv_image_roundtrip.png");
    ASSERT_TRUE(original.saveToFile(path.c_str()));

    CCImage reloaded;
    ASSERT_TRUE(reloaded.initWithImageFile(path.c_str()));
    ASSERT_EQ(reloaded.getWidth(), 3);
    ASSERT_EQ(reloaded.getHeight(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // For 60 at alpha 120 the straight value is 60 * 255 / 120 = 127.5, which a byte
            // cannot hold, so rounding can shift the result. Opaque and fully transparent pixels
            // convert exactly and get no tolerance.
            Pixel p = pixelOf(original, x, y);
            // Converting to straight alpha and back may round a translucent channel by one.
            expectPixel(reloaded, x, y, p, p.a == 255 || p.a == 0 ? 0 : 1, "round trip");
        }
    }
    std::remove(path.c_str());
}

TEST(Image, OpaqueImageSavesAsRGB)
{
    CCImage jpeg;
    ASSERT_TRUE(jpeg.initWithImageFile(testDataPath("textures/quadrants.jpg").c_str()));
    std::string path = tempPath("qv_image_opaque.png");
    ASSERT_TRUE(jpeg.saveToFile(path.c_str()));
    CCImage reloaded;
    ASSERT_TRUE(reloaded.initWithImageFile(path.c_str()));
    EXPECT_FALSE(reloaded.hasAlpha());
    // PNG is lossless, so the pixels decoded from the JPEG have to come back byte for byte, with
    // no tolerance.
    EXPECT_EQ(0, memcmp(reloaded.getData(), jpeg.getData(), jpeg.getDataLen()));
    std::remove(path.c_str());
}

TEST(Image, BadInputFailsWithALogLine)
{
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing file", testDataPath("textures/no_such_file.png")},
        {"not a picture", testDataPath("textures/not_an_image.png")},
    };
    for (const Case& c : cases) {
        // Created before the decoding so that it catches its messages, and anew in each round so
        // that a line from one case cannot satisfy the next.
        LogCapture log;
        CCImage image;
        EXPECT_FALSE(image.initWithImageFile(c.path.c_str())) << c.name;
        EXPECT_FALSE(log.lines().empty()) << c.name;
    }

    // A PNG cut short after its header.
    FILE* file = std::fopen(testDataPath("textures/straight_alpha.png").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char buffer[64];
    size_t got = std::fread(buffer, 1, sizeof(buffer), file);
    std::fclose(file);
    CCImage truncated;
    LogCapture log;
    EXPECT_FALSE(truncated.initWithImageData(reinterpret_cast<const unsigned char*>(buffer), got / 2));
    EXPECT_FALSE(log.lines().empty());
}

TEST(Image, DeclaredSizesBeyondTheLimitsAreRefusedBeforeDecoding)
{
    struct Case {
        const char* name;
        std::string data;
        const char* logged;
    };
    // The sides of 16384 are refused for their product, which at four bytes a pixel would take 1
    // GiB. 8000 x 8000 gets past the size limits, but nine bytes of compressed data cannot expand
    // to 8000 rows of that width.
    const Case cases[] = {
        {"PNG wider than a texture", pngHeader(30000, 1), "PNG of 30000 x 1 pixels is refused"},
        {"PNG of too many pixels", pngHeader(16384, 16384), "PNG of 16384 x 16384 pixels is refused"},
        {"PNG whose rows cannot fit its data", pngHeader(8000, 8000), "the rows cannot fit"},
        {"JPEG of 65500 x 65500", jpegHeader(65500, 65500), "JPEG of 65500 x 65500 pixels is refused"},
        {"JPEG wider than a texture", jpegHeader(20000, 8), "JPEG of 20000 x 8 pixels is refused"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        CCImage image;
        EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(c.data.data()), c.data.size()))
            << c.name;
        // The message is checked as well, because a decoder failing later on these stub files
        // would also return false.
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
        EXPECT_EQ(image.getDataLen(), 0u) << c.name;
    }
    // Within the limits the same headers decode (the JPEG's missing scan data reads as grey).
    CCImage small;
    const std::string jpeg = jpegHeader(16, 8);
    // Shows that the builder's output is decodable, so the JPEG refusals above come from the
    // declared size and not from a malformed header.
    EXPECT_TRUE(small.initWithImageData(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size()));
    EXPECT_EQ(small.getWidth(), 16);
}

TEST(Image, RawDataMustCoverTheRGBAPixels)
{
    const unsigned char pixels[16] = {};
    struct Case {
        const char* name;
        size_t length;
        int width, height, bits;
        bool ok;
    };
    // 2 x 2 pixels of four bytes need exactly 16, so 15 is one short. A zero width fails although
    // 16 bytes would more than cover it, and 16 bits per component fails whatever the length.
    const Case cases[] = {
        {"exact", 16, 2, 2, 8, true},
        {"too short", 15, 2, 2, 8, false},
        {"zero width", 16, 0, 2, 8, false},
        {"16 bits per component", 16, 2, 2, 16, false},
    };
    for (const Case& c : cases) {
        CCImage image;
        EXPECT_EQ(image.initWithRawData(pixels, c.length, c.width, c.height, c.bits, false), c.ok) << c.name;
    }
}

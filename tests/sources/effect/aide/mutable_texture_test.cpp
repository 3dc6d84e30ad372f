/*
 * Checks a texture whose pixels can be edited in memory, and the blur that works on those pixels.
 * Helpers build textures from given, zero or random pixels, and results are judged in two places:
 * the buffer, through pixelAt or a copy of its bytes, and the picture a sprite draws from the GL
 * texture. An edit changes the buffer first and reaches the drawn picture through apply or
 * restore, while the blur uploads its own result. Blurred bytes are compared with a slow, direct
 * calculation of the same weighted mean.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "../EffectTestSupport.h"
#include "CCImage.h"
#include "CCSprite.h"
#include "TestSupport.h"
#include "sources/effect/aide/QVTexture2DMutable.h"
#include "sources/effect/aide/QVTextureFilterBlur.h"

namespace {

QVTexture2DMutable* mutableTexture(CCTexture2DPixelFormat format, unsigned int wide, unsigned int high,
                                   const std::vector<unsigned char>& pixels = {}, CCSize content = CCSizeZero)
{
    // A content width of 0 stands for the full pixel size; tests pass another size to make content
    // and buffer differ.
    if (content.width == 0) content = CCSize(static_cast<float>(wide), static_cast<float>(high));
    std::vector<unsigned char> data = pixels;
    // Pads missing pixels with zeros, so a texture made without pixels starts out transparent
    // black. The tests read the buffer after this vector is gone and so rely on the texture
    // keeping its own copy.
    data.resize(static_cast<size_t>(wide) * high * QVPixelCodec(format).bytesPerPixel());
    return ccCreate<QVTexture2DMutable>(
        [&](QVTexture2DMutable* t) { return t->initWithData(data.data(), format, wide, high, content); });
}

std::vector<unsigned char> randomRGBA(int wide, int high, unsigned int seed)
{
    // The generator gives the same sequence for a seed on every platform, so a failing byte can be
    // reproduced.
    std::mt19937 random(seed);
    std::vector<unsigned char> pixels(static_cast<size_t>(wide) * high * 4);
    for (unsigned char& byte : pixels) byte = static_cast<unsigned char>(random() & 0xFF);
    return pixels;
}

// Copies the bytes, so later edits of the texture don't change the result. The texture must have a
// buffer of at least that many bytes.
std::vector<unsigned char> bufferOf(QVTexture2DMutable* texture, size_t bytes)
{
    const auto* data = static_cast<const unsigned char*>(texture->getTexData());
    return std::vector<unsigned char>(data, data + bytes);
}

// The blur as one weighted mean over the rectangle, in double precision: horizontal neighbours clamped to the row,
// vertical ones outside the rectangle replaced by the row itself.
std::vector<unsigned char> referenceBlur(const std::vector<unsigned char>& in, int wide, int r, int x0, int y0, int x1,
                                         int y1)
{
    // Weights rise as i cubed plus 1 from both ends towards a centre of r squared. Radius 1 gives
    // 1, 1, 1; radius 2 gives 1, 2, 4, 2, 1 with a sum of 10; radius 3 gives 1, 2, 9, 9, 9, 2, 1.
    std::vector<double> w(static_cast<size_t>(2 * r + 1));
    for (int i = 0; i < r; ++i) w[static_cast<size_t>(i)] = w[w.size() - 1 - static_cast<size_t>(i)] = i * i * i + 1.0;
    w[static_cast<size_t>(r)] = static_cast<double>(r) * r;
    double sum = 0;
    for (double v : w) sum += v;
    // Starts as a copy so that pixels outside the rectangle keep their values; the sums read from
    // the input, never from pixels already blurred.
    std::vector<unsigned char> out = in;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            for (int c = 0; c < 4; ++c) {
                double total = 0;
                for (int k = 0; k <= 2 * r; ++k) {
                    int yy = y - r + k;
                    // The row stands in for a neighbour above or below the rectangle, so its
                    // weight still counts and the total stays sum x sum.
                    if (yy < y0 || yy >= y1) yy = y;
                    for (int l = 0; l <= 2 * r; ++l) {
                        // Clamped to the whole row, not to the rectangle: pixels left and right of
                        // the rectangle do flow into its edge.
                        const int xx = std::clamp(x - r + l, 0, wide - 1);
                        total += w[static_cast<size_t>(k)] * w[static_cast<size_t>(l)] *
                                 in[(static_cast<size_t>(yy) * wide + xx) * 4 + c];
                    }
                }
                // Each product carries one vertical and one horizontal weight, hence the division
                // by the sum squared. The cast cuts the fraction off: 255 / 9 becomes 28.
                out[(static_cast<size_t>(y) * wide + x) * 4 + c] = static_cast<unsigned char>(total / (sum * sum));
            }
        }
    }
    return out;
}

::testing::AssertionResult bytesNear(const std::vector<unsigned char>& actual, const std::vector<unsigned char>& expected,
                                     int tolerance)
{
    if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (size_t i = 0; i < actual.size(); ++i) {
        // Both bytes are promoted to int before the subtraction, so a negative difference doesn't
        // wrap round. The first byte out of tolerance ends the comparison.
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            return ::testing::AssertionFailure() << "byte " << i << " is " << int(actual[i]) << ", expected "
                                                 << int(expected[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

class MutableTextureTest : public EffectTest {
protected:
    // The texture drawn 1:1 by a plain sprite, rows from the top.
    Picture shown(CCTexture2D* texture)
    {
        // Picture rows and buffer rows both count from the top, so at(x, y) on the result and
        // pixelAt on the texture name the same pixel.
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        return drawn(sprite);
    }
};

struct EncodingCase {
    CCTexture2DPixelFormat format;
    ccColor4B stored;
    ccColor4B readBack;
};

}  // namespace

TEST_F(MutableTextureTest, EveryFormatStoresAndReadsItsOwnEncoding)
{
    // Five-bit channels keep the top bits and leave the rest zero: 255 becomes 248, 100 becomes
    // 96; six-bit green turns 255 into 252. Four-bit channels repeat their digit instead, so 0x12
    // comes back as 0x11. One-bit alpha reads as 0 or 255, a format without alpha as 255, and
    // alpha-only pixels as white. RGB888 takes no writes and reads as zero.
    const EncodingCase cases[] = {
        {kCCTexture2DPixelFormat_RGBA8888, {12, 34, 56, 78}, {12, 34, 56, 78}},
        {kCCTexture2DPixelFormat_RGB565, {255, 255, 255, 0}, {248, 252, 248, 255}},
        {kCCTexture2DPixelFormat_RGBA4444, {0x12, 0x34, 0x56, 0x78}, {0x11, 0x33, 0x55, 0x77}},
        {kCCTexture2DPixelFormat_RGB5A1, {200, 100, 50, 1}, {200, 96, 48, 255}},
        {kCCTexture2DPixelFormat_RGB5A1, {200, 100, 50, 0}, {200, 96, 48, 0}},
        {kCCTexture2DPixelFormat_A8, {1, 2, 3, 140}, {255, 255, 255, 140}},
        {kCCTexture2DPixelFormat_RGB888, {1, 2, 3, 4}, {0, 0, 0, 0}},
    };
    for (const EncodingCase& c : cases) {
        QVTexture2DMutable* texture = mutableTexture(c.format, 4, 3);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->setPixelAt(ccp(1, 2), c.stored), c.format != kCCTexture2DPixelFormat_RGB888) << c.format;
        // The fractions are cut off, so (1.9, 2.5) reads pixel (1, 2), the one written above.
        EXPECT_TRUE(colorNear(texture->pixelAt(ccp(1.9f, 2.5f)), c.readBack)) << "format " << c.format;
        EXPECT_EQ(texture->setPixelAt(2, 0, 0xFFFFFFFFu), c.format == kCCTexture2DPixelFormat_RGBA8888)
            << "words go into RGBA8888 textures only";
    }
}

TEST_F(MutableTextureTest, PixelsAreAddressedRowAfterRowWithoutFlip)
{
    QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 4, 3);
    ASSERT_TRUE(texture->setPixelAt(ccp(3, 2), ccc4(255, 0, 0, 255)));
    const auto* bytes = static_cast<const unsigned char*>(texture->getDataRGBA());
    // Pixel (3, 2) is number 2 x 4 + 3 = 11 and starts at byte 44, the last four of 48. A flipped
    // row order would put it in the first row.
    EXPECT_EQ(std::vector<unsigned char>(bytes + 44, bytes + 48), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(texture->pixelAt(ccp(3, 2)), ccc4(255, 0, 0, 255)));
    EXPECT_EQ(texture->pixelAt(3, 2), 0xFF0000FFu);
    // Four different bytes show the order within a word, with red lowest and alpha highest. Opaque
    // red can't show it, because 0xFF0000FF reads the same from either end.
    EXPECT_TRUE(texture->setPixelAt(0, 1, 0x80402010u));
    EXPECT_TRUE(colorNear(texture->pixelAt(ccp(0, 1)), ccc4(0x10, 0x20, 0x40, 0x80)));
}

TEST_F(MutableTextureTest, ReadsAndWritesOutsideTheTextureAreRefused)
{
    // Pixel size 4 x 4 under a larger content size: the buffer, not the content, sets the limit.
    QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 4, 4, {}, CCSize(8, 8));
    ASSERT_NE(texture, nullptr);
    texture->fill(ccc4(9, 9, 9, 9));
    // At -0.5 a cast to int would give 0, a valid column, so the sign has to be tested before the
    // fraction is dropped. The point (7, 7) lies within the content but beyond the buffer.
    for (CCPoint outside : {ccp(-0.5f, 0), ccp(0, -1), ccp(4, 0), ccp(0, 4), ccp(7, 7)}) {
        EXPECT_FALSE(texture->setPixelAt(outside, ccc4(1, 1, 1, 1))) << outside.x << "," << outside.y;
        EXPECT_TRUE(colorNear(texture->pixelAt(outside), ccc4(0, 0, 0, 0)));
    }
    EXPECT_EQ(texture->pixelAt(-1, 0), 0u);
    // Above 3 but still in the last column: the limit is 4, not 3.
    EXPECT_TRUE(colorNear(texture->pixelAt(ccp(3.5f, 0)), ccc4(9, 9, 9, 9)));

    // Content smaller than the pixels: only the content is inside.
    QVTexture2DMutable* small = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 4, 4, {}, CCSize(2, 3));
    small->fill(ccc4(5, 5, 5, 5));
    EXPECT_FALSE(small->setPixelAt(ccp(2, 0), ccc4(1, 1, 1, 1)));
    // Byte 8 is the red of pixel (2, 0), the first one past a content width of 2; byte 4 belongs
    // to pixel (1, 0), the last one inside.
    EXPECT_EQ(bufferOf(small, 64)[8], 0) << "fill stays inside the content";
    EXPECT_EQ(bufferOf(small, 64)[4], 5);

    QVTexture2DMutable* text = QVTexture2DMutable::create("Hi", "", 12);
    // The text part runs only if the texture could be made; such a texture has no pixel buffer, so
    // it refuses writes and reads as zero.
    if (text) {
        EXPECT_EQ(text->getTexData(), nullptr);
        EXPECT_FALSE(text->setPixelAt(ccp(0, 0), ccc4(1, 1, 1, 1)));
        EXPECT_TRUE(colorNear(text->pixelAt(ccp(0, 0)), ccc4(0, 0, 0, 0)));
    }
}

TEST_F(MutableTextureTest, FillRectClipsOnEverySide)
{
    QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_A8, 5, 4);
    // Cut at the left and top, the rectangle shrinks from 4 x 5 to 2 x 2, as it ends at x = 2 and
    // y = 2. Moving the origin to 0 without shortening the sides would fill too much.
    texture->fillRect(CCRect(-2, -3, 4, 5), ccc4(0, 0, 0, 7));
    // Reaches past the right and bottom edges, so the last pixel alone is left.
    texture->fillRect(CCRect(4, 3, 10, 10), 9u);
    const std::vector<unsigned char> expected = {7, 7, 0, 0, 0,  //
                                                 7, 7, 0, 0, 0,  //
                                                 0, 0, 0, 0, 0,  //
                                                 0, 0, 0, 0, 9};
    EXPECT_EQ(bufferOf(texture, 20), expected);
}

TEST_F(MutableTextureTest, CopiesArePlacedByTheOffsetAndOwnedByTheCaller)
{
    QVTexture2DMutable* source = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 4, 4);
    source->fill(ccc4(10, 20, 30, 40));
    QVTexture2DMutable* target = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 16, 4);
    target->fill(ccc4(1, 1, 1, 1));
    // The source covers columns 10 to 13. Columns before the offset keep their colour, while those
    // after the copied part are cleared to zero rather than kept.
    target->copy(source, ccp(10, 0));
    for (int x : {0, 9}) EXPECT_TRUE(colorNear(target->pixelAt(ccp(x, 2)), ccc4(1, 1, 1, 1))) << x;
    for (int x : {10, 13}) EXPECT_TRUE(colorNear(target->pixelAt(ccp(x, 2)), ccc4(10, 20, 30, 40))) << x;
    for (int x : {14, 15}) EXPECT_TRUE(colorNear(target->pixelAt(ccp(x, 2)), ccc4(0, 0, 0, 0))) << x;

    QVTexture2DMutable* twin = source->copy();
    ASSERT_NE(twin, nullptr);
    // A count of one is the caller's own reference, so the copy has to be released by hand, as
    // done below.
    EXPECT_EQ(twin->retainCount(), 1u);
    // Separate buffers: the write into the twin must not show in the source.
    EXPECT_NE(twin->getTexData(), source->getTexData());
    twin->setPixelAt(ccp(0, 0), ccc4(99, 99, 99, 99));
    EXPECT_TRUE(colorNear(source->pixelAt(ccp(0, 0)), ccc4(10, 20, 30, 40)));
    twin->release();

    CCTexture2D* plain = source->copyMutable(false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<QVTexture2DMutable*>(plain), nullptr);
    // A plain texture offers no pixelAt, so its content is checked by drawing it.
    EXPECT_TRUE(colorNear(toBytes(shown(plain).at(0, 0)), ccc4(10, 20, 30, 40), 1));
    plain->release();
}

TEST_F(MutableTextureTest, ApplyUploadsOddRowsWhateverTheAlignmentLeftBehind)
{
    // 5 pixels of 2 bytes: rows of 10 bytes, which a left-over alignment of 8 would shear.
    QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_RGB565, 5, 5);
    texture->fill(ccc4(0, 0, 255, 255));
    // Two marks in different rows at opposite edges make a slipped row visible. At an alignment of
    // 8 each 10-byte row would be taken as 16 bytes long, so row 1 would start three pixels late.
    texture->setPixelAt(ccp(4, 1), ccc4(255, 0, 0, 255));
    texture->setPixelAt(ccp(0, 4), ccc4(0, 255, 0, 255));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    texture->apply();
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 8) << "the caller's alignment comes back";
    // Back to GL's default of 4, so the value planted above doesn't leak into drawing or later
    // tests.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const Picture picture = shown(texture);
    EXPECT_TRUE(colorNear(toBytes(picture.at(4, 1)), ccc4(255, 0, 0, 255), 1));
    EXPECT_TRUE(colorNear(toBytes(picture.at(0, 4)), ccc4(0, 255, 0, 255), 1));
    EXPECT_TRUE(colorNear(toBytes(picture.at(2, 2)), ccc4(0, 0, 255, 255), 1));
}

TEST_F(MutableTextureTest, EditsShowOnlyAfterApplyAndSurviveAContextLoss)
{
    QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 8, 8);
    // The test's own reference keeps the texture alive through the context reload; the release at
    // the end gives it back.
    texture->retain();
    texture->fill(ccc4(0, 0, 255, 255));
    texture->apply();
    // Changes the buffer alone. The sprite drawn next still shows blue, since nothing has been
    // uploaded since apply.
    texture->setPixelAt(ccp(2, 3), ccc4(255, 255, 0, 255));
    EXPECT_TRUE(colorNear(toBytes(shown(texture).at(2, 3)), ccc4(0, 0, 255, 255)));
    resetGLState();
    texture->restore();
    EXPECT_TRUE(colorNear(toBytes(shown(texture).at(2, 3)), ccc4(255, 255, 0, 255)))
        << "the pristine copy and the working buffer are one: restore uploads the edits";

    // The new context starts without the old texture's contents, so what is drawn afterwards must
    // have been uploaded again from the buffer, edit and background alike.
    ASSERT_TRUE(recreateContextAndReload());
    resetGLState();
    const Picture after = shown(texture);
    EXPECT_TRUE(colorNear(toBytes(after.at(2, 3)), ccc4(255, 255, 0, 255)));
    EXPECT_TRUE(colorNear(toBytes(after.at(0, 0)), ccc4(0, 0, 255, 255)));
    texture->release();
}

TEST_F(MutableTextureTest, ImagesLargerThanAskedForAreRefusedSmallerOnesCropped)
{
    CCImage image;
    const std::vector<unsigned char> pixels = randomRGBA(16, 16, 3);
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 16, 16, 8, false));
    auto* texture = new QVTexture2DMutable();
    // Asks for 64 x 64 from a 16 x 16 image, more than there is to copy. The refusal leaves the
    // object fit for the next init.
    EXPECT_FALSE(texture->initPremultipliedATextureWithImage(&image, 64, 64));
    ASSERT_TRUE(texture->initPremultipliedATextureWithImage(&image, 8, 4));
    EXPECT_EQ(texture->getPixelsWide(), 8u);
    // The crop takes the top-left corner and has to step through the image by its own width of 16:
    // pixel (7, 3) starts at byte (3 x 16 + 7) x 4 = 220. The bytes arrive unchanged, not
    // multiplied by their random alpha.
    EXPECT_TRUE(colorNear(texture->pixelAt(ccp(7, 3)),
                          ccc4(pixels[(3 * 16 + 7) * 4], pixels[(3 * 16 + 7) * 4 + 1], pixels[(3 * 16 + 7) * 4 + 2],
                               pixels[(3 * 16 + 7) * 4 + 3])));
    EXPECT_TRUE(texture->initWithImage(&image));
    EXPECT_FALSE(texture->initWithImage(nullptr));
    texture->release();
}

TEST_F(MutableTextureTest, CreateDecodesAPictureIntoTheNamedFormat)
{
    const std::string file = testDataPath("effect/quadrants.png");
    QVTexture2DMutable* rgba = QVTexture2DMutable::create(file.c_str(), kCCTexture2DPixelFormat_RGBA8888);
    QVTexture2DMutable* packed = QVTexture2DMutable::create(file.c_str(), kCCTexture2DPixelFormat_RGBA4444);
    ASSERT_NE(rgba, nullptr);
    ASSERT_NE(packed, nullptr);
    // The two probes mirror each other across the diagonal, so swapped axes would show. Channels
    // of 0 and 255 pass through four bits without loss, so the packed texture can be compared
    // exactly too.
    EXPECT_TRUE(colorNear(rgba->pixelAt(ccp(12, 2)), ccc4(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(packed->pixelAt(ccp(2, 12)), ccc4(0, 0, 255, 255)));
    EXPECT_EQ(QVTexture2DMutable::create("no/such.png", kCCTexture2DPixelFormat_RGBA8888), nullptr);
}

TEST_F(MutableTextureTest, BlurMatchesTheWeightedMeanInsideItsRectangle)
{
    struct BlurCase {
        int radius;
        CCRect rect;
        int x0, y0, x1, y1;  // the pixels it may change
        int referenceRadius;
    };
    // Radius 0 is treated as 1, and an empty rectangle means the whole texture. A negative origin
    // moves to 0 while the size is kept, so -5 with a width of 10 covers 0 to 10. Fractions widen
    // the area: 6.5 to 15.5 becomes 6 to 16.
    const BlurCase cases[] = {
        {0, CCRectZero, 0, 0, 20, 12, 1},
        {2, CCRectZero, 0, 0, 20, 12, 2},
        {3, CCRect(-5, -5, 10, 10), 0, 0, 10, 10, 3},
        {4, CCRect(6.5f, 2, 9, 7), 6, 2, 16, 9, 4},
    };
    for (const BlurCase& c : cases) {
        const std::vector<unsigned char> pixels = randomRGBA(20, 12, 7);
        QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 20, 12, pixels);
        EXPECT_EQ(QVTextureFilterBlur::blur(texture, c.radius, c.rect), texture);
        // Compares the whole buffer, so a change outside the rectangle fails as well. The
        // tolerance of 2 leaves room for rounding on the way.
        EXPECT_TRUE(bytesNear(bufferOf(texture, pixels.size()),
                              referenceBlur(pixels, 20, c.referenceRadius, c.x0, c.y0, c.x1, c.y1), 2))
            << "radius " << c.radius;
    }
}

TEST_F(MutableTextureTest, BlurKeepsUniformColourAtEveryRadius)
{
    // Radii far beyond the 12 x 6 texture. By the weights of referenceBlur, the sum at radius 1000
    // is about 5 x 10^11, more than 32 bits hold; plain white must still come back exactly.
    for (int radius : {1, 8, 100, 1000}) {
        QVTexture2DMutable* white = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 12, 6);
        white->fill(ccc4(255, 255, 255, 255));
        QVTextureFilterBlur::blur(white, radius);
        EXPECT_EQ(bufferOf(white, 12 * 6 * 4), std::vector<unsigned char>(12 * 6 * 4, 255)) << radius;
    }
    // Alpha-only textures leave out what lies outside the rectangle, so their border fades.
    QVTexture2DMutable* alpha = mutableTexture(kCCTexture2DPixelFormat_A8, 12, 12);
    alpha->fill(ccc4(0, 0, 0, 255));
    QVTextureFilterBlur::blur(alpha, 2);
    // Radius 2 reaches rows and columns 4 to 8 here, which all lie inside, so the centre keeps its
    // full value.
    EXPECT_EQ(alpha->pixelAt(ccp(6, 6)).a, 255);
    EXPECT_LT(alpha->pixelAt(ccp(0, 6)).a, 255);
    // With the weights 1, 2, 4, 2, 1 the last row loses two neighbours and keeps 7 of 10 parts,
    // the row above loses one and keeps 9 of 10.
    EXPECT_LT(alpha->pixelAt(ccp(6, 11)).a, alpha->pixelAt(ccp(6, 10)).a);
}

TEST_F(MutableTextureTest, BlurUploadsAndRefusesTexturesWithoutPixels)
{
    QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 9, 9);
    texture->fill(ccc4(0, 0, 0, 255));
    texture->setPixelAt(ccp(4, 4), ccc4(255, 255, 255, 255));
    // Radius 1 weighs its nine pixels equally, so the white dot spreads as ninths over a 3 x 3
    // block, the diagonal neighbour included. The test never calls apply, so the drawn picture
    // also proves the upload.
    QVTextureFilterBlur::blur(texture, 1);
    const Picture picture = shown(texture);
    EXPECT_TRUE(colorNear(toBytes(picture.at(4, 4)), ccc4(28, 28, 28, 255), 1)) << "255 / 9, uploaded";
    EXPECT_TRUE(colorNear(toBytes(picture.at(5, 5)), ccc4(28, 28, 28, 255), 1));

    EXPECT_EQ(QVTextureFilterBlur::blur(nullptr, 3), nullptr);
    QVTexture2DMutable* bare = mutableTexture(kCCTexture2DPixelFormat_RGB888, 4, 4);
    // Must exist before the blur runs, to catch the message about the missing pixels.
    LogCapture log;
    EXPECT_EQ(QVTextureFilterBlur::blur(bare, 3), bare);
    EXPECT_TRUE(log.contains("sources/effect/aide/QVTextureFilterBlur")) << log.joined();
}

TEST_F(MutableTextureTest, UpdateDataReadsTheFramebufferIntoTheBuffer)
{
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Puts GL's default clear colour back; the frame keeps the colour it was cleared to.
    glClearColor(0, 0, 0, 0);
    QVTexture2DMutable* texture = mutableTexture(kCCTexture2DPixelFormat_RGBA8888, 5, 3);
    // Both arguments name the framebuffer already bound, so the binding must be the same
    // afterwards. The clear colour reads back as 0.2 x 255 = 51, then 102 and 153.
    texture->updateData(static_cast<unsigned int>(framebuffer), static_cast<unsigned int>(framebuffer));
    EXPECT_TRUE(colorNear(texture->pixelAt(ccp(4, 2)), ccc4(51, 102, 153, 255), 1));
    // No framebuffer is called -1, so a query that wrote nothing would not pass for a match.
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, framebuffer);

    QVTexture2DMutable* alpha = mutableTexture(kCCTexture2DPixelFormat_A8, 5, 3);
    alpha->updateData(static_cast<unsigned int>(framebuffer), static_cast<unsigned int>(framebuffer));
    // The buffer still holds the zeros it was made with, although the frame's alpha is 255.
    EXPECT_EQ(alpha->pixelAt(ccp(4, 2)).a, 0) << "alpha-only textures read nothing back";
}

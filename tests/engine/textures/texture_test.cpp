/*
 * Checks textures mostly by drawing them and reading the framebuffer back. TextureTest supplies
 * the two halves of that: drawBig enlarges a texture from the origin without blending, and
 * drawnTexel reads the centre of one enlarged texel. Other tests cover size limits, the shared
 * texture cache with its reference counts, and what happens when the GL context is replaced. The
 * cache and the view are shared objects, so the fixture empties the one and restores the scale of
 * the other after a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CCConfiguration.h"
#include "CCDrawingPrimitives.h"
#include "CCEGLView.h"
#include "CCImage.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestContext.h"
#include "TestSupport.h"
#include "ccGLStateCache.h"

namespace {

class TextureTest : public GLTest {
protected:
    void TearDown() override
    {
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        CCEGLView::sharedOpenGLView()->setContentScaleFactor(1);
        GLTest::TearDown();
    }

    // Draws the texture 8 screen pixels per texel without blending, then reads texel (x, y) (y from the top row).
    ccColor4B drawnTexel(CCTexture2D* texture, int x, int y)
    {
        // GL counts window rows from the bottom, so y is flipped: in a texture 2 texels high,
        // texel (0, 0) is read at (4, 12). The 4 lands in the middle of the 8-pixel block, away
        // from its edges.
        return pixelAt(x * 8 + 4, static_cast<int>(texture->getPixelsHigh() - 1 - y) * 8 + 4);
    }

    void drawBig(CCTexture2D* texture)
    {
        // Nearest sampling keeps neighbours from bleeding into the enlarged texel.
        texture->setAliasTexParameters();
        // Source replaces destination, alpha included, so the framebuffer holds the texel values
        // themselves.
        ccGLBlendFunc(GL_ONE, GL_ZERO);
        texture->drawInRect(CCRect(0, 0, texture->getPixelsWide() * 8.0f, texture->getPixelsHigh() * 8.0f));
    }
};

struct FormatCase {
    const char* name;
    CCTexture2DPixelFormat format;
    unsigned int width;  // odd, so rows are not 4-byte aligned
    std::vector<unsigned char> bytes;  // two rows
    ccColor4B expectFirst;             // texel (0, 0)
    ccColor4B expectLastOfSecondRow;   // texel (width - 1, 1)
};

}  // namespace

// The last texel exposes a wrong row stride: an RGB888 row of 3 texels is 9 bytes, so with GL's
// default 4-byte unpack alignment the second row would be read from byte 12. In the packed formats
// the two bytes swap when read as a number: 0x3e, 0x00 in RGB5A1 is 0x003e, full blue with the
// alpha bit clear.
TEST_F(TextureTest, EveryPixelFormatUploadsTightlyPackedOddRows)
{
    // 16-bit texels are little-endian shorts.
    const FormatCase cases[] = {
        {"RGBA8888", kCCTexture2DPixelFormat_RGBA8888, 3,
         {255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 255},
         ccc4(255, 0, 0, 255), ccc4(0, 255, 0, 255)},
        {"RGB888", kCCTexture2DPixelFormat_RGB888, 3, {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255},
         ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 255)},
        {"RGB565", kCCTexture2DPixelFormat_RGB565, 3, {0x00, 0xf8, 0, 0, 0, 0, 0, 0, 0, 0, 0xe0, 0x07},
         ccc4(255, 0, 0, 255), ccc4(0, 255, 0, 255)},
        {"A8", kCCTexture2DPixelFormat_A8, 5, {200, 0, 0, 0, 0, 0, 0, 0, 0, 100}, ccc4(0, 0, 0, 200),
         ccc4(0, 0, 0, 100)},
        {"I8", kCCTexture2DPixelFormat_I8, 5, {200, 0, 0, 0, 0, 0, 0, 0, 0, 100}, ccc4(200, 200, 200, 255),
         ccc4(100, 100, 100, 255)},
        {"AI88", kCCTexture2DPixelFormat_AI88, 3, {50, 255, 0, 0, 0, 0, 0, 0, 0, 0, 150, 128},
         ccc4(50, 50, 50, 255), ccc4(150, 150, 150, 128)},
        {"RGBA4444", kCCTexture2DPixelFormat_RGBA4444, 3, {0x0f, 0xf0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0x00},
         ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 255)},
        {"RGB5A1", kCCTexture2DPixelFormat_RGB5A1, 3, {0x01, 0xf8, 0, 0, 0, 0, 0, 0, 0, 0, 0x3e, 0x00},
         ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 0)},
    };
    for (const FormatCase& c : cases) {
        // Guards the table itself: RGB888 at width 3 needs 3 * 2 * 24 / 8 = 18 bytes, and a
        // shorter list would make the upload read past its end.
        ASSERT_EQ(c.bytes.size(), c.width * 2 * CCTexture2D::bitsPerPixelForFormat(c.format) / 8) << c.name;
        resetGLState();
        CCTexture2D texture;
        ASSERT_TRUE(texture.initWithData(c.bytes.data(), c.format, c.width, 2, CCSize(c.width, 2))) << c.name;
        EXPECT_EQ(texture.getPixelFormat(), c.format);
        drawBig(&texture);
        EXPECT_TRUE(colorNear(drawnTexel(&texture, 0, 0), c.expectFirst, 1)) << c.name;
        EXPECT_TRUE(colorNear(drawnTexel(&texture, static_cast<int>(c.width) - 1, 1), c.expectLastOfSecondRow, 1))
            << c.name;
    }
}

TEST_F(TextureTest, SizesAreExactAndContentIsReportedInPoints)
{
    std::vector<unsigned char> pixels(100 * 30 * 4, 255);
    CCTexture2D texture;
    // The content fills 90 of the 100 columns and all 30 rows, which is where maxS = 90 / 100 and
    // maxT = 30 / 30 come from.
    ASSERT_TRUE(texture.initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 100, 30, CCSize(90, 30)));
    EXPECT_EQ(texture.getPixelsWide(), 100u);
    EXPECT_EQ(texture.getPixelsHigh(), 30u);
    EXPECT_FLOAT_EQ(texture.getMaxS(), 0.9f);
    EXPECT_FLOAT_EQ(texture.getMaxT(), 1.0f);
    EXPECT_EQ(texture.getContentSizeInPixels(), CCSize(90, 30));
    EXPECT_FALSE(texture.hasPremultipliedAlpha());

    // The scale changes after the texture was made, so the point size has to follow the current
    // scale: 90 / 2 = 45 and 30 / 2 = 15.
    CCEGLView::sharedOpenGLView()->setContentScaleFactor(2);
    EXPECT_EQ(texture.getContentSize(), CCSize(45, 15));

    GLint wrap = 0;
    ccGLBindTexture2D(texture.getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);
}

TEST_F(TextureTest, ImpossibleSizesFail)
{
    unsigned int tooBig = static_cast<unsigned int>(CCConfiguration::sharedConfiguration()->getMaxTextureSize()) + 1;
    // A reported limit of 0 would make tooBig 1, a perfectly possible size, and the last case
    // would prove nothing.
    ASSERT_GT(tooBig, 1u);
    const unsigned int sizes[][2] = {{0, 4}, {4, 0}, {tooBig, 1}};
    for (const auto& size : sizes) {
        LogCapture log;
        CCTexture2D texture;
        EXPECT_FALSE(texture.initWithData(nullptr, kCCTexture2DPixelFormat_RGBA8888, size[0], size[1],
                                          CCSize(size[0], size[1])));
        EXPECT_EQ(texture.getName(), 0u);
        EXPECT_FALSE(log.lines().empty());
    }
    CCImage empty;
    CCTexture2D texture;
    EXPECT_FALSE(texture.initWithImage(&empty));
}

TEST_F(TextureTest, DecodedFileDrawsUprightWithPremultipliedBlending)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(
        testDataPath("textures/straight_alpha.png").c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    texture->setAliasTexParameters();
    ccGLBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    // 24 by 16 is 8 screen pixels per texel for this 3 by 2 picture, the scale drawnTexel expects.
    texture->drawInRect(CCRect(0, 0, 24, 16));
    EXPECT_TRUE(colorNear(drawnTexel(texture, 0, 0), ccc4(255, 0, 0, 255)));
    // Half white over blue: 128 + 0 * 0.5 red and green, 128 + 255 * 0.5 blue.
    EXPECT_TRUE(colorNear(drawnTexel(texture, 1, 0), ccc4(128, 128, 255, 255), 2));
    EXPECT_TRUE(colorNear(drawnTexel(texture, 2, 0), ccc4(0, 0, 255, 255))) << "transparent leaves the background";
    EXPECT_TRUE(colorNear(drawnTexel(texture, 0, 1), ccc4(0, 0, 255, 255)));

    CCTexture2D* jpeg = CCTextureCache::sharedTextureCache()->addImage(
        testDataPath("textures/quadrants.jpg").c_str());
    ASSERT_NE(jpeg, nullptr);
    jpeg->drawAtPoint(ccp(100, 100));
    // y grows upwards, so 112 is in the upper part and 103 in the lower. JPEG is lossy, hence the
    // wider tolerance of 8.
    EXPECT_TRUE(colorNear(pixelAt(103, 112), ccc4(255, 0, 0, 255), 8)) << "red at the top-left";
    EXPECT_TRUE(colorNear(pixelAt(112, 103), ccc4(255, 255, 255, 255), 8)) << "white at the bottom-right";
}

TEST_F(TextureTest, CacheSharesTexturesByFullPathAndDropsWhatNobodyHolds)
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    std::string path = testDataPath("textures/straight_alpha.png");
    CCTexture2D* first = cache->addImage(path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->addImage(path.c_str()), first);
    EXPECT_EQ(cache->textureForKey(path.c_str()), first);
    EXPECT_EQ(first->retainCount(), 1u) << "the cache holds the one reference";

    {
        // A missing file and an undecodable one both give null, and the missing path must not stay
        // behind as a key.
        LogCapture log;
        EXPECT_EQ(cache->addImage(testDataPath("textures/no_such_file.png").c_str()), nullptr);
        EXPECT_EQ(cache->addImage(testDataPath("textures/not_an_image.png").c_str()), nullptr);
        EXPECT_EQ(cache->textureForKey(testDataPath("textures/no_such_file.png").c_str()), nullptr);
        EXPECT_FALSE(log.lines().empty());
    }

    CCTexture2D* jpeg = cache->addImage(testDataPath("textures/quadrants.jpg").c_str());
    ASSERT_NE(jpeg, nullptr);
    // The count goes to 2, which marks the JPEG as used; the PNG stays at the cache's single
    // reference.
    jpeg->retain();
    cache->removeUnusedTextures();
    // The texture behind first may be gone by now, so the PNG is looked up by path and the old
    // pointer is left alone.
    EXPECT_EQ(cache->textureForKey(path.c_str()), nullptr) << "nobody held the PNG";
    EXPECT_EQ(cache->textureForKey(testDataPath("textures/quadrants.jpg").c_str()), jpeg);
    cache->removeTexture(jpeg);
    EXPECT_EQ(cache->textureForKey(testDataPath("textures/quadrants.jpg").c_str()), nullptr);
    EXPECT_EQ(jpeg->retainCount(), 1u);
    jpeg->release();

    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str()));
    CCTexture2D* keyed = cache->addUIImage(&image, "picture");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->addUIImage(&image, "picture"), keyed);
    EXPECT_EQ(cache->textureForKey("picture"), keyed);
    cache->removeTextureForKey("picture");
    EXPECT_EQ(cache->textureForKey("picture"), nullptr);
    CCTexture2D* unkeyed = cache->addUIImage(&image, nullptr);
    ASSERT_NE(unkeyed, nullptr);
    EXPECT_EQ(unkeyed->getPixelsWide(), 3u);
}

// The host re-creates the context: every GL name dies. Cached, keyed and free-standing textures come back.
TEST_F(TextureTest, ReloadAllTexturesAfterTheContextIsRecreated)
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // The three textures come back in different ways: this one from its file, fromData from the
    // pixels it was given, and target from its size alone.
    CCTexture2D* fromFile = cache->addImage(testDataPath("textures/straight_alpha.png").c_str());
    ASSERT_NE(fromFile, nullptr);
    const unsigned char green[] = {0, 255, 0, 255};
    CCTexture2D fromData;
    ASSERT_TRUE(fromData.initWithData(green, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSize(1, 1)));
    fromData.setTexParameters(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
    CCTexture2D target;
    ASSERT_TRUE(target.initWithData(nullptr, kCCTexture2DPixelFormat_RGBA8888, 4, 4, CCSize(4, 4)));

    ASSERT_TRUE(recreateContextAndReload());
    resetGLState();
    EXPECT_TRUE(glIsTexture(fromFile->getName()));
    EXPECT_TRUE(glIsTexture(fromData.getName()));

    drawBig(fromFile);
    EXPECT_TRUE(colorNear(drawnTexel(fromFile, 0, 0), ccc4(255, 0, 0, 255)));
    // Read without blending, half-transparent white shows as (128, 128, 128, 128), so the colours
    // were premultiplied again on reload.
    EXPECT_TRUE(colorNear(drawnTexel(fromFile, 1, 0), ccc4(128, 128, 128, 128)));
    EXPECT_TRUE(colorNear(drawnTexel(fromFile, 0, 1), ccc4(0, 0, 255, 255)));

    fromData.drawInRect(CCRect(100, 100, 10, 10));
    EXPECT_TRUE(colorNear(pixelAt(105, 105), ccc4(0, 255, 0, 255)));
    GLint filter = 0;
    ccGLBindTexture2D(fromData.getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST) << "parameters survive the reload";

    // The replacing blend function from drawBig is the last one set here, so zeros in the texture
    // overwrite what was on screen.
    target.drawInRect(CCRect(200, 200, 10, 10));
    EXPECT_TRUE(colorNear(pixelAt(205, 205), ccc4(0, 0, 0, 0))) << "a target without data comes back cleared";

    ccDrawSolidRect(ccp(150, 10), ccp(160, 20), ccc4f(1, 1, 0, 1));
    EXPECT_TRUE(colorNear(pixelAt(155, 15), ccc4(255, 255, 0, 255))) << "primitives draw with the rebuilt program";
}

// Names of a dead context are never deleted: in the new context the same number may belong to another texture.
TEST_F(TextureTest, DestroyingATextureOfADeadContextSparesTheNewContextsNames)
{
    // Allocated on the heap so that its destructor can be run after the context has been replaced.
    CCTexture2D* old = new CCTexture2D();
    const unsigned char red[] = {255, 0, 0, 255};
    ASSERT_TRUE(old->initWithData(red, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSize(1, 1)));
    GLuint oldName = old->getName();

    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->end();
    ASSERT_TRUE(view->initHeadless(256, 256));
    // The new context numbers its textures from 1 again; make sure one of them carries the old number.
    std::vector<GLuint> fresh(oldName);
    // Asking for oldName names reaches the old number: if it was 3, a context counting from 1
    // hands out 1, 2 and 3, and the last is used.
    glGenTextures(static_cast<GLsizei>(fresh.size()), fresh.data());
    GLuint reused = fresh.back();
    // glGenTextures merely reserves names; glIsTexture answers true once a name has been bound.
    ccGLBindTexture2D(reused);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, red);
    EXPECT_EQ(reused, oldName) << "the driver reuses the number, which is what makes the hazard real";

    // This runs the old texture's destructor, which must not delete the number now used by the new
    // context.
    old->release();
    EXPECT_TRUE(glIsTexture(reused));
    glDeleteTextures(static_cast<GLsizei>(fresh.size()), fresh.data());
    // Leaves a reloaded context for the tests that follow.
    ASSERT_TRUE(recreateContextAndReload());
}

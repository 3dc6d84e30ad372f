/*
 * Checks that sprites drawn between begin() and end() of a CCRenderTexture land in its texture and
 * not on the screen. The fixture supplies a four-colour picture whose quadrants reveal any flip or
 * offset, and results are read either from the image newCCImage() returns or from screen pixels
 * after a visit. Images from newCCImage() belong to the test and are released here, while targets
 * from create() are not, unless retained first. Saving, nesting, bad sizes and the loss of the GL
 * context are covered as well.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <string>

#include "CCDrawCounter.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "ScratchDir.h"
#include "SpriteTestSupport.h"
#include "TestSupport.h"

namespace {

class RenderTextureTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_texture = newQuadrantTexture(16);
        // The writable path is state of the shared CCFileUtils and outlives a test, so it is kept
        // here and put back in TearDown, even when a test stops at a failed assertion.
        m_oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
    }
    void TearDown() override
    {
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        m_texture->release();
        GLTest::TearDown();
    }

    // The quadrant picture, 32x32 points, lower-left corner at (x, y).
    void drawPicture(float x, float y)
    {
        // The 16-point texture at scale 2 covers 32 points, so each coloured quadrant is 16 points
        // wide and high.
        CCSprite* sprite = CCSprite::createWithTexture(m_texture);
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(ccp(x, y));
        sprite->setScale(2);
        sprite->visit();
    }

    static ccColor4B imagePixel(CCImage* image, int x, int yFromTop)
    {
        // Assumes 4 bytes a pixel and rows without padding, and checks no bounds. In a
        // 64-pixel-wide image (8, 23) starts at byte (23 * 64 + 8) * 4 = 5920.
        const unsigned char* p = image->getData() + (yFromTop * image->getWidth() + x) * 4;
        return ccc4(p[0], p[1], p[2], p[3]);
    }

    CCTexture2D* m_texture = nullptr;
    std::string m_oldWritable;
};

}  // namespace

TEST_F(RenderTextureTest, DrawsIntoTheTextureAndReadsBackTopRowFirst)
{
    CCRenderTexture* target = CCRenderTexture::create(64, 48);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 64u);
    EXPECT_EQ(target->getTexture()->getPixelsHigh(), 48u);
    EXPECT_TRUE(target->getTexture()->hasPremultipliedAlpha());

    target->begin();
    drawPicture(0, 0);  // a node at (x, y) lands at (x, y) of the texture
    target->end();

    CCImage* image = target->newCCImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 64);
    EXPECT_EQ(image->getHeight(), 48);
    // Node y counts up from the bottom and image rows count down from the top, so y = 24 in a
    // 48-row image is row 47 - 24 = 23. The picture fills y 0 to 31, which puts 24 in its upper
    // half.
    EXPECT_TRUE(colorNear(imagePixel(image, 8, 47 - 24), kRed));    // picture top-left
    EXPECT_TRUE(colorNear(imagePixel(image, 24, 47 - 24), kGreen));
    EXPECT_TRUE(colorNear(imagePixel(image, 8, 47 - 8), kBlue));    // picture bottom-left, near the last row
    EXPECT_TRUE(colorNear(imagePixel(image, 24, 47 - 8), kWhite));
    EXPECT_TRUE(colorNear(imagePixel(image, 40, 10), kClear));
    image->release();

    // Nothing reached the screen.
    EXPECT_TRUE(colorNear(pixelAt(8, 8), kClear));
}

TEST_F(RenderTextureTest, EndRestoresTheScreenTargetAndNestedTargetsWork)
{
    GLint viewportBefore[4];
    glGetIntegerv(GL_VIEWPORT, viewportBefore);
    CCRenderTexture* outer = CCRenderTexture::create(32, 32);
    CCRenderTexture* inner = CCRenderTexture::create(16, 16);
    ASSERT_TRUE(outer && inner);

    outer->begin();
    inner->beginWithClear(0, 0, 1, 1);
    inner->end();
    // Drawn after the inner target has ended, so the picture reaches the outer texture only if
    // end() returns to the target that was active before, not straight to the screen. The red
    // pixel of outerImage below proves it.
    drawPicture(0, 0);
    outer->end();

    GLint viewportAfter[4];
    glGetIntegerv(GL_VIEWPORT, viewportAfter);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(viewportAfter[i], viewportBefore[i]);

    drawPicture(100, 100);  // the screen again, with the screen's projection
    EXPECT_TRUE(colorNear(pixelAt(108, 124), kRed));
    EXPECT_TRUE(colorNear(pixelAt(124, 108), kWhite));

    CCImage* innerImage = inner->newCCImage();
    EXPECT_TRUE(colorNear(imagePixel(innerImage, 8, 8), kBlue));
    innerImage->release();
    CCImage* outerImage = outer->newCCImage();
    EXPECT_TRUE(colorNear(imagePixel(outerImage, 8, 8), kRed));
    outerImage->release();
}

TEST_F(RenderTextureTest, VisitingShowsThePictureUprightAroundItsPosition)
{
    CCRenderTexture* target = CCRenderTexture::create(32, 32);
    target->beginWithClear(0, 0, 0, 0);
    drawPicture(0, 0);
    target->end();
    EXPECT_TRUE(target->getSprite()->isFlipY());

    target->setPosition(ccp(50, 50));  // the picture's centre
    // Drawing the picture into the target has already raised the counter, so it is zeroed to count
    // the visit alone.
    g_uNumberOfDraws = 0;
    target->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(quadrantsAre(quadrantsAt(34, 34, 32), {kRed, kGreen, kBlue, kWhite}));
}

TEST_F(RenderTextureTest, ClearStoresTheColourAsGiven)
{
    CCRenderTexture* target = CCRenderTexture::create(8, 8);
    target->clear(1, 0, 0, 0.5f);
    CCImage* image = target->newCCImage();
    // Red stays 255 beside an alpha of 128: clear() does not multiply the colour by alpha, which
    // would have given 128.
    EXPECT_TRUE(colorNear(imagePixel(image, 3, 3), ccc4(255, 0, 0, 128), 1));
    image->release();

    // With a depth-stencil buffer too.
    CCRenderTexture* deep = CCRenderTexture::create(8, 8, kCCTexture2DPixelFormat_RGBA8888, GL_DEPTH24_STENCIL8_OES);
    ASSERT_NE(deep, nullptr);
    deep->beginWithClear(0, 1, 0, 1, 1, 0);
    deep->end();
    image = deep->newCCImage();
    EXPECT_TRUE(colorNear(imagePixel(image, 3, 3), kGreen));
    image->release();
}

TEST_F(RenderTextureTest, SpriteAndTextureOutliveTheRenderTexture)
{
    CCRenderTexture* target = new CCRenderTexture();
    ASSERT_TRUE(target->initWithWidthAndHeight(32, 32, kCCTexture2DPixelFormat_RGBA8888));
    target->begin();
    drawPicture(0, 0);
    target->end();
    CCSprite* sprite = target->getSprite();
    // The test's own reference must be taken before the sprite leaves its parent, since the
    // removal gives up the parent's. The target was made with new, so the release below drops the
    // test's hold on it while the sprite goes on being used.
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    target->release();

    sprite->setPosition(ccp(16, 16));
    sprite->visit();
    EXPECT_TRUE(quadrantsAre(quadrantsAt(0, 0, 32), {kRed, kGreen, kBlue, kWhite}));
    sprite->release();
}

TEST_F(RenderTextureTest, SavesPngIntoTheWritableFolderOnly)
{
    ScratchDir dir;
    CCFileUtils::sharedFileUtils()->setWritablePath(dir.path() + "/");
    CCRenderTexture* target = CCRenderTexture::create(16, 16);
    target->clear(0, 0, 0.5f, 0.5f);  // premultiplied half-transparent blue

    ASSERT_TRUE(target->saveToFile("shot.png"));
    CCImage* loaded = new CCImage();
    ASSERT_TRUE(loaded->initWithImageFile(dir.at("shot.png").c_str()));
    EXPECT_EQ(loaded->getWidth(), 16);
    EXPECT_TRUE(colorNear(imagePixel(loaded, 4, 4), ccc4(0, 0, 128, 128), 2));  // straight in the file, premultiplied on decode
    loaded->release();

    LogCapture log;
    // A name is refused when it climbs out with \"..\", starts at the root, is empty, ends in a
    // slash or has an empty part between slashes.
    for (const char* name : {"../escape.png", "/tmp/qv_escape.png", "a/../../escape.png", "", "dir/", "a//b.png"}) {
        EXPECT_FALSE(target->saveToFile(name)) << name;
    }
    EXPECT_FALSE(target->saveToFile(nullptr));
    EXPECT_TRUE(log.contains("refusing to save"));
    EXPECT_FALSE(target->saveToFile("no_such_folder/shot.png"));
}

TEST_F(RenderTextureTest, BadSizesGiveNull)
{
    LogCapture log;
    EXPECT_EQ(CCRenderTexture::create(0, 16), nullptr);
    EXPECT_EQ(CCRenderTexture::create(16, -1), nullptr);
    EXPECT_TRUE(log.contains("cannot make a 0x16 render texture"));
}

TEST_F(RenderTextureTest, WorksAgainAfterTheContextIsRecreated)
{
    CCRenderTexture* target = CCRenderTexture::create(16, 16);
    // Keeps the target alive across the context change whatever happens to the autorelease pool;
    // the release at the end balances it.
    target->retain();
    target->clear(1, 0, 0, 1);

    ASSERT_TRUE(recreateContextAndReload());
    resetGLState();
    CCImage* image = target->newCCImage();  // the texture came back cleared
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(colorNear(imagePixel(image, 4, 4), kClear));
    image->release();

    target->clear(0, 1, 0, 1);
    image = target->newCCImage();
    EXPECT_TRUE(colorNear(imagePixel(image, 4, 4), kGreen));
    image->release();
    EXPECT_NE(target->getFramebuffer(), 0u);
    target->setPosition(ccp(8, 8));
    target->visit();
    EXPECT_TRUE(colorNear(pixelAt(8, 8), kGreen));
    target->release();
}

/*
 * Renders sprites through visit() and judges them by pixels read back from the canvas, by the draw
 * count and by getters for size, quad and blending. The fixture makes a 16x16 texture for each
 * test, with red and green quadrants above blue and white ones, and placed() turns it into a
 * sprite 64 pixels wide. Screen y grows upwards while texture rects are measured downwards, so the
 * expected pixels depend on keeping the two apart. Tests that paint more than once call
 * resetGLState() in between, because the later checks expect a clear canvas.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "CCDrawCounter.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTextureCache.h"
#include "SpriteTestSupport.h"
#include "TestSupport.h"

namespace {

// A file name under /tmp, removed at the end of the test.
struct ScopedSaved {
    ScopedSaved()
    {
        // mkstemps rewrites the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal. Its second argument, 4, is the length of ".png", which stays
        // at the end of the name.
        char pattern[] = "/tmp/qv_sprite_XXXXXX.png";
        int fd = mkstemps(pattern, 4);
        // Only the name is used afterwards, so the descriptor is closed at once; the empty file
        // stays on disk and keeps the name taken until saveToFile() writes to it.
        if (fd >= 0) close(fd);
        path = pattern;
    }
    ~ScopedSaved() { unlink(path.c_str()); }
    std::string path;
};

class SpriteTest : public GLTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the texture is created and
        // released while it is still in place.
        GLTest::SetUp();
        m_texture = newQuadrantTexture(16);
    }
    void TearDown() override
    {
        // Gives back the reference taken in SetUp(). Emptying the shared cache then keeps a
        // texture loaded by one test from being found by the next.
        m_texture->release();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        GLTest::TearDown();
    }

    // A sprite of the whole texture scaled 4 times, its lower-left corner at (x, y).
    CCSprite* placed(float x, float y)
    {
        CCSprite* sprite = CCSprite::createWithTexture(m_texture);
        // With the default anchor the position would be the sprite's centre; a zero anchor makes
        // it the lower-left corner.
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(ccp(x, y));
        // 16 texels times 4 give 64 pixels, so each quadrant covers 32x32 pixels and samples can
        // stay well away from the colour edges.
        sprite->setScale(4);
        return sprite;
    }

    CCTexture2D* m_texture = nullptr;
};

}  // namespace

TEST_F(SpriteTest, DrawsItsTextureUprightWithOneDrawCall)
{
    CCSprite* sprite = placed(10, 20);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(16, 16)));
    EXPECT_EQ(sprite->getShaderProgram(),
              CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    sprite->visit();
    // Compared with an absolute number, so the counter has to stand at zero when the test starts.
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(quadrantsAre(quadrantsAt(10, 20, 64), {kRed, kGreen, kBlue, kWhite}));
    // The sprite covers x 10..73 and y 20..83. These two points lie just outside its lower-left
    // and upper-right corners.
    EXPECT_TRUE(colorNear(pixelAt(9, 19), kClear));
    EXPECT_TRUE(colorNear(pixelAt(75, 85), kClear));
}

TEST_F(SpriteTest, AnchorPlacesTheSpriteAroundItsPosition)
{
    CCSprite* sprite = CCSprite::createWithTexture(m_texture);  // anchor (0.5, 0.5) by default
    sprite->setPosition(ccp(100, 100));
    sprite->visit();
    // Centred on (100, 100), the unscaled sprite covers 92..107 on both axes. (93, 106) is
    // therefore near its top-left corner, and x = 91 below is one pixel left of its edge.
    EXPECT_TRUE(colorNear(pixelAt(93, 106), kRed));
    EXPECT_TRUE(colorNear(pixelAt(106, 93), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(91, 100), kClear));
}

TEST_F(SpriteTest, FlipsMirrorTheTextureNotThePlacement)
{
    struct Case {
        bool flipX, flipY;
        Quadrants expected;
    };
    // Colours are listed top-left, top-right, bottom-left, bottom-right. flipX swaps the two
    // within each row, flipY swaps the rows, and both together reverse the list.
    const Case cases[] = {
        {false, false, {kRed, kGreen, kBlue, kWhite}},
        {true, false, {kGreen, kRed, kWhite, kBlue}},
        {false, true, {kBlue, kWhite, kRed, kGreen}},
        {true, true, {kWhite, kBlue, kGreen, kRed}},
    };
    for (const Case& c : cases) {
        resetGLState();
        CCSprite* sprite = placed(0, 0);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        sprite->visit();
        EXPECT_TRUE(quadrantsAre(quadrantsAt(0, 0, 64), c.expected)) << "flipX " << c.flipX << " flipY " << c.flipY;
        // x = 64 is the first column right of the sprite, which must still cover 0..63 after a
        // flip.
        EXPECT_TRUE(colorNear(pixelAt(64, 10), kClear));
    }
}

TEST_F(SpriteTest, TextureRectIsMeasuredFromTheTopOfTheTexture)
{
    // The top-right quadrant: x 8..16, y 0..8 counted downwards.
    CCSprite* sprite = CCSprite::createWithTexture(m_texture, CCRect(8, 0, 8, 8));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(8, 8)));
    sprite->setAnchorPoint(CCPointZero);
    sprite->setScale(4);
    sprite->visit();
    // 8 texels times 4 give 32 pixels, all from the green quadrant, so a rect measured from the
    // bottom would show white here.
    EXPECT_TRUE(quadrantsAre(quadrantsAt(0, 0, 32), {kGreen, kGreen, kGreen, kGreen}));
    EXPECT_TRUE(colorNear(pixelAt(33, 16), kClear));

    resetGLState();
    // Anchor and scale carry over from the first draw, so the new rect covers 64x32 pixels: blue
    // for x 0..31, white for x 32..63, and nothing at y = 33.
    sprite->setTextureRect(CCRect(0, 8, 16, 8));  // the bottom half
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(16, 8)));
    sprite->visit();
    EXPECT_TRUE(colorNear(pixelAt(10, 16), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(54, 16), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(10, 33), kClear));
}

TEST_F(SpriteTest, ColourAndOpacityTintTheTexture)
{
    CCSprite* sprite = placed(0, 0);
    sprite->setColor(ccc3(255, 128, 0));
    sprite->visit();
    // The tint multiplies each channel: white gives 255, 128, 0, while blue (0, 0, 255) loses its
    // only channel to the tint's zero and turns black.
    EXPECT_TRUE(colorNear(pixelAt(48, 16), ccc4(255, 128, 0, 255), 1));  // white quadrant
    EXPECT_TRUE(colorNear(pixelAt(16, 16), ccc4(0, 0, 0, 255), 1));       // blue quadrant
    EXPECT_TRUE(ccc3BEqual(sprite->getColor(), ccc3(255, 128, 0)));

    // Raw pixels are straight alpha: blended with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA), the colour left as it is.
    resetGLState();
    sprite->setColor(ccWHITE);
    sprite->setOpacity(128);
    EXPECT_FALSE(sprite->isOpacityModifyRGB());
    EXPECT_EQ(sprite->getBlendFunc().src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(sprite->getQuad().bl.colors.r, 255);
    EXPECT_EQ(sprite->getQuad().bl.colors.a, 128);
    sprite->visit();
    // Blending multiplies the source by its own alpha, colour and alpha alike: 255 * 128 / 255 =
    // 128 for the colour, and 128 * 128 / 255 = 64 for the alpha. The clear background adds
    // nothing.
    EXPECT_TRUE(colorNear(pixelAt(48, 16), ccc4(128, 128, 128, 64), 2));
}

TEST_F(SpriteTest, PremultipliedTexturesGetTheDefaultBlendAndScaledColour)
{
    ScopedSaved saved;
    CCImage* image = new CCImage();
    const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    // 2x2 pixels of four bytes make the 16 bytes. The data is marked as straight alpha; it goes
    // through a file because the premultiplied handling is expected of a picture loaded by name.
    ASSERT_TRUE(image->initWithRawData(white, sizeof white, 2, 2, 8, false));
    ASSERT_TRUE(image->saveToFile(saved.path.c_str()));
    image->release();

    CCSprite* sprite = CCSprite::create(saved.path.c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
    EXPECT_EQ(sprite->getBlendFunc().src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(sprite->getBlendFunc().dst, static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA));
    sprite->setOpacity(128);
    // With premultiplied colour the opacity scales red, green and blue too, 255 * 128 / 255 = 128,
    // whereas the straight-alpha sprite in the previous test keeps 255.
    EXPECT_EQ(sprite->getQuad().tr.colors.r, 128);
    EXPECT_EQ(sprite->getQuad().tr.colors.a, 128);

    sprite->setAnchorPoint(CCPointZero);
    sprite->setScale(8);
    sprite->visit();
    // GL_ONE adds the source unscaled, so alpha stays 128 here and does not drop to 64 as it does
    // with GL_SRC_ALPHA.
    EXPECT_TRUE(colorNear(pixelAt(8, 8), ccc4(128, 128, 128, 128), 2));
}

TEST_F(SpriteTest, FailedCreationGivesNullAndAnEmptySpriteDrawsNothing)
{
    LogCapture log;
    EXPECT_EQ(CCSprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(CCSprite::create(nullptr), nullptr);
    EXPECT_EQ(CCSprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);

    CCSprite* empty = CCSprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    // A size of its own shows that the missing texture, not an empty area, is what keeps the
    // sprite from drawing.
    empty->setContentSize(CCSize(20, 20));
    empty->visit();
    EXPECT_EQ(g_uNumberOfDraws, 0u);
    EXPECT_EQ(empty->displayFrame(), nullptr);

    // A sprite that never ran an initialiser is still safe to draw.
    CCSprite* bare = new CCSprite();
    bare->visit();
    // An object made with new is owned by the test and has to be released by it; sprites from the
    // create functions are left alone.
    bare->release();
    EXPECT_EQ(g_uNumberOfDraws, 0u);
}

TEST_F(SpriteTest, DisplayFramesSwitchTextureRectAndContentSize)
{
    CCSprite* sprite = placed(0, 0);
    CCSpriteFrame* green = CCSpriteFrame::createWithTexture(m_texture, CCRect(8, 0, 8, 8));
    // The sprite shows the same texture but the full 16x16 rect, so the rect has to count in the
    // comparison too.
    EXPECT_FALSE(sprite->isFrameDisplayed(green));
    sprite->setDisplayFrame(green);
    EXPECT_TRUE(sprite->isFrameDisplayed(green));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(8, 8)));
    sprite->visit();
    EXPECT_TRUE(colorNear(pixelAt(16, 16), kGreen));
    // Inside the sprite at its first size of 64 pixels, but outside the 32 pixels that the 8x8
    // frame covers.
    EXPECT_TRUE(colorNear(pixelAt(40, 16), kClear));

    // The returned frame is checked by texture and rect, not by pointer, so it need not be the
    // same object as green.
    CCSpriteFrame* shown = sprite->displayFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getTexture(), m_texture);
    EXPECT_TRUE(shown->getRect().equals(CCRect(8, 0, 8, 8)));
    EXPECT_TRUE(sprite->isFrameDisplayed(shown));

    CCSprite* fromFrame = CCSprite::createWithSpriteFrame(green);
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_TRUE(fromFrame->isFrameDisplayed(green));
    sprite->setDisplayFrame(nullptr);  // ignored
    EXPECT_TRUE(sprite->isFrameDisplayed(green));
}

TEST_F(SpriteTest, TrimmedFrameIsPlacedByItsOffsetInsideTheOriginalSize)
{
    // An 8x8 piece of a 16x16 picture whose centre lies 4 right and 4 up of the picture's centre.
    CCSpriteFrame* frame =
        CCSpriteFrame::createWithTexture(m_texture, CCRect(8, 8, 8, 8), false, ccp(4, 4), CCSize(16, 16));
    CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(16, 16)));
    // Centring the piece leaves (16 - 8) / 2 = 4 on each axis, and the frame's offset of 4 makes
    // it 8.
    EXPECT_TRUE(sprite->getOffsetPosition().equals(ccp(8, 8)));
    sprite->setAnchorPoint(CCPointZero);
    sprite->setScale(4);
    sprite->visit();
    // The piece fills 8..16 of the untrimmed size, which is 32..63 on screen after scaling; (16,
    // 16) falls in the empty margin.
    EXPECT_TRUE(colorNear(pixelAt(48, 48), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(16, 16), kClear));

    // Flipping mirrors the offset as well.
    resetGLState();
    sprite->setFlipX(true);
    // The x offset changes sign, 4 - 4 = 0, while y stays at 4 + 4 = 8. The piece moves to x 0..31
    // and leaves its earlier place at (48, 48) clear.
    EXPECT_TRUE(sprite->getOffsetPosition().equals(ccp(0, 8)));
    sprite->visit();
    EXPECT_TRUE(colorNear(pixelAt(16, 48), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(48, 48), kClear));
}

TEST_F(SpriteTest, RotatedRectShowsThePieceUpright)
{
    // The texture holds the quadrant picture turned 90 degrees clockwise: upright top-left (red) lands at the
    // top-right, and so on.
    CCTexture2D* turned = newQuadrantTexture(16, kBlue, kRed, kWhite, kGreen);

    CCSprite* sprite = new CCSprite();
    ASSERT_TRUE(sprite->initWithTexture(turned, CCRect(0, 0, 16, 16), true));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    sprite->setAnchorPoint(CCPointZero);
    sprite->setScale(4);
    sprite->visit();
    // Turned back anticlockwise, the stored top-right red returns to the top-left, bottom-right
    // green to the top-right, top-left blue to the bottom-left and bottom-left white to the
    // bottom-right.
    EXPECT_TRUE(quadrantsAre(quadrantsAt(0, 0, 64), {kRed, kGreen, kBlue, kWhite}));
    sprite->release();
    turned->release();
}

TEST_F(SpriteTest, CustomProgramIsUsedForTheDraw)
{
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture_uColor);
    ASSERT_NE(program, nullptr);
    // A uniform is written to the program in use, so use() has to come before the value is set.
    // The value stays with the program until the sprite draws with it.
    program->use();
    program->setUniformLocationWith4f(program->getUniformLocationForName("u_color"), 0, 1, 0, 1);
    CCSprite* sprite = placed(0, 0);
    sprite->setShaderProgram(program);
    sprite->visit();
    EXPECT_TRUE(colorNear(pixelAt(48, 16), kGreen));  // white texel times u_color
    // The red quadrant times a green u_color leaves no channel lit, only full alpha.
    EXPECT_TRUE(colorNear(pixelAt(16, 48), ccc4(0, 0, 0, 255)));
}

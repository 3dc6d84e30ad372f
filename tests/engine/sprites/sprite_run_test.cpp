// Runs of stand-alone sprites drawn with one call: the count of draw calls, and the picture and its stacking order,
// which must be what drawing the sprites one by one gives.
#include <gtest/gtest.h>

#include <vector>

#include "CCDrawCounter.h"
#include "CCLayerColor.h"
#include "CCQuadBatch.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "SpriteTestSupport.h"

namespace {

const ccColor4B kYellow = {255, 255, 0, 255};

// A texture of one opaque colour.
CCTexture2D* newSolidTexture(const ccColor4B& colour) { return newSolidTexture(colour, 8, 8); }

// A sprite subclass that draws exactly as its base: still not allowed to join a run.
class PlainSubclassSprite : public CCSprite {};

class SpriteRunTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_quadrants = newQuadrantTexture(16);
        m_yellow = newSolidTexture(kYellow);
        m_root = CCNode::create();
    }
    void TearDown() override
    {
        m_quadrants->release();
        m_yellow->release();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        GLTest::TearDown();
    }

    // A 64x64 sprite (the texture scaled up) with its lower-left corner at (x, y), added to the root.
    CCSprite* add(CCTexture2D* texture, float x, float y, CCSprite* sprite = nullptr)
    {
        if (!sprite) sprite = CCSprite::createWithTexture(texture);
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(ccp(x, y));
        sprite->setScale(64.0f / texture->getContentSize().width);
        m_root->addChild(sprite);
        return sprite;
    }

    unsigned int drawRoot()
    {
        g_uNumberOfDraws = 0;
        m_root->visit();
        EXPECT_EQ(CCQuadBatch::shared().pendingQuads(), 0u) << "quads still waiting after the walk";
        return g_uNumberOfDraws;
    }

    CCTexture2D* m_quadrants = nullptr;
    CCTexture2D* m_yellow = nullptr;
    CCNode* m_root = nullptr;
};

}  // namespace

TEST_F(SpriteRunTest, SpritesOfOneTextureShareOneDrawCallAndLookAsAlone)
{
    add(m_quadrants, 10, 10);
    add(m_quadrants, 100, 90)->setRotation(90);  // clockwise about its lower-left corner: now below it
    CCSprite* parent = add(m_quadrants, 10, 150);
    CCSprite* child = CCSprite::createWithTexture(m_quadrants);
    child->setAnchorPoint(CCPointZero);
    child->setPosition(ccp(24, 0));  // in the parent's 16-point space, scaled 4 times with it
    parent->addChild(child);

    EXPECT_EQ(drawRoot(), 1u);
    EXPECT_TRUE(quadrantsAre(quadrantsAt(10, 10, 64), {kRed, kGreen, kBlue, kWhite}));
    // Turned a quarter clockwise, red lands top-right and blue top-left.
    EXPECT_TRUE(quadrantsAre(quadrantsAt(100, 26, 64), {kBlue, kRed, kWhite, kGreen}));
    EXPECT_TRUE(quadrantsAre(quadrantsAt(10, 150, 64), {kRed, kGreen, kBlue, kWhite}));
    EXPECT_TRUE(quadrantsAre(quadrantsAt(106, 150, 64), {kRed, kGreen, kBlue, kWhite}));
    EXPECT_TRUE(colorNear(pixelAt(90, 180), kClear));
}

TEST_F(SpriteRunTest, ARunEndsWhereTheStateOrTheNodeKindChangesAndStackingIsKept)
{
    struct Case {
        const char* name;
        int draws;
    };
    // Three overlapping squares, left to right, each later one on top: (0, 10), (32, 10), (64, 10).
    const Case cases[] = {
        {"the middle square has another texture", 3},
        {"the middle square has another blend function", 3},
        {"the middle square is a colour layer", 3},
        {"the middle square is a sprite subclass", 3},
        {"the middle square has another program", 3},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].name);
        resetGLState();
        m_root->removeAllChildren();
        add(m_quadrants, 0, 10);
        if (i == 0) {
            add(m_yellow, 32, 10);
        } else if (i == 1) {
            add(m_quadrants, 32, 10)->setBlendFunc(kCCBlendFuncDisable);
        } else if (i == 2) {
            CCLayerColor* layer = CCLayerColor::create(kYellow, 64, 64);
            layer->setPosition(ccp(32, 10));
            m_root->addChild(layer);
        } else if (i == 3) {
            PlainSubclassSprite* sprite = new PlainSubclassSprite();
            sprite->initWithTexture(m_quadrants);
            sprite->autorelease();
            add(m_quadrants, 32, 10, sprite);
        } else {
            add(m_quadrants, 32, 10)->setShaderProgram(
                CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
        }
        add(m_quadrants, 64, 10);
        EXPECT_EQ(drawRoot(), static_cast<unsigned int>(cases[i].draws));
        // Each point shows the top-left (red) quadrant of the square on top there, or the middle's own colour.
        EXPECT_TRUE(colorNear(pixelAt(16, 58), kRed));
        const ccColor4B middle = i == 0 || i == 2 ? kYellow : kRed;
        EXPECT_TRUE(colorNear(pixelAt(48, 58), middle, 2)) << "the middle square is not over the first";
        EXPECT_TRUE(colorNear(pixelAt(80, 58), kRed)) << "the last square is not over the middle";
    }
}

TEST_F(SpriteRunTest, ASpriteVisitedOnItsOwnDrawsAtOnce)
{
    CCSprite* sprite = add(m_quadrants, 10, 10);
    sprite->removeFromParent();
    sprite->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_EQ(CCQuadBatch::shared().pendingQuads(), 0u);
    EXPECT_TRUE(quadrantsAre(quadrantsAt(10, 10, 64), {kRed, kGreen, kBlue, kWhite}));
}

TEST_F(SpriteRunTest, ARunThatFillsTheBatchGoesOnInAnotherCall)
{
    // 16,384 quads fit one call of 16-bit indices.
    for (int i = 0; i < 16385; ++i) add(m_quadrants, static_cast<float>(i % 4) * 64, 0);
    EXPECT_EQ(drawRoot(), 2u);
    EXPECT_TRUE(quadrantsAre(quadrantsAt(0, 0, 64), {kRed, kGreen, kBlue, kWhite}));
}

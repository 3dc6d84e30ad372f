/*
 * Draws sprites through a CCSpriteBatchNode and checks the draw-call counter, the atlas's quad
 * count and single pixels. The fixture gives each test a quadrant texture and a batch on it; its
 * helper cuts one-colour 8x8 pieces, so the colour of a pixel tells which sprite is on top there.
 * Changes to sprites are made between frames, and the next drawFrame must show them. Further tests
 * cover what a batch refuses, how sprites leave it or outlive it, and a batch that gets its
 * texture late.
 */
#include <gtest/gtest.h>

#include "CCArray.h"
#include "CCDrawCounter.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCTextureAtlas.h"
#include "CCTextureCache.h"
#include "SpriteTestSupport.h"
#include "TestSupport.h"

namespace {

// Rectangles count y from the top of the texture, so blue, the bottom-left quadrant, starts at y
// 8.
const CCRect kRedRect(0, 0, 8, 8);
const CCRect kGreenRect(8, 0, 8, 8);
const CCRect kBlueRect(0, 8, 8, 8);

class BatchNodeTest : public GLTest {
protected:
    void SetUp() override
    {
        // The base class comes first on the way up and last on the way down, so textures are made
        // and released while its GL set-up stands.
        GLTest::SetUp();
        m_texture = newQuadrantTexture(16);
        m_batch = CCSpriteBatchNode::createWithTexture(m_texture);
        // The create method's result is not owned by the caller; this reference keeps the batch
        // until TearDown. The texture already comes with one.
        m_batch->retain();
    }
    void TearDown() override
    {
        m_batch->release();
        m_texture->release();
        GLTest::TearDown();
    }

    // An 8x8 piece with its lower-left corner at (x, y).
    CCSprite* piece(const CCRect& rect, float x, float y)
    {
        CCSprite* sprite = CCSprite::createWithTexture(m_texture, rect);
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(ccp(x, y));
        return sprite;
    }

    // resetGLState empties the picture and zeroes the draw counter, so a count read afterwards
    // belongs to this frame alone and a place a sprite has left reads as clear.
    void drawFrame()
    {
        resetGLState();
        m_batch->visit();
    }

    CCTexture2D* m_texture = nullptr;
    CCSpriteBatchNode* m_batch = nullptr;
};

}  // namespace

TEST_F(BatchNodeTest, ManySpritesDrawWithOneCall)
{
    const CCRect rects[] = {kRedRect, kGreenRect, kBlueRect};
    const ccColor4B colours[] = {kRed, kGreen, kBlue};
    // A grid of 30 columns and 10 rows. Sprite 157 is in column 7, row 5, with its centre at (60,
    // 44), and is green because 157 % 3 is 1.
    for (int i = 0; i < 300; ++i) m_batch->addChild(piece(rects[i % 3], (i % 30) * 8.0f, (i / 30) * 8.0f));
    drawFrame();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_EQ(m_batch->getTextureAtlas()->getTotalQuads(), 300u);
    for (int i : {0, 1, 2, 31, 157, 299}) {
        EXPECT_TRUE(colorNear(pixelAt((i % 30) * 8 + 4, (i / 30) * 8 + 4), colours[i % 3])) << "sprite " << i;
    }
    // Just above the tenth row, which ends at y 80.
    EXPECT_TRUE(colorNear(pixelAt(4, 84), kClear));

    // The same sprites visited one by one cost one call each; in a row under a plain node they share one too.
    resetGLState();
    CCNode* plain = CCNode::create();
    for (int i = 0; i < 300; ++i) plain->addChild(piece(rects[i % 3], (i % 30) * 8.0f, (i / 30) * 8.0f));
    for (CCObject* child : *plain->getChildren()) static_cast<CCNode*>(child)->visit();
    EXPECT_EQ(g_uNumberOfDraws, 300u);
    resetGLState();
    plain->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(BatchNodeTest, BeyondSixteenBitIndicesItIsStillOneDrawCall)
{
    // 20,000 quads need more than 65,536 vertices.
    for (int i = 0; i < 20000; ++i) {
        CCSprite* sprite = piece(kGreenRect, 0, 0);
        // The last quad starts at vertex 79,996. Cut to 16 bits that would be 14,460, part of a
        // green quad, so red proves the index was not wrapped.
        if (i == 19999) sprite->setTextureRect(kRedRect);
        m_batch->addChild(sprite);
    }
    drawFrame();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kRed));  // the last sprite is drawn, on top
}

TEST_F(BatchNodeTest, ChildrenKeepZOrderAndReorderTakesEffect)
{
    CCSprite* red = piece(kRedRect, 0, 0);
    CCSprite* green = piece(kGreenRect, 0, 0);
    // Red is added first but has the higher z, so insertion order alone would put green on top.
    m_batch->addChild(red, 1);
    m_batch->addChild(green, 0);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kRed));

    m_batch->reorderChild(green, 2);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kGreen));

    // A child with negative z goes under its parent, one with positive z over it.
    CCSprite* under = piece(kBlueRect, 0, 0);
    green->addChild(under, -1);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kGreen));
    green->reorderChild(under, 1);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kBlue));
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(BatchNodeTest, ChangesOfParentsReachTheirBatchedChildren)
{
    CCSprite* parent = piece(kRedRect, 0, 0);
    CCSprite* child = piece(kGreenRect, 8, 0);  // right of its parent
    parent->addChild(child);
    m_batch->addChild(parent);
    drawFrame();
    // The child covers x from 8 to 16, so 12 is its centre; later points are the parent's position
    // plus (12, 4).
    EXPECT_TRUE(colorNear(pixelAt(12, 4), kGreen));

    parent->setPosition(ccp(40, 40));
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(12, 4), kClear));
    EXPECT_TRUE(colorNear(pixelAt(52, 44), kGreen));

    // Moved while hidden, shown again in the new place.
    parent->setVisible(false);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(52, 44), kClear));
    // The move happens while nothing of the parent is drawn, and must not be lost when it is shown
    // again.
    parent->setPosition(ccp(80, 80));
    parent->setVisible(true);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(92, 84), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(84, 84), kRed));

    // The child hidden while only its parent moves.
    child->setVisible(false);
    // A frame between hiding and moving lets the batch settle with the child hidden, so the
    // parent's move has to reach it later.
    drawFrame();
    parent->setPosition(ccp(60, 80));
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(72, 84), kClear));
    child->setVisible(true);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(72, 84), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(92, 84), kClear));
    parent->setPosition(ccp(80, 80));

    // Colour, flips and the batch's own transform.
    child->setColor(ccc3(0, 128, 0));
    m_batch->setPosition(ccp(10, 0));
    drawFrame();
    // 80 for the parent, 8 for the child, 4 to its centre and 10 for the batch make 102. The tint
    // scales the green texel from 255 to 128.
    EXPECT_TRUE(colorNear(pixelAt(102, 84), ccc4(0, 128, 0, 255), 1));
    // The child's colour does not spread to its parent.
    EXPECT_TRUE(colorNear(pixelAt(94, 84), kRed));
}

TEST_F(BatchNodeTest, RefusesWhatItCannotDraw)
{
    CCTexture2D* other = newQuadrantTexture(8);
    LogCapture log;
    m_batch->addChild(CCSprite::createWithTexture(other));
    m_batch->addChild(CCNode::create());
    // The foreign texture sits one level down; the whole subtree is refused, not just the child.
    CCSprite* withForeignChild = piece(kRedRect, 0, 0);
    withForeignChild->addChild(CCSprite::createWithTexture(other));
    m_batch->addChild(withForeignChild);
    EXPECT_EQ(m_batch->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("only sprites on the batch node's texture"));

    CCSprite* inside = piece(kRedRect, 0, 0);
    m_batch->addChild(inside);
    // The rule holds after joining too: the sprite keeps its texture, and its own addChild refuses
    // what the batch would.
    inside->setTexture(other);
    EXPECT_EQ(inside->getTexture(), m_texture);
    inside->addChild(CCSprite::createWithTexture(other));
    inside->addChild(CCNode::create());
    EXPECT_EQ(inside->getChildrenCount(), 0u);
    other->release();
}

TEST_F(BatchNodeTest, RemovedAndOrphanedSpritesDrawThemselves)
{
    CCSprite* parent = piece(kRedRect, 0, 0);
    CCSprite* child = piece(kGreenRect, 20, 0);
    parent->addChild(child);
    m_batch->addChild(parent);
    m_batch->addChild(piece(kBlueRect, 40, 0));
    drawFrame();
    EXPECT_EQ(m_batch->getTextureAtlas()->getTotalQuads(), 3u);

    // Removal drops the batch's reference, so the test takes its own to go on using the sprite.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(parent->getBatchNode(), nullptr);
    // The whole subtree has to forget the batch, or the child would not draw itself below.
    EXPECT_EQ(child->getBatchNode(), nullptr);
    drawFrame();
    EXPECT_EQ(m_batch->getTextureAtlas()->getTotalQuads(), 1u);
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kClear));

    resetGLState();
    parent->visit();
    // Visited directly, parent and child cost one call each.
    EXPECT_EQ(g_uNumberOfDraws, 2u);
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kRed));
    EXPECT_TRUE(colorNear(pixelAt(24, 4), kGreen));

    // Back into a batch, then the batch goes away while the sprite lives on.
    CCSpriteBatchNode* second = new CCSpriteBatchNode();
    ASSERT_TRUE(second->initWithTexture(m_texture, 1));
    second->addChild(parent);
    parent->release();
    EXPECT_EQ(child->getBatchNode(), second);
    parent->retain();
    second->release();
    // The dying batch must clear both links, which would otherwise point at freed memory.
    EXPECT_EQ(parent->getBatchNode(), nullptr);
    EXPECT_EQ(parent->getParent(), nullptr);
    resetGLState();
    parent->visit();
    EXPECT_EQ(g_uNumberOfDraws, 2u);
    parent->release();

    m_batch->removeAllChildrenWithCleanup(true);
    drawFrame();
    EXPECT_EQ(g_uNumberOfDraws, 0u);
}

TEST_F(BatchNodeTest, CreationFromFilesAndLateTextures)
{
    LogCapture log;
    EXPECT_EQ(CCSpriteBatchNode::create("no/such/sheet.png"), nullptr);
    EXPECT_EQ(CCSpriteBatchNode::createWithTexture(nullptr), nullptr);

    CCSpriteBatchNode* late = new CCSpriteBatchNode();
    ASSERT_TRUE(late->init());
    EXPECT_EQ(late->getTexture(), nullptr);
    late->addChild(piece(kRedRect, 0, 0));
    EXPECT_EQ(late->getChildrenCount(), 0u);
    // Without a texture this draws nothing: no reset follows, so the count of 1 below covers both
    // visits.
    late->visit();
    late->setTexture(m_texture);
    late->addChild(piece(kRedRect, 0, 0));
    late->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(colorNear(pixelAt(4, 4), kRed));

    // A new texture for the batch becomes the texture of every sprite in it.
    CCTexture2D* other = newQuadrantTexture(16);
    late->setTexture(other);
    EXPECT_EQ(static_cast<CCSprite*>(late->getChildren()->objectAtIndex(0))->getTexture(), other);
    other->release();
    late->release();
}

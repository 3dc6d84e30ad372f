/*
 * Draws nine-slice sprites, plain colour views and gradients into a test frame and checks them by
 * pixel, piece size and vertex colour. The nine-slice tests use a picture whose nine blocks differ
 * in colour, so a piece that is misplaced or scaled wrongly shows up as the wrong colour at a
 * known point. The same picture is also stored turned, which lets rotated frames be held to the
 * same expectations as upright ones. Colour views and gradients are mostly checked through their
 * four vertex colours, with a few pixels read to confirm what reaches the frame. Tests that draw
 * more than once reset the GL state in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCNodeRGBA.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "TestTextures.h"
#include "widget/QVColorView.h"
#include "widget/QVGradientView.h"
#include "widget/QVImageViewScale9.h"
#include "widget/QVScale9Sprite.h"

using namespace qvframework::widget;

namespace {

// The picture of a 90 x 30 nine-slice source: nine 30 x 10 blocks, each its own colour (column, row from the top).
ccColor4B blockColor(int column, int row)
{
    // Red tells the column and green the row, in steps of 80: 40, 120, 200. Such steps are far
    // above the tolerances of 2 and 10 used below, so two blocks cannot be mistaken for each
    // other.
    return ccc4(static_cast<GLubyte>(40 + column * 80), static_cast<GLubyte>(40 + row * 80), 200, 255);
}

// Whole-number division finds the block: pixel (65, 12) is in column 2, row 1.
ccColor4B uprightPixel(int u, int v) { return blockColor(u / 30, v / 10); }

CCTexture2D* textureOf(const std::vector<ccColor4B>& pixels, int width, int height)
{
    // The new texture's reference goes to the autorelease pool, so callers must not release it;
    // whoever needs it longer has to retain it.
    CCTexture2D* texture = newTexture(pixels, width, height);
    texture->autorelease();
    return texture;
}

// Rows from the top, as the texture's y grows down.
CCTexture2D* uprightTexture()
{
    std::vector<ccColor4B> pixels;
    for (int v = 0; v < 30; ++v) {
        for (int u = 0; u < 90; ++u) pixels.push_back(uprightPixel(u, v));
    }
    return textureOf(pixels, 90, 30);
}

// The same picture stored turned a quarter clockwise, as a packed sheet holds a rotated frame: 30 wide, 90 high.
CCTexture2D* rotatedTexture()
{
    std::vector<ccColor4B> pixels;
    for (int ty = 0; ty < 90; ++ty) {
        // A stored pixel (tx, ty) comes from upright (ty, 29 - tx). The upright top-left (0, 0)
        // thus ends up at stored (29, 0), the top right, which is a quarter turn clockwise.
        for (int tx = 0; tx < 30; ++tx) pixels.push_back(uprightPixel(ty, 29 - tx));
    }
    return textureOf(pixels, 30, 90);
}

class NineSliceTest : public GLTest {
protected:
    // Draws the sprite with its lower-left corner at (10, 10) and reads the frame back.
    void draw(CCNode* node)
    {
        node->setAnchorPoint(CCPoint(0, 0));
        node->setPosition(CCPoint(10, 10));
        node->visit();
    }
    // The colour in the middle of a pixel of the drawn node, in node coordinates.
    ccColor4B at(float x, float y) { return pixelAt(static_cast<int>(10 + x), static_cast<int>(10 + y)); }

    // The nine pieces land where they belong at size w x h; corners keep 30 x 10, rows from the bottom.
    void expectNinePieces(float w, float h)
    {
        // Sample points lie in the middle of each piece. At 200 x 50 they are x = 15, 100, 185 and
        // y = 45, 25, 5; y runs downwards because row 0 is the top row of the picture while node
        // coordinates grow upwards.
        const float xs[] = {15, w / 2, w - 15};
        const float ys[] = {h - 5, h / 2, 5};
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                SCOPED_TRACE(::testing::Message() << "piece " << column << "," << row);
                EXPECT_TRUE(colorNear(at(xs[column], ys[row]), blockColor(column, row), 2));
            }
        }
        // Corners end exactly 30 points in and 10 up (the stretched neighbours blend at their edge, so they are
        // only required to differ from the corner there).
        for (const CCPoint& p : {CCPoint(0, 0), CCPoint(29, 0), CCPoint(0, 9), CCPoint(29, 9)}) {
            // These are the four outermost pixels of the lower-left corner piece. Had the corner
            // been scaled down or shifted, at least one of them would show a neighbour or the
            // background.
            EXPECT_TRUE(colorNear(at(p.x, p.y), blockColor(0, 2), 2)) << p.x << "," << p.y;
        }
        // The first and last pixels of the top-right corner piece, which starts 30 points from the
        // right edge and 10 from the top.
        EXPECT_TRUE(colorNear(at(w - 30, h - 10), blockColor(2, 0), 2));
        EXPECT_TRUE(colorNear(at(w - 1, h - 1), blockColor(2, 0), 2));
        // Each point sits in the second pixel beyond a corner, past the one that may be blended.
        // It must already show the neighbour, so a corner drawn too large fails here.
        EXPECT_FALSE(colorNear(at(31, 5), blockColor(0, 2), 10));
        EXPECT_FALSE(colorNear(at(15, 11), blockColor(0, 2), 10));
        EXPECT_FALSE(colorNear(at(w - 32, h - 5), blockColor(2, 0), 10));
        EXPECT_EQ(at(w + 1, h / 2).a, 0) << "nothing is drawn past the content size";
    }
};

TEST_F(NineSliceTest, CornersStayUnscaledAtEverySize)
{
    // The sizes cover the unstretched picture, growth on both axes and, with 62 x 22, a size below
    // the picture's own, where only 2 x 2 points are left for the centre.
    const CCSize sizes[] = {CCSize(90, 30), CCSize(200, 50), CCSize(150, 120), CCSize(62, 22)};
    for (const CCSize& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        // Each size is drawn at the same place. For 62 x 22 the pixel just past the right edge
        // must be transparent, although the wider sizes before it covered that spot.
        resetGLState();
        QVScale9Sprite* sprite = QVScale9Sprite::createWithTexture(uprightTexture());
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->getOriginalSize().equals(CCSize(90, 30)));
        sprite->setPreferredSize(size);
        draw(sprite);
        expectNinePieces(size.width, size.height);
    }
}

TEST_F(NineSliceTest, CentreScalesByTheSizableSpanOverTheCentre)
{
    QVScale9Sprite* sprite = QVScale9Sprite::createWithTexture(uprightTexture());
    sprite->setContentSize(CCSize(200, 50));
    draw(sprite);
    CCSprite* centre = sprite->getPiece(0);
    ASSERT_NE(centre, nullptr);
    // The corners take 30 points on each side, so 200 - 60 = 140 points are left for a centre 30
    // wide. Vertically, 50 - 20 = 30 over 10 gives 3.
    EXPECT_FLOAT_EQ(centre->getScaleX(), 140.0f / 30);
    EXPECT_FLOAT_EQ(centre->getScaleY(), 3.0f);
    // Piece 0 is the centre; piece 6 is one whose own size stays 30 x 10.
    EXPECT_TRUE(sprite->getPiece(6)->getContentSize().equals(CCSize(30, 10)));
}

TEST_F(NineSliceTest, RotatedFrameDrawsLikeTheUprightPicture)
{
    // The rectangle is given in upright terms, 90 x 30, although the texture holds the frame as 30
    // x 90; the true flag marks it as rotated.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(rotatedTexture(), CCRect(0, 0, 90, 30), true,
                                                            CCPointZero, CCSize(90, 30));
    QVScale9Sprite* sprite = QVScale9Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(90, 30)));
    sprite->setContentSize(CCSize(200, 50));
    draw(sprite);
    expectNinePieces(200, 50);
}

// Margins measure the upright picture on a rotated frame too, so both slice the same way.
TEST_F(NineSliceTest, MarginsOnARotatedFrameSliceTheUprightPicture)
{
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(rotatedTexture(), CCRect(0, 0, 90, 30), true,
                                                            CCPointZero, CCSize(90, 30));
    QVScale9Sprite* rotated = QVScale9Sprite::createWithSpriteFrame(frame);
    QVScale9Sprite* upright = QVScale9Sprite::createWithTexture(uprightTexture());
    for (QVScale9Sprite* sprite : {rotated, upright}) {
        sprite->setInsetLeft(30);
        sprite->setInsetRight(30);
        sprite->setInsetTop(10);
        sprite->setInsetBottom(10);
        // The four margins turn into a centre rectangle: the left and top margins are its origin,
        // and 90 - 30 - 30 by 30 - 10 - 10 is its size.
        EXPECT_TRUE(sprite->getCapInsets().equals(CCRect(30, 10, 30, 10)));
        sprite->setContentSize(CCSize(200, 50));
    }
    draw(upright);
    // The upright drawing is kept as the reference before the reset. The rotated one must then
    // match it over the full 256 x 256 frame with no tolerance, background included.
    const std::vector<uint8_t> expected = readPixels(0, 0, 256, 256);
    resetGLState();
    draw(rotated);
    EXPECT_EQ(readPixels(0, 0, 256, 256), expected);
}

TEST_F(NineSliceTest, InsetsRebuildAndKeepTheContentSize)
{
    // One plain colour is enough here, since only sizes and rectangles are checked.
    std::vector<ccColor4B> pixels(64 * 64, ccc4(255, 255, 255, 255));
    QVScale9Sprite* sprite = QVScale9Sprite::createWithTexture(textureOf(pixels, 64, 64));
    sprite->setContentSize(CCSize(120, 80));
    sprite->setInsetLeft(8);
    // With the other margins at 0 the centre takes everything right of the left margin: 64 - 8 =
    // 56 wide and the full 64 high.
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRect(8, 0, 56, 64)));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(120, 80)));
    // When all margins are back at 0 the rectangle becomes zero, which stands for the default
    // split into equal thirds, not for a centre without size. Piece 6 is then 64 / 3 on each side.
    sprite->setInsetLeft(0);
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRectZero));
    EXPECT_TRUE(sprite->getPiece(6)->getContentSize().equals(CCSize(64.0f / 3, 64.0f / 3)));

    sprite->setInsetTop(5);
    // A new frame starts afresh: the margin of 5 is dropped and the size becomes the frame's 90 x
    // 30. Changing a margin, by contrast, kept the 120 x 80 set earlier.
    sprite->setSpriteFrame(CCSpriteFrame::createWithTexture(uprightTexture(), CCRect(0, 0, 90, 30)));
    EXPECT_EQ(sprite->getInsetTop(), 0);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(90, 30)));
}

TEST_F(NineSliceTest, ZeroCentreCollapsesInsteadOfDividingByZero)
{
    QVScale9Sprite* sprite = QVScale9Sprite::createWithTexture(uprightTexture(), CCRect(45, 15, 0, 0.001f));
    // The origin (45, 15) is the middle of the 90 x 30 picture, so the borders use all of it and
    // the centre has no width or height. Stretching to 120 leaves 30 points to spread over 0; the
    // scale must become 0, or infinities and NaN would spread into the positions of the other
    // pieces.
    sprite->setCapInsets(CCRect(45, 15, 0, 0));
    sprite->setContentSize(CCSize(120, 60));
    draw(sprite);
    EXPECT_EQ(sprite->getPiece(0)->getScaleX(), 0);
    EXPECT_EQ(sprite->getPiece(0)->getScaleY(), 0);
    EXPECT_FALSE(std::isnan(sprite->getPiece(5)->getPositionX()));
}

TEST_F(NineSliceTest, AppearanceOnAnEmptySpriteIsNotKeptAndRebuildsKeepIt)
{
    QVScale9Sprite* empty = QVScale9Sprite::create();
    // Without a texture there are no pieces to hold the colour or opacity, so the values set here
    // are lost and the defaults read back. Callers have to set the image first.
    empty->setColor(ccc3(255, 0, 0));
    empty->setOpacity(10);
    EXPECT_EQ(empty->getColor().g, 255);
    EXPECT_EQ(empty->getOpacity(), 255);
    EXPECT_EQ(empty->getPiece(0), nullptr);

    QVScale9Sprite* sprite = QVScale9Sprite::createWithTexture(uprightTexture());
    sprite->setColor(ccc3(255, 0, 0));
    sprite->setOpacity(100);
    // New insets rebuild the pieces, so the new ones must take over the colour and opacity given
    // to the old ones.
    sprite->setCapInsets(CCRect(10, 5, 10, 5));
    EXPECT_EQ(sprite->getPiece(8)->getColor().g, 0);
    EXPECT_EQ(sprite->getPiece(8)->getOpacity(), 100);
}

TEST_F(NineSliceTest, ChildrenAddedByTheCallerSurviveARebuild)
{
    QVImageViewScale9* view = QVImageViewScale9::createWithTexture(uprightTexture());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isTouchEnabled());
    CCNode* decoration = CCNode::create();
    view->addChild(decoration);
    view->setCapInsets(CCRect(5, 5, 10, 10));
    EXPECT_EQ(decoration->getParent(), view);
    // The count is the decoration plus one other child, so the nine pieces are not direct children
    // of the view. A rebuild must replace the pieces without clearing the view's own child list.
    EXPECT_EQ(view->getChildrenCount(), 2u);
}

class ColorViewTest : public GLTest {};

TEST_F(ColorViewTest, DefaultViewIsTransparentBlackCentredAndNotTouchable)
{
    QVColorView* view = QVColorView::create();
    EXPECT_TRUE(view->getContentSize().equals(CCSize(100, 100)));
    EXPECT_TRUE(view->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_EQ(view->getOpacity(), 0);
    view->setPosition(CCPoint(60, 60));
    view->visit();
    EXPECT_TRUE(colorNear(pixelAt(60, 60), ccc4(0, 0, 0, 0)));

    QVColorView* green = QVColorView::create(ccc4(0, 255, 0, 255));
    // Centred on (100, 100), 20 x 10 covers x from 90 to 110 and y from 95 to 105. The point (109,
    // 104) is the last pixel inside, while x = 111 and y = 106 lie outside.
    green->setContentSize(CCSize(20, 10));
    green->setPosition(CCPoint(100, 100));
    green->visit();
    EXPECT_TRUE(colorNear(pixelAt(100, 100), ccc4(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(109, 104), ccc4(0, 255, 0, 255)));
    EXPECT_EQ(pixelAt(111, 100).a, 0);
    EXPECT_EQ(pixelAt(100, 106).a, 0);
}

TEST_F(ColorViewTest, OpacityCascadedFromTheParentReachesTheVertices)
{
    CCNodeRGBA* parent = CCNodeRGBA::create();
    parent->setCascadeOpacityEnabled(true);
    QVColorView* view = QVColorView::create(ccc4(255, 255, 255, 255));
    parent->addChild(view);
    // The opacity changes after the child was added, so it has to travel down to the child's
    // displayed opacity and on into its stored vertex colours.
    parent->setOpacity(128);
    EXPECT_EQ(view->getDisplayedOpacity(), 128);
    EXPECT_NEAR(view->getVertexColors()[3].a, 128 / 255.0f, 1e-6);
}

// Gradient colours by vertex (0, 0), (w, 0), (0, h), (w, h): f is the start colour's share.
TEST_F(ColorViewTest, GradientVerticesFollowTheVector)
{
    // The vector points from the start colour towards the end colour. Compressed, the full range
    // fits between the edges, so shares reach 0 and 1. Plain, a straight vector reaches only part
    // of it: (√2 - 1) / (2√2) = 0.1464 at one edge and 0.8536 at the other.
    struct Case {
        const char* name;
        CCPoint vector;
        bool compressed;
        float f[4];
    } cases[] = {
        {"down, compressed", CCPoint(0, -1), true, {0, 0, 1, 1}},
        {"down, plain", CCPoint(0, -1), false, {0.1464466f, 0.1464466f, 0.8535534f, 0.8535534f}},
        {"right, compressed", CCPoint(1, 0), true, {1, 0, 1, 0}},
        {"diagonal, compressed", CCPoint(1, 1), true, {1, 0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVGradientView* view = QVGradientView::create(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 255), c.vector);
        view->setCompressedInterpolation(c.compressed);
        for (int i = 0; i < 4; ++i) {
            // The start is pure red and the end pure blue, so red reads directly as the start
            // colour's share and blue as the remainder.
            EXPECT_NEAR(view->getVertexColors()[i].r, c.f[i], 1e-5) << "vertex " << i;
            EXPECT_NEAR(view->getVertexColors()[i].b, 1 - c.f[i], 1e-5) << "vertex " << i;
        }
    }
}

TEST_F(ColorViewTest, GradientPixelsRunFromStartAtTheTopToEndAtTheBottom)
{
    QVGradientView* view = QVGradientView::create(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 255));
    view->setContentSize(CCSize(100, 200));
    view->setAnchorPoint(CCPoint(0, 0));
    view->setPosition(CCPoint(20, 20));
    view->visit();
    // Placed at y = 20 and 200 high, the view fills rows 20 to 219. The lowest row shows the end
    // colour, the highest the start, and row 120 an even mix of about 128 each.
    EXPECT_TRUE(colorNear(pixelAt(70, 20), ccc4(0, 0, 255, 255), 2));
    EXPECT_TRUE(colorNear(pixelAt(70, 219), ccc4(255, 0, 0, 255), 2));
    EXPECT_TRUE(colorNear(pixelAt(70, 120), ccc4(128, 0, 128, 255), 3));

    resetGLState();
    view->setStartColor(ccc3(0, 255, 0));
    view->visit();
    EXPECT_TRUE(colorNear(pixelAt(70, 219), ccc4(0, 255, 0, 255), 2)) << "a new start colour shows at once";
}

TEST_F(ColorViewTest, ZeroVectorDrawsTheStartColourWithTheViewOpacity)
{
    QVGradientView* view = QVGradientView::create(ccc4(255, 0, 0, 10), ccc4(0, 0, 255, 20), CCPointZero);
    // A zero vector has no direction to blend along, so all four vertices take the start colour.
    // Alpha comes from the view's opacity, 51 / 255 = 0.2, and not from the 10 and 20 in the two
    // colours.
    view->setOpacity(51);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(view->getVertexColors()[i].r, 1);
        EXPECT_FLOAT_EQ(view->getVertexColors()[i].b, 0);
        EXPECT_FLOAT_EQ(view->getVertexColors()[i].a, 0.2f);
    }
}

}  // namespace

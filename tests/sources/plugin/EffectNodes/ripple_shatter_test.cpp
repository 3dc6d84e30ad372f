/*
 * Checks a water grid, a bobbing water surface and a picture that breaks into fragments. Most
 * tests drive the nodes by hand with touches, presses, steps and updates of chosen length, then
 * read heights, texture coordinates or fragment state, so the results do not depend on a running
 * scheduler. The others visit the node and read pixels back, which also covers the clipping and
 * which parts are shown. Graphics state carries over between two visits in one test, so it is
 * reset before the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CCEGLView.h"
#include "EffectNodesTestSupport.h"
#include "sources/plugin/EffectNodes/CrippleSprite.h"
#include "sources/plugin/EffectNodes/Cripple_horizontalNode.h"
#include "sources/plugin/EffectNodes/CshatterAction.h"
#include "sources/plugin/EffectNodes/CshatterSprite.h"

using namespace ens;

namespace {

class RippleTest : public EffectNodesTest {
protected:
    // Returns null when create refuses the side length. Otherwise the anchor moves to the lower
    // left, so the sprite's position is the corner of its picture.
    CrippleSprite* ripple(int w, int h, float side)
    {
        CrippleSprite* sprite = CrippleSprite::create(stripes(w, h).c_str(), side);
        if (sprite) sprite->setAnchorPoint(CCPoint(0, 0));
        return sprite;
    }
    std::string stripes(int w, int h)
    {
        // Named by size: the texture cache keys pictures by path.
        return picture("stripes" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h, [](int x, int) {
            return x % 8 < 4 ? ccc4(255, 255, 255, 255) : ccc4(0, 0, 0, 255);
        });
    }
};

TEST_F(RippleTest, GridOfTheSideLength)
{
    // The grid has one cell more than the whole sides that fit: side 7 gives 60 / 7 + 1 = 9 rows
    // and 100 / 7 + 1 = 15 columns in integer division. A side larger than the picture still gives
    // one cell.
    struct Case {
        int w, h;
        float side;
        int rows, columns;
    } cases[] = {{100, 60, 10, 7, 11}, {100, 60, 7, 9, 15}, {30, 30, 50, 1, 1}};
    for (const Case& c : cases) {
        CrippleSprite* sprite = ripple(c.w, c.h, c.side);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getRowCount(), c.rows);
        EXPECT_EQ(sprite->getColCount(), c.columns);
        // Neighbouring cells share their vertices: 7 x 11 cells need 8 x 12 = 96 vertices and make
        // 154 triangles.
        EXPECT_EQ(sprite->getMesh()->getVertexCount(), (c.rows + 1) * (c.columns + 1));
        EXPECT_EQ(sprite->getMesh()->getTriangleCount(), 2 * c.rows * c.columns);
    }
    EXPECT_EQ(ripple(100, 60, 0), nullptr);
    EXPECT_EQ(ripple(100, 60, -3), nullptr);
}

TEST_F(RippleTest, TouchLowersTheWaterAndTheWaveSpreads)
{
    CrippleSprite* sprite = ripple(100, 60, 10);
    ASSERT_NE(sprite, nullptr);
    sprite->doTouch(CCPoint(50, 30), 1, 20);
    // Taken by reference: after step() A must still name the old heights, because the check on the
    // new ones is computed from it.
    const auto& A = sprite->getHeights().mat;
    // Row 3 (y = 30 from the top), column 5 (x = 50): the centre; two cells across is 20 points away.
    EXPECT_NEAR(A[3][5], -1, 1e-6);
    // The depth falls off with distance: 10 points from the centre, half the radius, it is half as
    // deep.
    EXPECT_NEAR(A[3][4], -0.5, 1e-6);
    EXPECT_NEAR(A[3][7], 0, 1e-6);
    EXPECT_EQ(A[0][5], 0);
    // Texture coordinates run row by row with 12 vertices in each row (11 columns + 1), so this is
    // row 3, column 4, one cell left of the centre.
    const ccTex2F rest = sprite->getMesh()->texCoordList[3 * 12 + 4];
    sprite->step();
    const ccTex2F moved = sprite->getMesh()->texCoordList[3 * 12 + 4];
    EXPECT_NE(moved.v, rest.v);
    // After the step the buffers swapped: the new heights came from the four neighbours (the old one was 0).
    const auto& B = sprite->getHeights().mat;
    EXPECT_NEAR(B[3][6], (A[2][6] + A[4][6] + A[3][5] + A[3][7]) * 0.4375f, 1e-6);
    // Column 7 was still flat before the step. Its neighbour in column 6 was low, so the wave has
    // moved outwards by one cell.
    EXPECT_NE(B[3][7], 0);

    // No radius: nothing, not a height that is not a number.
    sprite->doTouch(CCPoint(50, 30), 1, 0);
    for (const auto& row : sprite->getHeights().mat) {
        for (float h : row) EXPECT_FALSE(std::isnan(h));
    }
}

TEST_F(RippleTest, StepsAtMost45TimesASecond)
{
    CrippleSprite* sprite = ripple(100, 60, 10);
    sprite->doTouch(CCPoint(50, 30), 1, 20);
    const ccTex2F rest = sprite->getMesh()->texCoordList[3 * 12 + 4];
    sprite->update(0.01f);
    EXPECT_EQ(sprite->getMesh()->texCoordList[3 * 12 + 4].v, rest.v);
    // Time adds up between updates: 0.01 alone is less than 1 / 45 = 0.0222, but 0.01 + 0.015 =
    // 0.025 passes it and the step runs.
    sprite->update(0.015f);
    EXPECT_NE(sprite->getMesh()->texCoordList[3 * 12 + 4].v, rest.v);
}

TEST_F(RippleTest, DrawsInsideItselfAndKeepsTheOuterClip)
{
    CrippleSprite* sprite = ripple(64, 64, 8);
    sprite->setPosition(CCPoint(20, 20));
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(0, 0, 50, 256);
    sprite->visit();
    // The picture covers 20 to 84 and the outer clip ends at 50, so x = 30 lies in both, while x =
    // 60 lies in the picture only.
    EXPECT_EQ(pixelAt(30, 40).a, 255);
    EXPECT_EQ(pixelAt(60, 40).a, 0) << "outside the outer clip";
    // Drawing sets a clip of its own; the outer one must be back afterwards, enabled and with its
    // old width, or later siblings would be cut wrongly.
    EXPECT_TRUE(view->isScissorEnabled());
    const CCRect kept = view->getScissorRect();
    EXPECT_FLOAT_EQ(kept.size.width, 50);
    glDisable(GL_SCISSOR_TEST);
    resetGLState();
    sprite->visit();
    EXPECT_FALSE(view->isScissorEnabled());
    // Side 8 gives 64 / 8 + 1 = 9 columns, 72 points, so the grid ends at 92 and the picture at
    // 84. A pixel at x = 90 would be coloured without the sprite's own clip.
    EXPECT_EQ(pixelAt(80, 80).a, 255);
    EXPECT_EQ(pixelAt(90, 40).a, 0) << "the grid reaches beyond the picture, the clip does not";
}

TEST_F(RippleTest, HorizontalSurfaceBobsAndTravels)
{
    Cripple_horizontalNode* water =
        Cripple_horizontalNode::create(solidPicture("water.png", 100, 40, ccc4(0, 90, 200, 255)).c_str());
    ASSERT_NE(water, nullptr);
    water->setAnchorPoint(CCPoint(0, 0));
    water->setPosition(CCPoint(10, 10));
    const auto& surface = water->getSurface();
    // A width of 100 is cut into 20 segments of 5, which takes 21 points.
    ASSERT_EQ(surface.size(), 21u);
    EXPECT_FLOAT_EQ(water->getSegLen(), 5);
    // Presses take x in the parent's coordinates. One on the left end, one outside the water and
    // one without a radius must all leave the surface at its rest height of 40.
    water->pressAtX(10, 5, 20);  // the left end itself
    water->pressAtX(0, 5, 20);
    water->pressAtX(60, 5, 0);
    for (const CCPoint& p : surface) EXPECT_FLOAT_EQ(p.y, 40);
    water->pressAtX(60, 4, 10);  // local x 50: point 10
    // The press fades out over its radius of 10: full depth 4 at point 10, half of it 5 points
    // away, nothing 10 points away.
    EXPECT_FLOAT_EQ(surface[10].y, 36);
    EXPECT_FLOAT_EQ(surface[9].y, 38);
    EXPECT_FLOAT_EQ(surface[8].y, 40);
    water->update(1 / 60.0f);
    // The wave equation ran, and every height moved one place to the right.
    EXPECT_LT(water->getSurface()[11].y, 40);
    // Point 12 is 10 points from the press, so it was still at 40 before this update.
    EXPECT_LT(water->getSurface()[12].y, 40);

    Cripple_horizontalNode* odd =
        Cripple_horizontalNode::create(solidPicture("odd.png", 23, 10, ccc4(0, 0, 255, 255)).c_str());
    // The segment length is fitted to the width, so no shorter piece is left over: 23 becomes 5
    // segments of 4.6.
    EXPECT_EQ(odd->getSurface().size(), 6u);
    EXPECT_FLOAT_EQ(odd->getSegLen(), 23.0f / 5);
}

class ShatterTest : public EffectNodesTest {};

TEST_F(ShatterTest, FragmentsFlyOutAndFadeFromTheCorners)
{
    CshatterSprite* sprite = CshatterSprite::create(solidPicture("glass.png", 30, 30, ccc4(0, 255, 0, 255)).c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFragRowCount(), 11);
    EXPECT_EQ(sprite->getFragColCount(), 11);
    EXPECT_FALSE(sprite->getFragBatchNode()->isVisible());
    shatter::CshatterAction* action = shatter::CshatterAction::create(1);
    action->startWithTarget(sprite);
    EXPECT_TRUE(sprite->getFragBatchNode()->isVisible());
    Cfrag* corner = sprite->getFrag(0, 0);
    Cfrag* centre = sprite->getFrag(5, 5);
    // Row 0 is the top row. A fragment is 2.7 wide, so the first centre lies 1.35 from the left
    // and at 30 - 1.35 = 28.65 in upward coordinates, while texture rows count downwards: row 10
    // starts at 27.
    EXPECT_TRUE(corner->getPosition().fuzzyEquals(CCPoint(1.35f, 28.65f), 1e-4f));
    EXPECT_NEAR(corner->getTextureRect().origin.y, 0, 1e-4);
    EXPECT_NEAR(sprite->getFrag(10, 0)->getTextureRect().origin.y, 27, 1e-4);
    action->update(0.1f);
    // Fading begins at the corners, so after a tenth of the time the corner is nearly gone and the
    // centre still almost opaque.
    EXPECT_GE(centre->getOpacity(), 250);
    EXPECT_LT(corner->getOpacity(), 60);
    EXPECT_LT(corner->getScale(), 1.5f);
    const float before = corner->getPosition().getDistance(CCPoint(15, 15));
    action->update(0.5f);
    EXPECT_GT(corner->getPosition().getDistance(CCPoint(15, 15)), before);
    action->update(1);
    // Stopping the action does not hide the fragments again.
    action->stop();
    EXPECT_TRUE(sprite->getFragBatchNode()->isVisible());
}

TEST_F(ShatterTest, ThePictureGivesWayToItsFragments)
{
    CshatterSprite* sprite = CshatterSprite::create(solidPicture("glass.png", 30, 30, ccc4(0, 255, 0, 255)).c_str());
    sprite->setPosition(CCPoint(128, 128));
    sprite->visit();
    EXPECT_TRUE(colorNear(pixelAt(128, 128), ccc4(0, 255, 0, 255)));
    shatter::CshatterAction* action = shatter::CshatterAction::create(1);
    action->startWithTarget(sprite);
    action->update(0.1f);
    resetGLState();
    sprite->visit();
    EXPECT_GT(pixelAt(128, 128).g, 200) << "the middle fragments are still there";
    // The picture is 30 wide around 128 and ends at 143, so 142 is just inside its corner. A low
    // alpha there also shows that the whole picture is no longer drawn beneath the fragments.
    EXPECT_LT(pixelAt(128 + 14, 128 + 14).a, 60) << "the corners have faded";
}

}  // namespace

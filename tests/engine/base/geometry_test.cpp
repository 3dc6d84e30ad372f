/*
 * Checks the affine transform functions and the rectangle test with points worked out by hand.
 * Expected values fix the order in which combined steps act.
 */
#include <gtest/gtest.h>

#include "CCAffineTransform.h"

namespace {

// The tolerance is needed because the sine and cosine of a float angle are inexact: a quarter turn
// gives almost 0, not 0.
void expectPoint(const CCPoint& p, float x, float y)
{
    EXPECT_NEAR(p.x, x, 1e-4f);
    EXPECT_NEAR(p.y, y, 1e-4f);
}

TEST(AffineTransformTest, TranslateThenRotateActsInLocalSpace)
{
    // A rotated sprite frame maps its local point (u, v) through translate(H, 0) then rotate(pi/2).
    CCAffineTransform t = CCAffineTransformTranslate(CCAffineTransformIdentity, 10, 0);
    t = CCAffineTransformRotate(t, 1.5707964f);
    // The step added last acts first on the point: (1, 0) turns to (0, 1) and then moves by 10 to
    // (10, 1), while (0, 1) turns to (-1, 0) and ends at (9, 0).
    expectPoint(CCPointApplyAffineTransform(ccp(1, 0), t), 10, 1);
    expectPoint(CCPointApplyAffineTransform(ccp(0, 1), t), 9, 0);
}

TEST(AffineTransformTest, InvertUndoesConcat)
{
    CCAffineTransform a = CCAffineTransformScale(CCAffineTransformMake(1, 0, 0, 1, 5, -2), 2, 3);
    CCAffineTransform b = CCAffineTransformRotate(CCAffineTransformIdentity, 0.3f);
    CCAffineTransform ab = CCAffineTransformConcat(a, b);
    CCPoint p = CCPointApplyAffineTransform(ccp(4, 7), ab);
    expectPoint(CCPointApplyAffineTransform(p, CCAffineTransformInvert(ab)), 4, 7);
}

TEST(AffineTransformTest, RectBoundingBoxCoversRotatedCorners)
{
    CCRect r = CCRectApplyAffineTransform(CCRect(0, 0, 2, 1), CCAffineTransformRotate(CCAffineTransformIdentity,
                                                                                           1.5707964f));
    // The quarter turn sends corner (2, 0) to (0, 2) and (0, 1) to (-1, 0), so the box spans x
    // from -1 to 0 and y from 0 to 2.
    EXPECT_NEAR(r.origin.x, -1, 1e-4f);
    EXPECT_NEAR(r.origin.y, 0, 1e-4f);
    EXPECT_NEAR(r.size.width, 1, 1e-4f);
    EXPECT_NEAR(r.size.height, 2, 1e-4f);
}

TEST(RectTest, ContainsItsEdges)
{
    CCRect r(0, 0, 10, 10);
    // The far edge counts as inside, so two rectangles that touch both contain the shared edge.
    EXPECT_TRUE(r.containsPoint(ccp(10, 10)));
    EXPECT_TRUE(r.containsPoint(ccp(0, 0)));
    EXPECT_FALSE(r.containsPoint(ccp(10.01f, 5)));
}

}  // namespace

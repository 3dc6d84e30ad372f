/*
 * Draws lines, polygons, points and curves, then reads single pixels back to see where colour
 * landed and where it did not. The draw counter is checked as well, so a shape that is skipped or
 * drawn twice shows up. Colour, point size and the model-view matrix are shared state that the
 * drawing calls pick up implicitly.
 */
#include <gtest/gtest.h>

#include "CCDrawCounter.h"
#include "CCDrawingPrimitives.h"
#include "CCMatrixStack.h"
#include "GLTestContext.h"

namespace {

class PrimitivesTest : public GLTest {
protected:
    void TearDown() override
    {
        // Colour and point size outlive the call that sets them, so later tests would inherit
        // them.
        ccDrawColor4B(255, 255, 255, 255);
        ccPointSize(1);
        GLTest::TearDown();
    }
};

const ccColor4B kNone = {0, 0, 0, 0};

}  // namespace

TEST_F(PrimitivesTest, LineUsesTheCurrentColourAndCountsADraw)
{
    ccDrawColor4B(255, 0, 0, 255);
    // y 50.5 is the centre of pixel row 50, so the line lands on that row without rounding doubt.
    ccDrawLine(ccp(10, 50.5f), ccp(200, 50.5f));
    EXPECT_TRUE(colorNear(pixelAt(100, 50), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(100, 55), kNone));
    EXPECT_TRUE(colorNear(pixelAt(220, 50), kNone)) << "the line stops at its end";
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(PrimitivesTest, SolidPolygonFillsWithItsOwnColour)
{
    ccDrawColor4B(255, 0, 0, 255);
    const CCPoint triangle[] = {ccp(20, 20), ccp(120, 20), ccp(20, 120)};
    ccDrawSolidPoly(triangle, 3, ccc4f(0, 0, 1, 1));
    EXPECT_TRUE(colorNear(pixelAt(40, 40), ccc4(0, 0, 255, 255)));
    // The hypotenuse is x + y = 140: (40, 40) sums to 80 and is inside, (100, 100) sums to 200.
    EXPECT_TRUE(colorNear(pixelAt(100, 100), kNone)) << "beyond the hypotenuse";

    // The current colour was left alone.
    ccDrawPoint(ccp(200.5f, 200.5f));
    EXPECT_TRUE(colorNear(pixelAt(200, 200), ccc4(255, 0, 0, 255)));
}

TEST_F(PrimitivesTest, OutlinesFollowTheModelView)
{
    ccDrawColor4F(0, 1, 0, 1);
    ccglTranslatef(100, 100, 0);
    // Translated by 100, the corners become 100.5 and 140.5, the centres of pixels 100 and 140.
    ccDrawRect(ccp(0.5f, 0.5f), ccp(40.5f, 40.5f));
    EXPECT_TRUE(colorNear(pixelAt(120, 100), ccc4(0, 255, 0, 255))) << "bottom edge";
    EXPECT_TRUE(colorNear(pixelAt(140, 120), ccc4(0, 255, 0, 255))) << "right edge";
    EXPECT_TRUE(colorNear(pixelAt(120, 120), kNone)) << "hollow";

    // The translation still applies: the points land on (19.5, 19.5), (59.5, 19.5) and (59.5,
    // 59.5). A closing edge would be the diagonal through pixel (40, 40).
    const CCPoint open[] = {ccp(-80.5f, -80.5f), ccp(-40.5f, -80.5f), ccp(-40.5f, -40.5f)};
    ccDrawPoly(open, 3, false);
    EXPECT_TRUE(colorNear(pixelAt(40, 19), ccc4(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(40, 40), kNone)) << "an open polygon has no closing edge";
    EXPECT_EQ(g_uNumberOfDraws, 2u);
}

TEST_F(PrimitivesTest, PointSizeAndCurves)
{
    ccPointSize(9);
    ccDrawColor4B(255, 255, 0, 255);
    ccDrawPoint(ccp(30, 30));
    EXPECT_TRUE(colorNear(pixelAt(33, 33), ccc4(255, 255, 0, 255))) << "a 9-pixel point covers 4 pixels off centre";
    EXPECT_TRUE(colorNear(pixelAt(37, 30), kNone));

    ccPointSize(1);
    ccDrawCircle(ccp(128, 128), 50, 0, 64, false);
    EXPECT_TRUE(colorNear(pixelAt(128, 128), kNone)) << "a circle is an outline";
    int lit = 0;
    // The range around 128 + 50 = 178 tolerates small differences in rasterization.
    for (int x = 174; x <= 180; ++x) lit += pixelAt(x, 128).a > 0;
    EXPECT_GT(lit, 0) << "the outline passes (178, 128)";

    ccDrawQuadBezier(ccp(10, 200), ccp(60, 250), ccp(110, 200), 32);
    ccDrawCubicBezier(ccp(10, 150), ccp(40, 180), ccp(80, 120), ccp(110, 150), 32);
    EXPECT_EQ(g_uNumberOfDraws, 4u);
    int midTop = 0;
    for (int y = 220; y <= 230; ++y) midTop += pixelAt(60, y).a > 0;
    // At t = 0.5, y is 0.25 * 200 + 0.5 * 250 + 0.25 * 200 = 225 and x is 60.
    EXPECT_GT(midTop, 0) << "the quadratic curve peaks halfway to its control point (y 225)";
}

TEST_F(PrimitivesTest, DegenerateInputDrawsNothing)
{
    const CCPoint one[] = {ccp(5, 5)};
    ccDrawPoly(one, 1, true);
    ccDrawSolidPoly(one, 1, ccc4f(1, 1, 1, 1));
    ccDrawPoints(nullptr, 3);
    ccDrawCircle(ccp(5, 5), 3, 0, 0, true);
    EXPECT_EQ(g_uNumberOfDraws, 0u);
}

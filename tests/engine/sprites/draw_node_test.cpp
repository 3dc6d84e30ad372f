/*
 * Checks how dots, segments and polygons gathered in a CCDrawNode come out on screen. A test adds
 * shapes, visits the node and then samples single pixels whose distance from the shape is known,
 * so curved edges and borders are tested without a reference picture. Shapes added before one
 * visit share a draw call, which the global draw counter confirms, and clear() empties the node
 * for reuse.
 */
#include <gtest/gtest.h>

#include "CCDrawCounter.h"
#include "CCDrawNode.h"
#include "GLTestContext.h"
#include "TestSupport.h"

namespace {

// At full alpha the straight and premultiplied forms of a colour are equal, so these match the
// byte colours below directly.
const ccColor4F kRedF = {1, 0, 0, 1};
const ccColor4F kGreenF = {0, 1, 0, 1};
const ccColor4F kBlueF = {0, 0, 1, 1};
const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kGreen = {0, 255, 0, 255};
const ccColor4B kBlue = {0, 0, 255, 255};
const ccColor4B kClear = {0, 0, 0, 0};

class DrawNodeTest : public GLTest {};

}  // namespace

TEST_F(DrawNodeTest, DotsAreRoundDiscs)
{
    CCDrawNode* node = CCDrawNode::create();
    node->drawDot(ccp(50, 50), 20, kRedF);
    node->drawDot(ccp(150, 50), 10, ccc4f(0, 0, 1, 0.5f));
    node->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(colorNear(pixelAt(50, 50), kRed));
    EXPECT_TRUE(colorNear(pixelAt(50 + 15, 50), kRed));
    EXPECT_TRUE(colorNear(pixelAt(50 + 11, 50 + 11), kRed));  // 15.6 from the centre
    EXPECT_TRUE(colorNear(pixelAt(50 + 17, 50 + 17), kClear));  // the square's corner, outside the disc
    EXPECT_TRUE(colorNear(pixelAt(50 + 22, 50), kClear));
    EXPECT_TRUE(colorNear(pixelAt(150, 50), ccc4(0, 0, 128, 128), 1));  // straight colour, drawn premultiplied
}

TEST_F(DrawNodeTest, SegmentsHaveWidthAndRoundEnds)
{
    struct Case {
        CCPoint from, to;
        CCPoint inside[3];   // on the line, near an end, beyond an end inside the cap
        CCPoint outside[2];  // beside the line, beyond the cap
    };
    // The 8 passed to drawSegment acts as a radius: (120, 106) lies 6 from the first line and is
    // green, (120, 110) lies 10 away and is clear. On the diagonal (124, 116) is about 5.7 off the
    // line and (128, 112) about 11.3. The last case has no length and must still give a disc.
    const Case cases[] = {
        {ccp(40, 100), ccp(200, 100), {ccp(120, 100), ccp(120, 106), ccp(34, 100)}, {ccp(120, 110), ccp(30, 100)}},
        {ccp(40, 40), ccp(200, 200), {ccp(120, 120), ccp(124, 116), ccp(36, 36)}, {ccp(128, 112), ccp(31, 31)}},
        {ccp(80, 80), ccp(80, 80), {ccp(80, 80), ccp(86, 80), ccp(80, 74)}, {ccp(90, 80), ccp(80, 70)}},
    };
    for (const Case& c : cases) {
        resetGLState();
        CCDrawNode* node = CCDrawNode::create();
        node->drawSegment(c.from, c.to, 8, kGreenF);
        node->visit();
        for (const CCPoint& p : c.inside) {
            EXPECT_TRUE(colorNear(pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), kGreen))
                << "(" << p.x << ", " << p.y << ") of the segment from " << c.from.x << "," << c.from.y;
        }
        for (const CCPoint& p : c.outside) {
            EXPECT_TRUE(colorNear(pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), kClear))
                << "(" << p.x << ", " << p.y << ") of the segment from " << c.from.x << "," << c.from.y;
        }
    }
}

TEST_F(DrawNodeTest, PolygonsFillAndCarryABorder)
{
    CCDrawNode* node = CCDrawNode::create();
    const CCPoint square[] = {ccp(60, 60), ccp(160, 60), ccp(160, 160), ccp(60, 160)};
    node->drawPolygon(square, 4, kBlueF, 4, kRedF);
    const CCPoint triangle[] = {ccp(200, 10), ccp(250, 10), ccp(225, 50)};
    // A border width of 0 must leave the red unused. The point (205, 45) tested below is inside
    // the triangle's bounding box, but the sloping side is near x = 222 at that height.
    node->drawPolygon(triangle, 3, kGreenF, 0, kRedF);
    node->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(colorNear(pixelAt(110, 110), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(110, 60), kRed));  // on an edge
    EXPECT_TRUE(colorNear(pixelAt(58, 110), kRed));  // within the border outside the fill
    EXPECT_TRUE(colorNear(pixelAt(52, 110), kClear));
    EXPECT_TRUE(colorNear(pixelAt(225, 25), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(205, 45), kClear));

    // An outline only.
    resetGLState();
    // Without this the blue fill of the first part would be drawn again and the centre would not
    // be clear.
    node->clear();
    node->drawPolygon(square, 4, ccc4f(0, 0, 0, 0), 2, kGreenF);
    node->visit();
    EXPECT_TRUE(colorNear(pixelAt(110, 110), kClear));
    EXPECT_TRUE(colorNear(pixelAt(160, 110), kGreen));
}

TEST_F(DrawNodeTest, ClearAndBadPolygonsLeaveNothingToDraw)
{
    CCDrawNode* node = CCDrawNode::create();
    LogCapture log;
    const CCPoint two[] = {ccp(0, 0), ccp(10, 10)};
    node->drawPolygon(two, 2, kRedF, 1, kRedF);
    node->drawPolygon(nullptr, 5, kRedF, 1, kRedF);
    EXPECT_TRUE(log.contains("a polygon needs at least 3 points"));
    EXPECT_EQ(node->getTriangleCount(), 0u);

    node->drawDot(ccp(20, 20), 10, kRedF);
    // A dot adds two triangles, so this proves that clear() has something to remove.
    EXPECT_EQ(node->getTriangleCount(), 2u);
    node->clear();
    node->visit();
    EXPECT_EQ(g_uNumberOfDraws, 0u);
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kClear));
}

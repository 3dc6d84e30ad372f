/*
 * Checks three node types by the geometry they compute and, for two of them, by the pixels they
 * draw. The polygon sprite turns texture points and triangle indices into vertices, the rotatable
 * sprite swings its quad about the left edge, and the parallax node places its children from
 * offsets and ratios. The picture used is 64 x 64 with a different colour in each quarter, red and
 * green above blue and white, so a flipped or shifted drawing shows up in a few sampled pixels.
 * Drawing or laying out happens in visit(), which therefore comes after positions are set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CCArray.h"
#include "CCNumber.h"
#include "CCPointArray.h"
#include "NodesTest.h"
#include "nodes/CCParallaxNodeExtras.h"
#include "nodes/QVPolySprite.h"
#include "nodes/QVSprite3DRotatable.h"

namespace {

class PolySpriteTest : public NodesGLTest {
protected:
    // Points are in texture space, from 0 to 1 with y growing downwards, and their order matters
    // because the indices refer to it.
    static CCPointArray* points(const std::vector<CCPoint>& list)
    {
        CCPointArray* array = CCPointArray::create(static_cast<unsigned int>(list.size()));
        for (const CCPoint& p : list) array->addControlPoint(p);
        return array;
    }
    static CCArray* numbers(const std::vector<int>& list)
    {
        CCArray* array = CCArray::create();
        for (int i : list) array->addObject(CCInteger::create(i));
        return array;
    }
};

TEST_F(PolySpriteTest, TheWholeSquareDrawsThePictureUpright)
{
    // The six indices make two triangles, 0-1-2 and 0-2-3, which share the diagonal from the first
    // point to the third.
    QVPolySprite* sprite = QVPolySprite::createWithPoly(
        kQuadrants, points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), numbers({0, 1, 2, 0, 2, 3}));
    ASSERT_NE(sprite, nullptr);
    const auto& v = sprite->getVertices();
    ASSERT_EQ(v.size(), 4u);
    // Texture y runs down and node y runs up, so a point (u, v) becomes (64u, 64(1 - v)): the
    // first point (0, 0) lands at (0, 64).
    const float expected[4][2] = {{0, 64}, {64, 64}, {64, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].x, expected[i][0]);
        EXPECT_EQ(v[i].y, expected[i][1]);
    }
    EXPECT_EQ(sprite->getIndices().size(), 6u);
    EXPECT_EQ(sprite->getAnchorPoint(), CCPoint(0.5f, 0.5f));
    sprite->setPosition(CCPoint(100, 100));
    sprite->visit();
    // Centred on (100, 100), the picture covers 68..132 both ways, so these four points lie 7
    // inside its corners.
    EXPECT_TRUE(colorNear(pixelAt(75, 125), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(125, 125), kGreen, 2));
    EXPECT_TRUE(colorNear(pixelAt(75, 75), kBlue, 2));
    EXPECT_TRUE(colorNear(pixelAt(125, 75), kWhite, 2));
}

// The top-left half of the picture: (0,0), (1,0), (0,1) in texture space, one triangle of three indices.
TEST_F(PolySpriteTest, ATriangleCutsOutHalfThePicture)
{
    QVPolySprite* sprite =
        QVPolySprite::createWithPoly(kQuadrants, points({{0, 0}, {1, 0}, {0, 1}}), numbers({0, 1, 2}));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getIndices().size(), 3u);
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->setPosition(CCPoint(10, 10));
    sprite->visit();
    // Above the diagonal from the lower-left to the upper-right corner.
    EXPECT_TRUE(colorNear(pixelAt(40, 70), kRed, 2));
    // In the picture's own space this is (4, 30): above the diagonal, yet in the lower half, where
    // the left quarter is blue.
    EXPECT_TRUE(colorNear(pixelAt(14, 40), kBlue, 2));
    EXPECT_TRUE(colorNear(pixelAt(64, 70), kGreen, 2));
    EXPECT_TRUE(colorNear(pixelAt(70, 14), kClear));
    // Only just outside: (60, 50) in the picture's space, where the diagonal is at y = 60.
    EXPECT_TRUE(colorNear(pixelAt(70, 60), kClear));
}

TEST_F(PolySpriteTest, TheAnchorIsTheMiddleOfThePolygon)
{
    // A quarter of the picture away from the corner: x 16..48, y (points) 16..32.
    CCPointArray* quarter = points({{0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.75f}, {0.25f, 0.75f}});
    QVPolySprite* sprite = QVPolySprite::createWithPoly(kQuadrants, quarter, numbers({0, 1, 2, 0, 2, 3}));
    ASSERT_NE(sprite, nullptr);
    // The middle of x 16..48 and y 16..32 is (32, 24). The anchor is that point as a share of the
    // whole picture, 32 / 64 and 24 / 64, not of the polygon's own size.
    EXPECT_EQ(sprite->getCenter(), CCPoint(32, 24));
    EXPECT_EQ(sprite->getAnchorPoint(), CCPoint(0.5f, 0.375f));
}

// Input that createWithPoly must turn down by returning null. Apart from the missing picture, each
// case names a picture that loads, so the refusal comes from the points or indices.
struct BadPolyCase {
    const char* name;
    const char* file;
    std::vector<CCPoint> uv;
    std::vector<int> indices;
};

TEST_F(PolySpriteTest, BadPolygonsAreRefused)
{
    const std::vector<CCPoint> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Three indices are enough for the triangle in the test above but not for four points. An
    // index equal to or past the point count, or below zero, would reach outside the vertices.
    const BadPolyCase cases[] = {
        {"an index past the vertices", kQuadrants, square, {0, 1, 2, 0, 2, 9}},
        {"a negative index", kQuadrants, square, {0, 1, 2, 0, -1, 3}},
        {"too few indices", kQuadrants, square, {0, 1, 2}},
        {"two points", kQuadrants, {{0, 0}, {1, 1}}, {0, 1, 0}},
        {"no indices", kQuadrants, square, {}},
        {"a missing picture", "nodes/missing.png", square, {0, 1, 2, 0, 2, 3}},
    };
    for (const BadPolyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QVPolySprite::createWithPoly(c.file, points(c.uv), numbers(c.indices)), nullptr);
    }
}

class RotatableTest : public NodesGLTest {};

// Expected place of the two right corners after a turn: x = 64 cos(a) and z = -64 sin(a), so a
// positive angle takes the right edge to negative z.
struct TurnCase {
    float degrees;
    float rightX;  // x of the right corners; the picture is 64 wide
    float rightZ;
};

TEST_F(RotatableTest, TurnsAboutTheLeftEdgeFromTheQuadItWasMadeWith)
{
    // At 30 degrees, 0.5235984 radians, x is about 55.4 and z is -64 * 0.5 = -32.
    const TurnCase cases[] = {{0, 64, 0}, {90, 0, -64}, {180, -64, 0}, {30, 64 * std::cos(0.5235984f), -32}};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        QVSprite3DRotatable* sprite = QVSprite3DRotatable::create(kQuadrants);
        ASSERT_NE(sprite, nullptr);
        sprite->rotateY(c.degrees);
        // Angles are absolute and worked out from the base quad. If turns added up, 90 twice would
        // leave the right edge at x = -64 instead of 0.
        sprite->rotateY(c.degrees);  // a second turn by the same angle changes nothing
        const ccV3F_C4B_T2F_Quad& q = sprite->getQuad();
        for (const ccV3F_C4B_T2F* corner : {&q.tr, &q.br}) {
            EXPECT_NEAR(corner->vertices.x, c.rightX, 1e-3);
            EXPECT_NEAR(corner->vertices.z, c.rightZ, 1e-3);
        }
        // The left edge is the axis, so its x stays 0 at any angle. Heights and texture
        // coordinates keep their base values, since only x and z take part in the turn.
        for (const ccV3F_C4B_T2F* corner : {&q.tl, &q.bl}) EXPECT_NEAR(corner->vertices.x, 0, 1e-6);
        EXPECT_EQ(q.tl.vertices.y, sprite->getBaseQuad().tl.vertices.y);
        EXPECT_EQ(q.tr.texCoords.u, sprite->getBaseQuad().tr.texCoords.u);
    }
    EXPECT_EQ(QVSprite3DRotatable::create("nodes/missing.png"), nullptr);
}

TEST_F(RotatableTest, TurningBackToZeroRestoresThePicture)
{
    QVSprite3DRotatable* sprite = QVSprite3DRotatable::create(kQuadrants);
    sprite->rotateY(75);
    // Zero means the original pose, not "no further turn", so the 75 degrees must vanish
    // completely.
    sprite->rotateY(0);
    sprite->setPosition(CCPoint(100, 100));
    sprite->visit();
    EXPECT_TRUE(colorNear(pixelAt(75, 125), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(125, 75), kWhite, 2));
}

class ParallaxExtrasTest : public NodesGLTest {};

TEST_F(ParallaxExtrasTest, IncreasingAnOffsetMovesOnlyThatChild)
{
    CCParallaxNodeExtras* node = CCParallaxNodeExtras::create();
    CCNode* near = CCNode::create();
    CCNode* far = CCNode::create();
    node->addChild(near, 0, CCPoint(1, 1), CCPoint(5, 5));
    node->addChild(far, 1, CCPoint(0.5f, 0.5f), CCPoint(0, 0));
    // Offsets add up: 5 + 10 + 10 = 25 for x, while y stays at 5.
    node->increaseOffset(CCPoint(10, 0), near);
    node->increaseOffset(CCPoint(10, 0), near);
    // A node that was never added matches no child, so this call must change nothing.
    node->increaseOffset(CCPoint(3, 3), CCNode::create());
    node->setPosition(CCPoint(100, 0));
    // Child positions are brought up to date during the visit, so they are read only afterwards.
    node->visit();
    // A child sits at offset + ratio x the node's position, in the node's parent: its own position undoes the node's.
    EXPECT_EQ(near->getPosition(), CCPoint(25, 5));
    EXPECT_EQ(far->getPosition(), CCPoint(-50, 0));
}

}  // namespace

/*
 * Checks the splitting of outlines into triangles, through the array and text forms of Triangulate
 * and through the triangulator classes. Valid shapes are judged by properties rather than by an
 * exact list of triangles: corner count, winding, total area and corners taken from the outline.
 * Invalid shapes must end with false and a bounded result. Most outlines run in both directions,
 * since callers may give either winding. No GL is needed, so the fixture only drains the
 * autorelease pool that holds the point arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCPointArray.h"
#include "TestSupport.h"
#include "sources/plugin/PRKit/PRRatcliffTriangulator.h"
#include "sources/plugin/PRKit/Triangulate.h"

namespace {

// Walking the same points backwards keeps the shape and flips its winding, so one table of shapes
// serves both directions.
CCPointArray* outline(const std::vector<CCPoint>& points, bool reversed = false)
{
    CCPointArray* array = CCPointArray::create(static_cast<unsigned int>(points.size()));
    if (reversed) {
        for (auto it = points.rbegin(); it != points.rend(); ++it) array->addControlPoint(*it);
    } else {
        for (const CCPoint& p : points) array->addControlPoint(p);
    }
    return array;
}

float triangleArea(const CCPoint& a, const CCPoint& b, const CCPoint& c)
{
    // Half the cross product of two edges, positive when a, b, c run counter-clockwise. (0,0),
    // (10,0), (0,10) gives 50; swapping the last two gives -50.
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

bool isVertexOf(const CCPoint& corner, CCPointArray* contour)
{
    for (const CCPoint& p : contour->getControlPoints()) {
        if (p.equals(corner)) return true;
    }
    return false;
}

class TriangulateTest : public testing::Test {
protected:
    // Arrays made by the helpers and by the triangulators are released here, so no test may keep
    // one beyond its body.
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

}  // namespace

TEST_F(TriangulateTest, SimpleOutlinesGiveNMinusTwoTrianglesCoveringTheArea)
{
    // The concave shapes have corners that must not be clipped as ears, and the last one has
    // points in the middle of its sides, where an ear would be flat.
    const std::vector<std::vector<CCPoint>> shapes = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},                                    // square
        {{0, 0}, {4, -3}, {9, -1}, {10, 5}, {5, 9}, {-1, 6}},                    // convex hexagon
        {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 8}, {0, 8}},                        // L
        {{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {6, 2}, {6, 10}, {4, 10}, {4, 2}, {2, 2}, {2, 10},
         {0, 10}},                                                               // comb with three teeth
        {{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35},
         {39, 35}},                                                              // star outline
        {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {5, 5}, {0, 5}},                      // rectangle with collinear sides
    };
    for (size_t s = 0; s < shapes.size(); ++s) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shape " << s << (reversed ? " clockwise" : " counter-clockwise"));
            CCPointArray* contour = outline(shapes[s], reversed);
            CCPointArray* corners = CCPointArray::create(0);
            ASSERT_TRUE(Triangulate::Process(contour, corners));
            // A simple polygon of n points splits into n - 2 triangles of three corners each: the
            // square gives 6 corners, the ten-point star 24 and the comb with its 12 points 30.
            ASSERT_EQ(corners->count(), 3 * (shapes[s].size() - 2));
            float covered = 0;
            for (unsigned int i = 0; i < corners->count(); i += 3) {
                float area = triangleArea(corners->getControlPointAtIndex(i), corners->getControlPointAtIndex(i + 1),
                                          corners->getControlPointAtIndex(i + 2));
                // The strict comparison also rejects flat triangles, such as (0,0), (5,0), (10,0)
                // in the rectangle with collinear sides.
                EXPECT_GT(area, 0);  // counter-clockwise whatever the outline's winding
                covered += area;
                for (unsigned int k = 0; k < 3; ++k) {
                    EXPECT_TRUE(isVertexOf(corners->getControlPointAtIndex(i + k), contour));
                }
            }
            // The right number of triangles could still leave gaps or overlap, so their sum must
            // equal the outline's area. Area is negative for the clockwise run, hence fabs; the
            // tolerance absorbs float rounding.
            EXPECT_NEAR(covered, std::fabs(Triangulate::Area(contour)), 1e-3);
        }
    }
}

TEST_F(TriangulateTest, OutlinesThatAreNotSimplePolygonsEndWithFailure)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<CCPoint> points;
        // The limit is 3 * (n - 2), what a simple outline with as many points would give: 6 for
        // four points, 9 for five, 30 for twelve. It is 0 where no triangle with any area can be
        // formed.
        unsigned int maxCorners;
    } cases[] = {
        {"empty", {}, 0},
        {"two points", {{0, 0}, {5, 5}}, 0},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        {"one point repeated", {{4, 4}, {4, 4}, {4, 4}, {4, 4}}, 0},
        {"not a number", {{0, 0}, {nan, 0}, {10, 10}, {0, 10}}, 6},
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 6},
        {"pentagram drawn through its points", {{50, 0}, {79, 91}, {2, 35}, {98, 35}, {21, 91}}, 9},
        {"figure eight", {{0, 0}, {4, 0}, {4, 4}, {8, 4}, {8, 8}, {12, 8}, {12, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8},
                          {0, 8}},
         30},
    };
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (reversed ? " reversed" : ""));
            CCPointArray* corners = CCPointArray::create(0);
            // Returning at all is part of the check: with no ear left to clip, the search has to
            // give up instead of going round the outline for ever.
            EXPECT_FALSE(Triangulate::Process(outline(c.points, reversed), corners));
            // Even a failed run leaves whole triangles, so a caller can draw what is there without
            // checking for a loose corner.
            EXPECT_EQ(corners->count() % 3, 0u);
            EXPECT_LE(corners->count(), c.maxCorners);
        }
    }
    // The ears clipped before the search gave up are kept.
    CCPointArray* partial = CCPointArray::create(0);
    EXPECT_FALSE(Triangulate::Process(outline({{50, 0}, {79, 91}, {2, 35}, {98, 35}, {21, 91}}), partial));
    // Six corners are two triangles, one fewer than five points would need.
    EXPECT_EQ(partial->count(), 6u);
}

TEST_F(TriangulateTest, TextFormTriangulatesAndFormatsWithThreeDecimals)
{
    // The first triangle is the ear at the outline's first point, made of the last, first and
    // second points; the second triangle is what remains. Corners are joined by one separator,
    // with no extra mark between triangles.
    EXPECT_EQ(Triangulate::Process("0,0|10,0|10,10|0,10"),
              "0.000,10.000|0.000,0.000|10.000,0.000|10.000,0.000|10.000,10.000|0.000,10.000");
    // A piece without its y reads y as 0; empty pieces are skipped; unreadable numbers read as 0.
    EXPECT_EQ(Triangulate::Process("0,0|10|10,10"), Triangulate::Process("0,0|10,0|10,10"));
    EXPECT_EQ(Triangulate::Process("|x,y||10,0|10,10|"), Triangulate::Process("0,0|10,0|10,10"));
    // Fewer than three points give an empty text rather than an error mark.
    EXPECT_EQ(Triangulate::Process("0,0|10,0"), "");
    EXPECT_EQ(Triangulate::Process(""), "");
    // Corners far longer than a fixed buffer would hold.
    std::string huge = Triangulate::Process("0,0|1e30,0|1e30,1e30");
    // Two separators mean three corners, a single triangle. Three of its six numbers are 1e30,
    // each 35 characters long with its decimals, which takes the text well past 90.
    EXPECT_EQ(std::count(huge.begin(), huge.end(), '|'), 2);
    EXPECT_GT(huge.size(), 90u);
}

TEST_F(TriangulateTest, AreaAndInsideTriangle)
{
    // The sign carries the winding: positive for counter-clockwise, negative for the same square
    // reversed. A null contour counts as an empty one.
    EXPECT_FLOAT_EQ(Triangulate::Area(outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 100);
    EXPECT_FLOAT_EQ(Triangulate::Area(outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true)), -100);
    EXPECT_FLOAT_EQ(Triangulate::Area(nullptr), 0);
    struct Case {
        // The triangle is (0,0), (10,0), (0,10), so its long side is x + y = 10. Corners and edges
        // count as inside: (5,5) sums to exactly 10 and is in, (6,6) sums to 12 and is out.
        float px, py;
        bool inside;
    } cases[] = {{2, 2, true}, {0, 0, true}, {5, 0, true}, {5, 5, true}, {6, 6, false}, {-1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        EXPECT_EQ(Triangulate::InsideTriangle(0, 0, 10, 0, 0, 10, c.px, c.py), c.inside);
    }
}

TEST_F(TriangulateTest, TriangulatorsReturnCornerArrays)
{
    PRTriangulator* base = PRTriangulator::create();
    // The base class gives null, whereas the subclass below gives an array even for null or too
    // short input. Code that holds a PRTriangulator must therefore check for null before it calls
    // count().
    EXPECT_EQ(base->triangulateVertices(outline({{0, 0}, {1, 0}, {0, 1}})), nullptr);

    PRRatcliffTriangulator* ears = PRRatcliffTriangulator::create();
    CCPointArray* square = ears->triangulateVertices(outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->count(), 6u);
    EXPECT_EQ(ears->triangulateVertices(nullptr)->count(), 0u);
    EXPECT_EQ(ears->triangulateVertices(outline({{0, 0}, {1, 1}}))->count(), 0u);

    // The capture starts just before the bow tie, so that the message is looked for in what this
    // call logs.
    LogCapture log;
    CCPointArray* bowTie = ears->triangulateVertices(outline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}));
    // Process fails on this outline, yet the triangulator still returns an array and reports the
    // trouble only in the log.
    ASSERT_NE(bowTie, nullptr);
    EXPECT_TRUE(log.contains("not a simple polygon"));
}

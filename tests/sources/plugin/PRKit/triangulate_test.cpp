#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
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

namespace {

// The ear clipping written directly: every remaining vertex is tested against every candidate ear, and clipped
// vertices are erased from a vector. The indexed search must give exactly its triangles and its answer.
bool directEarClipping(const std::vector<CCPoint>& contour, std::vector<CCPoint>& corners)
{
    const int n = static_cast<int>(contour.size());
    if (n < 3) return false;
    float twiceArea = 0.0f;
    for (int p = n - 1, q = 0; q < n; p = q++) {
        twiceArea += contour[p].x * contour[q].y - contour[q].x * contour[p].y;
    }
    std::vector<int> V(n);
    for (int i = 0; i < n; ++i) V[i] = twiceArea * 0.5f > 0.0f ? i : n - 1 - i;
    int nv = n;
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (count <= 0) return false;
        int u = v < nv ? v : 0;
        v = u + 1 < nv ? u + 1 : 0;
        int w = v + 1 < nv ? v + 1 : 0;
        const CCPoint& A = contour[V[u]];
        const CCPoint& B = contour[V[v]];
        const CCPoint& C = contour[V[w]];
        bool ear = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) >= 1e-10f;
        for (int p = 0; ear && p < nv; ++p) {
            if (p == u || p == v || p == w) continue;
            const CCPoint& P = contour[V[p]];
            ear = !Triangulate::InsideTriangle(A.x, A.y, B.x, B.y, C.x, C.y, P.x, P.y);
        }
        if (!ear) {
            --count;
            continue;
        }
        corners.insert(corners.end(), {A, B, C});
        V.erase(V.begin() + v);
        --nv;
        count = 2 * nv;
    }
    return true;
}

// Outlines of the kinds that stress the indexed search: simple stars, random (mostly self-intersecting) polygons,
// points on a coarse lattice (collinear runs, repeated vertices), slivers a few float steps off a line, outlines
// holding huge coordinates or values that are not numbers, and circles whose vertices crowd along the curve.
std::vector<CCPoint> randomOutline(std::mt19937& random, int kind, int n)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<CCPoint> points;
    switch (kind) {
    case 0: {
        std::vector<float> angles(n);
        for (float& a : angles) a = unit(random) * 6.2831853f;
        std::sort(angles.begin(), angles.end());
        for (float a : angles) {
            float r = 10.0f + 90.0f * unit(random);
            points.emplace_back(r * std::cos(a), r * std::sin(a));
        }
        break;
    }
    case 1:
        for (int i = 0; i < n; ++i) points.emplace_back(1000.0f * unit(random), 1000.0f * unit(random));
        break;
    case 2: {
        std::vector<float> angles(n);
        for (float& a : angles) a = unit(random) * 6.2831853f;
        std::sort(angles.begin(), angles.end());
        for (float a : angles) {
            float r = float(1 + int(4 * unit(random)));
            points.emplace_back(std::round(r * std::cos(a)), std::round(r * std::sin(a)));
        }
        break;
    }
    case 3:
        for (int i = 0; i < n; ++i) {
            float x = 100.0f * unit(random);
            float y = 0.5f * x + 3.0f;
            for (int step = int(7 * unit(random)) - 3; step != 0; step += step > 0 ? -1 : 1) {
                y = std::nextafter(y, step > 0 ? 1e9f : -1e9f);
            }
            points.emplace_back(x, y);
        }
        break;
    case 5: {
        // Convex, nearly convex, spiky, or winding twice round (where every ear holds vertices of the other lap).
        const float jitters[] = {0.0f, 1e-6f, 1e-4f, 1e-2f, 0.0f};
        int variant = int(random() % 5);
        float laps = variant == 4 ? 2.0f : 1.0f;
        for (int i = 0; i < n; ++i) {
            float a = laps * 6.2831853f * float(i) / float(n);
            float r = 100.0f * (1.0f + jitters[variant] * unit(random));
            points.emplace_back(r * std::cos(a), r * std::sin(a));
        }
        break;
    }
    default: {
        const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(), 1e30f, -3e20f, 1e-40f};
        for (int i = 0; i < n; ++i) {
            float x = 100.0f * unit(random), y = 100.0f * unit(random);
            if (unit(random) < 0.1f) x = specials[random() % 6];
            if (unit(random) < 0.1f) y = specials[random() % 6];
            points.emplace_back(x, y);
        }
        break;
    }
    }
    return points;
}

bool sameBits(const std::vector<CCPoint>& expected, CCPointArray* actual)
{
    if (expected.size() != actual->count()) return false;
    for (size_t i = 0; i < expected.size(); ++i) {
        const CCPoint& p = actual->getControlPointAtIndex(static_cast<unsigned int>(i));
        if (std::memcmp(&p.x, &expected[i].x, sizeof(float)) != 0) return false;
        if (std::memcmp(&p.y, &expected[i].y, sizeof(float)) != 0) return false;
    }
    return true;
}

}  // namespace

TEST_F(TriangulateTest, IndexedSearchGivesTheDirectClippingsTrianglesBitForBit)
{
    const char* kinds[] = {"simple star", "random points", "lattice", "sliver", "special values", "circle"};
    const int circle = 5;
    std::mt19937 random(24);
    for (int kind = 0; kind <= circle; ++kind) {
        for (int round = 0; round < 300; ++round) {
            // Large circles crowd the grid's cells enough to be searched in the fine grid.
            int n = round < 290 ? 3 + int(random() % 60)
                                : kind == circle ? 2500 + int(random() % 1500) : 300 + int(random() % 700);
            std::vector<CCPoint> points = randomOutline(random, kind, n);
            for (bool reversed : {false, true}) {
                SCOPED_TRACE(testing::Message() << kinds[kind] << " round " << round << " n " << n
                                                << (reversed ? " reversed" : ""));
                std::vector<CCPoint> given = points;
                if (reversed) std::reverse(given.begin(), given.end());
                std::vector<CCPoint> expected;
                bool expectedSimple = directEarClipping(given, expected);
                CCPointArray* corners = CCPointArray::create(0);
                ASSERT_EQ(Triangulate::Process(outline(given), corners), expectedSimple);
                ASSERT_TRUE(sameBits(expected, corners));
            }
            CCPoolManager::sharedPoolManager()->pop();
        }
    }
}

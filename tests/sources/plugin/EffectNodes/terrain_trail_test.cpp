/*
 * Checks a strip of hills built from random control points and a ribbon that follows a moving
 * node. The hills are tested through rules that hold for every random shape, such as limits,
 * alternation and the curve between control points, and not through fixed heights. The ribbon is
 * tested in two stages: generateMesh turns given footprints into an upper and a lower strip of
 * quads and fans, and update lays footprints by distance travelled and fades them. Each ends with
 * a drawing test that reads pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectNodesTestSupport.h"
#include "sources/plugin/EffectNodes/CtailSprite.h"
#include "sources/plugin/EffectNodes/CtinyWingsTerrainSprite.h"

using namespace ens;

namespace {

class TerrainTest : public EffectNodesTest {};
class TrailTest : public EffectNodesTest {};

TEST_F(TerrainTest, HillsThroughAlternatingControlPoints)
{
    // Columns stand about 10 apart, and even the narrowest strip has two: 100 gives 10 cells and
    // 11 points, 95 also gives 10 cells, and 7 gives one cell.
    struct Case {
        float width, height;
        int controls;
        size_t columns;  // points per row
    } cases[] = {{100, 40, 4, 11}, {95, 30, 0, 11}, {7, 50, 2, 2}, {250, 80, 9, 26}};
    for (const Case& c : cases) {
        CtinyWingsTerrainSprite* terrain = CtinyWingsTerrainSprite::create(c.width, c.height, c.controls);
        ASSERT_NE(terrain, nullptr);
        const auto& rows = terrain->getPointMat();
        // Four rows of points bound three bands. Row 0 is the hill line and row 3 the flat bottom,
        // with the rows between at equal fractions of the height.
        ASSERT_EQ(rows.size(), 4u);
        for (const auto& row : rows) ASSERT_EQ(row.size(), c.columns) << c.width;
        EXPECT_FLOAT_EQ(rows[0].back().x, c.width);
        for (size_t j = 0; j < c.columns; ++j) {
            EXPECT_FLOAT_EQ(rows[3][j].y, 0);
            EXPECT_NEAR(rows[1][j].y, rows[0][j].y * 2 / 3, 1e-4);
        }
        const auto& controls = terrain->getControlPoints();
        // Both ends of the strip are control points too, in addition to the inserted ones.
        ASSERT_EQ(controls.size(), static_cast<size_t>(c.controls + 2));
        const float step = c.width / (c.controls + 1);
        // The limit keeps narrow hills from getting too steep. Width 100 with 4 inserted points
        // gives a step of 20 and an amplitude of min(32, 14) = 14; width 95 with none gives
        // min(24, 66.5) = 24.
        const float amplitude = std::min(c.height * 0.8f, step * 0.7f);
        for (size_t i = 0; i < controls.size(); ++i) {
            EXPECT_LE(std::fabs(controls[i].y - c.height), amplitude + 1e-3) << i;
            if (i > 0) {
                // A product of at most 0 means that neighbours lie on opposite sides of the middle
                // height, so peaks and valleys alternate.
                EXPECT_LE((controls[i].y - c.height) * (controls[i - 1].y - c.height), 0) << i;
            }
        }
        // Every cell of the three bands is two triangles of its own four corners.
        const size_t cells = 3 * (c.columns - 1);
        // Cells do not share vertices: the first case has 3 * 10 = 30 cells, so 120 vertices and
        // 60 triangles.
        EXPECT_EQ(terrain->getMesh()->getVertexCount(), static_cast<int>(4 * cells));
        EXPECT_EQ(terrain->getMesh()->getTriangleCount(), static_cast<int>(2 * cells));
    }
}

TEST_F(TerrainTest, CosineCurveBetweenControlPoints)
{
    CtinyWingsTerrainSprite* terrain = CtinyWingsTerrainSprite::create(100, 40, 4);
    ASSERT_NE(terrain, nullptr);
    const auto& top = terrain->getPointMat()[0];
    const auto& controls = terrain->getControlPoints();
    // Control points at 0, 20, ..., 100; grid points every 10: on a control point, or halfway between two.
    for (int j = 0; j <= 10; ++j) {
        const CCPoint& a = controls[j / 2];
        // Halfway along a cosine curve the height is the plain mean of both ends. The last index,
        // 10, is even, so the control point after the last one is never read.
        const float expected = j % 2 == 0 ? a.y : (a.y + controls[j / 2 + 1].y) / 2;
        EXPECT_NEAR(top[j].y, expected, 1e-3) << j;
    }
    const auto& vertices = terrain->getMesh()->texCoordList;
    EXPECT_FLOAT_EQ(vertices.front().u, 0);
    EXPECT_FLOAT_EQ(vertices.front().v, 0);
}

TEST_F(TerrainTest, RefusesDegenerateStrips)
{
    EXPECT_EQ(CtinyWingsTerrainSprite::create(0, 40, 4), nullptr);
    EXPECT_EQ(CtinyWingsTerrainSprite::create(-5, 40, 4), nullptr);
    EXPECT_EQ(CtinyWingsTerrainSprite::create(100, 0, 4), nullptr);
    // A negative count is refused, though 0 is valid and leaves just the two ends.
    EXPECT_EQ(CtinyWingsTerrainSprite::create(100, 40, -1), nullptr);
    CtinyWingsTerrainSprite* terrain = CtinyWingsTerrainSprite::create(100, 40, 3);
    ASSERT_NE(terrain, nullptr);
    // A refused count keeps the old shape: 3 inserted points and the 2 ends.
    terrain->reGenerateShape(-1);
    EXPECT_EQ(terrain->getInsertControlPointCount(), 3);
    EXPECT_EQ(terrain->getControlPoints().size(), 5u);
}

TEST_F(TerrainTest, DrawsColouredHillsAndNothingAbove)
{
    CtinyWingsTerrainSprite* terrain = CtinyWingsTerrainSprite::create(200, 100, 3);
    ASSERT_NE(terrain, nullptr);
    terrain->setAnchorPoint(CCPoint(0, 0));
    terrain->setPosition(CCPoint(20, 20));
    terrain->visit();
    // With 3 inserted points the step is 50 and the amplitude 35, so the hill line never drops
    // below 65, and a point 5 above the bottom is inside whatever the random shape.
    EXPECT_EQ(pixelAt(120, 25).a, 255);
    // The highest hill stays below 1.8 x the height.
    EXPECT_EQ(pixelAt(120, 20 + 185).a, 0);
}

// A footprint path with the number of quads it must produce on each side of the ribbon.
struct Path {
    const char* name;
    std::vector<CCPoint> points;
    size_t upper, lower;  // quads in each strip, fans included
};

// Gives every footprint a different value, counting up from 2 because the increment comes before
// the use.
std::vector<CfootPrint> footPrints(const std::vector<CCPoint>& points)
{
    std::vector<CfootPrint> out;
    float value = 1;
    for (const CCPoint& p : points) out.push_back({p, value += 1});
    return out;
}

TEST_F(TrailTest, StripsAndRoundJoints)
{
    // Each segment gives one quad per strip, and a joint is filled with fans of at most 30
    // degrees: 90 degrees take 3, 270 take 9, and a reversal takes 6 on each side.
    const std::vector<Path> paths = {
        {"two footprints", {{0, 0}, {100, 0}}, 1, 1},
        {"straight on", {{0, 0}, {50, 0}, {100, 0}}, 2, 2},
        // 90 degrees left: the outer (lower) side the short way round in three fans, the inner side 270 degrees.
        {"left by 90", {{0, 0}, {100, 0}, {100, 100}}, 2 + 9, 2 + 3},
        {"right by 90", {{0, 0}, {100, 0}, {100, -100}}, 2 + 3, 2 + 9},
        // 40 degrees left: two outer fans (a, 30 degrees, the end) and merged inner corners.
        {"left by 40", {{0, 0}, {100, 0}, {100 + 76.6044f, 64.2788f}}, 2, 2 + 2},
        {"straight back", {{0, 0}, {100, 0}, {50, 0}}, 2 + 6, 2 + 6},
    };
    CtailSprite* trail = CtailSprite::create(solidPicture("white.png", 8, 8, ccc4(255, 255, 255, 255)).c_str());
    ASSERT_NE(trail, nullptr);
    for (const Path& path : paths) {
        // One trail serves all paths, so each call must replace the strips of the one before;
        // quads left over would spoil the counts.
        trail->generateMesh(footPrints(path.points));
        EXPECT_EQ(trail->getUpperStrip().size(), path.upper) << path.name;
        EXPECT_EQ(trail->getLowerStrip().size(), path.lower) << path.name;
        size_t fans = 0;
        for (const auto* strip : {&trail->getUpperStrip(), &trail->getLowerStrip()}) {
            for (const Cquad& q : *strip) {
                fans += q.m_isTriangle;
                EXPECT_FALSE(std::isinf(q.m_opacityLU) || std::isinf(q.m_opacityRD)) << path.name;
            }
        }
        // Whatever is not a fan is one of the two quads of a segment: left by 90 has 11 + 5 - 4 =
        // 12 fans.
        EXPECT_EQ(fans, path.upper + path.lower - 2 * (path.points.size() - 1)) << path.name;
        EXPECT_GE(trail->getMesh()->getTriangleCount(), static_cast<int>(path.upper + path.lower)) << path.name;
    }
    trail->generateMesh(footPrints({{0, 0}, {100, 0}}));
    // One segment is a quad in each strip, so 2 x 2 triangles and 2 x 4 vertices.
    EXPECT_EQ(trail->getMesh()->getTriangleCount(), 4);
    EXPECT_EQ(trail->getMesh()->getVertexCount(), 8);
}

TEST_F(TrailTest, TurnsAndMergedInnerCorners)
{
    CtailSprite* trail = CtailSprite::create(solidPicture("white.png", 8, 8, ccc4(255, 255, 255, 255)).c_str());
    ASSERT_NE(trail, nullptr);
    // The headings are 0, 30, -90 and 180 degrees, which makes one left turn of 30 and then right
    // turns of 120 and 90. The first and last footprints have no turn, as a segment is missing on
    // one side.
    trail->generateMesh(footPrints({{0, 0}, {100, 0}, {186.6025f, 50}, {186.6025f, -50}, {86.6025f, -50}}));
    const std::vector<eTurnType> turns = {eTurnType_unKnown, eTurnType_left, eTurnType_right, eTurnType_right,
                                          eTurnType_unKnown};
    EXPECT_EQ(trail->getTurnTypes(), turns);

    trail->generateMesh(footPrints({{0, 0}, {100, 0}, {186.6025f, 50}}));
    const auto& upper = trail->getUpperStrip();
    ASSERT_EQ(upper.size(), 2u);
    EXPECT_TRUE(upper[0].m_posRU.fuzzyEquals(upper[1].m_posLU, 1e-4f));
    // The inner corners meet halfway between where the two segments' edges ended.
    const CCPoint mid = (CCPoint(100, 35) + CCPoint(100 - 17.5f, 30.3109f)) * 0.5f;
    // The half width is 35. The second segment's edge starts at (100 - 35 sin 30, 35 cos 30) =
    // (82.5, 30.31), so the shared corner is (91.25, 32.66).
    EXPECT_TRUE(upper[0].m_posRU.fuzzyEquals(mid, 1e-3f));
}

TEST_F(TrailTest, RepeatedFootprintsMakeNoSegment)
{
    CtailSprite* trail = CtailSprite::create(solidPicture("white.png", 8, 8, ccc4(255, 255, 255, 255)).c_str());
    ASSERT_NE(trail, nullptr);
    // Two equal footprints in a row give no direction, so they must not form a segment; the three
    // distinct places leave two.
    trail->generateMesh(footPrints({{0, 0}, {0, 0}, {50, 0}, {50, 0}, {100, 0}}));
    EXPECT_EQ(trail->getUpperStrip().size(), 2u);
    // With no segment at all, the strips and the mesh of the previous call must be emptied.
    trail->generateMesh(footPrints({{5, 5}, {5, 5}}));
    EXPECT_TRUE(trail->getUpperStrip().empty());
    EXPECT_EQ(trail->getMesh()->getTriangleCount(), 0);
}

TEST_F(TrailTest, FootprintsAreLaidByDistanceAndFadeAway)
{
    CtailSprite* trail = CtailSprite::create(solidPicture("white.png", 8, 8, ccc4(255, 255, 255, 255)).c_str());
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->getIsEmpty());
    EXPECT_FLOAT_EQ(trail->getMinDis(), 14);
    for (int i = 0; i < 6; ++i) {
        trail->setPosition(CCPoint(10.0f * i, 0));
        trail->update(1 / 60.0f);
    }
    // Laid at 0, then at 20 and 40 (each more than 14 from the last).
    ASSERT_EQ(trail->getFootPrints().size(), 3u);
    EXPECT_FLOAT_EQ(trail->getFootPrints()[1].m_pos.x, 20);
    // A new footprint starts at 10 and is multiplied by 0.95 on every update, including the one
    // that laid it, so the first has faded six times.
    EXPECT_NEAR(trail->getFootPrints()[0].m_opacity, 10 * std::pow(0.95, 6), 1e-4);
    // The last one, laid on the fifth update, falls below 0.1 on its ninetieth.
    for (int i = 0; i < 87; ++i) trail->update(1 / 60.0f);
    // After 93 updates the last footprint has faded 89 times, to 0.104; the next update takes it
    // to 0.099 and removes it. The node rests at 50, only 10 from that footprint, so no new one
    // was laid.
    EXPECT_EQ(trail->getFootPrints().size(), 1u);
    trail->update(1 / 60.0f);
    EXPECT_TRUE(trail->getIsEmpty());
    // An empty trail lays a footprint at once, without any movement, since there is no earlier one
    // to measure from.
    trail->update(1 / 60.0f);
    EXPECT_EQ(trail->getFootPrints().size(), 1u);
    trail->clear();
    EXPECT_TRUE(trail->getIsEmpty());

    // A negative distance is raised to 0. The node must still move by more than that, so the
    // second update at the same place lays nothing.
    trail->setMinDis(-1);
    EXPECT_FLOAT_EQ(trail->getMinDis(), 0);
    trail->update(0);
    trail->update(0);
    EXPECT_EQ(trail->getFootPrints().size(), 1u);
}

TEST_F(TrailTest, DrawsTheRibbonAlongThePath)
{
    CtailSprite* trail = CtailSprite::create(solidPicture("white.png", 8, 8, ccc4(255, 255, 255, 255)).c_str());
    ASSERT_NE(trail, nullptr);
    for (int i = 0; i <= 10; ++i) {
        // Steps of 20 exceed the minimum distance of 14, so every update lays a footprint, from x
        // = 30 to x = 230.
        trail->setPosition(CCPoint(30 + 20.0f * i, 128));
        trail->update(1 / 60.0f);
    }
    trail->visit();
    EXPECT_GT(pixelAt(130, 128).r, 200);
    // The ribbon reaches 35 to each side of the path: 22 above it is covered, 52 above it is not,
    // and x = 10 lies before its start.
    EXPECT_GT(pixelAt(130, 150).r, 200);
    EXPECT_EQ(pixelAt(130, 180).r, 0);
    EXPECT_EQ(pixelAt(10, 128).r, 0);
}

}  // namespace

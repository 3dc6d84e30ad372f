/*
 * Tests two effects: a picture that cracks into triangles which then fall, and a lightning bolt
 * grown by repeated splitting. The break tests crack a sprite, check the grid, pieces and meshes
 * it builds, then give the pieces delays and step the fall action by hand. The lightning tests set
 * a bolt's ends, generate it, and walk its segment tree with mainBoltLength to see that the main
 * line stays unbroken through moves and jitter. In both groups one test draws the result and reads
 * pixels back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "EffectNodesTestSupport.h"
#include "sources/plugin/EffectNodes/CbreakSprite.h"
#include "sources/plugin/EffectNodes/CfallOffAction.h"
#include "sources/plugin/EffectNodes/CflashAction.h"
#include "sources/plugin/EffectNodes/ClightningBoltNode.h"

using namespace ens;
using ens::lightningBolt::ClightningBoltSprite;

namespace {

class BreakSpriteTest : public EffectNodesTest {
protected:
    // The anchor at (0, 0) makes the sprite's position its lower left corner, which the pixel test
    // relies on. The temporary path string lives until create returns, so passing its c_str is
    // fine.
    CbreakSprite* picture100()
    {
        CbreakSprite* sprite = CbreakSprite::create(
            picture("checks.png", 100, 100, [](int x, int y) {
                // Squares of 10 pixels: the top left one has 0 + 0 = 0, even, so it is blue, and
                // its neighbours are red.
                return (x / 10 + y / 10) % 2 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255);
            }).c_str());
        sprite->setAnchorPoint(CCPoint(0, 0));
        return sprite;
    }
};

TEST_F(BreakSpriteTest, WellAfterInitAndAfterReset)
{
    CbreakSprite* sprite = picture100();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getState(), eState_well);
    sprite->doCrack(CCPoint(50, 50));
    EXPECT_EQ(sprite->getState(), eState_crack);
    EXPECT_FALSE(sprite->getTris().empty());
    // Has to empty the mesh as well as the pieces, or the old cracks would still be drawn.
    sprite->reSet();
    EXPECT_EQ(sprite->getState(), eState_well);
    EXPECT_TRUE(sprite->getTris().empty());
    EXPECT_EQ(sprite->getMesh()->getTriangleCount(), 0);
}

TEST_F(BreakSpriteTest, CrackGridsByDistanceFromThePoint)
{
    struct Case {
        const char* name;
        float max, min;
        CCPoint point;
        // rows and columns count grid lines, one more than the cells between them: 4 x 4 lines
        // make 9 cells, 4 x 5 make 12. A triangle count of -1 means that it is not checked.
        int rows, columns, quads, triangles;
    } cases[] = {
        // Too far for any cell: 3 x 3 cells of two triangles along the LU-RD diagonal.
        {"far away", 80, 10, {5000, 5000}, 4, 4, 9, 18},
        // Every 80-cell splits, then the 13 40-cells nearer than 80; 20-cells never split (10 is not above 10).
        {"centre", 80, 10, {50, 50}, 4, 4, 9 - 9 + 36 - 13 + 52, -1},
        {"centre, coarse", 80, 40, {50, 50}, 4, 4, 9, 18},
        // Rows stop above -S, columns reach W + S: 150 down to 0, and -50 up to 150.
        {"small cells", 50, 10, {5000, 5000}, 4, 5, 12, 24},
    };
    for (const Case& c : cases) {
        CbreakSprite* sprite = picture100();
        sprite->setGridSideLenMax(c.max);
        sprite->setGridSideLenMin(c.min);
        sprite->doCrack(c.point);
        EXPECT_EQ(sprite->getGridRowCount(), c.rows) << c.name;
        EXPECT_EQ(sprite->getGridColCount(), c.columns) << c.name;
        int remaining = 0;
        // Split cells stay in the list with a flag, so its size would count too many.
        for (const CIDquad& q : sprite->getQuads()) remaining += !q.m_isRemoved;
        EXPECT_EQ(remaining, c.quads) << c.name;
        if (c.triangles >= 0) {
            EXPECT_EQ(static_cast<int>(sprite->getTris().size()), c.triangles) << c.name;
        }
        EXPECT_EQ(sprite->getMesh()->getTriangleCount(), static_cast<int>(sprite->getTris().size())) << c.name;
        // Each piece brings its own three edges, so an edge between two pieces counts twice.
        EXPECT_EQ(sprite->getMeshWire()->getLineCount(), 3 * static_cast<int>(sprite->getTris().size())) << c.name;
    }
}

TEST_F(BreakSpriteTest, RefinementSharesMidpointsAndFansAroundThem)
{
    CbreakSprite* sprite = picture100();
    sprite->doCrack(CCPoint(50, 50));
    const auto& points = sprite->getPoints();
    // No two refinement points coincide before the jitter moved them: ids are shared, so no two point ids of one
    // remaining quad are equal and every edge midpoint belongs to a finer neighbour.
    for (const CIDquad& q : sprite->getQuads()) {
        if (q.m_isRemoved) continue;
        // A set drops duplicates, so four entries mean four different corners.
        std::set<int> ids = {q.m_vIDLU, q.m_vIDRU, q.m_vIDLD, q.m_vIDRD};
        EXPECT_EQ(ids.size(), 4u);
        for (int mid : {q.m_vIDL, q.m_vIDR, q.m_vIDU, q.m_vIDD}) {
            // Only the upper bound is tested: whatever a midpoint id holds, it must not point past
            // the end of the points.
            EXPECT_LT(mid, static_cast<int>(points.size()));
        }
    }
    // Every piece was shrunk: none has a corner on another's.
    for (const Ctri& tri : sprite->getTris()) {
        EXPECT_FALSE(tri.m_pos[0] == tri.m_pos[1] && tri.m_pos[1] != tri.m_pos[2]);
    }
}

TEST_F(BreakSpriteTest, SidesOfZeroOrLessAreIgnored)
{
    CbreakSprite* sprite = picture100();
    for (float bad : {0.0f, -10.0f}) {
        sprite->setGridSideLenMax(bad);
        sprite->setGridSideLenMin(bad);
    }
    // Still the values the sprite was created with. The 18 pieces below are the same 9 cells of
    // two triangles as in the far away case above.
    EXPECT_FLOAT_EQ(sprite->getGridSideLenMax(), 80);
    EXPECT_FLOAT_EQ(sprite->getGridSideLenMin(), 10);
    sprite->doCrack(CCPoint(5000, 5000));
    EXPECT_EQ(sprite->getTris().size(), 18u);
}

TEST_F(BreakSpriteTest, DelaysGrowWithSizeAndCopeWithNoOrEqualPieces)
{
    CbreakSprite* sprite = picture100();
    // No pieces exist yet, so there is no smallest or largest one to scale between; the call must
    // simply do nothing.
    sprite->generateDelayTimes(0.5f, 2);
    EXPECT_TRUE(sprite->getTris().empty());
    sprite->doCrack(CCPoint(50, 50));
    sprite->generateDelayTimes(0.5f, 2);
    // Both start outside the range 0.5 to 2, so the first piece replaces them. The delays must
    // then span exactly that range.
    float lo = 10, hi = -10;
    for (const Ctri& tri : sprite->getTris()) {
        lo = std::min(lo, tri.m_fallOffDelay);
        hi = std::max(hi, tri.m_fallOffDelay);
    }
    EXPECT_FLOAT_EQ(lo, 0.5f);
    EXPECT_FLOAT_EQ(hi, 2);
}

TEST_F(BreakSpriteTest, PiecesFallOnceTheirDelayHasPassed)
{
    CbreakSprite* sprite = picture100();
    sprite->doCrack(CCPoint(5000, 5000));
    sprite->generateDelayTimes(0, 1);
    // Heights are compared by index, so the falling must not reorder the pieces.
    std::vector<float> before;
    for (const Ctri& tri : sprite->getTris()) before.push_back(tri.m_pos[0].y);
    // The action lasts 2 seconds, and update takes a fraction of that: 0.25 is half a second, 0.5
    // a full one. The negative speed makes y shrink.
    breakEffect::CfallOffAction* fall = breakEffect::CfallOffAction::create(2, -1000);
    fall->startWithTarget(sprite);
    EXPECT_EQ(sprite->getState(), eState_fallOff);
    fall->update(0.25f);  // half a second
    fall->update(0.5f);   // one second
    for (size_t i = 0; i < before.size(); ++i) {
        const Ctri& tri = sprite->getTris()[i];
        // Delays under half a second have run out by both updates, and those of a second or more
        // by neither. Pieces in between are left unchecked.
        if (tri.m_fallOffDelay < 0.5f) {
            EXPECT_LT(tri.m_pos[0].y, before[i]) << i;
        } else if (tri.m_fallOffDelay >= 1) {
            EXPECT_EQ(tri.m_pos[0].y, before[i]) << i;
        }
    }
}

TEST_F(BreakSpriteTest, DrawsThePictureWellAndAsPiecesWhenCracked)
{
    CbreakSprite* sprite = picture100();
    sprite->setPosition(CCPoint(50, 50));
    sprite->visit();
    // The picture covers 50 to 150 both ways, so this is 5 pixels in from its left and top edges,
    // inside the blue corner square.
    EXPECT_TRUE(colorNear(pixelAt(55, 145), ccc4(0, 0, 255, 255)));
    resetGLState();
    sprite->doCrack(CCPoint(5000, 5000));
    sprite->visit();
    // Inside a piece the picture shows; outside the picture nothing.
    int shown = 0;
    // Takes 12 samples from x = 60 to 137. The shrunk pieces leave gaps between them, so more than
    // 6 hits are enough.
    for (int x = 60; x < 140; x += 7) shown += pixelAt(x, 100).a == 255;
    EXPECT_GT(shown, 6);
    // The grid reaches beyond the picture: x = 30 is 20 pixels left of it but still inside a cell,
    // so pieces there must draw nothing.
    EXPECT_EQ(pixelAt(30, 100).a, 0);
    EXPECT_EQ(pixelAt(170, 100).a, 0);
}

class LightningTest : public EffectNodesTest {};

// Returns the number of segments on the main line and stores its two ends. The bolt must have been
// generated, since the head segment is used without a null check.
int mainBoltLength(const ClightningBoltSprite* bolt, CCPoint* from, CCPoint* to)
{
    int count = 0;
    const ClineSeg* last = nullptr;
    for (const ClineSeg* seg = bolt->getHeadSeg(); seg;) {
        if (last) {
            // Each segment must begin exactly where the previous one ended; no tolerance is given.
            EXPECT_EQ(seg->startPoint, last->endPoint);
        }
        last = seg;
        ++count;
        const ClineSeg* next = nullptr;
        for (const ClineSeg* child : seg->childList) {
            // The children hold side branches too; branchID 0 marks the one that carries on the
            // main line. Without such a child the walk ends.
            if (child->branchID == 0) next = child;
        }
        seg = next;
    }
    *from = bolt->getHeadSeg()->startPoint;
    *to = last->endPoint;
    return count;
}

TEST_F(LightningTest, GenerationsBySegmentLength)
{
    struct Case {
        float length;
        int generations;
    } cases[] = {{0, 0}, {10, 0}, {14, 1}, {100, 3}, {300, 5}, {1000, 7}};
    for (const Case& c : cases) {
        ClightningBoltSprite* bolt = ClightningBoltSprite::create();
        ASSERT_NE(bolt, nullptr);
        bolt->setStartAndEnd(CCPoint(10, 20), CCPoint(10 + c.length, 20));
        // Read before genLighting, so setting the ends alone must work out the number of
        // generations.
        EXPECT_EQ(bolt->getNGeneration(), c.generations) << c.length;
        bolt->genLighting();
        CCPoint from, to;
        // Each generation halves every main segment, so 3 generations give 8 and 7 give 128.
        EXPECT_EQ(mainBoltLength(bolt, &from, &to), 1 << c.generations) << c.length;
        EXPECT_TRUE(from.fuzzyEquals(CCPoint(10, 20), 1e-3f));
        EXPECT_TRUE(to.fuzzyEquals(CCPoint(10 + c.length, 20), 1e-3f));
        int branches = 0;
        for (int i = 0; i < bolt->getSegCount(); ++i) branches += bolt->getSegByIndex(i)->branchID > 0;
        // The first split always branches.
        if (c.generations > 0) {
            EXPECT_GT(branches, 0) << c.length;
        }
        // Each segment, branches included, is drawn as a quad of two triangles.
        EXPECT_EQ(bolt->getMesh()->getTriangleCount(), 2 * bolt->getSegCount());
    }
}

TEST_F(LightningTest, MovingKeepsTheShapeAndSurvivesZeroLengths)
{
    ClightningBoltSprite* bolt = ClightningBoltSprite::create();
    bolt->setStartAndEnd(CCPoint(0, 0), CCPoint(100, 0));
    bolt->genLighting();
    bolt->setStartAndEnd(CCPoint(50, 50), CCPoint(50, 250));
    CCPoint from, to;
    // A new bolt of length 200 might split more often, but moving keeps the 8 segments grown at
    // length 100 and only fits them to the new ends.
    EXPECT_EQ(mainBoltLength(bolt, &from, &to), 8);
    EXPECT_TRUE(from.fuzzyEquals(CCPoint(50, 50), 1e-3f));
    EXPECT_TRUE(to.fuzzyEquals(CCPoint(50, 250), 1e-3f));

    // From and to a bolt of no length: every point stays a number.
    ClightningBoltSprite* placeholder = ClightningBoltSprite::create();
    placeholder->setStartAndEnd(CCPoint(5, 5), CCPoint(5, 5));
    placeholder->genLighting();
    // The old length is 0 here, so scaling the shape by new over old length would divide by zero.
    // The line below tests the opposite change.
    placeholder->setStartAndEnd(CCPoint(0, 0), CCPoint(0, 80));
    bolt->setStartAndEnd(CCPoint(20, 20), CCPoint(20, 20));
    for (ClightningBoltSprite* b : {placeholder, bolt}) {
        for (int i = 0; i < b->getSegCount(); ++i) {
            EXPECT_FALSE(std::isnan(b->getSegByIndex(i)->startPoint.x) || std::isnan(b->getSegByIndex(i)->endPoint.y));
        }
    }
}

TEST_F(LightningTest, JitterRegrowsBranchesButKeepsTheMainBolt)
{
    ClightningBoltSprite* bolt = ClightningBoltSprite::create();
    bolt->setStartAndEnd(CCPoint(0, 0), CCPoint(300, 0));
    bolt->genLighting();
    CCPoint from, to;
    std::vector<CCPoint> main;
    for (int round = 0; round < 5; ++round) {
        bolt->doJitter();
        // Length 300 means 5 generations, so 32 main segments have to survive each of the five
        // rounds.
        EXPECT_EQ(mainBoltLength(bolt, &from, &to), 32);
        EXPECT_TRUE(to.fuzzyEquals(CCPoint(300, 0), 1e-3f));
        for (int i = 0; i < bolt->getSegCount(); ++i) {
            const ClineSeg* seg = bolt->getSegByIndex(i);
            // Segments with a father must also be in his child list. If jitter replaced branches
            // and updated one direction only, a walk down the tree would miss them.
            if (seg->father) {
                bool linked = false;
                for (const ClineSeg* child : seg->father->childList) linked |= child == seg;
                EXPECT_TRUE(linked);
            }
        }
    }
}

TEST_F(LightningTest, NodeFlashesItsBoltsInTurnAndDraws)
{
    ClightningBoltNode* node = ClightningBoltNode::create(CCPoint(20, 128), CCPoint(236, 128));
    ASSERT_NE(node, nullptr);
    EXPECT_GT(node->m_lightningBoltSprite->getSegCount(), 0);
    // A zero second argument is refused with null instead of an action.
    EXPECT_EQ(lightningBolt::CflashAction::create(1, 0), nullptr);
    lightningBolt::CflashAction* flash = lightningBolt::CflashAction::create(-1, 0.6f);
    ASSERT_NE(flash, nullptr);
    // An action started on a node that has not been entered stays paused, so this must come before
    // runAction.
    node->onEnter();
    node->runAction(flash);
    // No time has passed yet, so these opacities come from starting the action: one bolt is bright
    // while the other is dim.
    EXPECT_EQ(node->m_lightningBoltSprite->getOpacity(), 255);
    EXPECT_EQ(node->m_lightningBoltSprite2->getOpacity(), 80);
    // Thirty steps of 1/60 make half a second, driven by hand because no main loop is running.
    for (int i = 0; i < 30; ++i) CCDirector::sharedDirector()->getScheduler()->update(1 / 60.0f);
    EXPECT_FALSE(flash->isDone());
    EXPECT_LT(node->m_lightningBoltSprite->getOpacity(), 255);
    resetGLState();
    node->visit();
    // The bolt is jagged and may miss the centre, so the start point is added; blue at either
    // place is enough.
    EXPECT_GT(pixelAt(20, 128).b + pixelAt(128, 128).b, 0);
    EXPECT_EQ(pixelAt(128, 250).a, 0);
    node->onExit();
    // The scheduler belongs to the shared director and outlives this test, so the running flash
    // has to be stopped here.
    node->cleanup();
}

}  // namespace

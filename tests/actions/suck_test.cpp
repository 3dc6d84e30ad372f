/*
 * Tests that the suck effect pulls the vertices of a node's grid towards a point. The movement
 * tests start the action on a bare node, which gives the node its grid, then call update with
 * chosen times and compare distances. They read the vertices straight from the grid, without
 * drawing a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGrid3D.h"
#include "CCNode.h"
#include "GLTestContext.h"
#include "actions/CCSuck.h"

namespace {

// The grid takes its size from the director, so the director shows the 256 x 256 test view.
class SuckTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        resetGLState();
        node = CCNode::create();
        node->retain();
    }
    void TearDown() override
    {
        node->release();
        GLTest::TearDown();
    }
    // Usable only once an action has given the node a grid. The cast is unchecked and relies on
    // that grid being a CCGrid3D.
    CCGrid3D* grid() const { return static_cast<CCGrid3D*>(node->getGrid()); }
    float distance(const ccVertex3F& v, const CCPoint& p) const { return std::hypot(v.x - p.x, v.y - p.y); }

    CCNode* node = nullptr;
};

TEST_F(SuckTest, EveryVertexMovesTowardsThePointFromWhicheverSideItLies)
{
    const CCPoint point(128, 128);
    CCSuck* suck = CCSuck::create(ccg(4, 4), 1, point);
    ASSERT_NE(suck, nullptr);
    suck->startWithTarget(node);
    ASSERT_NE(grid(), nullptr);
    suck->update(0.1f);
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            ccVertex3F before = grid()->originalVertex(ccg(i, j));
            ccVertex3F after = grid()->vertex(ccg(i, j));
            // A 4 x 4 grid over 256 x 256 has its vertices 64 apart, so vertex (2, 2) lies right
            // on the point. It cannot come nearer and has to stay.
            if (before.x == point.x && before.y == point.y) {
                EXPECT_EQ(distance(after, point), 0);
                continue;
            }
            EXPECT_LT(distance(after, point), distance(before, point)) << "vertex " << i << "," << j;
            // Never past the point on either axis.
            EXPECT_LE(std::fabs(after.x - point.x), std::fabs(before.x - point.x));
            // A product of 0 or more means that the vertex is still on its old side or level with
            // the point.
            EXPECT_GE((after.x - point.x) * (before.x - point.x), 0) << "vertex " << i << "," << j;
            EXPECT_GE((after.y - point.y) * (before.y - point.y), 0) << "vertex " << i << "," << j;
        }
    }
}

TEST_F(SuckTest, TheEffectBuildsUpFrameByFrame)
{
    const CCPoint point(32, 200);
    CCSuck* suck = CCSuck::create(ccg(2, 2), 1, point);
    suck->startWithTarget(node);
    // Vertex (2, 0) is the corner (256, 0), the farthest from the point at about 300. Measuring it
    // before the first update makes that step count too.
    float previous = distance(grid()->vertex(ccg(2, 0)), point);
    for (float t : {0.05f, 0.1f, 0.15f, 0.2f}) {
        suck->update(t);
        float now = distance(grid()->vertex(ccg(2, 0)), point);
        EXPECT_LT(now, previous) << "t = " << t;
        previous = now;
    }
}

TEST_F(SuckTest, ADurationOfZeroOrLessIsRefused)
{
    EXPECT_EQ(CCSuck::create(ccg(2, 2), 0, CCPoint(1, 1)), nullptr);
    EXPECT_EQ(CCSuck::create(ccg(2, 2), -1, CCPoint(1, 1)), nullptr);
    CCSuck* suck = CCSuck::create(ccg(3, 2), 0.5f, CCPoint(1, 1));
    CCSuck* copy = suck->copy();
    EXPECT_EQ(copy->getGridSize().x, 3);
    EXPECT_EQ(copy->getDuration(), 0.5f);
    copy->release();
}

}  // namespace

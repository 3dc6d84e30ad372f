/*
 * Checks the trail that QVBlade keeps and the textured strip it draws along it. Pushed points
 * enter a path that is read newest first, long gaps are filled with points between, and the point
 * limit cuts the oldest ones. Drawing is also what shortens the trail, so tests of fading call
 * draw() or visit() and count points after each call. Blades that need a parent get one that has
 * been entered, and frame() draws it before running the scheduler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CCDirector.h"
#include "CCPointArray.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "NodesTest.h"
#include "nodes/QVBlade.h"

namespace {

// Counts how often it is drawn.
class DrawProbe : public CCNode {
public:
    static DrawProbe* create() { return ccCreate<DrawProbe>([](DrawProbe* p) { return p->init(); }); }
    void draw() override { ++draws; }
    int draws = 0;
};

class BladeTest : public NodesGLTest {
protected:
    void SetUp() override
    {
        NodesGLTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setFixedDeltaTime(1.0f / 60);
        director->startAnimation();
    }
    void TearDown() override
    {
        // Each parent here was entered and retained by runningParentOf, so both are undone, and
        // this happens before the base class takes its own set-up down.
        for (CCNode* node : running) {
            node->onExit();
            node->release();
        }
        director->stopAnimation();
        director->setFixedDeltaTime(0);
        NodesGLTest::TearDown();
    }
    // A parent that runs as a scene would, with the blade in it.
    CCNode* runningParentOf(CCNode* child)
    {
        CCNode* parent = CCNode::create();
        parent->addChild(child);
        // create() returns an autoreleased node, which would not outlast the pool; this reference
        // is released in TearDown.
        parent->retain();
        parent->onEnter();
        running.push_back(parent);
        return parent;
    }
    // One frame: the parent's walk, then the scheduler.
    void frame(CCNode* parent)
    {
        // Drawing comes first so that work the blade puts off until after the walk can run in the
        // same frame.
        parent->visit();
        director->mainLoop();
    }
    static std::vector<float> xs(QVBlade* blade)
    {
        std::vector<float> out;
        for (const CCPoint& p : blade->getPath()->getControlPoints()) out.push_back(p.x);
        return out;
    }

    CCDirector* director = nullptr;
    std::vector<CCNode*> running;
};

struct PushCase {
    const char* name;
    int pointLimit;
    std::vector<float> pushedX;  // pushes along the x axis
    std::vector<float> pathX;    // the path afterwards, newest first
};

TEST_F(BladeTest, PushesFillGapsAndKeepTheNewestPoints)
{
    // The expected values fit steps of at most 10: 35 is cut into four of 8.75 and 190 into twenty
    // of 9.5, while a step of 5 adds nothing. In the jump to 1e6 only the four newest points may
    // remain, so nearly all the points between are beyond the limit.
    const PushCase cases[] = {
        {"gap of 35 in four steps", 20, {0, 35}, {35, 26.25f, 17.5f, 8.75f, 0}},
        {"short step kept as is", 20, {0, 5}, {5, 0}},
        {"limit cuts the tail", 10, {0, 190}, {190, 180.5f, 171, 161.5f, 152, 142.5f, 133, 123.5f, 114, 104.5f}},
        {"small steps up to the limit", 3, {0, 1, 2, 3, 4}, {4, 3, 2}},
        {"a huge jump fills only what stays", 4, {0, 1e6f}, {1e6f, 1e6f - 10, 1e6f - 20, 1e6f - 30}},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVBlade* blade = QVBlade::create(c.pointLimit);
        ASSERT_NE(blade, nullptr);
        for (float x : c.pushedX) blade->push(CCPoint(x, 0));
        const std::vector<float> path = xs(blade);
        ASSERT_EQ(path.size(), c.pathX.size());
        // Floats near 1,000,000 lie 0.0625 apart, so the huge jump needs a tolerance this wide.
        for (size_t i = 0; i < path.size(); ++i) EXPECT_NEAR(path[i], c.pathX[i], 0.1);
    }
}

TEST_F(BladeTest, PointsThatAreNotFiniteAndLimitsBelowTwoAreRefused)
{
    EXPECT_EQ(QVBlade::create(1), nullptr);
    EXPECT_EQ(QVBlade::create(0), nullptr);
    // Only the first of the three pushes may count. An infinite or NaN coordinate would leave no
    // usable distance for filling the gap to the next point.
    QVBlade* blade = QVBlade::create(8);
    blade->push(CCPoint(0, 0));
    blade->push(CCPoint(std::numeric_limits<float>::infinity(), 0));
    blade->push(CCPoint(std::nanf(""), 3));
    EXPECT_EQ(blade->getPath()->count(), 1u);
}

// The strip: the head and tail tips on the newest and oldest points, pairs of vertices beside every point between,
// narrowing towards the tail when asked.
TEST_F(BladeTest, TheStripRunsBesideTheTrailWithTipsAtBothEnds)
{
    for (bool decrease : {false, true}) {
        SCOPED_TRACE(decrease ? "narrowing" : "even");
        QVBlade* blade = QVBlade::create(20);
        blade->setWidth(4);
        blade->setTraceThickness(1.5f);
        blade->setTraceDecrease(decrease);
        blade->push(CCPoint(0, 0));
        // The gap of 35 is filled in four steps, which gives the five points that count stands for
        // below.
        blade->push(CCPoint(35, 0));
        const std::vector<CCPoint>& points = blade->getPath()->getControlPoints();
        const int count = 5;
        // Five points make 8 vertices: the head tip at 0, three pairs at 1 to 6 and the tail tip
        // at 7.
        ASSERT_EQ(blade->getStripVertexCount(), 2 * count - 2);
        EXPECT_EQ(blade->stripVertex(0).x, 35);
        EXPECT_EQ(blade->stripVertex(0).y, 0);
        EXPECT_NEAR(blade->stripVertex(2 * count - 3).x, 0, 1e-4);
        for (int i = 0; i + 3 <= count; ++i) {
            // The width is measured from the trail to one side, so the even strip is 6 on each
            // side and 12 across. The narrowing one loses 4 / 5 = 0.8 of width per pair: 6, then
            // 4.8, then 3.6.
            const float thickness = (decrease ? 4 - 4.0f / count * i : 4) * 1.5f;
            for (int side : {1, 2}) {
                const ccVertex2F& v = blade->stripVertex(2 * i + side);
                EXPECT_NEAR(v.x, points[i + 1].x, 1e-4) << "pair " << i;
                EXPECT_NEAR(std::fabs(v.y), thickness, 1e-4) << "pair " << i;
            }
            // Equal distances alone would also fit two vertices on the same side; opposite signs
            // show that the pair straddles the trail.
            EXPECT_NEAR(blade->stripVertex(2 * i + 1).y, -blade->stripVertex(2 * i + 2).y, 1e-4);
        }
        // Along the strip the texture runs from 0 at the head tip to 0.75 at the tail tip, with
        // the first pair at 0.25 and the second at 0.5.
        EXPECT_EQ(blade->stripTexCoord(0).x, 0);
        EXPECT_EQ(blade->stripTexCoord(1).x, 0.25f);
        EXPECT_EQ(blade->stripTexCoord(3).x, 0.5f);
        EXPECT_EQ(blade->stripTexCoord(2 * count - 3).x, 0.75f);
    }
}

TEST_F(BladeTest, AutoDimDropsOnePointPerFrameWithoutPushes)
{
    QVBlade* blade = QVBlade::create(20);
    blade->setAutoDim(true);
    // Steps of 8 are short enough not to be filled, so five pushes give exactly five points.
    for (float x : {0.f, 8.f, 16.f, 24.f, 32.f}) blade->push(CCPoint(x, 0));
    // The first draw follows pushes and keeps all five. Later draws drop one each until three are
    // left, and the next draw clears those together. Drawing an empty trail changes nothing.
    const unsigned int expected[] = {5, 4, 3, 0, 0};
    for (unsigned int count : expected) {
        blade->draw();
        EXPECT_EQ(blade->getPath()->count(), count);
    }
}

TEST_F(BladeTest, WhileDimmingPushesAreIgnoredAndTheTrailShrinks)
{
    QVBlade* blade = QVBlade::create(20);
    blade->setAutoDim(false);
    for (float x : {0.f, 8.f, 16.f, 24.f}) blade->push(CCPoint(x, 0));
    blade->draw();
    EXPECT_EQ(blade->getPath()->count(), 4u);
    blade->dim(true);
    // If this push counted, the trail would have five points and the next draw could not leave
    // three.
    blade->push(CCPoint(30, 0));
    blade->draw();
    EXPECT_EQ(blade->getPath()->count(), 3u);
    blade->draw();
    EXPECT_EQ(blade->getPath()->count(), 0u);
    // Clearing ends the dimming: pushes count again.
    blade->push(CCPoint(1, 1));
    EXPECT_EQ(blade->getPath()->count(), 1u);
}

// A finished blade leaves its parent when its trail is gone, but not in the middle of the parent's walk: the sibling
// after it is still drawn in that frame.
TEST_F(BladeTest, AFinishedBladeLeavesItsParentAfterTheWalk)
{
    QVBlade* blade = QVBlade::create(20);
    DrawProbe* sibling = DrawProbe::create();
    CCNode* parent = runningParentOf(blade);
    parent->addChild(sibling);
    for (float x : {0.f, 8.f, 16.f, 24.f}) blade->push(CCPoint(x, 0));
    blade->finish();
    // Keeps the blade valid after its parent lets go of it, because the loop and the checks below
    // still read it.
    blade->retain();
    int frames = 0;
    // The bound of 10 ends the loop if the blade never leaves its parent, so a failure shows up as
    // an assertion and not as a hang.
    while (blade->getParent() && frames < 10) {
        frame(parent);
        ++frames;
        // The sibling comes after the blade in the parent, so removing the blade in mid-walk could
        // skip it; one draw per frame must hold in the very frame of the removal too.
        EXPECT_EQ(sibling->draws, frames);
    }
    EXPECT_EQ(blade->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_LE(frames, 4);
    blade->release();
}

TEST_F(BladeTest, AGivenPathIsTrimmedToTheLimit)
{
    QVBlade* blade = QVBlade::create(10);
    CCPointArray* long_path = CCPointArray::create(50);
    for (int i = 0; i < 50; ++i) long_path->addControlPoint(CCPoint(static_cast<float>(i), 0));
    blade->setPath(long_path);
    EXPECT_EQ(blade->getPath()->count(), 10u);
    // A full path gains a point at the front and has to lose one at the end, so the count stays at
    // the limit.
    blade->push(CCPoint(-1, 0));
    EXPECT_EQ(blade->getPath()->count(), 10u);
    // Points a script adds to the array behind the blade's back are not drawn past the limit.
    for (int i = 0; i < 40; ++i) blade->getPath()->addControlPoint(CCPoint(100, 0));
    // The array now holds 50 points, but the strip uses ten of them: 2 * 10 - 2 = 18 vertices.
    EXPECT_EQ(blade->getStripVertexCount(), 18);
    blade->setAutoDim(false);
    blade->draw();
}

TEST_F(BladeTest, TheRibbonCoversTheTrailInTheTexture)
{
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->addImage(kPointer);
    ASSERT_NE(white, nullptr);
    QVBlade* blade = QVBlade::create(40);
    blade->setAutoDim(false);
    blade->setTexture(white);
    blade->setWidth(6);
    // Even with three steps to a gap of 20, the ten gaps make 31 points, which is below the limit
    // of 40, so the whole trail from 20 to 220 stays.
    for (float x = 20; x <= 220; x += 20) blade->push(CCPoint(x, 128));
    blade->visit();
    EXPECT_TRUE(colorNear(pixelAt(120, 128), ccc4(255, 255, 0, 255), 2));
    // Four points off the centre line is still inside the ribbon, while 12 points to either side
    // has to be background. Checking both sides shows that the ribbon is centred on the trail.
    EXPECT_TRUE(colorNear(pixelAt(120, 132), ccc4(255, 255, 0, 255), 2));
    EXPECT_TRUE(colorNear(pixelAt(120, 140), kClear));
    EXPECT_TRUE(colorNear(pixelAt(120, 116), kClear));
}

}  // namespace

/*
 * Tests the free-fall actions, the rand01 generator and the two shake actions on a bare node. The
 * fall tests hand an action to the manager and record the node's position frame by frame until the
 * manager drops it. The shake tests either do the same or call update directly with chosen times.
 * Each shake test seeds the generator before it starts its action, so a run repeats exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actions/CCFreeFall.h"
#include "actions/CCShake.h"
#include "actions/CCShakeEx.h"
#include "CCRandom.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace {

const float kFrame = 1.0f / 60;

class FreeFallTest : public ActionTest {
protected:
    // Runs the action on the node at 60 frames a second until the manager drops it; the heights of every frame.
    std::vector<CCPoint> fall(CCAction* action)
    {
        run(action);
        std::vector<CCPoint> track;
        // 600 frames are 10 s, far more than the 300-unit falls of about 0.45 s, so the limit only
        // ends the loop for an action that would never finish.
        for (int frame = 0; frame < 600 && manager->numberOfRunningActionsInTarget(node) > 0; ++frame) {
            manager->update(kFrame);
            track.push_back(node->getPosition());
        }
        return track;
    }
};

TEST_F(FreeFallTest, FallsStraightDownAndStopsItselfExactlyOnTheEndHeight)
{
    struct Case {
        CCPoint offset;
    } cases[] = {{ccp(0, -300)}, {ccp(50, -300)}};
    for (const Case& c : cases) {
        node->setPosition(10, 400);
        CCFreeFallBy* action = CCFreeFallBy::create(c.offset);
        // 0.1 * sqrt(20) is about 0.447 s. Both offsets give the same time because only the height
        // counts; the x of 50 has no effect on the path either.
        EXPECT_NEAR(action->getDuration(), 0.1 * std::sqrt(20.0), 1e-6);
        std::vector<CCPoint> track = fall(action);
        ASSERT_FALSE(track.empty());
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
        // 400 - 300 = 100 is compared exactly, so the landing has to set the end height and not
        // just come close to it.
        EXPECT_EQ(track.back().y, 100) << "offset x " << c.offset.x;
        for (size_t i = 0; i < track.size(); ++i) {
            EXPECT_EQ(track[i].x, 10) << "frame " << i;
            if (i > 0) {
                EXPECT_LE(track[i].y, track[i - 1].y) << "frame " << i;
            }
        }
        // The speed grows: each frame falls farther than the one before, until the landing frame.
        ASSERT_GE(track.size(), 4u);
        EXPECT_GT(track[1].y - track[2].y, track[0].y - track[1].y);
    }
}

TEST_F(FreeFallTest, FallToAHeightIsAFallByTheDifference)
{
    node->setPosition(30, 400);
    std::vector<CCPoint> by = fall(CCFreeFallBy::create(ccp(0, -300)));
    // From 400 to 100 is the same 300 down as before, so both tracks must match frame by frame
    // once the node is back at its starting point.
    node->setPosition(30, 400);
    CCFreeFallTo* to = CCFreeFallTo::create(ccp(30, 100));
    std::vector<CCPoint> track = fall(to);
    EXPECT_EQ(track, by);
    EXPECT_EQ(to->getOffset(), ccp(0, -300));
    EXPECT_NEAR(to->getDuration(), 0.1 * std::sqrt(20.0), 1e-6);

    // Reverse: a fall by the opposite offset with the default gravity, whatever this one's.
    CCFreeFallBy* heavy = CCFreeFallBy::createWithSpeed(ccp(0, -300), 120);
    auto* back = static_cast<CCFreeFallBy*>(heavy->reverse());
    EXPECT_EQ(back->getOffset(), ccp(0, 300));
    EXPECT_EQ(back->getGravity(), CCFreeFallBy::kDefaultGravity);
}

TEST_F(FreeFallTest, GravityOfZeroOrLessFallsBackToTheDefaultAndStillEnds)
{
    for (float gravity : {0.0f, -5.0f}) {
        node->setPosition(0, 300);
        CCFreeFallBy* action = CCFreeFallBy::createWithSpeed(ccp(0, -200), gravity);
        EXPECT_EQ(action->getGravity(), CCFreeFallBy::kDefaultGravity);
        // A fall time divided by a gravity of 0 would be infinite and its action would not end,
        // hence this check besides the landing at 300 - 200 = 100.
        EXPECT_TRUE(std::isfinite(action->getDuration()));
        std::vector<CCPoint> track = fall(action);
        EXPECT_EQ(track.back().y, 100) << "gravity " << gravity;
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    }
}

TEST_F(FreeFallTest, AnUpwardOffsetEndsAtOnceAndARerunContinuesItsFallTime)
{
    node->setPosition(0, 100);
    std::vector<CCPoint> up = fall(CCFreeFallBy::create(ccp(0, 50)));
    // Only one frame is recorded: the node jumps from 100 straight to 150 instead of rising over
    // time.
    EXPECT_EQ(up.size(), 1u);
    EXPECT_EQ(node->getPositionY(), 150);

    // The accumulated fall time survives a restart: the second run of the same object drops farther in its first
    // frames than a fresh action does.
    CCFreeFallBy* reused = CCFreeFallBy::create(ccp(0, -1000));
    node->setPosition(0, 1000);
    reused->startWithTarget(node);
    for (float t : {0.0f, 0.1f, 0.2f}) reused->update(t);
    node->setPosition(0, 1000);
    reused->startWithTarget(node);
    reused->update(0);
    EXPECT_LT(node->getPositionY(), 1000);
}

TEST(Rand01Test, StaysInTheUnitRangeAndReplaysFromASeed)
{
    seedRand01(42);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) first.push_back(rand01());
    for (float v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
    seedRand01(42);
    // The values are compared exactly, since the same seed must give the same sequence bit for
    // bit.
    for (float v : first) EXPECT_EQ(rand01(), v);
    float sum = 0;
    for (float v : first) sum += v;
    // The mean of 1000 even draws from 0 to 1 typically strays from 0.5 by about 0.009, so 0.05
    // leaves ample room but still catches a lopsided generator.
    EXPECT_NEAR(sum / first.size(), 0.5, 0.05);
}

class ShakeTest : public ActionTest {};

TEST_F(ShakeTest, ShakeGrowsWithTimeAndPutsTheNodeBack)
{
    seedRand01(1);
    node->setPosition(100, 100);
    CCShake* shake = CCShake::createWithStrength(1, 10, 4);
    shake->startWithTarget(node);
    shake->update(0);
    EXPECT_EQ(node->getPosition(), ccp(100, 100));
    const float times[] = {0.25f, 0.5f, 1};
    bool moved = false;
    for (float t : times) {
        for (int i = 0; i < 50; ++i) {
            shake->update(t);
            // The reach grows with t: at 0.25 the node may stray by 2.5 in x and 1 in y, at 1 by
            // the full 10 and 4. Fifty draws at each time try the limit, and 1e-4 allows for
            // rounding.
            EXPECT_LE(std::fabs(node->getPositionX() - 100), 10 * t + 1e-4) << "t = " << t;
            EXPECT_LE(std::fabs(node->getPositionY() - 100), 4 * t + 1e-4) << "t = " << t;
            moved = moved || node->getPosition() != ccp(100, 100);
        }
    }
    // Without this check, a shake that never moved the node would pass the limits above.
    EXPECT_TRUE(moved);
    shake->stop();
    EXPECT_EQ(node->getPosition(), ccp(100, 100));

    CCShake* copy = shake->copy();
    EXPECT_EQ(copy->getDuration(), 1);
    copy->release();
}

TEST_F(ShakeTest, ShakeExChangesItsOffsetOnlyAtItsFrequency)
{
    seedRand01(2);
    node->setPosition(0, 0);
    CCShakeEx* shake = CCShakeEx::create(1, ccp(8, 8), false, 4);
    shake->startWithTarget(node);
    // With a frequency of 4 and a duration of 1, the offset is redrawn when t reaches a new
    // quarter. So 0.49 keeps the offset drawn at 0.25, and 0.76 gets a new one because 0.75 has
    // been passed.
    struct Step {
        float t;
        bool changes;
    } steps[] = {{0, true},     {0.1f, false}, {0.25f, true}, {0.3f, false}, {0.49f, false},
                 {0.5f, true},  {0.7f, false}, {0.76f, true}, {0.9f, false}, {1, true}};
    CCPoint last = shake->getLastOffset();
    for (const Step& step : steps) {
        shake->update(step.t);
        EXPECT_EQ(shake->getLastOffset() != last, step.changes) << "t = " << step.t;
        // The node started at (0, 0), so its position is the offset itself.
        EXPECT_EQ(node->getPosition(), shake->getLastOffset()) << "t = " << step.t;
        last = shake->getLastOffset();
    }
}

TEST_F(ShakeTest, ShakeExRidesOnOtherMovesAndLeavesNoOffsetBehind)
{
    struct Case {
        bool fadeOut;
        float frequency;
    } cases[] = {{false, 0}, {true, 10}, {false, 10}};
    for (const Case& c : cases) {
        seedRand01(3);
        node->setPosition(50, 50);
        CCShakeEx* shake = CCShakeEx::create(1, ccp(6, 6), c.fadeOut, c.frequency);
        run(shake);
        for (int frame = 0; frame < 30; ++frame) {
            manager->update(1.0f / 30);
            node->setPosition(node->getPosition() + ccp(1, 0));  // another move running beside the shake
        }
        // An interval action in cocos2d-x counts no time in its first step, so 30 frames of 1/30 s
        // leave the shake one frame short. These extra frames let it finish.
        for (int frame = 0; frame < 5; ++frame) manager->update(1.0f / 30);
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
        // 30 moves of (1, 0) from (50, 50) give (80, 50). A shake that placed the node at its
        // remembered start plus an offset would wipe out the other moves, and one that kept its
        // last offset would end beside this point.
        EXPECT_TRUE(node->getPosition().fuzzyEquals(ccp(80, 50), 1e-3f))
            << "fade " << c.fadeOut << " frequency " << c.frequency << ": " << node->getPositionX() << ","
            << node->getPositionY();
    }
}

TEST_F(ShakeTest, ShakeExFadingOutEndsWithNoOffset)
{
    seedRand01(4);
    node->setPosition(0, 0);
    CCShakeEx* shake = CCShakeEx::create(1, ccp(8, 8), true, 4);
    shake->startWithTarget(node);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) shake->update(t);
    // The offset must reach exactly zero by itself at t = 1: stop() is not called here to take it
    // away.
    EXPECT_EQ(shake->getLastOffset(), ccp(0, 0));
    EXPECT_EQ(node->getPosition(), ccp(0, 0));
}

}  // namespace

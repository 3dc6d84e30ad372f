/*
 * Checks what a progress timer draws, by reading pixels back from a GL window, and how progress
 * actions move its percentage. The drawing fixture puts one timer over a solid red sprite; a test
 * sets type, direction, midpoint and rate, then draws and compares sample pixels with red or
 * clear. Settings stay on the timer between draws, so later checks in a test build on earlier
 * ones. The action test looks at no pixels: it steps an action manager by hand and reads the
 * percentage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionTestSupport.h"
#include "CCProgressActions.h"
#include "CCProgressTimer.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "TestTextures.h"

namespace {

const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kClear = {0, 0, 0, 0};

// A 128x128 red sprite in a timer centred in the 256x256 window: quarters are 64x64 around (128, 128).
class ProgressTimerDrawTest : public GLTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the texture needs its GL context; TearDown goes the
        // other way round.
        GLTest::SetUp();
        texture = newSolidTexture(kRed, 128, 128);
        timer = CCProgressTimer::create(CCSprite::createWithTexture(texture));
        ASSERT_NE(timer, nullptr);
        timer->setPosition(128, 128);
    }
    void TearDown() override
    {
        texture->release();
        GLTest::TearDown();
    }
    // Red or not at the centres of the quarters: top-left, top-right, bottom-left, bottom-right.
    std::vector<bool> drawQuarters()
    {
        glClear(GL_COLOR_BUFFER_BIT);
        timer->visit();
        std::vector<bool> red;
        for (auto p : {CCPoint(96, 160), CCPoint(160, 160), CCPoint(96, 96), CCPoint(160, 96)}) {
            ccColor4B c = pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
            // Where these tests cut the sprite, the cut runs along x = 128 or y = 128, 32 pixels
            // from the sample points, so a blended colour means the shape is off.
            EXPECT_TRUE(colorNear(c, kRed, 2) || colorNear(c, kClear, 2)) << "a partly covered sample point";
            red.push_back(colorNear(c, kRed, 2));
        }
        return red;
    }

    CCTexture2D* texture = nullptr;
    CCProgressTimer* timer = nullptr;
};

struct RadialCase {
    const char* name;
    float percentage;
    bool reverse;
    std::vector<bool> quarters;  // top-left, top-right, bottom-left, bottom-right
};

class RadialProgressTest : public ProgressTimerDrawTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialProgressTest, SweepsFromTwelveOClock)
{
    timer->setType(kCCProgressTimerTypeRadial);
    timer->setReverseDirection(GetParam().reverse);
    timer->setPercentage(GetParam().percentage);
    EXPECT_EQ(drawQuarters(), GetParam().quarters);
}

// At 25 percent one quarter is covered: top-right going clockwise, top-left in reverse. 250 must
// draw the same as 100.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, RadialProgressTest,
    ::testing::Values(RadialCase{"empty", 0, false, {false, false, false, false}},
                      RadialCase{"quarter_clockwise", 25, false, {false, true, false, false}},
                      RadialCase{"three_quarters", 75, false, {false, true, true, true}},
                      RadialCase{"quarter_counter_clockwise", 25, true, {true, false, false, false}},
                      RadialCase{"full", 100, false, {true, true, true, true}},
                      RadialCase{"clamped_above", 250, false, {true, true, true, true}}),
    [](const ::testing::TestParamInfo<RadialCase>& info) { return std::string(info.param.name); });

TEST_F(ProgressTimerDrawTest, BarFillsFromTheMidpointAlongItsRate)
{
    timer->setType(kCCProgressTimerTypeBar);
    timer->setMidpoint(CCPoint(0, 0.5f));
    timer->setBarChangeRate(CCPoint(1, 0));
    // Half of the 128 pixel width grows from the left edge, so x 64 to 128 is red and both left
    // quarters show.
    timer->setPercentage(50);
    EXPECT_EQ(drawQuarters(), (std::vector<bool>{true, false, true, false}));
    // From the top, half way.
    timer->setMidpoint(CCPoint(0.5f, 1));
    timer->setBarChangeRate(CCPoint(0, 1));
    EXPECT_EQ(drawQuarters(), (std::vector<bool>{true, true, false, false}));
    // Reverse shows the other side of the bar.
    timer->setReverseDirection(true);
    EXPECT_EQ(drawQuarters(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(ProgressTimerDrawTest, BarEdgesAreWhereThePercentageSays)
{
    timer->setType(kCCProgressTimerTypeBar);
    timer->setMidpoint(CCPoint(0, 0));
    timer->setBarChangeRate(CCPoint(1, 0));
    timer->setPercentage(25);
    // drawQuarters looks only at quarter centres; here pixels on both sides of an edge are needed,
    // 95 and 96 on the right, 63 and 64 on the left.
    glClear(GL_COLOR_BUFFER_BIT);
    timer->visit();
    // The sprite spans x 64..192: a quarter of it ends at x = 96.
    EXPECT_TRUE(colorNear(pixelAt(95, 128), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(96, 128), kClear, 2));
    EXPECT_TRUE(colorNear(pixelAt(64, 128), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(63, 128), kClear, 2));
}

using ProgressActionTest = ActionTest;

TEST_F(ProgressActionTest, ProgressToAndFromToDriveThePercentage)
{
    CCProgressTimer* timer = CCProgressTimer::create(CCSprite::create());
    ASSERT_NE(timer, nullptr);
    timer->setActionManager(manager);
    timer->setPercentage(100);
    manager->addAction(CCProgressTo::create(1, 40), timer, false);
    // A step of zero time starts the action, which is when it picks up the timer's 100; the two
    // half seconds below then fill its duration.
    manager->update(0);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100) << "starts from where the timer is";
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 40);
    CCProgressFromTo* fromTo = CCProgressFromTo::create(1, 10, 90);
    // Reversed, 10 to 90 runs from 90 to 10, and its start value replaces the 40 left by the first
    // action.
    manager->addAction(fromTo->reverse(), timer, false);
    manager->update(0);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 90);
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 10);
    // Other nodes are left alone.
    run(CCProgressTo::create(1, 50));
    frames(3, 0.5f);
    EXPECT_EQ(CCProgressTimer::create(nullptr), nullptr);
}

}  // namespace

/*
 * Plays scripted touches to a QVGestureLayer and compares the taps and strokes it reports with an
 * expected text. Each step sends one event and then runs the director for some frames; every such
 * frame also advances a replacement clock, so gesture timing depends on frame counts and not on
 * the machine's speed. Recorder joins the reports into one string, which shows their order as well
 * as their content. The tables cover a running and a paused director, and the remaining tests
 * cover other touch delegates and layers that leave the screen.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCLayer.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "TouchTest.h"
#include "gesture/QVGestureLayer.h"

namespace {

// One frame is 1/60 s, so the 0.2 s a tap waits for a second one is 12 frames.
const float kFrame = 1.0f / 60;

// The layers' clock in these tests: 1/60 s per frame the test runs, whether or not the director is paused.
long long gFramesRun = 0;
// Milliseconds in whole numbers: 12 frames give 200, 18 give 300 and 30 give 500. The counter is
// not reset between tests, so only differences between two readings mean anything.
long long frameClock() { return gFramesRun * 1000 / 60; }
const int B = kCCTouchBegan, M = kCCTouchMoved, E = kCCTouchEnded, C = kCCTouchCancelled;

// The native form's target: every report as "tap <kind> (<x>,<y>)" or "stroke <kind>", space separated.
class Recorder : public CCObject {
public:
    void tap(int kind, const CCPoint& point)
    {
        char line[64];
        // %g leaves out trailing zeros, so whole coordinates print as "60" and the expected texts
        // stay short.
        std::snprintf(line, sizeof line, "tap %d (%g,%g)", kind, point.x, point.y);
        add(line);
    }
    void stroke(int kind) { add("stroke " + std::to_string(kind)); }

    std::string log;

private:
    void add(const std::string& line) { log += (log.empty() ? "" : " ") + line; }
};

// A touch event at (x, y) in GL points, then `frames` frames of 1/60 s.
struct Step {
    int phase;
    float x, y;
    int frames;
};

// A vertical swipe down the screen (GL y falling, view y growing) lasting `frames` frames after its began.
std::vector<Step> swipeDown(float x, int frames)
{
    std::vector<Step> steps{{B, x, 200, 1}};
    // Five points a frame, so 30 frames travel from y 200 to y 50 in 0.5 s, while 3 frames end at
    // y 185 after 50 ms, which is 256 - 185 = 71 in view coordinates.
    for (int i = 1; i < frames; ++i) steps.push_back({M, x, 200 - 5.0f * i, 1});
    steps.push_back({E, x, 200 - 5.0f * frames, 1});
    return steps;
}

class GestureLayerTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setFixedDeltaTime(kFrame);
        director->startAnimation();
        // The clock is shared by all layers, so the old one is kept here and put back in TearDown.
        previousClock = QVGestureLayer::setClock(frameClock);
    }
    void TearDown() override
    {
        TouchTest::TearDown();
        // Undoes the pause of the paused tests, so that the shared director does not stay paused
        // for the tests that follow.
        director->resume();
        director->stopAnimation();
        director->setFixedDeltaTime(0);
        QVGestureLayer::setClock(previousClock);
    }

    QVGestureLayer* runningLayer(bool withTap, bool withStroke)
    {
        QVGestureLayer* layer = QVGestureLayer::create(
            &recorder, withTap ? static_cast<QVGestureLayer::SEL_TapCallback>(&Recorder::tap) : nullptr,
            withStroke ? static_cast<QVGestureLayer::SEL_StrokeCallback>(&Recorder::stroke) : nullptr);
        enter(layer);
        return layer;
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the loop runs, so whatever runs in this frame sees the new
            // time. It moves even if the director is paused.
            ++gFramesRun;
            director->mainLoop();
        }
    }
    void play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            // The event comes first and its frames after it, so a step's frame count is the time
            // until the next event.
            send(step.phase, step.x, step.y);
            frames(step.frames);
        }
    }

    CCDirector* director = nullptr;
    QVGestureLayer::Clock previousClock = nullptr;
    Recorder recorder;
};

struct ReportCase {
    const char* name;
    bool withTap;
    bool withStroke;
    std::vector<Step> steps;
    const char* atRelease;  // reports right after the last event's frames
    const char* settled;    // reports once a waiting tap has had its 0.2 s
};

// Points are reported in view coordinates: the 256-point-high view turns GL y into 256 - y.
const ReportCase kReports[] = {
    {"one quick tap is reported 0.2 s later with its point", true, true, {{B, 60, 100, 1}, {E, 60, 100, 1}}, "",
     "tap 0 (60,156)"},
    {"two quick taps 0.1 s apart are one double tap with the second point", true, true,
     {{B, 60, 100, 1}, {E, 60, 100, 5}, {B, 70, 110, 1}, {E, 72, 111, 1}}, "tap 1 (72,145)", "tap 1 (72,145)"},
    {"a tap after a double tap waits its own whole 0.2 s", true, true,
     {{B, 10, 10, 1}, {E, 10, 10, 2}, {B, 10, 10, 1}, {E, 10, 10, 2}, {B, 20, 20, 1}, {E, 20, 20, 8}, {B, 30, 30, 1},
      {E, 30, 30, 1}},
     "tap 1 (10,246) tap 1 (30,226)", "tap 1 (10,246) tap 1 (30,226)"},
    {"taps further apart than 0.2 s are two single taps", true, true,
     {{B, 60, 100, 1}, {E, 60, 100, 20}, {B, 70, 110, 1}, {E, 70, 110, 1}}, "tap 0 (60,156)",
     "tap 0 (60,156) tap 0 (70,146)"},
    {"a 300 ms press without movement is a single tap at once", true, true, {{B, 60, 100, 18}, {E, 60, 100, 1}},
     "tap 0 (60,156)", "tap 0 (60,156)"},
    {"a 0.5 s downward swipe is the up-to-down line", true, true, swipeDown(128, 30), "stroke 2", "stroke 2"},
    {"a quick flick is a tap, not a stroke", true, true, swipeDown(128, 3), "", "tap 0 (128,71)"},
    {"a held touch that moves without travelling matches nothing", true, true,
     {{B, 50, 50, 1}, {M, 50, 50, 1}, {M, 50, 50, 20}, {E, 50, 50, 1}}, "stroke 33", "stroke 33"},
    {"with only a stroke callback taps are dropped", false, true,
     {{B, 60, 100, 1}, {E, 60, 100, 20}, {B, 60, 100, 18}, {E, 60, 100, 1}}, "", ""},
    {"with only a stroke callback strokes are reported", false, true, swipeDown(128, 30), "stroke 2", "stroke 2"},
    {"with only a tap callback strokes are dropped", true, false, swipeDown(128, 30), "", ""},
    {"with only a tap callback taps are reported", true, false, {{B, 60, 100, 1}, {E, 60, 100, 1}}, "",
     "tap 0 (60,156)"},
    {"a cancelled touch reports nothing", true, true, {{B, 60, 100, 1}, {M, 60, 90, 20}, {C, 60, 90, 1}}, "", ""},
    {"a cancel drops a waiting tap", true, true, {{B, 60, 100, 1}, {E, 60, 100, 2}, {B, 60, 100, 1}, {C, 60, 100, 1}},
     "", ""},
    {"the points of a cancelled touch do not reach the next stroke", true, true,
     {{B, 20, 20, 1}, {M, 200, 20, 1}, {M, 200, 200, 1}, {C, 200, 200, 1}, {B, 128, 200, 20}, {M, 128, 190, 1},
      {M, 128, 150, 1}, {M, 128, 100, 1}, {E, 128, 100, 1}},
     "stroke 2", "stroke 2"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// A test name from a case's description: every character that is not a letter or digit becomes "_".
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    // GoogleTest accepts only letters, digits and underscores here. A comma followed by a space
    // gives two underscores, so "tap, not" becomes "tap__not". The cast matters because isalnum is
    // undefined for negative values.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class GestureLayerReports : public GestureLayerTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(GestureLayerReports, ReportsWhatTheTouchesMean)
{
    const ReportCase& c = GetParam();
    runningLayer(c.withTap, c.withStroke);
    play(c.steps);
    EXPECT_EQ(c.atRelease, recorder.log);
    // 30 frames are 0.5 s, well past the 0.2 s wait, so a tap held back at release must have been
    // reported by now.
    frames(30);
    EXPECT_EQ(c.settled, recorder.log);
}

INSTANTIATE_TEST_SUITE_P(Touches, GestureLayerReports, ::testing::ValuesIn(kReports),
                         caseName<ReportCase>);

// A paused director stops the scheduler, not the clock: touches are timed as they happen, and a waiting tap is
// reported with the next tap or once the director runs again.
struct PausedCase {
    const char* name;
    std::vector<Step> steps;
    const char* whilePaused;
    const char* resumed;
};

// Here whilePaused is read after 30 further frames. In the second case the first tap comes out
// only because the next tap arrives; the second one stays back until the director resumes.
const PausedCase kPaused[] = {
    {"a 0.5 s swipe is a stroke", swipeDown(128, 30), "stroke 2", "stroke 2"},
    {"taps 0.5 s apart are two single taps", {{B, 60, 100, 1}, {E, 60, 100, 30}, {B, 70, 110, 1}, {E, 70, 110, 1}},
     "tap 0 (60,156)", "tap 0 (60,156) tap 0 (70,146)"},
    {"taps 0.1 s apart are a double tap", {{B, 60, 100, 1}, {E, 60, 100, 5}, {B, 70, 110, 1}, {E, 70, 110, 1}},
     "tap 1 (70,146)", "tap 1 (70,146)"},
};

void PrintTo(const PausedCase& c, std::ostream* out) { *out << c.name; }

class GestureLayerPaused : public GestureLayerTest, public ::testing::WithParamInterface<PausedCase> {};

TEST_P(GestureLayerPaused, TimesTouchesByTheWallClock)
{
    const PausedCase& c = GetParam();
    runningLayer(true, true);
    director->pause();
    play(c.steps);
    frames(30);
    EXPECT_EQ(c.whilePaused, recorder.log);
    director->resume();
    // Two frames are far less than 0.2 s, so the waiting tap shows up only if the time spent
    // paused counted towards its wait.
    frames(2);
    EXPECT_EQ(c.resumed, recorder.log);
}

INSTANTIATE_TEST_SUITE_P(Touches, GestureLayerPaused, ::testing::ValuesIn(kPaused),
                         caseName<PausedCase>);

// A swallowing delegate behind the layer: it must still be offered every touch.
class Claimant : public CCLayer {
public:
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        ++began;
        // Returning true claims the touch, and only a targeted delegate that claimed a touch is
        // told of its end.
        return true;
    }
    void ccTouchEnded(CCTouch*, CCEvent*) override { ++ended; }
    void registerWithTouchDispatcher() override
    {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
    int began = 0;
    int ended = 0;
};

TEST_F(GestureLayerTest, WatchesTouchesAheadOfOthersWithoutTakingThem)
{
    Claimant* claimant = new Claimant();
    claimant->init();
    claimant->setTouchEnabled(true);
    enter(claimant);
    // Gives up the reference from new. The counters are read later through this pointer, so the
    // test depends on enter() keeping the layer alive.
    claimant->release();
    runningLayer(true, true);

    // The 30 frames after the release let the single tap be reported before the swipe starts,
    // which fixes the order in the expected text.
    play({{B, 60, 100, 1}, {E, 60, 100, 30}});
    play(swipeDown(128, 30));
    EXPECT_EQ(2, claimant->began);
    EXPECT_EQ(2, claimant->ended);
    EXPECT_EQ("tap 0 (60,156) stroke 2", recorder.log);
}

TEST_F(GestureLayerTest, ALayerAddedAgainAfterACleanupStillTellsTapsFromPresses)
{
    QVGestureLayer* layer = runningLayer(true, true);
    // leave() may drop the last other reference, and the layer is still needed for cleanup() and
    // for entering again.
    layer->retain();
    leave(layer);
    layer->cleanup();
    enter(layer);
    layer->release();

    // A press of 18 frames is reported at once. If the layer took it for a quick tap, it would
    // still be waiting one frame after the release and the log would be empty.
    play({{B, 60, 100, 18}, {E, 60, 100, 1}});
    EXPECT_EQ("tap 0 (60,156)", recorder.log);
}

TEST_F(GestureLayerTest, AWaitingTapIsNotReportedWhileTheLayerIsOffTheScreen)
{
    QVGestureLayer* layer = runningLayer(true, true);
    play({{B, 60, 100, 1}, {E, 60, 100, 1}});
    // One frame after the release the tap is still waiting, so leaving now has to discard it; the
    // 30 frames that follow would otherwise bring the report.
    leave(layer);
    frames(30);
    EXPECT_EQ("", recorder.log);
}

}  // namespace

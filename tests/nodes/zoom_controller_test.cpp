/*
 * Drives a pan and zoom controller with simulated touches and compares the position and scale of
 * the map it steers with values worked out by hand. The fixture puts map and controller into the
 * running scene; tests send touch events, run frames so that drags, flings and eased moves can
 * advance, then read the map. Frames and the millisecond clock are separate: flings depend on
 * frames, double taps on the clock the test sets. Tables of cases cover bounds, flings and
 * pinches, while the other tests walk through one gesture at a time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CCLayer.h"
#include "CCScriptSupport.h"
#include "CCTouchHandler.h"
#include "StubScriptEngine.h"
#include "ZoomTestSupport.h"
#include "ccMacros.h"
#include "nodes/QVZoomController.h"

namespace {

// The controller on a clock the test sets, in milliseconds.
class ClockedController : public QVZoomController {
public:
    static ClockedController* create(CCNode* node)
    {
        return ccCreate<ClockedController>([&](ClockedController* c) { return c->initWithNode(node); });
    }
    // Changes by hand in the double-tap tests and otherwise stands still, so the gap between two
    // touch downs is exactly what a test adds.
    long long now = 1000000;

protected:
    long long currentMilliseconds() const override { return now; }
};

// A 1024 x 1024 map (anchor at its bottom-left) under a controller, both in the running scene; the window is the
// 256 x 256 view. The map starts at (-300, -300), free to move either way.
class ZoomControllerTest : public FingersTest {
protected:
    void SetUp() override
    {
        FingersTest::SetUp();
        map = CCNode::create();
        map->setContentSize(CCSize(1024, 1024));
        map->setAnchorPoint(CCPoint(0, 0));
        // Under a 256 window each coordinate may run from 256 - 1024 = -768 to 0, so -300 leaves
        // 300 points one way and 468 the other, enough that the drags and flings below never meet
        // a bound.
        map->setPosition(-300, -300);
        scene->addChild(map);
        controller = ClockedController::create(map);
        scene->addChild(controller);
        // Tests therefore start with the controller registered at priority 0; those that register
        // again do so on top of this.
        controller->enableWithTouchPriority(0, false);
    }
    CCPoint position() const { return map->getPosition(); }

    // Plain pointers without a reference of their own: the scene holds both nodes from addChild
    // on.
    CCNode* map = nullptr;
    ClockedController* controller = nullptr;
};

struct BoundCase {
    const char* name;
    CCSize content;
    CCPoint anchor;
    // Chooses a CCLayer, which by default ignores its anchor when placed but still scales about
    // it.
    bool ignoreAnchor;
    float scale;
    // The position asked for, and the one the node must end up at.
    CCPoint candidate, bounded;
};

// At scale 1 a coordinate stays within 256 - 1024 = -768 and 0; at half scale the map shows 512
// wide, so the lower end rises to -256. A 100-point node has 0 below 256 - 100 = 156: a candidate
// above 0 goes to 0, and 0 itself or less goes to 156. The centred layer shrinks about its middle,
// so its left edge shows at position + 256; its range is -512 to -256, which turns (0, -600) into
// (-256, -512).
const BoundCase kBoundCases[] = {
    {"inside stays", {1024, 1024}, {0, 0}, false, 1, {-300, -20}, {-300, -20}},
    {"past the left and bottom edges", {1024, 1024}, {0, 0}, false, 1, {50, 10}, {0, 0}},
    {"past the right and top edges", {1024, 1024}, {0, 0}, false, 1, {-2000, -800}, {-768, -768}},
    {"half scale allows less travel", {1024, 1024}, {0, 0}, false, 0.5f, {-300, -257}, {-256, -256}},
    {"smaller than the window: above BL goes to BL", {100, 100}, {0, 0}, false, 1, {50, 1}, {0, 0}},
    {"smaller than the window: any other to -TR", {100, 100}, {0, 0}, false, 1, {-10, 0}, {156, 156}},
    {"centred layer at half scale", {1024, 1024}, {0.5f, 0.5f}, true, 0.5f, {0, -600}, {-256, -512}},
};

class ZoomBoundTest : public ZoomControllerTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ZoomBoundTest, KeepsTheNodeInsideItsBoundsAsSeenThroughTheWindow)
{
    const BoundCase& c = GetParam();
    CCNode* node = c.ignoreAnchor ? CCLayer::create() : CCNode::create();
    node->setContentSize(c.content);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scale);
    // This second controller is never enabled or added to the scene: updatePosition applies the
    // bound at once, without a touch or a frame.
    QVZoomController* bounded = QVZoomController::controllerWithNode(node);
    ASSERT_NE(bounded, nullptr);
    bounded->updatePosition(c.candidate);
    EXPECT_FLOAT_EQ(node->getPositionX(), c.bounded.x);
    EXPECT_FLOAT_EQ(node->getPositionY(), c.bounded.y);
}

// Tests are named by index because the case names hold spaces and punctuation, which gtest doesn't
// accept in a test name.
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomBoundTest, ::testing::ValuesIn(kBoundCases),
                         [](const ::testing::TestParamInfo<BoundCase>& info) { return std::to_string(info.index); });

TEST_F(ZoomControllerTest, RectanglesAndTheOptimalZoomOutLimit)
{
    // Before a setter is called, the bounds come from the node's content size and the window from
    // the view.
    EXPECT_EQ(controller->getBoundingRect(), CCRect(0, 0, 1024, 1024));
    EXPECT_EQ(controller->getWindowRect(), CCRect(0, 0, 256, 256));
    struct Case {
        CCRect bounds, window;
        float limit;
    } cases[] = {
        {{0, 0, 1024, 512}, {0, 0, 256, 256}, 0.5f},
        {{0, 0, 512, 1024}, {0, 0, 256, 256}, 0.5f},
        {{10, 10, 0, 1024}, {0, 0, 256, 256}, 1},
        {{0, 0, 2048, 0}, {0, 0, 256, 256}, 1},
        {{0, 0, 1024, 1024}, {20, 20, 128, 64}, 0.125f},
    };
    for (const Case& c : cases) {
        controller->setBoundingRect(c.bounds);
        controller->setWindowRect(c.window);
        EXPECT_EQ(controller->getBoundingRect(), c.bounds);
        EXPECT_EQ(controller->getWindowRect(), c.window);
        EXPECT_FLOAT_EQ(controller->getOptimalZoomOutLimit(), c.limit);
    }
}

TEST_F(ZoomControllerTest, CentringBringsANodePointTowardsTheMiddleOfTheWindow)
{
    // The map at scale 0.8 from (-300, -300): node point (500, 400) shows at (100, 20); the window's middle is
    // (128, 128), so a full step moves the map by (28, 108).
    struct Case {
        const char* name;
        std::function<void()> centre;
        // Frames to run before looking: the first two ways move the map within the call, the eased
        // one needs time to arrive.
        int frames;
        CCPoint moved;
    };
    const CCPoint point(500, 400);
    // The damped step covers a quarter of the way: 28 x 0.25 = 7 and 108 x 0.25 = 27. The eased
    // move ends at the full distance.
    const Case cases[] = {
        {"at once", [&] { controller->centerOnPoint(point); }, 0, {28, 108}},
        {"by a damped step", [&] { controller->centerOnPoint(point, 0.25f); }, 0, {7, 27}},
        {"by an eased move", [&] { controller->centerOnPoint(point, 0.2f, 2); }, 20, {28, 108}},
    };
    for (const Case& c : cases) {
        // A move still running on the map would pull it away from the position set below.
        map->stopAllActions();
        map->setScale(0.8f);
        map->setPosition(-300, -300);
        c.centre();
        frames(c.frames);
        EXPECT_NEAR(position().x + 300, c.moved.x, 1e-3) << c.name;
        EXPECT_NEAR(position().y + 300, c.moved.y, 1e-3) << c.name;
    }
}

TEST_F(ZoomControllerTest, OneFingerDragClosesPartOfTheGapOnEveryMove)
{
    send(kCCTouchBegan, {{0, 100, 100}});
    // Each move event closes 40 % of the gap between the finger and the point it grabbed.
    const std::pair<CCPoint, CCPoint> script[] = {
        {{110, 100}, {-296, -300}},
        {{110, 100}, {-293.6f, -300}},
        {{110, 90}, {-292.16f, -304}},
    };
    for (const auto& [finger, expected] : script) {
        send(kCCTouchMoved, {{0, finger.x, finger.y}});
        frames(1);
        EXPECT_NEAR(position().x, expected.x, 1e-3);
        EXPECT_NEAR(position().y, expected.y, 1e-3);
    }
    send(kCCTouchEnded, {{0, 110, 90}});
    EXPECT_EQ(controller->getTouchCount(), 0u);
}

struct FlingCase {
    const char* name;
    float stepPerFrame;  // finger travel per frame, in x
    // The release adds one sample more, so six moves leave seven samples, which make six pairs.
    int moves;
    float fling;  // how far the release flings the map on, in x
};

// A step of -10 gives -66.7 points and a step of -1 gives -6.7, still above the threshold. A step
// of -0.6 would give only -4, so nothing runs. The last row would fling by -200 if its three
// samples were enough.
const FlingCase kFlingCases[] = {
    // Six pairs of samples 1/60 s apart, each contributing step x 1/60: speed step / 60, times 400.
    {"a quick swipe flings", -10, 6, -10 * 400.0f / 60},
    {"a swipe the other way flings the other way", 6, 6, 6 * 400.0f / 60},
    {"a slow drag flings a little", -1, 6, -400.0f / 60},
    {"a fling of 5 points or less does not run", -0.6f, 6, 0},
    {"three samples never fling", -30, 2, 0},
};

class ZoomFlingTest : public ZoomControllerTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(ZoomFlingTest, FlingsByTheHistoricSpeedAtAFixedFrameTime)
{
    const FlingCase& c = GetParam();
    float x = 150;
    send(kCCTouchBegan, {{0, x, 60}});
    for (int i = 0; i < c.moves; ++i) {
        // The frame before each event puts 1/60 s between neighbouring samples; the gap is a
        // factor in the speed, so without it the fling would be zero.
        frames(1);
        x += c.stepPerFrame;
        send(kCCTouchMoved, {{0, x, 60}});
    }
    frames(1);
    x += c.stepPerFrame;
    send(kCCTouchEnded, {{0, x, 60}});
    // Read before another frame runs. The map trails the finger during the drag, so its distance
    // from the start would mix drag and fling.
    CCPoint released = position();
    EXPECT_EQ(controller->getHistoryCount(), c.moves + 1);
    // Two thirds of a second, long enough for the fling to come to rest.
    frames(40);
    EXPECT_NEAR(position().x - released.x, c.fling, 1e-2) << c.name;
    EXPECT_FLOAT_EQ(position().y, released.y);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomFlingTest, ::testing::ValuesIn(kFlingCases),
                         [](const ::testing::TestParamInfo<FlingCase>& info) { return std::to_string(info.index); });

TEST_F(ZoomControllerTest, SpeedEstimateStopsAtAGapAndLooksAtTwelveSamplesAtMost)
{
    struct Case {
        const char* name;
        std::vector<CCPanZoomTimePointStamp> samples;  // oldest first
        CCPoint speed;
    };
    std::vector<CCPanZoomTimePointStamp> fifteen;
    // Samples 0 to 2 jump by 100 and samples 3 to 14 step by 10. The newest twelve are 3 to 14,
    // eleven equal pairs with a mean of 10 x 0.1 = 1. Taking in sample 2 as well would add a step
    // of 130 - 300 = -170 and spoil the mean.
    for (int i = 0; i < 15; ++i) fifteen.push_back({i * 0.1f, CCPoint(100 + (i < 3 ? 100 * i : 10 * i), 100)});
    // The speed is the mean of step x gap over the pairs, not distance over time: steps of 10 and
    // 20 at 0.1 s give (1 + 2) / 2 = 1.5. Pairs are taken from the newest back, so a gap of 0.3 s
    // drops the step of 100 before it and the mean is over the one remaining pair.
    const Case cases[] = {
        {"no samples", {}, CCPointZero},
        {"one sample", {{0, {10, 10}}}, CCPointZero},
        {"pairs are weighted by their gap", {{0, {100, 100}}, {0.1f, {110, 100}}, {0.2f, {130, 100}}},
         CCPoint((20 * 0.1f + 10 * 0.1f) / 2, 0)},
        {"a gap above 0.25 s ends the estimate", {{0, {100, 100}}, {0.3f, {200, 100}}, {0.4f, {210, 100}}},
         CCPoint(10 * 0.1f, 0)},
        // Only the newest 12 samples count: the big early steps never enter the estimate.
        {"twelve samples at most", fifteen, CCPoint(10 * 0.1f, 0)},
    };
    for (const Case& c : cases) {
        // Plants the samples directly, so neither touches nor frames shape them. With no samples
        // the pointer may be null and the count is 0.
        controller->setHistory(static_cast<int>(c.samples.size()), c.samples.data());
        CCPoint speed = controller->getHistoricSpeed();
        EXPECT_NEAR(speed.x, c.speed.x, 1e-4) << c.name;
        EXPECT_NEAR(speed.y, c.speed.y, 1e-4) << c.name;
    }
}

struct PinchCase {
    const char* name;
    float spread;  // change in finger distance
    float scale;   // from 0.5
};

// The change in scale is spread x 0.002 x 0.9. A spread of 20 gives 0.036, so 0.536; 600 would
// give 0.5 + 1.08 = 1.58 and is held at 1; -60 would give 0.392 and is held at 0.5.
const PinchCase kPinchCases[] = {
    {"a change below 3 points does nothing", 2.5f, 0.5f},
    {"spreading zooms in by rate x damping", 20, 0.5f + 20 * 0.002f * 0.9f},
    {"never past the zoom-in limit", 600, 1},
    {"never below the zoom-out limit", -60, 0.5f},
};

class ZoomPinchTest : public ZoomControllerTest, public ::testing::WithParamInterface<PinchCase> {
protected:
    void SetUp() override
    {
        ZoomControllerTest::SetUp();
        map->setScale(0.5f);
        // At half scale the position may run from -256 to 0, so a pinch that changes nothing isn't
        // moved by the bounds either.
        map->setPosition(-100, -100);
    }
};

TEST_P(ZoomPinchTest, BothFingersDownInOneFrame)
{
    const PinchCase& c = GetParam();
    send(kCCTouchBegan, {{0, 78, 128}, {1, 178, 128}});
    CCPoint before = position();
    // Each finger takes half of the spread, so the pinch centre stays at (128, 128), the middle of
    // the window.
    send(kCCTouchMoved, {{0, 78 - c.spread / 2, 128}, {1, 178 + c.spread / 2, 128}});
    EXPECT_FLOAT_EQ(map->getScale(), c.scale);
    // When the scale stays put, whether through the threshold or the limit, the map must not shift
    // either.
    if (c.scale == 0.5f) {
        EXPECT_EQ(position(), before);
    }
}

TEST_P(ZoomPinchTest, SecondFingerAddedLater)
{
    const PinchCase& c = GetParam();
    send(kCCTouchBegan, {{0, 78, 128}});
    frames(2);
    // A move on the spot takes the single-finger path with no gap to close, so the second finger
    // joins a drag already under way without the map having moved.
    send(kCCTouchMoved, {{0, 78, 128}});
    send(kCCTouchBegan, {{1, 178, 128}});
    CCPoint before = position();
    send(kCCTouchMoved, {{0, 78 - c.spread / 2, 128}, {1, 178 + c.spread / 2, 128}});
    EXPECT_FLOAT_EQ(map->getScale(), c.scale);
    if (c.scale == 0.5f) {
        EXPECT_EQ(position(), before);
    }
}

// After the scale step the pinch centre (node coordinates) is pulled scrollDamping of the way to the window's middle.
TEST_F(ZoomControllerTest, APinchPullsItsCentreTowardsTheMiddleUnlessToldNot)
{
    float offMiddle[2];
    for (bool centre : {false, true}) {
        map->setScale(0.5f);
        map->setPosition(-100, -100);
        controller->centerOnPinch = centre;
        send(kCCTouchBegan, {{0, 78, 60}, {1, 178, 60}});
        // Must be taken before the move: once the scale changes, the same window point lies over
        // another point of the map.
        CCPoint pinched = map->convertToNodeSpace(CCPoint(128, 60));
        send(kCCTouchMoved, {{0, 68, 60}, {1, 188, 60}});
        send(kCCTouchEnded, {{0, 68, 60}, {1, 188, 60}});
        // The pinched node point has y = 160 / 0.5 = 320. At scale 0.536 it shows at -100 + 320 x
        // 0.536 = 71.52, which is 56.48 below the middle; with the pull 60 % of that is left,
        // about 33.89.
        offMiddle[centre] = map->convertToWorldSpace(pinched).y - 128;
        if (!centre) {
            EXPECT_EQ(position(), CCPoint(-100, -100));
        }
    }
    EXPECT_LT(offMiddle[0], 0);
    EXPECT_NEAR(offMiddle[1], offMiddle[0] * (1 - 0.4f), 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomPinchTest, ::testing::ValuesIn(kPinchCases),
                         [](const ::testing::TestParamInfo<PinchCase>& info) { return std::to_string(info.index); });

TEST_F(ZoomControllerTest, LiftingOneOfTwoFingersLetsTheOtherDragOn)
{
    for (int lifted : {0, 1}) {
        SCOPED_TRACE(lifted);
        map->setPosition(-300, -300);
        send(kCCTouchBegan, {{0, 100, 100}, {1, 150, 100}});
        send(kCCTouchEnded, {{lifted, lifted ? 150.0f : 100.0f, 100}});
        int remaining = 1 - lifted;
        float x = remaining ? 150 : 100;
        // The remaining finger drags from where it rests, so 10 points of travel move the map by 4
        // in both rounds, to -296.
        send(kCCTouchMoved, {{remaining, x + 10, 100}});
        EXPECT_NEAR(position().x, -296, 1e-3);
        send(kCCTouchEnded, {{remaining, x + 10, 100}});
        EXPECT_EQ(controller->getTouchCount(), 0u);
    }

    // Both fingers lifting together end the gesture: no scroll clock is left running.
    send(kCCTouchBegan, {{0, 100, 100}, {1, 150, 100}});
    send(kCCTouchEnded, {{0, 100, 100}, {1, 150, 100}});
    float elapsed = controller->getElapsed();
    frames(3);
    EXPECT_EQ(controller->getElapsed(), elapsed);
    EXPECT_EQ(controller->getTouchCount(), 0u);
}

TEST_F(ZoomControllerTest, CancelledTouchesAndDisablingLeaveNoFingerBehind)
{
    send(kCCTouchBegan, {{0, 100, 100}});
    send(kCCTouchCancelled, {{0, 100, 100}});
    EXPECT_EQ(controller->getTouchCount(), 0u);

    send(kCCTouchBegan, {{0, 100, 100}});
    controller->disable();
    EXPECT_EQ(controller->getTouchCount(), 0u);
    EXPECT_EQ(director->getTouchDispatcher()->findHandler(controller), nullptr);
    // The finger moves on after the disable, and the map must stay where it was.
    send(kCCTouchMoved, {{0, 140, 100}});
    EXPECT_EQ(position(), CCPoint(-300, -300));

    // Enabled again, a single finger pans instead of pinching with the finger that was down at the disable.
    controller->enableWithTouchPriority(3, true);
    ASSERT_NE(director->getTouchDispatcher()->findHandler(controller), nullptr);
    EXPECT_EQ(director->getTouchDispatcher()->findHandler(controller)->getPriority(), 3);
    // Another finger id than before: had finger 0 been left behind, this touch would count as the
    // second of a pinch.
    send(kCCTouchBegan, {{1, 100, 100}});
    send(kCCTouchMoved, {{1, 110, 100}});
    EXPECT_NEAR(position().x, -296, 1e-3);
    EXPECT_EQ(map->getScale(), 1);
}

TEST_F(ZoomControllerTest, RegistersWithTheGivenPriorityWhateverTheFlag)
{
    for (bool flag : {false, true}) {
        // Nothing disables the controller between the passes, so each call replaces the priority
        // of a live registration.
        controller->enableWithTouchPriority(flag ? -7 : 12, flag);
        CCTouchHandler* handler = director->getTouchDispatcher()->findHandler(controller);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->getPriority(), flag ? -7 : 12);
        EXPECT_EQ(controller->touchPriority, flag ? -7 : 12);
    }
}

TEST_F(ZoomControllerTest, DoubleTapNeedsTouchDownsBetween51And299MillisecondsApart)
{
    const std::pair<long long, bool> gaps[] = {{50, false}, {51, true}, {299, true}, {300, false}};
    for (const auto& [gap, pending] : gaps) {
        // Ten seconds separate this round from the last one, whose final tap would otherwise count
        // as the first of a new pair.
        controller->now += 10000;
        send(kCCTouchBegan, {{0, 100, 100}});
        send(kCCTouchEnded, {{0, 100, 100}});
        // The clock stood still between touch down and lift, so this is the gap from one touch
        // down to the next.
        controller->now += gap;
        controller->zoomOnDoubleTap = false;
        send(kCCTouchBegan, {{0, 100, 100}});
        EXPECT_EQ(controller->isDoubleTapPending(), pending) << gap << " ms";
        send(kCCTouchEnded, {{0, 100, 100}});
    }
}

TEST_F(ZoomControllerTest, DoubleTapZoomsInOrOutAndCentresTheTappedPoint)
{
    struct Case {
        // The turning point is 0.75, halfway between 0.5 and 1: below it a double tap zooms in to
        // 1, from it upwards out to 0.5.
        float scale;
        float zoomedTo;
    } cases[] = {{0.7f, 1}, {0.75f, 0.5f}, {0.9f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        map->stopAllActions();
        map->setScale(c.scale);
        map->setPosition(-300, -300);
        const CCPoint tap(148, 138);
        CCPoint tapped = map->convertToNodeSpace(tap);
        controller->now += 10000;
        send(kCCTouchBegan, {{0, tap.x, tap.y}});
        send(kCCTouchEnded, {{0, tap.x, tap.y}});
        controller->now += 150;
        send(kCCTouchBegan, {{0, tap.x, tap.y}});
        send(kCCTouchEnded, {{0, tap.x, tap.y}});
        frames(20);
        EXPECT_FLOAT_EQ(map->getScale(), c.zoomedTo);
        // The tapped point should end in the middle of the window. From 0.7, tap x = 148 is node x
        // 448 / 0.7 = 640, so the map goes to 128 - 640 = -512. The bound depends on the scale, so
        // it is asked for after the zoom has finished.
        CCPoint expected = controller->boundPos(CCPoint(128, 128) - tapped * c.zoomedTo);
        EXPECT_NEAR(position().x, expected.x, 1e-2);
        EXPECT_NEAR(position().y, expected.y, 1e-2);
    }
}

// Records which objects marked as having a script value have died.
class DeathRecorder : public StubScriptEngine {
public:
    // CCObject's destructor makes this call for an object with a nonzero m_nLuaID. The object is
    // dying, so the stored pointers serve for comparison and must not be followed.
    void removeScriptObjectByCCObject(CCObject* object) override { dead.push_back(object); }
    std::vector<CCObject*> dead;
};

TEST_F(ZoomControllerTest, TheLastFlingDiesWithTheController)
{
    auto* recorder = new DeathRecorder();
    CCScriptEngineManager::sharedManager()->setScriptEngine(recorder);
    float x = 150;
    send(kCCTouchBegan, {{0, x, 60}});
    for (int i = 0; i < 6; ++i) {
        frames(1);
        send(kCCTouchMoved, {{0, x -= 10, 60}});
    }
    frames(1);
    send(kCCTouchEnded, {{0, x -= 10, 60}});
    CCAction* fling = controller->getScrollAction();
    ASSERT_NE(fling, nullptr);
    // Marks the action so that its destruction is reported to the recorder.
    fling->m_nLuaID = 1;
    // The fling runs out first, so the action manager no longer holds the action when the
    // controller goes.
    frames(40);
    controller->disable();
    scene->removeChild(controller, true);
    frames(1);
    EXPECT_NE(std::find(recorder->dead.begin(), recorder->dead.end(), fling), recorder->dead.end());
    // The manager owns the engine and deletes it here, so the recorder must not be used
    // afterwards.
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

}  // namespace

/*
 * Drives CCTouchInput from queued touch events to the callbacks of a standard delegate, and checks
 * the text form in which events are written and replayed. In the fixture tests dispatchQueued
 * sends the queued events through a CCTouchDispatcher, and TouchRecorder notes the size of each
 * set and a snapshot of each touch, which the assertions read by index. The view is 100 points
 * high, so view y and GL y add up to 100 unless a test installs its own conversion. The parse
 * tests need no dispatcher and use the log to tell a skipped line from a malformed one.
 */
#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"
#include "CCTouchDispatcher.h"
#include "CCTouchInput.h"
#include "FakeTouchDelegate.h"
#include "TestSupport.h"

namespace {

using Journal = std::vector<std::string>;

// Records what a standard delegate sees of each touch, keeping the touch alive for inspection after its end.
class TouchRecorder : public CCObject, public CCTouchDelegate {
public:
    // The points are copied at the time of the callback because the same touch object carries the
    // finger's later positions too; reading them from the touch after the test would give the last
    // ones.
    struct Seen {
        int phase;
        CCTouch* touch;
        CCPoint location, previous, start, view, startView;
    };
    ~TouchRecorder() override
    {
        // Balances the retain made for each entry: a finger seen in four callbacks was retained
        // four times and is released four times.
        for (const Seen& s : seen) s.touch->release();
    }
    void ccTouchesBegan(CCSet* t, CCEvent*) override { record(kCCTouchBegan, t); }
    void ccTouchesMoved(CCSet* t, CCEvent*) override { record(kCCTouchMoved, t); }
    void ccTouchesEnded(CCSet* t, CCEvent*) override { record(kCCTouchEnded, t); }
    void ccTouchesCancelled(CCSet* t, CCEvent*) override { record(kCCTouchCancelled, t); }
    CCObject* touchDelegateObject() override { return this; }

    std::vector<Seen> seen;
    std::vector<unsigned int> setSizes;

private:
    void record(int phase, CCSet* touches)
    {
        setSizes.push_back(touches->count());
        for (CCObject* object : *touches) {
            CCTouch* t = static_cast<CCTouch*>(object);
            // Holding the touch also keeps its address from being reused, so comparing pointers
            // really tells whether two callbacks got the same object.
            t->retain();
            seen.push_back({phase, t, t->getLocation(), t->getPreviousLocation(), t->getStartLocation(),
                            t->getLocationInView(), t->getStartLocationInView()});
        }
    }
};

class TouchInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dispatcher = CCTouchDispatcher::create();
        // create() hands back an autoreleased object, so the fixture takes its own reference and
        // gives it up in TearDown.
        dispatcher->retain();
        recorder = new TouchRecorder();
        dispatcher->addStandardDelegate(recorder, 0);
        input.setViewHeight(100);
    }
    void TearDown() override
    {
        dispatcher->release();
        recorder->release();
        // Popping the pool last frees what the test autoreleased, so that nothing is carried over
        // into the next test.
        CCPoolManager::sharedPoolManager()->pop();
    }

    CCTouchDispatcher* dispatcher = nullptr;
    TouchRecorder* recorder = nullptr;
    CCTouchInput input;
};

void expectPoint(const CCPoint& p, float x, float y)
{
    EXPECT_NEAR(p.x, x, 1e-4f);
    EXPECT_NEAR(p.y, y, 1e-4f);
}

// Follows one finger through two dispatchQueued calls, so its touch object and start point have to
// survive between them. View y 20, 30 and 35 become GL y 80, 70 and 65.
TEST_F(TouchInputTest, OneTouchObjectPerFingerWithStableIdAndStart)
{
    input.queueTouch(kCCTouchBegan, 7, 10, 20);
    input.dispatchQueued(dispatcher);
    input.queueTouch(kCCTouchMoved, 7, 15, 30);
    input.queueTouch(kCCTouchMoved, 7, 18, 35);
    input.queueTouch(kCCTouchEnded, 7, 18, 35);
    input.dispatchQueued(dispatcher);

    const auto& seen = recorder->seen;
    ASSERT_EQ(seen.size(), 4u);
    // Two moves of one finger in a frame are two dispatches, so no movement is lost between them.
    EXPECT_EQ(recorder->setSizes, (std::vector<unsigned int>{1, 1, 1, 1}));
    for (const auto& s : seen) {
        EXPECT_EQ(s.touch, seen[0].touch);
        EXPECT_EQ(s.touch->getID(), 7);
        expectPoint(s.start, 10, 80);
        expectPoint(s.startView, 10, 20);
    }
    // A touch that has just begun has no earlier position, so its previous location equals its
    // location.
    expectPoint(seen[0].previous, 10, 80);
    expectPoint(seen[1].location, 15, 70);
    expectPoint(seen[1].view, 15, 30);
    // The second move starts from where the first one ended, although both were queued before the
    // same dispatch.
    expectPoint(seen[2].previous, 15, 70);
    expectPoint(seen[2].location, 18, 65);
    EXPECT_EQ(seen[3].phase, kCCTouchEnded);
    EXPECT_EQ(input.liveTouchCount(), 0);
}

// Neighbouring events of one phase but different fingers share a set, so six events make three
// callbacks of two touches. A change of phase closes the set, which keeps the order of began,
// moved and cancelled.
TEST_F(TouchInputTest, GroupsConsecutiveEventsOfOnePhase)
{
    input.queueTouch(kCCTouchBegan, 1, 0, 0);
    input.queueTouch(kCCTouchBegan, 2, 0, 0);
    input.queueTouch(kCCTouchMoved, 1, 1, 1);
    input.queueTouch(kCCTouchMoved, 2, 1, 1);
    input.queueTouch(kCCTouchCancelled, 1, 1, 1);
    input.queueTouch(kCCTouchCancelled, 2, 1, 1);
    input.dispatchQueued(dispatcher);
    EXPECT_EQ(recorder->setSizes, (std::vector<unsigned int>{2, 2, 2}));
    ASSERT_EQ(recorder->seen.size(), 6u);
    EXPECT_EQ(recorder->seen[4].phase, kCCTouchCancelled);
}

// Of six queued events three get through: the first began of finger 1, its end, and the began that
// follows the end. An ignored began must not alter the touch already down, hence the check that
// the first view point is still (5, 5).
TEST_F(TouchInputTest, DropsEventsThatDoNotFitTheFingersDown)
{
    input.queueTouch(kCCTouchMoved, 3, 0, 0);   // never began
    input.queueTouch(kCCTouchEnded, 3, 0, 0);
    input.queueTouch(kCCTouchBegan, 1, 5, 5);
    input.queueTouch(kCCTouchBegan, 1, 9, 9);   // already down
    input.queueTouch(kCCTouchEnded, 1, 6, 6);
    input.queueTouch(kCCTouchBegan, 1, 7, 7);   // a new finger with a free id
    input.dispatchQueued(dispatcher);

    const auto& seen = recorder->seen;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, kCCTouchBegan);
    expectPoint(seen[0].view, 5, 5);
    EXPECT_EQ(seen[1].phase, kCCTouchEnded);
    EXPECT_EQ(seen[1].touch, seen[0].touch);
    // The recorder still holds the first touch, so a different address proves that the reused id
    // got a new object.
    EXPECT_NE(seen[2].touch, seen[0].touch);
    expectPoint(seen[2].startView, 7, 7);
    EXPECT_EQ(input.liveTouchCount(), 1);
}

TEST_F(TouchInputTest, AcceptsAtMostTenFingers)
{
    LogCapture log;
    // The bound is inclusive, so ids 0 to 10 make eleven begans, one more than fits.
    for (int id = 0; id <= CCTouchInput::kMaxTouches; ++id) input.queueTouch(kCCTouchBegan, id, 0, 0);
    // The refused finger's later events have to be dropped as well; had this move gone out,
    // setSizes would hold a second entry.
    input.queueTouch(kCCTouchMoved, CCTouchInput::kMaxTouches, 1, 1);
    input.dispatchQueued(dispatcher);
    EXPECT_EQ(input.liveTouchCount(), CCTouchInput::kMaxTouches);
    EXPECT_EQ(recorder->setSizes, (std::vector<unsigned int>{10}));
    EXPECT_TRUE(log.contains("CCTouchInput: 10 touches are down already, touch 10 ignored"));
}

TEST_F(TouchInputTest, GLEventsGetTheirViewLocationThroughTheInverseConversion)
{
    // A director-like mapping: a 10-point left margin, half scale, y flipped against a 200-point view.
    input.setViewToGL([](const CCPoint& v) { return CCPoint((v.x - 10) / 2, (200 - v.y) / 2); });
    input.queueTouchGL(kCCTouchBegan, 1, 5, 50);
    // This event takes the forward path: view (30, 40) becomes ((30 - 10) / 2, (200 - 40) / 2) =
    // (10, 80). Both kinds of event can share a queue.
    input.queueTouch(kCCTouchBegan, 2, 30, 40);
    input.dispatchQueued(dispatcher);
    const auto& seen = recorder->seen;
    ASSERT_EQ(seen.size(), 2u);
    expectPoint(seen[0].location, 5, 50);
    expectPoint(seen[0].view, 20, 100);
    expectPoint(seen[1].location, 10, 80);
}

// With no conversion set, the view height of 100 from SetUp is used: GL y 90 is view y 10, and x
// is unchanged.
TEST_F(TouchInputTest, DefaultConversionFlipsAgainstTheViewHeight)
{
    input.queueTouchGL(kCCTouchBegan, 1, 3, 90);
    input.dispatchQueued(dispatcher);
    ASSERT_EQ(recorder->seen.size(), 1u);
    expectPoint(recorder->seen[0].view, 3, 10);
}

TEST(TouchInputParseTest, ReadsReplayLines)
{
    struct Good {
        const char* line;
        InputEvent expected;
    };
    // The fields are frame, phase, id, x and y. Leading blanks, tabs and a trailing carriage
    // return are accepted, and so are exponents and numbers with no digit before or after the
    // point.
    const Good good[] = {
        {"0 began 0 10 20", {0, kCCTouchBegan, 0, 10, 20}},
        {"12 moved 3 -1.5 2e2", {12, kCCTouchMoved, 3, -1.5f, 200}},
        {"  7\tended 1 0 0  \r", {7, kCCTouchEnded, 1, 0, 0}},
        {"99 cancelled 9 .5 1.", {99, kCCTouchCancelled, 9, 0.5f, 1}},
    };
    for (const Good& g : good) {
        SCOPED_TRACE(g.line);
        InputEvent e;
        ASSERT_TRUE(CCTouchInput::parseInputLine(g.line, &e));
        EXPECT_EQ(e.frame, g.expected.frame);
        EXPECT_EQ(e.phase, g.expected.phase);
        EXPECT_EQ(e.id, g.expected.id);
        EXPECT_FLOAT_EQ(e.x, g.expected.x);
        EXPECT_FLOAT_EQ(e.y, g.expected.y);
    }
}

// A written line reads back as the very event, fractions and large coordinates included; a phase out of range writes
// nothing.
TEST(TouchInputParseTest, WrittenLinesReadBackExactly)
{
    // Values such as 0.1f and -1/3 have no short decimal form, and a float needs up to nine
    // significant digits to survive a trip through text. That is why the coordinates below are
    // compared with EXPECT_EQ and not with a tolerance.
    const InputEvent events[] = {{0, kCCTouchBegan, 0, 10, 20},
                                 {12, kCCTouchMoved, 3, 0.1f, -1.0f / 3},
                                 {70000, kCCTouchCancelled, 9, 16383.999f, 1e-7f}};
    for (const InputEvent& event : events) {
        const std::string line = CCTouchInput::formatInputLine(event);
        SCOPED_TRACE(line);
        InputEvent back;
        ASSERT_TRUE(CCTouchInput::parseInputLine(line, &back));
        EXPECT_EQ(back.frame, event.frame);
        EXPECT_EQ(back.phase, event.phase);
        EXPECT_EQ(back.id, event.id);
        EXPECT_EQ(back.x, event.x);
        EXPECT_EQ(back.y, event.y);
    }
    InputEvent bad;
    bad.phase = kCCTouchCancelled + 1;
    EXPECT_EQ("", CCTouchInput::formatInputLine(bad));
}

// The return value is false here just as for a malformed line, so a caller can tell the two apart
// only by the log, which has to stay empty.
TEST(TouchInputParseTest, SkipsBlankAndCommentLinesQuietly)
{
    for (const char* line : {"", "   \t\r", "# frame phase id x y", "  #indented comment"}) {
        SCOPED_TRACE(line);
        LogCapture log;
        InputEvent e;
        EXPECT_FALSE(CCTouchInput::parseInputLine(line, &e));
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(TouchInputParseTest, RejectsMalformedLinesNamingThem)
{
    // Each line breaks one rule. A number has to fill its whole field, so "10x" is refused instead
    // of being read as 10, and values that parse but are not finite are refused too.
    const char* bad[] = {
        "1 began 0 10",           // too few fields
        "1 began 0 10 20 30",     // too many
        "1 BEGAN 0 10 20",        // phase names are lower case
        "1 pressed 0 10 20",
        "-1 began 0 10 20",       // negative frame
        "1 began -2 10 20",       // negative id
        "1.5 began 0 10 20",
        "1 began 0 10x 20",
        "1 began 0 nan 20",
        "1 began 0 10 inf",
        "1 began 0 10 1e99",      // beyond float range
        "99999999999 began 0 1 1",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        LogCapture log;
        InputEvent e;
        // A marker value: if it is still 42 afterwards, the failed parse has not written a frame
        // into the caller's event.
        e.frame = 42;
        EXPECT_FALSE(CCTouchInput::parseInputLine(line, &e));
        EXPECT_EQ(e.frame, 42);
        EXPECT_TRUE(log.contains(std::string("CCTouchInput: malformed input line \"") + line + "\""));
    }
}

}  // namespace

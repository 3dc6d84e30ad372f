/*
 * Checks rolling digit counters, counting labels and outlined text by stepping the director frame
 * by frame and comparing offsets, texts, pointers or pixels. The counter tests hang their nodes on
 * a parent that is entered by hand, because a node's scheduled work runs only while the node is
 * running. With the fixed frame time equal to the digit tick, a number of frames translates
 * directly into pixels rolled. The outline tests need no frames: they draw with visit and read the
 * pixels back, or look at which node stands in as the single child.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCRenderTexture.h"
#include "NodesTest.h"
#include "nodes/Number.h"
#include "nodes/QVDynamicLabel.h"
#include "nodes/QVRollNum.h"
#include "nodes/QVStrokeLabelTTF.h"

namespace {

// A running parent for digits and labels, and frames of the scheduler at one digit tick each.
class CounterTest : public NodesGLTest {
protected:
    // The parent belongs to no scene, so the test retains it against the autorelease pool and
    // calls onEnter itself. Children added later then enter at once and their timers run.
    void SetUp() override
    {
        NodesGLTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setFixedDeltaTime(Number::kTickInterval);
        director->startAnimation();
        parent = CCNode::create();
        parent->retain();
        parent->onEnter();
    }
    // Undoes SetUp backwards. The director is shared, so the fixed frame time goes back to 0 to
    // keep the tick interval from carrying over into other tests.
    void TearDown() override
    {
        parent->onExit();
        parent->release();
        director->stopAnimation();
        director->setFixedDeltaTime(0);
        NodesGLTest::TearDown();
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) director->mainLoop();
    }
    static std::vector<int> offsets(QVRollNum* counter)
    {
        std::vector<int> out;
        for (CCObject* digit : *counter->getDigits()) out.push_back(static_cast<Number*>(digit)->getOffset());
        return out;
    }

    CCDirector* director = nullptr;
    CCNode* parent = nullptr;
};

// Tick counts are totals since rolling began and must ascend, because the loop runs just the
// difference to the previous entry.
struct RollCase {
    const char* name;
    int style;
    long value;
    std::vector<std::pair<int, std::vector<int>>> offsetsAfterTicks;  // least significant digit first
};

// Cells are 12 pixels high: digit d is reached at offset 12 d.
TEST_F(CounterTest, DigitsRollFromZeroToTheirCells)
{
    // In the normal style 305 aims at 60, 0 and 36, so the 3 arrives after 9 ticks and the 5 after
    // 15. In the same-time style 95 aims at 60 and 108; a sixteenth cut to whole pixels is 3 and
    // 6, which takes 20 and 18 ticks. For the value 1, 12 / 16 would be cut to 0, so the step is
    // held at 1 and the way takes 12 ticks.
    const RollCase cases[] = {
        {"normal: four pixels a tick", RollNumStyleNormal, 305,
         {{1, {4, 0, 4}}, {9, {36, 0, 36}}, {14, {56, 0, 36}}, {15, {60, 0, 36}}, {30, {60, 0, 36}}}},
        {"same time: a sixteenth of the way a tick", RollNumStyleSameTime, 95,
         {{1, {3, 6}}, {18, {54, 108}}, {20, {60, 108}}}},
        {"same time with a short way still arrives", RollNumStyleSameTime, 1, {{11, {11}}, {12, {12}}}},
        {"sequence rolls as normal", RollNumStyleSequence, 2, {{5, {20}}, {6, {24}}}},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVRollNum* counter = QVRollNum::createWithProperties(parent, c.style, kDigitStrip, CCSize(8, 12));
        ASSERT_NE(counter, nullptr);
        counter->setPosition(CCPoint(100, 50));
        counter->setNumber(c.value);
        // An interval timer starts counting at the first frame after it was scheduled.
        frames(1);
        int ticks = 0;
        for (const auto& [after, expected] : c.offsetsAfterTicks) {
            frames(after - ticks);
            ticks = after;
            EXPECT_EQ(offsets(counter), expected) << "after " << after << " ticks";
        }
        // The cases share one parent, so the digits have to come off it before the next counter is
        // made.
        counter->cleanup();
    }
}

TEST_F(CounterTest, DigitsStandRightToLeftFromThePosition)
{
    QVRollNum* counter = QVRollNum::createWithProperties(parent, RollNumStyleNormal, kDigitStrip, CCSize(8, 12));
    counter->setPosition(CCPoint(100, 50));
    counter->setNumber(305);
    ASSERT_EQ(counter->getDigits()->count(), 3u);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    // Index 0 is the units digit with its right edge at the position; the others stand one cell
    // width of 8 further left, at 92 and 84.
    for (unsigned int i = 0; i < 3; ++i) {
        Number* digit = static_cast<Number*>(counter->getDigits()->objectAtIndex(i));
        EXPECT_EQ(digit->getPosition(), CCPoint(100.0f - 8 * i, 50));
        EXPECT_EQ(digit->getAnchorPoint(), CCPoint(1, 0.5f));
        EXPECT_EQ(digit->getZOrder(), 128);
        EXPECT_EQ(digit->getParent(), parent);
    }
    EXPECT_EQ(static_cast<Number*>(counter->getDigits()->objectAtIndex(0))->getCurrentDigit(), 5);
    EXPECT_EQ(static_cast<Number*>(counter->getDigits()->objectAtIndex(2))->getCurrentDigit(), 3);

    // Zero empties the row instead of showing a single 0.
    counter->setNumber(0);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(counter->getDigits()->count(), 0u);
    counter->cleanup();
}

// New values in quick succession: the digits taken away while rolling stop rolling.
TEST_F(CounterTest, ReplacedDigitsStopTheirTicks)
{
    QVRollNum* counter = QVRollNum::createWithProperties(parent, RollNumStyleNormal, kDigitStrip, CCSize(8, 12));
    counter->setNumber(99);
    // The first frame starts the timer and the second makes one tick, so the digits are still on
    // their way when the value changes.
    frames(2);
    Number* old = static_cast<Number*>(counter->getDigits()->objectAtIndex(0));
    // Keeps the replaced digit alive, so its offset can be read after the counter lets go of it.
    old->retain();
    counter->setNumber(98);
    const int offset = old->getOffset();
    frames(5);
    EXPECT_EQ(old->getOffset(), offset);
    old->release();
    // Setting the same value again changes nothing.
    CCObject* kept = counter->getDigits()->objectAtIndex(0);
    counter->setNumber(98);
    EXPECT_EQ(counter->getDigits()->objectAtIndex(0), kept);
    counter->cleanup();
}

TEST_F(CounterTest, TheCounterLivesUntilItsCleanupAndGivesItsReferenceBackOnce)
{
    // A pool of its own makes the autorelease happen at a known point. After the pop, the count of
    // 2 is the test's retain plus the reference that holds the counter until its cleanup.
    CCPoolManager::sharedPoolManager()->push();
    QVRollNum* counter = QVRollNum::createWithProperties(parent, RollNumStyleNormal, kDigitStrip, CCSize(8, 12));
    counter->retain();
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(counter->retainCount(), 2u);
    counter->setNumber(12);
    EXPECT_TRUE(counter->cleanup());
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // A second cleanup still returns true but must not release again, which would eat the test's
    // own reference.
    EXPECT_TRUE(counter->cleanup());
    EXPECT_EQ(counter->retainCount(), 1u);
    counter->release();
    EXPECT_EQ(QVRollNum::createWithProperties(nullptr, 0, kDigitStrip, CCSize(8, 12)), nullptr);
}

TEST_F(CounterTest, ADigitShowsItsCellOfTheStrip)
{
    Number* digit = Number::createWithProperties(RollNumStyleNormal, kDigitStrip, CCSize(8, 12));
    ASSERT_NE(digit, nullptr);
    parent->addChild(digit);
    digit->setNumber(3);
    // One frame starts the timer and nine ticks of 4 pixels make 36, the top of cell 3.
    frames(10);
    EXPECT_FALSE(digit->isRolling());
    EXPECT_EQ(digit->getTextureRect(), CCRect(0, 36, 8, 12));
    digit->setAnchorPoint(CCPoint(0, 0));
    digit->setPosition(CCPoint(20, 20));
    digit->visit();
    EXPECT_TRUE(colorNear(pixelAt(24, 26), ccc4(80, 80, 80, 255), 1));
    // Back down to 1: four pixels a tick the other way.
    digit->setNumber(1);
    // The timer starts afresh with the new value: one frame to start it, then three ticks from 36
    // down to 24.
    frames(4);
    EXPECT_EQ(digit->getOffset(), 24);
    frames(3);
    EXPECT_EQ(digit->getOffset(), 12);
    EXPECT_EQ(Number::createWithProperties(0, "nodes/missing.png", CCSize(8, 12)), nullptr);
}

struct CountCase {
    int from, to;
    std::vector<std::string> shown;  // the text after each frame until the count stops
};

TEST_F(CounterTest, DynamicLabelsCountByTenthsThenByOnes)
{
    // The step is a whole tenth of what is left, or one when that tenth is 0, and a rest of 2 is
    // covered in one frame. From 0 to -25 the rests 25, 23 and 21 give steps of 2, the rests from
    // 19 down to 3 give 1, and -23 goes straight to -25. Setting the value already shown still
    // rolls for one frame.
    const CountCase cases[] = {
        {7, 5, {"5"}},
        {0, -25, {"-2", "-4", "-6", "-7", "-8", "-9", "-10", "-11", "-12", "-13", "-14", "-15", "-16", "-17", "-18",
                  "-19", "-20", "-21", "-22", "-23", "-25"}},
        {0, 12, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12"}},
        {40, 40, {"40"}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        QVDynamicLabel* label = QVDynamicLabel::create("x", "", 20);
        ASSERT_NE(label, nullptr);
        // The text given to create does not show: the label displays its value, which starts at 0.
        EXPECT_STREQ(label->getString(), "0");
        parent->addChild(label);
        if (c.from != 0) {
            label->setDynamicValue(c.from);
            // Brings the label to its starting value first; reaching 40 takes 26 of these frames.
            frames(30);
        }
        label->setDynamicValue(c.to);
        for (const std::string& text : c.shown) {
            EXPECT_TRUE(label->isRolling());
            frames(1);
            EXPECT_EQ(label->getString(), text);
        }
        EXPECT_FALSE(label->isRolling());
        EXPECT_EQ(label->getDynamicValue(), c.to);
        parent->removeChild(label, true);
    }
}

TEST_F(CounterTest, AJumpOfAHundredShowsATenthOfTheRestEachFrame)
{
    QVDynamicLabel* label = QVDynamicLabel::create("", "", 20, CCSize(100, 30), kCCTextAlignmentLeft);
    parent->addChild(label);
    label->setDynamicValue(100);
    for (const char* text : {"10", "19", "27", "34"}) {
        frames(1);
        EXPECT_STREQ(label->getString(), text);
    }
    frames(60);
    EXPECT_STREQ(label->getString(), "100");
    EXPECT_FALSE(label->isRolling());
}

class StrokeLabelTest : public NodesGLTest {
protected:
    // Pixels of the frame whose colour is near the given one.
    static int count(const std::vector<uint8_t>& pixels, bool (*match)(const uint8_t*))
    {
        int n = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) n += match(&pixels[i]) ? 1 : 0;
        return n;
    }
};

TEST_F(StrokeLabelTest, TheNodeIsTheLabelWithTheStrokeOnEverySide)
{
    for (float stroke : {1.5f, 3.0f, 0.0f}) {
        SCOPED_TRACE(stroke);
        QVStrokeLabelTTF* node = QVStrokeLabelTTF::create("Score", "", 24, stroke);
        ASSERT_NE(node, nullptr);
        // The label is measured through its getter, as the one child is the rendered sprite. The
        // sum is cut to a whole number after the stroke is added on both sides, so 1.5 adds 3
        // before the cut.
        const CCSize label = node->getLabel()->getContentSize();
        EXPECT_EQ(node->getContentSize().width, float(int(label.width + 2 * stroke)));
        EXPECT_EQ(node->getContentSize().height, float(int(label.height + 2 * stroke)));
        ASSERT_NE(node->getStrokeSprite(), nullptr);
        EXPECT_EQ(node->getChildrenCount(), 1u);
    }
    EXPECT_EQ(QVStrokeLabelTTF::create("Score", "", 24)->getStrokeSize(), 1.5f);
}

TEST_F(StrokeLabelTest, TheOutlineShowsInTheStrokeColourAroundTheText)
{
    QVStrokeLabelTTF* node = QVStrokeLabelTTF::create("HH", "", 40, 3, ccWHITE, kCCTextAlignmentCenter,
                                                      kCCVerticalTextAlignmentTop);
    ASSERT_NE(node, nullptr);
    node->setStrokeColor(ccc3(255, 0, 0));
    node->setPosition(CCPoint(128, 128));
    node->visit();
    const std::vector<uint8_t> frame = readPixels(0, 0, 256, 256);
    // A half-blended edge pixel such as (255, 128, 128) matches neither test, so soft edges count
    // for neither colour.
    auto red = [](const uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; };
    auto white = [](const uint8_t* p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; };
    EXPECT_GT(count(frame, red), 50);
    EXPECT_GT(count(frame, white), 50);

    // Without a stroke there is nothing red.
    resetGLState();
    // The new size has to replace the rendered sprite, or the red outline would show up in the
    // second frame too.
    node->setStrokeSize(0);
    node->visit();
    EXPECT_EQ(count(readPixels(0, 0, 256, 256), red), 0);
}

TEST_F(StrokeLabelTest, ChangesRenderAgainOnlyWhenTheyChangeSomething)
{
    QVStrokeLabelTTF* node = QVStrokeLabelTTF::create("one", "", 20);
    CCSprite* first = node->getStrokeSprite();
    node->setString("one");
    node->setColor(ccWHITE);
    EXPECT_EQ(node->getStrokeSprite(), first);
    node->setString("three");
    EXPECT_NE(node->getStrokeSprite(), first);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    // The anchor point is handed on to the sprite, while the node's own stays at (0, 0).
    node->setAnchorPoint(CCPoint(0, 1));
    EXPECT_EQ(node->getStrokeSprite()->getAnchorPoint(), CCPoint(0, 1));
    EXPECT_EQ(node->getAnchorPoint(), CCPoint(0, 0));
}

// Empty text without stroke has no size to render: the plain label stands in, once, until a text can be rendered.
TEST_F(StrokeLabelTest, ThePlainLabelStandsInWhileNothingCanBeRendered)
{
    QVStrokeLabelTTF* node = QVStrokeLabelTTF::create("", "", 20, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getStrokeSprite(), nullptr);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren()->objectAtIndex(0), node->getLabel());
    node->setStrokeColor(ccc3(1, 2, 3));
    EXPECT_EQ(node->getChildrenCount(), 1u);
    // Once there is something to render, the sprite takes the single child place and the label is
    // detached.
    node->setString("now");
    ASSERT_NE(node->getStrokeSprite(), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getLabel()->getParent(), nullptr);
}

}  // namespace

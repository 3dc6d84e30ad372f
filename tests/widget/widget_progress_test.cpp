#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "SolidTexture.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVControlView.h"
#include "widget/QVProgressBar.h"
#include "widget/QVScrollView.h"
#include "widget/QVSlider.h"

using namespace qvframework::widget;

namespace {

// Everything a progress bar, a slider or a control view reports, in order.
class Reports : public CCObject {
public:
    void valueChanged(CCObject*, int value) { lines.push_back(std::to_string(value)); }
    void ended(CCObject*) { lines.push_back("end"); }
    void control(CCObject*, float x, float y) { controls.push_back(CCPoint(x, y)); }
    std::string joined() const
    {
        std::string out;
        for (const std::string& line : lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    std::vector<std::string> lines;
    std::vector<CCPoint> controls;
};

QVProgressBar* barReportingTo(Reports& reports)
{
    QVProgressBar* bar = QVProgressBar::create();
    bar->setProgressTexture(solid(200, 20));
    bar->setOnValueChangedListener(&reports, static_cast<SEL_ValueChangedHandler>(&Reports::valueChanged));
    bar->setOnProgressEndedListener(&reports, static_cast<SEL_ProgressEndedHandler>(&Reports::ended));
    return bar;
}

class ProgressTest : public WindowTest {};

TEST_F(ProgressTest, ValuesAreClampedAndReportedOncePerChange)
{
    Reports reports;
    QVProgressBar* bar = barReportingTo(reports);
    EXPECT_EQ(bar->getContentSize(), CCSize(200, 20));
    bar->setValue(150);
    bar->setValue(150);
    bar->setValue(-5);
    bar->setDirection(eProgressBarDirectionRightToLeft);
    EXPECT_EQ(reports.joined(), "100 0");

    QVProgressBar* empty = QVProgressBar::create();
    empty->setOnValueChangedListener(&reports, static_cast<SEL_ValueChangedHandler>(&Reports::valueChanged));
    empty->setValue(30);  // no image: kept and reported, nothing drawn
    EXPECT_EQ(empty->getValue(), 30);
    empty->setMinValue(10);
    empty->setMaxValue(10);
    EXPECT_FLOAT_EQ(empty->getPercentage(), 0);
}

struct Reveal {
    const char* name;
    CProgressBarDirection direction;
    CCRect rect;
    CCPoint anchor;
    CCPoint position;
};

// A 200 x 20 bar at 25 of 0..100 shows a quarter of its image, from the side the direction starts at; rectangles are
// in the texture's space, y down.
TEST_F(ProgressTest, EachDirectionRevealsItsPartOfTheImage)
{
    const std::vector<Reveal> cases = {
        {"left to right", eProgressBarDirectionLeftToRight, CCRect(0, 0, 50, 20), CCPoint(0, 0.5f), CCPoint(0, 10)},
        {"right to left", eProgressBarDirectionRightToLeft, CCRect(150, 0, 50, 20), CCPoint(1, 0.5f),
         CCPoint(200, 10)},
        {"bottom to top", eProgressBarDirectionBottomToTop, CCRect(0, 15, 200, 5), CCPoint(0.5f, 0), CCPoint(100, 0)},
        {"top to bottom", eProgressBarDirectionTopToBottom, CCRect(0, 0, 200, 5), CCPoint(0.5f, 1),
         CCPoint(100, 20)},
    };
    for (const Reveal& c : cases) {
        SCOPED_TRACE(c.name);
        QVProgressBar* bar = QVProgressBar::create();
        bar->setProgressTexture(solid(200, 20));
        bar->setDirection(c.direction);
        bar->setValue(25);
        CCSprite* image = bar->getProgressImage();
        EXPECT_EQ(image->getTextureRect(), c.rect);
        EXPECT_EQ(image->getAnchorPoint(), c.anchor);
        EXPECT_EQ(image->getPosition(), c.position);
    }

    // From a sprite frame in a sheet, the revealed part is cut from the frame's place in the sheet.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(solid(512, 512), CCRect(200, 300, 100, 10));
    QVProgressBar* packed = QVProgressBar::create();
    packed->setProgressSpriteFrame(frame);
    packed->setValue(50);
    EXPECT_EQ(packed->getContentSize(), CCSize(100, 10));
    EXPECT_EQ(packed->getProgressImage()->getTextureRect(), CCRect(200, 300, 50, 10));

    // A rotated frame (upright 100 x 10, lying as 10 x 100 at (200, 300)): the right quarter of the upright picture
    // lies at the bottom quarter of the piece.
    CCSpriteFrame* turned = CCSpriteFrame::createWithTexture(solid(512, 512), CCRect(200, 300, 100, 10), true,
                                                             CCPointZero, CCSize(100, 10));
    QVProgressBar* rotated = QVProgressBar::create();
    rotated->setProgressSpriteFrame(turned);
    rotated->setDirection(eProgressBarDirectionRightToLeft);
    rotated->setValue(25);
    EXPECT_EQ(rotated->getContentSize(), CCSize(100, 10));
    EXPECT_EQ(rotated->getProgressImage()->getTextureRect(), CCRect(200, 375, 25, 10));
    EXPECT_TRUE(rotated->getProgressImage()->isTextureRectRotated());
}

struct Animation {
    const char* name;
    int target;
    float seconds;
    const char* reports;  // one entry per frame that reported
};

TEST_F(ProgressTest, AnimationStepsReachTheTargetAndEndOnTheNextStep)
{
    const std::vector<Animation> cases = {
        // Frames of 1/60 s: the first step restarts the clock (0 again, no report), then a tenth per 1/60 s.
        {"0 to 100 in 0.1 s", 100, 0.1f, "16 33 50 66 83 100 end"},
        {"zero duration: the target on the second step, the end on the third", 40, 0, "40 end"},
        {"downwards", 0, 0.05f, "66 33 0 end"},
    };
    for (const Animation& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        QVProgressBar* bar = barReportingTo(reports);
        window->addChild(bar);
        if (c.target == 0) bar->setValue(100);
        reports.lines.clear();
        bar->startProgress(c.target, c.seconds);
        frame(1);
        EXPECT_TRUE(reports.lines.empty());
        frame(20);
        EXPECT_EQ(reports.joined(), c.reports);
        EXPECT_EQ(bar->getValue(), c.target);
        EXPECT_FALSE(bar->isProgressing());
        bar->removeFromParentAndCleanup(true);
    }

    Reports stopped;
    QVProgressBar* bar = barReportingTo(stopped);
    window->addChild(bar);
    bar->startProgressFromTo(10, 90, 1);
    frame(5);
    bar->stopProgress();
    frame(5);
    EXPECT_EQ(stopped.joined(), "10 11 12 14 15");  // 10 + 80 x 4/60 when stopped: no more reports and no end
}

// A slider of 200 x 20 track and 20 x 20 thumb, min 20, max 120, on the window's lower-left corner.
class SliderTest : public ProgressTest {
protected:
    QVSlider* addSlider(Reports& reports)
    {
        QVSlider* slider = QVSlider::create();
        slider->setSliderTexture(solid(20, 20));
        slider->setProgressTexture(solid(200, 20));
        slider->setMinValue(20);
        slider->setMaxValue(120);
        slider->setValue(20);
        slider->setOnValueChangedListener(&reports, static_cast<SEL_ValueChangedHandler>(&Reports::valueChanged));
        slider->setAnchorPoint(CCPointZero);
        window->addChild(slider);
        return slider;
    }
};

TEST_F(SliderTest, DraggingTheThumbSetsTheValueAlongTheTrack)
{
    Reports reports;
    QVSlider* slider = addSlider(reports);
    EXPECT_EQ(slider->getContentSize(), CCSize(220, 40));
    // The track runs from x = 10 to 210; the thumb sits at its left end.
    send(kCCTouchBegan, 0, 10, 20);
    send(kCCTouchMoved, 0, 110, 20);  // the middle
    send(kCCTouchMoved, 0, 60, 35);
    send(kCCTouchMoved, 0, 300, 20);  // past the right end
    send(kCCTouchEnded, 0, 300, 20);
    EXPECT_EQ(reports.joined(), "70 45 120");
    EXPECT_EQ(slider->getSliderImage()->getPosition(), CCPoint(210, 20));
}

TEST_F(SliderTest, ASliderInAScrollViewKeepsItsDrag)
{
    Reports reports;
    QVSlider* slider = addSlider(reports);
    slider->retain();
    slider->removeFromParentAndCleanup(true);
    QVScrollView* view = QVScrollView::create(CCSize(300, 200));
    view->setAnchorPoint(CCPointZero);
    view->setContainerSize(CCSize(900, 200));
    view->getContainer()->addChild(slider);
    slider->release();
    window->addChild(view);
    send(kCCTouchBegan, 0, 10, 20);
    send(kCCTouchMoved, 0, 60, 20);
    send(kCCTouchMoved, 0, 110, 20);
    send(kCCTouchEnded, 0, 110, 20);
    EXPECT_EQ(reports.joined(), "45 70");
    EXPECT_EQ(view->getContentOffset(), CCPointZero);
}

TEST_F(SliderTest, ATouchOnTheTrackOffTheThumbGoesToTheWidgetBelow)
{
    WidgetLog log;
    WidgetProbe* below = WidgetProbe::create("below", &log, 150, 20);
    window->addChild(below);
    Reports reports;
    addSlider(reports);
    tap(150, 20);
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(log.joined(), "below.began below.ended below.click");

    // A slider without a thumb takes nothing.
    QVSlider* bare = QVSlider::create();
    bare->setProgressTexture(solid(100, 10));
    bare->setPosition(CCPoint(400, 200));
    window->addChild(bare);
    tap(400, 200);
}

TEST_F(SliderTest, SlidersInEveryDirectionMapTheirEnds)
{
    struct End {
        CProgressBarDirection direction;
        CCPoint point;  // in the slider's space: the track is (10..210) x (10..30)
        int value;
    };
    const std::vector<End> cases = {
        {eProgressBarDirectionLeftToRight, {5, 20}, 20},   {eProgressBarDirectionLeftToRight, {160, 20}, 95},
        {eProgressBarDirectionRightToLeft, {5, 20}, 120},  {eProgressBarDirectionRightToLeft, {160, 20}, 45},
        {eProgressBarDirectionBottomToTop, {50, 15}, 45},  {eProgressBarDirectionBottomToTop, {50, 40}, 120},
        {eProgressBarDirectionTopToBottom, {50, 15}, 95},  {eProgressBarDirectionTopToBottom, {50, 0}, 120},
    };
    Reports reports;
    QVSlider* slider = addSlider(reports);
    for (const End& c : cases) {
        slider->setDirection(c.direction);
        EXPECT_EQ(slider->valueFromPoint(c.point), c.value) << c.direction << " at " << c.point.x << "," << c.point.y;
    }
}

class ControlViewTest : public ProgressTest {
protected:
    // A 200 x 200 board with a 40 x 40 knob, centred on (200, 200).
    QVControlView* addControl(Reports& reports)
    {
        QVControlView* control = QVControlView::create();
        control->setBaseBoardTexture(solid(200, 200));
        control->setJoystickTexture(solid(40, 40));
        control->setPosition(CCPoint(200, 200));
        control->setOnControlListener(&reports, static_cast<SEL_ControlHandler>(&Reports::control));
        window->addChild(control);
        return control;
    }
};

TEST_F(ControlViewTest, KnobFollowsTheFingerWithinTheRadiusAndReportsEachFrame)
{
    Reports reports;
    QVControlView* control = addControl(reports);
    EXPECT_EQ(control->getContentSize(), CCSize(200, 200));
    send(kCCTouchBegan, 0, 205, 200);
    send(kCCTouchMoved, 0, 400, 200);  // 200 points right: held on the circle
    reports.controls.clear();
    frame(3);
    EXPECT_EQ(reports.controls, std::vector<CCPoint>(3, CCPoint(10, 0)));
    send(kCCTouchMoved, 0, 230, 240);  // inside the radius: under the finger
    EXPECT_EQ(control->getJoystick()->getPosition(), CCPoint(130, 140));

    // Lifted: reports go on while the knob glides back for 0.2 s, then stop.
    send(kCCTouchEnded, 0, 230, 240);
    frame(15);
    EXPECT_FALSE(control->isReporting());
    EXPECT_EQ(control->getJoystick()->getPosition(), CCPoint(100, 100));
    reports.controls.clear();
    frame(3);
    EXPECT_TRUE(reports.controls.empty());
}

TEST_F(ControlViewTest, ATouchOffTheKnobLeavesItsReturnRunning)
{
    Reports reports;
    QVControlView* control = addControl(reports);
    send(kCCTouchBegan, 0, 200, 200);
    send(kCCTouchMoved, 0, 260, 200);
    send(kCCTouchEnded, 0, 260, 200);
    frame(2);
    tap(130, 130);  // on the board, off the knob, while it returns
    frame(15);
    EXPECT_EQ(control->getJoystick()->getPosition(), CCPoint(100, 100));
    EXPECT_FALSE(control->isReporting());

    // Without the animation the knob is back at once.
    control->setRelocateWithAnimation(false);
    send(kCCTouchBegan, 0, 200, 200);
    send(kCCTouchMoved, 0, 200, 150);
    send(kCCTouchEnded, 0, 200, 150);
    EXPECT_EQ(control->getJoystick()->getPosition(), CCPoint(100, 100));
    EXPECT_FALSE(control->isReporting());
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArray.h"
#include "CCDevice.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "LuaTestRunner.h"
#include "SolidTexture.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVColorView.h"
#include "widget/QVLayout.h"
#include "widget/QVScrollView.h"

using namespace qvframework::widget;

namespace {

// Counts the scrolling events a view reports.
class ScrollLog : public CCObject {
public:
    void onScrolling(CCObject*) { ++events; }
    int events = 0;
};

class WidgetScrollTest : public WindowTest {
protected:
    void TearDown() override
    {
        CCDevice::setDPI(CCDevice::kDefaultDPI);
        WindowTest::TearDown();
    }
    // A 200 x 200 view on the window's lower-left corner over a container of the given size, shown from offset.
    QVScrollView* addView(CScrollViewDirection direction, const CCSize& container, const CCPoint& offset)
    {
        QVScrollView* view = QVScrollView::create(CCSize(200, 200));
        view->setDirection(direction);
        view->setPosition(CCPoint(100, 100));
        view->setContainerSize(container);
        view->setContentOffset(offset);
        window->addChild(view);
        return view;
    }
    // Began at the first point, one frame per move, ended at the last point.
    void drag(const std::vector<CCPoint>& path)
    {
        send(kCCTouchBegan, 0, path.front().x, path.front().y);
        for (size_t i = 1; i < path.size(); ++i) send(kCCTouchMoved, 0, path[i].x, path[i].y);
        send(kCCTouchEnded, 0, path.back().x, path.back().y);
    }
    void settle() { frame(300); }
};

struct Takeover {
    const char* name;
    int dpi;
    float travel;        // finger distance of the first move
    const char* events;  // what the button hears
    float offsetY;       // after a second move 10 points further
};

// A button (transient) at the view's centre keeps a finger that travels less than 0.04375 inch; farther, the view
// takes the touch over, the button's touch is cancelled without a click, and scrolling starts from where the finger
// is then, without a jump.
TEST_F(WidgetScrollTest, TransientChildKeepsTheTouchUpToTheThresholdDistance)
{
    const std::vector<Takeover> cases = {
        {"160 dpi, under 7 points", 160, 6.9f, "p.began p.moved p.moved p.ended p.click", -400},
        {"160 dpi, 7 points", 160, 7.0f, "p.began p.cancelled", -390},
        {"320 dpi, under 14 points", 320, 13.9f, "p.began p.moved p.moved p.ended p.click", -400},
        {"320 dpi, 14 points", 320, 14.0f, "p.began p.cancelled", -390},
        {"320 dpi, sideways 14 points on a vertical view", 320, -14.0f, "p.began p.cancelled", -390},
    };
    for (const Takeover& c : cases) {
        SCOPED_TRACE(c.name);
        CCDevice::setDPI(c.dpi);
        WidgetLog log;
        QVScrollView* view = addView(eScrollViewDirectionVertical, CCSize(200, 1000), CCPoint(0, -400));
        view->getContainer()->addChild(WidgetProbe::create("p", &log, 100, 500));
        const bool sideways = c.travel < 0;
        const float d = sideways ? -c.travel : c.travel;
        const CCPoint first = sideways ? CCPoint(100 + d, 100) : CCPoint(100, 100 + d);
        // The second move is small enough to stay under the threshold from the start when the first one was.
        const CCPoint second = c.offsetY == -400 ? CCPoint(100, 100) : first + CCPoint(0, 10);
        drag({CCPoint(100, 100), first, second});
        EXPECT_EQ(log.joined(), c.events);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.offsetY);
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(WidgetScrollTest, SustainedChildScrollsOnlyAfterInterruptingItself)
{
    WidgetLog log;
    log.beganAnswer = eWidgetTouchSustained;
    QVScrollView* view = addView(eScrollViewDirectionVertical, CCSize(200, 1000), CCPoint(0, -400));
    WidgetProbe* probe = WidgetProbe::create("p", &log, 100, 500);
    probe->setOnTouchBeganListener(&log, widget_touchbegan_selector(WidgetLog::onBegan));
    view->getContainer()->addChild(probe);

    send(kCCTouchBegan, 0, 100, 100);
    send(kCCTouchMoved, 0, 100, 160);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);
    probe->interruptTouch(nullptr, 0);
    send(kCCTouchMoved, 0, 100, 170);
    send(kCCTouchMoved, 0, 100, 190);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -380);
    send(kCCTouchEnded, 0, 100, 190);
    EXPECT_EQ(log.joined(), "p.beganListener p.began p.moved p.cancelled");
}

struct Flick {
    const char* name;
    CScrollViewDirection direction;
    bool bounceable;
    CCPoint start;
    std::vector<CCPoint> path;  // began, moves one frame apart, ended at the last
    bool sameFrame;             // began and ended reach the view in one frame (duration 0)
    CCPoint end;
};

// A 200 x 200 view over a 5000-point container, frames of 1/60 s. A release within 0.245 s of the drag's start
// decelerates at the drag's speed, 4.5% less each frame and 2000 points/s less each second.
TEST_F(WidgetScrollTest, FlicksDecelerateToTheirEndPointsAndBounceBackIntoRange)
{
    const std::vector<Flick> cases = {
        // 100 points released 3 frames (0.05 s) after the press: 2000 points/s glides on 390.01 points.
        {"vertical flick up", eScrollViewDirectionVertical, true, {0, -2400}, {{100, 50}, {100, 100}, {100, 150}},
         false, {0, -1909.99f}},
        {"horizontal flick left", eScrollViewDirectionHorizontal, true, {-2400, 0},
         {{150, 100}, {100, 100}, {50, 100}}, false, {-2890.01f, 0}},
        {"slow drag: no glide", eScrollViewDirectionVertical, true, {0, -2400},
         {{100, 50}, {100, 60}, {100, 70}, {100, 80}, {100, 90}, {100, 100}, {100, 110}, {100, 120}, {100, 130},
          {100, 140}, {100, 150}, {100, 150}, {100, 150}, {100, 150}, {100, 150}, {100, 150}, {100, 150}},
         false, {0, -2300}},
        {"both directions: no glide", eScrollViewDirectionBoth, true, {0, -2400},
         {{100, 50}, {100, 100}, {100, 150}}, false, {0, -2300}},
        {"flick past the top end: bounces back to it", eScrollViewDirectionVertical, true, {0, -100},
         {{100, 50}, {100, 100}, {100, 150}}, false, {0, 0}},
        {"not bounceable: held at the end", eScrollViewDirectionVertical, false, {0, -100},
         {{100, 50}, {100, 100}, {100, 150}}, false, {0, 0}},
        {"pressed and released in one frame: stays", eScrollViewDirectionVertical, true, {0, -2400},
         {{100, 50}, {100, 50}}, true, {0, -2400}},
    };
    for (const Flick& c : cases) {
        SCOPED_TRACE(c.name);
        const bool horizontal = c.direction == eScrollViewDirectionHorizontal;
        QVScrollView* view = addView(c.direction, horizontal ? CCSize(5000, 200) : CCSize(200, 5000), c.start);
        view->setBounceable(c.bounceable);
        if (c.sameFrame) {
            director->getTouchInput()->queueTouchGL(kCCTouchBegan, 0, c.path.front().x, c.path.front().y);
            director->getTouchInput()->queueTouchGL(kCCTouchEnded, 0, c.path.back().x, c.path.back().y);
            frame();
        } else {
            drag(c.path);
        }
        settle();
        EXPECT_NEAR(view->getContentOffset().x, c.end.x, 0.05f);
        EXPECT_NEAR(view->getContentOffset().y, c.end.y, 0.05f);
        EXPECT_FALSE(view->isDecelerating());
        EXPECT_FALSE(view->isAnimatedScrolling());
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(WidgetScrollTest, DragBeyondTheRangeFollowsTheFingerThenRelocates)
{
    QVScrollView* view = addView(eScrollViewDirectionVertical, CCSize(200, 1000), CCPoint(0, -10));
    send(kCCTouchBegan, 0, 100, 50);
    send(kCCTouchMoved, 0, 100, 70);
    send(kCCTouchMoved, 0, 100, 130, 30);  // held half a second before lifting: no flick
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 70);
    send(kCCTouchEnded, 0, 100, 130);
    frame(6);  // 0.1 s into the 0.2 s return
    EXPECT_GT(view->getContentOffset().y, 0);
    frame(12);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);

    view->setBounceable(false);
    drag({CCPoint(100, 50), CCPoint(100, 70), CCPoint(100, 130)});
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
}

TEST_F(WidgetScrollTest, AnimatedOffsetsReportEachFrameAndStopCleanly)
{
    QVScrollView* view = addView(eScrollViewDirectionVertical, CCSize(200, 1000), CCPoint(0, -800));
    ScrollLog log;
    view->setOnScrollingListener(&log, static_cast<SEL_ScrollingHandler>(&ScrollLog::onScrolling));
    view->setContentOffsetInDuration(CCPoint(0, -200), 0.5f);
    frame(10);
    EXPECT_GE(log.events, 10);
    EXPECT_TRUE(view->isAnimatedScrolling());
    const float stoppedAt = view->getContentOffset().y;
    EXPECT_GT(stoppedAt, -800);
    EXPECT_LT(stoppedAt, -200);

    // Stopping ends the per-frame step too: nothing more is reported while nothing moves.
    view->stopContainerAnimation();
    const int afterStop = log.events;
    frame(10);
    EXPECT_EQ(log.events, afterStop);
    EXPECT_FALSE(view->isAnimatedScrolling());
    EXPECT_FLOAT_EQ(view->getContentOffset().y, stoppedAt);

    view->setContentOffsetInDuration(CCPoint(0, -200), 0.5f);
    frame(5);
    view->setContentOffset(CCPoint(0, -500));
    const int afterSet = log.events;
    frame(40);
    EXPECT_EQ(log.events, afterSet);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -500);
}

TEST_F(WidgetScrollTest, DirectionBoundOffsetsAndLimits)
{
    QVScrollView* vertical = QVScrollView::create(CCSize(200, 100));
    vertical->setDirection(eScrollViewDirectionVertical);
    vertical->setContainerSize(CCSize(50, 400));
    EXPECT_EQ(vertical->getContainerSize(), CCSize(200, 400));
    EXPECT_EQ(vertical->getMinOffset(), CCPoint(0, -300));
    vertical->setContentOffsetToTop();
    EXPECT_EQ(vertical->getContentOffset(), CCPoint(0, -300));
    vertical->setContentOffsetToLeft();  // not a horizontal view
    EXPECT_EQ(vertical->getContentOffset(), CCPoint(0, -300));
    vertical->setContentOffsetToBottom();
    EXPECT_EQ(vertical->getContentOffset(), CCPoint(0, 0));

    QVScrollView* horizontal = QVScrollView::create(CCSize(200, 100));
    horizontal->setDirection(eScrollViewDirectionHorizontal);
    horizontal->setContainerSize(CCSize(500, 300));
    EXPECT_EQ(horizontal->getMinOffset(), CCPoint(-300, 0));
    horizontal->setContentOffsetToRight();
    EXPECT_EQ(horizontal->getContentOffset(), CCPoint(-300, 0));
    horizontal->setContentOffsetToTop();
    EXPECT_EQ(horizontal->getContentOffset(), CCPoint(-300, 0));

    QVScrollView* small = QVScrollView::create(CCSize(200, 100));
    small->setContainerSize(CCSize(10, 10));
    EXPECT_EQ(small->getContainerSize(), CCSize(200, 100));
    EXPECT_EQ(small->getMinOffset(), CCPoint(0, 0));
}

TEST_F(WidgetScrollTest, LayoutTakesATouchOnlyWhenAChildDoes)
{
    WidgetLog log;
    WidgetProbe* below = WidgetProbe::create("below", &log, 100, 100);
    below->setContentSize(CCSize(200, 200));
    window->addChild(below);
    QVLayout* layout = QVLayout::create(CCSize(200, 200));
    layout->setPosition(CCPoint(100, 100));
    WidgetLog inner;
    inner.beganAnswer = eWidgetTouchNone;
    WidgetProbe* declining = WidgetProbe::create("declining", &inner, 100, 100);
    declining->setOnTouchBeganListener(&inner, widget_touchbegan_selector(WidgetLog::onBegan));
    layout->addChild(declining);
    window->addChild(layout);

    tap(100, 100);
    EXPECT_EQ(inner.joined(), "declining.beganListener");
    EXPECT_EQ(log.joined(), "below.began below.ended below.click");
}

// A view inside a view's container, followed there by a red square bigger than both: the square is still clipped to
// the outer view after the inner one has drawn.
TEST_F(WidgetScrollTest, NestedViewsLeaveTheOuterClipInForce)
{
    QVScrollView* outer = QVScrollView::create(CCSize(100, 100));
    outer->setPosition(CCPoint(70, 70));  // covers (20, 20) to (120, 120)
    outer->setContainerSize(CCSize(100, 400));
    QVScrollView* inner = QVScrollView::create(CCSize(40, 40));
    inner->setPosition(CCPoint(100, 100));
    outer->getContainer()->addChild(inner);
    QVColorView* red = QVColorView::create(ccc4(255, 0, 0, 255));
    red->setAnchorPoint(CCPointZero);
    red->setContentSize(CCSize(200, 200));
    outer->getContainer()->addChild(red);
    window->addChild(outer);
    frame();
    EXPECT_TRUE(colorNear(pixelAt(40, 40), ccc4(255, 0, 0, 255)));
    EXPECT_FALSE(colorNear(pixelAt(200, 200), ccc4(255, 0, 0, 255)));
    EXPECT_FALSE(colorNear(pixelAt(150, 60), ccc4(255, 0, 0, 255)));
}

// A dialog whose close button removes the dialog from the window in its click handler.
class Closer : public CCObject {
public:
    void close(CCObject*) { dialog->removeFromParentAndCleanup(true); }
    CCNode* dialog = nullptr;
};

TEST_F(WidgetScrollTest, HandlersMayRemoveTheirOwnContainerDuringDispatch)
{
    WidgetLog log;
    Closer closer;
    QVScrollView* view = addView(eScrollViewDirectionVertical, CCSize(200, 1000), CCPoint(0, -400));
    WidgetProbe* button = WidgetProbe::create("p", &log, 100, 500);
    button->setOnClickListener(&closer, widget_click_selector(Closer::close));
    view->getContainer()->addChild(button);
    closer.dialog = view;
    tap(100, 100);
    EXPECT_EQ(window->getChildrenCount(), 0u);
}

TEST_F(WidgetScrollTest, BackgroundKindsReplaceEachOther)
{
    QVLayout* layout = QVLayout::create(CCSize(120, 80));
    layout->setBackgroundTexture(solid(4, 4));
    ASSERT_NE(layout->getBackgroundImage(), nullptr);
    EXPECT_EQ(layout->getBackgroundImage()->getPosition(), CCPoint(60, 40));

    layout->setBackgroundColor(ccc4(0, 0, 255, 200));
    EXPECT_EQ(layout->getBackgroundImage(), nullptr);
    ASSERT_EQ(layout->getChildrenCount(), 1u);
    CCNodeRGBA* colour = static_cast<CCNodeRGBA*>(layout->getChildren()->objectAtIndex(0));
    EXPECT_EQ(colour->getOpacity(), 200);
    layout->setBackgroundOpacity(50);
    EXPECT_EQ(colour->getOpacity(), 50);
    layout->setContentSize(CCSize(60, 60));
    EXPECT_EQ(colour->getContentSize(), CCSize(60, 60));
    EXPECT_EQ(colour->getPosition(), CCPoint(30, 30));

    layout->setBackgroundGradient(ccc4(0, 0, 0, 255), ccc4(255, 255, 255, 255), CCPoint(0, -1));
    EXPECT_EQ(layout->getChildrenCount(), 1u);
    layout->setBackgroundImage("no-such-picture.png");
    EXPECT_EQ(layout->getChildrenCount(), 1u);

    // A script that clears the layout's children leaves the background usable: the next change puts it back.
    layout->removeAllChildrenWithCleanup(true);
    layout->setBackgroundGradient(ccc4(9, 9, 9, 255), ccc4(0, 0, 0, 255), CCPoint(1, 0));
    EXPECT_EQ(layout->getChildrenCount(), 1u);
    layout->removeAllChildrenWithCleanup(true);
    layout->removeBackgroundGradient();
    layout->setBackgroundColor(ccc4(1, 2, 3, 4));
    EXPECT_EQ(layout->getChildrenCount(), 1u);
}

}  // namespace

// Layouts, scroll, table, page, grid and list views, progress bars, sliders and control views from scripts.
QV_LUA_TEST_FILE(WidgetScrollingScripts, "widget/widget_scrolling_scripts_test.lua");

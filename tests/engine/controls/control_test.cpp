/*
 * Drives buttons and sliders with synthetic touches and checks the events, state and layout that
 * result. The fixture puts a control on stage, sends it touch phases at given points, and a
 * listener writes down each event by name, so a whole gesture can be compared with one list of
 * strings. Script handlers are watched the same way through a fake engine, which also shows when a
 * handler is released. The listener belongs to the fixture and keeps collecting, so a test that
 * runs several gestures clears it between them. The last test puts a button inside a scroll view,
 * where the two compete for the same touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCControlButton.h"
#include "CCControlSlider.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCScheduler.h"
#include "CCScrollView.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTouch.h"
#include "StubScriptEngine.h"
#include "TestTextures.h"
#include "TouchTest.h"

namespace {

// One bit for each event: a one shifted past the last bit, less one, sets all the bits below it,
// as (1 << 3) - 1 = 7 sets three.
const CCControlEvent kAllEvents = (1u << kCCControlEventTotalNumber) - 1;

// Records the events native target-actions hear, as names.
class Listener : public CCObject {
public:
    // The event is compared with one whole bit at a time, so a value with two bits set would
    // record nothing. The order of the names must follow the bit order: bit 0 is "down", bit 4
    // "dragExit".
    void heard(CCObject* sender, CCControlEvent event)
    {
        (void)sender;
        static const char* const names[] = {"down", "dragInside", "dragOutside", "dragEnter", "dragExit",
                                            "upInside", "upOutside", "cancel", "valueChanged"};
        for (int bit = 0; bit < kCCControlEventTotalNumber; ++bit) {
            if (event == 1u << bit) events.push_back(names[bit]);
        }
    }
    // Names in the order heard, across all the controls this listener is attached to.
    std::vector<std::string> events;
};

// A script engine that records control-event calls and handler releases.
class FakeScriptEngine : public StubScriptEngine {
public:
    // Keeps the call for later checks; the type name is left out because no test here compares it.
    int executeControlEvent(int handler, CCObject* control, const char*, int event) override
    {
        calls.push_back({handler, control, event});
        return 0;
    }
    struct Call {
        int handler;
        // Compared by address, not retained, so it must not be followed once the control may have
        // died.
        CCObject* control;
        int event;
    };
    std::vector<Call> calls;
};

// A white sprite whose texture is handed to the autorelease pool, so the caller has nothing to
// release. Sizes lose any fraction in the cast to int.
CCSprite* solid(float width, float height)
{
    CCTexture2D* texture = newSolidTexture(ccc4(255, 255, 255, 255), static_cast<int>(width), static_cast<int>(height));
    texture->autorelease();
    return CCSprite::createWithTexture(texture);
}

class ControlTest : public TouchTest {
protected:
    // The base teardown runs while the script engine is still set, so a control that dies in it
    // can still hand back its handlers. Removing the engine first would take that away.
    void TearDown() override
    {
        TouchTest::TearDown();
        CCScriptEngineManager::sharedManager()->removeScriptEngine();
    }
    // An 80 x 40 button centred on (100, 100), listened to for every event, running.
    CCControlButton* runningButton()
    {
        // Zoom is turned off so that the touch area keeps its size during a press. With the centre
        // at (100, 100) the button covers x 60 to 140 and y 80 to 120, and the touch points of the
        // tests are chosen around these edges.
        CCControlButton* button = CCControlButton::create("OK", "", 12);
        button->setZoomOnTouchDown(false);
        button->setPreferredSize(CCSize(80, 40));
        button->setPosition(CCPoint(100, 100));
        button->addTargetWithActionForControlEvents(&listener, cccontrol_selector(Listener::heard), kAllEvents);
        enter(button);
        return button;
    }
    // Steps the scheduler by hand, which also advances running actions, so animation time depends
    // on the arguments and not on the clock.
    void frames(int count, float dt)
    {
        for (int i = 0; i < count; ++i) CCDirector::sharedDirector()->getScheduler()->update(dt);
    }

    Listener listener;
};

// One touch phase at one point, passed as it is to send().
struct Step {
    int phase;
    float x, y;
};

// A gesture with the exact list of events it must produce; the name labels a failure.
struct TouchPath {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> events;
};

TEST_F(ControlTest, ButtonEventsFollowTheTouchPath)
{
    // The move that crosses the edge reports the crossing and nothing else: from 110 to 200 passes
    // the right edge at 140 and gives "dragExit", and the next move to 210 gives "dragOutside". In
    // the third path y 150 is above the top edge at 120 and y 110 is back below it. The last path
    // starts at 141, one point too far right, so the button never takes the touch and stays silent
    // even when the finger moves over it.
    const std::vector<TouchPath> paths = {
        {"tap", {{kCCTouchBegan, 100, 100}, {kCCTouchEnded, 100, 100}}, {"down", "upInside"}},
        {"drag out and release outside",
         {{kCCTouchBegan, 100, 100}, {kCCTouchMoved, 110, 100}, {kCCTouchMoved, 200, 100},
          {kCCTouchMoved, 210, 100}, {kCCTouchEnded, 210, 100}},
         {"down", "dragInside", "dragExit", "dragOutside", "upOutside"}},
        {"out and back in",
         {{kCCTouchBegan, 100, 100}, {kCCTouchMoved, 100, 150}, {kCCTouchMoved, 100, 110}, {kCCTouchEnded, 100, 110}},
         {"down", "dragExit", "dragEnter", "upInside"}},
        {"cancelled", {{kCCTouchBegan, 70, 90}, {kCCTouchCancelled, 70, 90}}, {"down", "cancel"}},
        {"begins outside", {{kCCTouchBegan, 141, 100}, {kCCTouchMoved, 100, 100}, {kCCTouchEnded, 100, 100}}, {}},
    };
    // One button serves all the paths, so pressed state left over from one gesture would spoil the
    // next; the two checks at the end of each round catch that.
    CCControlButton* button = runningButton();
    for (const TouchPath& path : paths) {
        SCOPED_TRACE(path.name);
        listener.events.clear();
        for (const Step& step : path.steps) send(step.phase, step.x, step.y);
        EXPECT_EQ(listener.events, path.events);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_FALSE(button->isPushed());
    }
}

TEST_F(ControlTest, ButtonIgnoresTouchesWhileDisabledOrHidden)
{
    CCControlButton* button = runningButton();
    // A complete tap follows, so that both the press and the release are shown to be ignored.
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), kCCControlStateDisabled);
    send(kCCTouchBegan, 100, 100);
    send(kCCTouchEnded, 100, 100);
    button->setEnabled(true);

    CCNode* parent = CCNode::create();
    parent->addChild(button);
    // The button's own visible flag stays set and its parent is the hidden one, so the button has
    // to look up its ancestors before it takes a touch.
    parent->setVisible(false);
    send(kCCTouchBegan, 100, 100);
    send(kCCTouchEnded, 100, 100);
    // Nothing was cleared since the start, so this covers the tap while disabled as well as the
    // tap while hidden.
    EXPECT_TRUE(listener.events.empty());

    parent->setVisible(true);
    send(kCCTouchBegan, 100, 100);
    // Checked between press and release, the span in which the button is pushed and highlighted.
    EXPECT_TRUE(button->isPushed());
    EXPECT_EQ(button->getState(), kCCControlStateHighlighted);
    send(kCCTouchEnded, 100, 100);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"down", "upInside"}));
}

TEST_F(ControlTest, ScriptHandlersHearTheirEventsAfterNativeActionsAndAreReleasedOnce)
{
    // Not deleted here: the manager holds the engine until TearDown removes it.
    FakeScriptEngine* engine = new FakeScriptEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    CCControlButton* button = runningButton();
    // One handler under a mask of two events is called once for each, with the single event that
    // happened and not the mask.
    button->registerControlEventHandler(7, kCCControlEventTouchDown | kCCControlEventTouchUpInside);
    send(kCCTouchBegan, 100, 100);
    send(kCCTouchEnded, 100, 100);
    ASSERT_EQ(engine->calls.size(), 2u);
    EXPECT_EQ(engine->calls[0].event, static_cast<int>(kCCControlEventTouchDown));
    EXPECT_EQ(engine->calls[1].event, static_cast<int>(kCCControlEventTouchUpInside));
    EXPECT_EQ(engine->calls[1].control, button);

    // Handler 8 takes over touch-down from 7. A handler is released when its last event is gone,
    // not when it loses one of several.
    button->registerControlEventHandler(8, kCCControlEventTouchDown);
    EXPECT_TRUE(engine->released.empty());  // 7 still hears touch-up-inside
    button->unregisterControlEventHandler(kCCControlEventTouchUpInside);
    EXPECT_EQ(engine->released, std::vector<int>{7});
    EXPECT_EQ(button->getControlEventHandler(kCCControlEventTouchDown), 8);
    // Two events share handler 9, to show below that it is still released once and not once per
    // event.
    button->registerControlEventHandler(9, kCCControlEventTouchDragExit | kCCControlEventTouchCancel);

    leave(button);
    CCPoolManager::sharedPoolManager()->finalize();  // the last reference: the control dies
    // Handler 7 went earlier, when its last event was removed; 8 and 9 go with the control. A
    // second 7 or 9 in the list would mean a double release.
    EXPECT_EQ(engine->released, (std::vector<int>{7, 8, 9}));
}

TEST_F(ControlTest, ButtonShowsTheTitleAndBackgroundOfItsState)
{
    CCControlButton* button = runningButton();
    // Only the highlighted state gets a title, colour and background of its own; the other states
    // keep what they had.
    button->setTitleForState("Pressed", kCCControlStateHighlighted);
    button->setTitleColorForState(ccc3(255, 0, 0), kCCControlStateHighlighted);
    CCScale9Sprite* pressed = CCScale9Sprite::create();
    button->setBackgroundSpriteForState(pressed, kCCControlStateHighlighted);
    CCLabelTTF* label = static_cast<CCLabelTTF*>(button->getTitleLabel());
    EXPECT_STREQ(label->getString(), "OK");
    // No title was set for the disabled state, so the normal one is used in its place.
    EXPECT_STREQ(button->getTitleForState(kCCControlStateDisabled), "OK");

    button->setHighlighted(true);
    EXPECT_STREQ(label->getString(), "Pressed");
    EXPECT_TRUE(ccc3BEqual(label->getColor(), ccc3(255, 0, 0)));
    // The state change swaps which background is shown: the new one becomes visible and the normal
    // one is hidden, not removed.
    EXPECT_EQ(button->getBackgroundSprite(), pressed);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(button->getBackgroundSpriteForState(kCCControlStateNormal)->isVisible());
    // The button is as big as its title with margins of 24 x 12, or its preferred size where that is larger.
    const float wide = label->getContentSize().width + 48;
    // Guards the checks below: unless the title plus its margins is wider than 80, the preferred
    // width would win and the growth would go untested. The label must therefore be more than 32
    // wide.
    ASSERT_GT(wide, 80);
    // Each axis is decided separately: the width comes from the title, while the height stays at
    // the preferred 40.
    EXPECT_EQ(button->getContentSize(), CCSize(wide, 40));
    EXPECT_EQ(pressed->getContentSize(), CCSize(wide, 40));
    EXPECT_EQ(label->getPosition(), CCPoint(wide / 2, 20));

    // With the short title back, the width must shrink to the preferred 80 again, so the size is
    // worked out anew at each state change and does not just grow.
    button->setHighlighted(false);
    EXPECT_STREQ(label->getString(), "OK");
    EXPECT_EQ(button->getContentSize(), CCSize(80, 40));
}

TEST_F(ControlTest, ButtonZoomsWhileTouchedDown)
{
    CCControlButton* button = runningButton();
    button->setZoomOnTouchDown(true);
    send(kCCTouchBegan, 100, 100);
    // The first step of an interval action counts as time zero, so three frames of 0.05 s carry
    // the zoom 0.10 s forward, enough for it to reach its end value.
    frames(3, 0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    send(kCCTouchEnded, 100, 100);
    frames(3, 0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(ControlTest, SliderFollowsTheFingerWithinItsRange)
{
    // Background, progress and thumb, in that order; the 100-wide background sets the length of
    // the track.
    CCControlSlider* slider = CCControlSlider::create(solid(100, 10), solid(100, 10), solid(10, 10));
    ASSERT_NE(slider, nullptr);
    slider->setPosition(CCPoint(100, 100));  // spans x 50..150
    slider->addTargetWithActionForControlEvents(&listener, cccontrol_selector(Listener::heard), kAllEvents);
    enter(slider);

    send(kCCTouchBegan, 75, 100);
    // The finger is 25 points along a track of 100, so (75 - 50) / 100 = 0.25 in the default range
    // of 0 to 1. The thumb moves to 25 in the slider's own coordinates and the progress picture is
    // cut to the same width.
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 25);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getTextureRect().size.width, 25);
    // Far past the right end the value is held at the maximum. The touch stays with the slider
    // although the finger has left it.
    send(kCCTouchMoved, 400, 100);
    EXPECT_FLOAT_EQ(slider->getValue(), 1);
    send(kCCTouchMoved, 400, 120);  // no change, no event
    send(kCCTouchEnded, 400, 120);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"valueChanged", "valueChanged"}));

    listener.events.clear();
    // Half of the 10-wide thumb widens the touch area to x 45 to 155, so 46 is accepted and 40 is
    // not. The position 46 would give (46 - 50) / 100 = -0.04, which is held at 0.
    send(kCCTouchBegan, 46, 100);  // inside by half the thumb
    send(kCCTouchEnded, 46, 100);
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    send(kCCTouchBegan, 40, 100);
    send(kCCTouchEnded, 40, 100);
    // The one event comes from the accepted touch, which took the value from 1 to 0.
    EXPECT_EQ(listener.events, std::vector<std::string>{"valueChanged"});

    // A minimum above the current maximum pushes the maximum up to one more than the minimum, 2 +
    // 1 = 3, and the value is lifted from 0 into the new range.
    slider->setMinimumValue(2);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 3);
    EXPECT_FLOAT_EQ(slider->getValue(), 2);
    slider->setValue(9);
    EXPECT_FLOAT_EQ(slider->getValue(), 3);
}

TEST_F(ControlTest, SliderWithoutSpritesTakesReplacementsLater)
{
    CCControlSlider* slider = CCControlSlider::create();
    ASSERT_NE(slider, nullptr);
    slider->setValue(0.5f);  // nothing to lay out yet
    // A missing sprite makes this factory return null, unlike the one without arguments, which
    // gives an empty slider to fill in later.
    EXPECT_EQ(CCControlSlider::create(nullptr, solid(4, 4), solid(4, 4)), nullptr);
    CCSprite* thumb = solid(10, 10);
    // The thumb comes before the background, so it cannot be placed until the track has a length.
    slider->setThumbSprite(thumb);
    slider->setBackgroundSprite(solid(60, 8));
    EXPECT_EQ(slider->getContentSize(), CCSize(60, 8));
    // The value set while the slider was empty has been kept: 0.5 of a 60-wide track is 30.
    EXPECT_FLOAT_EQ(thumb->getPositionX(), 30);
    // A replacement must detach the old thumb, or two would be drawn. The old sprite can still be
    // asked for its parent because the autorelease pool has not been drained.
    slider->setThumbSprite(solid(6, 6));
    EXPECT_EQ(thumb->getParent(), nullptr);
}

// A button in a scroll view's container: a tap or a small move presses and clicks it through the view; a drag past
// the view's 7-point threshold cancels the button's touch and scrolls.
TEST_F(ControlTest, ButtonInsideAScrollViewGetsItsTapAndADragStillScrolls)
{
    // Five points of movement stay under the threshold and reach the button as an ordinary drag.
    // The step to 130 is 30 points from the start, so the view takes the touch over, and after
    // "cancel" the button hears neither later moves nor the release.
    const std::vector<TouchPath> paths = {
        {"tap", {{kCCTouchBegan, 100, 100}, {kCCTouchEnded, 100, 100}}, {"down", "upInside"}},
        {"small move", {{kCCTouchBegan, 100, 100}, {kCCTouchMoved, 100, 105}, {kCCTouchEnded, 100, 105}},
         {"down", "dragInside", "upInside"}},
        {"drag", {{kCCTouchBegan, 100, 100}, {kCCTouchMoved, 100, 105}, {kCCTouchMoved, 100, 130},
                  {kCCTouchMoved, 100, 140}, {kCCTouchEnded, 100, 140}},
         {"down", "dragInside", "cancel"}},
    };
    for (const TouchPath& path : paths) {
        SCOPED_TRACE(path.name);
        CCLayer* container = CCLayer::create();
        container->setContentSize(CCSize(200, 1000));
        CCScrollView* view = CCScrollView::create(CCSize(200, 200), container);
        view->setDirection(kCCScrollViewDirectionVertical);
        CCControlButton* button = CCControlButton::create("OK", "", 12);
        button->setZoomOnTouchDown(false);
        button->setPreferredSize(CCSize(80, 40));
        // At content offset -500 this centre appears at y 100 in the view, under the touch points.
        button->setPosition(CCPoint(100, 600));
        button->addTargetWithActionForControlEvents(&listener, cccontrol_selector(Listener::heard), kAllEvents);
        container->addChild(button);
        enter(view);
        // Mid-range on purpose: a 1000-high container in a 200-high view scrolls between -800 and
        // 0, so the drag does not run into either end.
        view->setContentOffset(CCPoint(0, -500));
        listener.events.clear();
        for (const Step& step : path.steps) send(step.phase, step.x, step.y);
        EXPECT_EQ(listener.events, path.events);
        EXPECT_FALSE(button->isHighlighted());
        // The expected events say whether the view should have scrolled, so the table needs no
        // extra column.
        const bool dragged = path.events.back() == "cancel";
        // Scrolling counts from the last point before the threshold was passed: 130 - 105 = 25,
        // then 140 - 130 = 10, together 35 and not the full 40.
        EXPECT_EQ(view->getContentOffset().y, dragged ? -500 + 35 : -500);
        // Takes this round's view off stage, so that the next round's touches do not reach its
        // button too.
        leave(view);
    }
}

}  // namespace

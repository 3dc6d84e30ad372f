/*
 * Sends touches to a widget window and compares the exact order of callbacks that follows. The
 * fixture puts two probes into the window, and they write to one shared log together with the
 * listeners. A test first sets the answers the listeners will give, then queues touch events and
 * lets frames run, and last compares the joined log lines. The log and the window live through a
 * whole test, so tests with several scenarios clear the lines and set the switches again before
 * each one. Further tests cover script handlers, removal during a touch and the release of
 * handlers.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScene.h"
#include "CCScriptSupport.h"
#include "CCTouchDispatcher.h"
#include "CCTouchInput.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVWidgetWindow.h"

using namespace qvframework::widget;

namespace {

// A delegate below the window that records the touches it is offered.
class LowerDelegate : public CCNode {
public:
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        ++offered;
        // Claims the touch. Only the offer matters to the tests, so later phases are not counted.
        return true;
    }
    int offered = 0;
};

// One touch event and the time until the next one. A hold is a began event with many frames: {B,
// 0, 50, 50, 40} keeps the finger down for 40 frames before the next step.
struct Step {
    int phase;
    int id;
    float x, y;
    int frames;  // frames run after queueing the event
};

// Probes: a centred on (50, 50), b on (150, 50), both 40 x 40.
struct TouchPathCase {
    const char* name;
    bool multiTouch;
    bool longClick;
    // What the long-click listener returns. True passes the rest of the touch to the window's
    // after-long-click listeners; with false the later events of that finger are not reported.
    bool longClickAnswer;
    std::vector<Step> steps;
    // The log lines in order, separated by spaces; an empty string means that no callback ran.
    const char* expected;
};

const int B = kCCTouchBegan, M = kCCTouchMoved, E = kCCTouchEnded, C = kCCTouchCancelled;

// Probe a spans 30 to 70 on both axes and b 130 to 170 in x, so (52, 48) is still on a and (100,
// 100) on neither. The click is decided by where the finger lifts, so coming back to (55, 55)
// restores it, while a long click does not come back once the bounds were left. A long click
// cancels the widget's touch first, hence "a.cancelled" before "a.longclick".
const TouchPathCase kTouchPaths[] = {
    {"tap inside clicks", false, false, false, {{B, 0, 50, 50, 1}, {E, 0, 52, 48, 1}}, "a.began a.ended a.click"},
    {"release outside does not click", false, false, false,
     {{B, 0, 50, 50, 1}, {M, 0, 100, 100, 1}, {E, 0, 100, 100, 1}}, "a.began a.moved a.ended"},
    {"dragging back in before lifting clicks", false, false, false,
     {{B, 0, 50, 50, 1}, {M, 0, 100, 100, 1}, {M, 0, 55, 55, 1}, {E, 0, 55, 55, 1}},
     "a.began a.moved a.moved a.ended a.click"},
    {"a cancelled touch does not click", false, false, false, {{B, 0, 50, 50, 1}, {C, 0, 50, 50, 1}},
     "a.began a.cancelled"},
    {"a held touch long-clicks once and never clicks", false, true, false, {{B, 0, 50, 50, 40}, {E, 0, 50, 50, 1}},
     "a.began a.cancelled a.longclick"},
    {"a long click answered true hands the touch to the window", false, true, true,
     {{B, 0, 50, 50, 40}, {M, 0, 56, 50, 1}, {E, 0, 56, 50, 1}},
     "a.began a.cancelled a.longclick afterMoved(a) afterEnded(a)"},
    {"leaving the bounds stops the long click for the touch", false, true, false,
     {{B, 0, 50, 50, 1}, {M, 0, 100, 100, 1}, {M, 0, 50, 50, 40}, {E, 0, 50, 50, 1}},
     "a.began a.moved a.moved a.ended a.click"},
    {"a second finger in single mode is ignored", false, false, false,
     {{B, 1, 50, 50, 1}, {B, 2, 150, 50, 1}, {E, 2, 150, 50, 1}, {M, 1, 51, 51, 1}, {E, 1, 51, 51, 1}},
     "a.began a.moved a.ended a.click"},
    {"multi-touch: two widgets hold one finger each", true, false, false,
     {{B, 1, 50, 50, 1}, {B, 2, 150, 50, 1}, {E, 1, 50, 50, 1}, {E, 2, 150, 50, 1}},
     "a.began b.began a.ended a.click b.ended b.click"},
    {"multi-touch: a finger on a widget that holds one is dropped", true, false, false,
     {{B, 1, 50, 50, 1}, {B, 2, 52, 52, 1}, {E, 2, 52, 52, 1}, {E, 1, 50, 50, 1}}, "a.began a.ended a.click"},
    {"multi-touch: a long click answered true takes over its finger only", true, true, true,
     {{B, 1, 50, 50, 40}, {B, 2, 150, 50, 1}, {E, 1, 50, 50, 1}, {E, 2, 150, 50, 1}},
     "a.began a.cancelled a.longclick b.began afterEnded(a) b.ended b.click"},
    {"a touch outside every widget reaches none", false, false, false, {{B, 0, 200, 200, 1}, {E, 0, 200, 200, 1}},
     ""},
};

class WidgetTouchTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines below need its window.
        WindowTest::SetUp();
        log = new WidgetLog();
        window->setOnTouchMovedAfterLongClickListener(log, widget_afterlongclick_selector(WidgetLog::afterMoved));
        window->setOnTouchEndedAfterLongClickListener(log, widget_afterlongclick_selector(WidgetLog::afterEnded));
        a = WidgetProbe::create("a", log, 50, 50);
        b = WidgetProbe::create("b", log, 150, 50);
        window->addChild(a);
        window->addChild(b);
    }
    void TearDown() override
    {
        // The base class cleans up first, so the log outlives the widgets and window that were
        // given a pointer to it.
        WindowTest::TearDown();
        log->release();
    }

    WidgetLog* log = nullptr;
    // Borrowed pointers: the window keeps the probes alive, so neither may be used after its
    // widget has been removed and freed.
    WidgetProbe* a = nullptr;
    WidgetProbe* b = nullptr;
};

TEST_F(WidgetTouchTest, TouchPathsProduceTheirCallbackOrder)
{
    for (const TouchPathCase& path : kTouchPaths) {
        SCOPED_TRACE(path.name);
        log->lines.clear();
        window->setMultiTouchEnabled(path.multiTouch);
        log->longClickAnswer = path.longClickAnswer;
        // The probes are reused for each path, so a null listener and selector take away the long
        // click that an earlier path may have set.
        for (WidgetProbe* probe : {a, b}) {
            probe->setOnLongClickListener(path.longClick ? log : nullptr,
                                          path.longClick ? widget_longclick_selector(WidgetLog::onLongClick) : nullptr);
        }
        for (const Step& step : path.steps) send(step.phase, step.id, step.x, step.y, step.frames);
        EXPECT_EQ(log->joined(), path.expected);
        // A touch left alive would still occupy its widget in the next path, so each path must end
        // with none.
        EXPECT_EQ(director->getTouchInput()->liveTouchCount(), 0);
    }
}

TEST_F(WidgetTouchTest, AfterLongClickDurationKeepsGrowingFromTheTouchStart)
{
    log->longClickAnswer = true;
    a->setOnLongClickListener(log, widget_longclick_selector(WidgetLog::onLongClick));
    send(B, 0, 50, 50, 40);
    send(M, 0, 51, 50, 10);
    // The ten frames after the move bring no further event, so this is the duration reported with
    // the move itself.
    const float atMove = log->lastAfterDuration;
    send(E, 0, 51, 50);
    EXPECT_GT(atMove, 0.5f);
    // Ten frames lie between the move and the release, and asking for more than nine leaves room
    // for rounding. A duration counted anew from the long click or the move would fall short of
    // this.
    EXPECT_GT(log->lastAfterDuration, atMove + 9 * kFrame);
}

// Which delegate sees a touch that no widget takes: a modal window swallows it, even while invisible or empty.
TEST_F(WidgetTouchTest, ModalWindowSwallowsUnclaimedTouches)
{
    // At x = 50 the touch is on probe a, at x = 200 it is beyond the right edge of b at 170. An
    // invisible window offers nothing to its widgets, but modality alone decides whether the lower
    // delegate gets a turn.
    struct Case {
        const char* name;
        bool modal;
        bool visible;
        float x;
        int lowerOffered;
        const char* widgets;
    } cases[] = {
        {"non-modal, outside the widgets", false, true, 200, 1, ""},
        {"modal, outside the widgets", true, true, 200, 0, ""},
        {"modal, on a widget", true, true, 50, 0, "a.began a.ended a.click"},
        {"modal and invisible, on a widget", true, false, 50, 0, ""},
        {"non-modal and invisible, on a widget", false, false, 50, 1, ""},
    };
    LowerDelegate* lower = new LowerDelegate();
    // The dispatcher serves smaller priority numbers first, so 10 places this delegate behind the
    // window.
    director->getTouchDispatcher()->addTargetedDelegate(lower, 10, true);
    // The dispatcher keeps its own reference, so the pointer stays usable below while the delegate
    // is registered.
    lower->release();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->lines.clear();
        lower->offered = 0;
        window->setModalable(c.modal);
        window->setVisible(c.visible);
        send(B, 0, c.x, 50);
        send(E, 0, c.x, 50);
        EXPECT_EQ(lower->offered, c.lowerOffered);
        EXPECT_EQ(log->joined(), c.widgets);
    }
}

// The topmost child is offered the touch first; one that declines, or cannot take touches, lets the next one try.
TEST_F(WidgetTouchTest, HitTestGoesFromTheTopmostChildDown)
{
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so a setup reaches the
        // probe and the log only through its parameters.
        void (*setUp)(WidgetProbe* top, WidgetLog* log);
        const char* expected;
    } cases[] = {
        {"top takes it", [](WidgetProbe*, WidgetLog*) {}, "top.began top.ended top.click"},
        {"top's began listener declines",
         [](WidgetProbe* top, WidgetLog* log) {
             // Declining also skips top's own began reaction, and a gets its turn. The answer
             // stays in the shared log for later cases but counts only for a widget with a began
             // listener.
             log->beganAnswer = eWidgetTouchNone;
             top->setOnTouchBeganListener(log, widget_touchbegan_selector(WidgetLog::onBegan));
         },
         "top.beganListener a.began a.ended a.click"},
        {"top's began listener keeps it, own reaction still runs",
         [](WidgetProbe* top, WidgetLog* log) {
             log->beganAnswer = eWidgetTouchSustained;
             top->setOnTouchBeganListener(log, widget_touchbegan_selector(WidgetLog::onBegan));
         },
         "top.beganListener top.began top.ended top.click"},
        {"top disabled", [](WidgetProbe* top, WidgetLog*) { top->setEnabled(false); }, "a.began a.ended a.click"},
        {"top invisible", [](WidgetProbe* top, WidgetLog*) { top->setVisible(false); }, "a.began a.ended a.click"},
        {"top touch-disabled", [](WidgetProbe* top, WidgetLog*) { top->setTouchEnabled(false); },
         "a.began a.ended a.click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Centred on (55, 55), top covers the touch point (50, 50) just as a does, and being added
        // last makes it the topmost child.
        WidgetProbe* top = WidgetProbe::create("top", log, 55, 55);
        window->addChild(top);
        c.setUp(top, log);
        log->lines.clear();
        send(B, 0, 50, 50);
        send(E, 0, 50, 50);
        EXPECT_EQ(log->joined(), c.expected);
        // Each case needs a fresh probe: the old one would keep its listener or its disabled state
        // and lie over a.
        top->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, EndedListenerFalseSuppressesTheClickAndStopsLongClickTracking)
{
    log->endedAnswer = false;
    a->setOnTouchEndedListener(log, widget_touchevent_selector(WidgetLog::onEnded));
    a->setOnLongClickListener(log, widget_longclick_selector(WidgetLog::onLongClick));
    send(B, 0, 50, 50);
    // The 40 frames run after the finger has lifted, so tracking that went on would add a long
    // click to the log. The false answer also drops a's own ended reaction, not only the click.
    send(E, 0, 50, 50, 40);
    EXPECT_EQ(log->joined(), "a.began a.endedListener");
    EXPECT_FALSE(a->isLongClickTracking());
}

// A native listener takes precedence; the script handler runs only without one, and its answer counts the same way.
TEST_F(WidgetTouchTest, ScriptHandlerRunsOnlyWithoutANativeListener)
{
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    // The engine has to be installed in the manager for the widget to reach it when a touch calls
    // the handler.
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    lua_State* L = engine->getLuaStack()->getLuaState();
    // The handler notes the types of its arguments and returns the global "answer", which lets the
    // test change the reply between touches without registering a new function.
    ASSERT_EQ(engine->executeString("heard = {} function ended(sender, touch, d) heard[#heard + 1] = "
                                    "string.format('%s %s', tolua.type(touch), type(d)) return answer end"),
              0);
    auto scriptHeard = [&] {
        engine->executeString("result = table.concat(heard, ',')");
        lua_getglobal(L, "result");
        // The text is copied before the pop, because Lua guarantees the pointer only while the
        // value is on the stack.
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return text;
    };
    lua_getglobal(L, "ended");
    // Registering leaves the function on the stack, so it has to be popped afterwards.
    const int handler = CCLuaStack::registerScriptHandler(L, -1);
    lua_pop(L, 1);
    a->setOnTouchEndedScriptHandler(handler);

    a->setOnTouchEndedListener(log, widget_touchevent_selector(WidgetLog::onEnded));
    send(B, 0, 50, 50);
    send(E, 0, 50, 50);
    EXPECT_EQ(log->joined(), "a.began a.endedListener a.ended a.click");
    EXPECT_EQ(scriptHeard(), "");

    log->lines.clear();
    // Null for both target and selector removes the native listener, and the script handler
    // already set takes over.
    a->setOnTouchEndedListener(nullptr, nullptr);
    engine->executeString("answer = true");
    send(B, 0, 50, 50);
    send(E, 0, 50, 50);
    EXPECT_EQ(log->joined(), "a.began a.ended a.click");
    EXPECT_EQ(scriptHeard(), "CCTouch number");

    log->lines.clear();
    // Lua's nil counts as false, so neither the ended reaction nor the click follows.
    engine->executeString("answer = nil");
    send(B, 0, 50, 50);
    send(E, 0, 50, 50);
    EXPECT_EQ(log->joined(), "a.began") << "a handler answering nothing suppresses the own reaction";
    // Handler calls and the reads above must leave the Lua stack balanced; a leftover value would
    // pile up with each touch.
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(WidgetTouchTest, InterruptionCancelsOnceOnTheWidgetAndItsWidgetAncestors)
{
    WidgetProbe* inner = WidgetProbe::create("inner", log, 20, 20);
    // A plain node between two widgets must not stop the interruption: the walk up the parents
    // passes through it and goes on to inner and a.
    CCNode* plain = CCNode::create();
    WidgetProbe* innermost = WidgetProbe::create("innermost", log, 5, 5);
    a->addChild(inner);
    inner->addChild(plain);
    plain->addChild(innermost);
    innermost->interruptTouchCascade(nullptr, 0.25f);
    // The repeated call adds nothing to the log, since the widgets are already marked as
    // interrupted.
    innermost->interruptTouchCascade(nullptr, 0.25f);
    EXPECT_EQ(log->joined(), "innermost.cancelled inner.cancelled a.cancelled");
    EXPECT_TRUE(a->isTouchInterrupted());

    log->lines.clear();
    send(B, 0, 50, 50);
    EXPECT_FALSE(a->isTouchInterrupted()) << "a new touch clears the flag";
    send(E, 0, 50, 50);
    EXPECT_EQ(log->joined(), "a.began a.ended a.click");
}

TEST_F(WidgetTouchTest, FindWidgetByIdSearchesWidgetsDepthFirstButNotBelowPlainNodes)
{
    WidgetProbe* nested = WidgetProbe::create("nested", log, 0, 0);
    nested->setId("nested");
    a->addChild(nested);
    CCNode* plain = CCNode::create();
    WidgetProbe* hidden = WidgetProbe::create("hidden", log, 0, 0);
    hidden->setId("hidden");
    plain->addChild(hidden);
    window->addChild(plain);
    b->setId("b");
    EXPECT_EQ(window->findWidgetById("nested"), nested);
    EXPECT_EQ(window->findWidgetById("b"), b);
    // The widget exists, but its parent is a plain node and the search does not look below one,
    // unlike the interruption, which passes through them on its way up.
    EXPECT_EQ(window->findWidgetById("hidden"), nullptr);
    // Ids are compared with case, so "B" does not find "b".
    EXPECT_EQ(window->findWidgetById("B"), nullptr);
}

// A click handler that takes the widget out of the window, or a widget taken out while it holds a touch: nothing
// crashes and the taken-out widget hears nothing more.
class RemovingListener : public CCObject {
public:
    void removeSender(CCObject* sender) { static_cast<CCNode*>(sender)->removeFromParent(); }
};

TEST_F(WidgetTouchTest, WidgetsRemovedDuringATouchAreSafe)
{
    RemovingListener remover;
    a->setOnClickListener(&remover, widget_click_selector(RemovingListener::removeSender));
    send(B, 0, 50, 50);
    send(E, 0, 50, 50);
    // From here on a points to a freed widget, so the rest of the test uses b alone.
    EXPECT_EQ(window->getChildrenCount(), 1u) << "a has gone, freed with the last reference";
    EXPECT_EQ(log->joined(), "a.began a.ended");

    log->lines.clear();
    send(B, 0, 150, 50);
    // The finger is still down when b leaves. The move and the release that follow must find no
    // receiver, and so must a new touch at the same place.
    b->removeFromParent();
    send(M, 0, 151, 50);
    send(E, 0, 151, 50);
    EXPECT_EQ(log->joined(), "b.began");
    send(B, 0, 150, 50);
    send(E, 0, 150, 50);
    EXPECT_EQ(log->joined(), "b.began");
}

TEST_F(WidgetTouchTest, LeavingTheSceneCancelsTheHeldTouch)
{
    a->setOnLongClickListener(log, widget_longclick_selector(WidgetLog::onLongClick));
    send(B, 0, 50, 50);
    // The held touch is cancelled as the old scene leaves. The 40 frames after it outlast the half
    // second, so the missing "a.longclick" shows that tracking ended too, and the late release
    // reaches nobody.
    director->replaceScene(CCScene::create());
    frame(40);
    send(E, 0, 50, 50);
    EXPECT_EQ(log->joined(), "a.began a.cancelled");
}

// A script engine that records which handlers are released.
class ReleaseRecorder : public CCScriptEngineProtocol {
public:
    // The vector is borrowed and must outlive the engine, which writes to it whenever a handler is
    // released.
    explicit ReleaseRecorder(std::vector<int>* released) : m_released(released) {}
    void removeScriptObjectByCCObject(CCObject*) override {}
    void removeScriptHandler(int handler) override { m_released->push_back(handler); }
    // No script runs with this engine, so the execute functions just answer 0.
    int executeString(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeGlobalFunction(const char*) override { return 0; }
    int executeNotificationEvent(int, const char*) override { return 0; }

private:
    std::vector<int>* m_released;
};

TEST_F(WidgetTouchTest, ScriptHandlersAreReleasedOnReplaceRemoveAndDestruction)
{
    std::vector<int> released;
    CCScriptEngineManager::sharedManager()->setScriptEngine(new ReleaseRecorder(&released));
    // A pool of its own makes the pop below drop the autoreleased references inside the test, so
    // both objects are destroyed before the handlers are compared.
    CCPoolManager::sharedPoolManager()->push();
    WidgetProbe* probe = WidgetProbe::create("p", log, 0, 0);
    probe->retain();
    probe->setOnClickScriptHandler(11);
    probe->setOnClickScriptHandler(12);
    // Setting 12 releases the replaced 11 at once, not at destruction.
    EXPECT_EQ(released, std::vector<int>({11}));
    probe->setOnLongClickScriptHandler(13);
    // Setting a long-click script handler also turns long clicks on, and removing it turns them
    // off and releases 13.
    EXPECT_TRUE(probe->isLongClickEnabled());
    probe->removeOnLongClickScriptHandler();
    EXPECT_FALSE(probe->isLongClickEnabled());
    EXPECT_EQ(released, std::vector<int>({11, 13}));
    probe->setOnTouchBeganScriptHandler(14);
    probe->setOnTouchCancelledScriptHandler(15);
    QVWidgetWindow* other = QVWidgetWindow::create();
    other->retain();
    other->setOnTouchEndedAfterLongClickScriptHandler(16);
    probe->release();
    other->release();
    CCPoolManager::sharedPoolManager()->pop();
    // The engine goes only after the pop, because the dying widgets release their handlers through
    // it.
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
    // Sorting keeps the check independent of the order in which the destructors release their
    // handlers.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, std::vector<int>({11, 12, 13, 14, 15, 16}));
}

TEST_F(WidgetTouchTest, MultiTouchSwitchLeavesTheWindowTouchEnabled)
{
    window->setTouchEnabled(false);
    window->setMultiTouchEnabled(true);
    // Choosing multi-touch turns touch on even for a window that had it off, and the tap that
    // follows shows that events really arrive again.
    EXPECT_TRUE(window->isTouchEnabled());
    send(B, 3, 50, 50);
    send(E, 3, 50, 50);
    EXPECT_EQ(log->joined(), "a.began a.ended a.click");
}

}  // namespace

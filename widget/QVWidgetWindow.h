#ifndef QV_WIDGET_QVWIDGETWINDOW_H
#define QV_WIDGET_QVWIDGETWINDOW_H

#include <map>

#include "CCNodeRGBA.h"
#include "CCScriptHandler.h"

class CCTouch;

namespace qvframework {
namespace widget {

class QVWidget;

// Listeners of a touch that a long click took over: (long-clicked widget, touch, seconds since the touch began).
typedef void (CCObject::*SEL_AfterLongClickHandler)(CCObject* widget, CCTouch* touch, float duration);
#define widget_afterlongclick_selector(_SELECTOR) \
    static_cast<qvframework::widget::SEL_AfterLongClickHandler>(&_SELECTOR)

// The root of a widget tree: a full-screen node that registers with the touch dispatcher while it runs and routes
// each touch to one of its direct child widgets.
//
// Hit test: children from the topmost (last) down; a child is offered the touch only when it is a widget, visible,
// enabled, touch-enabled and its bounding box holds the point; the first that does not answer eWidgetTouchNone keeps
// the touch to its end. Layouts search their own children. Durations count, in visit(), the frame time since the
// capture.
//
// Single-touch mode (targeted, swallowing): one touch at a time. While a widget holds a touch, further fingers are
// answered with the modal flag without a hit test and their events are ignored, so the held touch stays matched to
// its widget. A touch no widget takes is swallowed by a modal window and passed on by any other. Multi-touch mode
// (standard delegate): each widget holds at most one touch; at most one touch of a began set is captured.
//
// After a long click whose handler answered true, the rest of that touch goes to the after-long-click handlers
// (native listener, else script handler, with the long-clicked widget, the touch and its duration).
//
// Ownership: the window keeps each widget holding a touch alive until the touch ends. A held widget that has been
// taken out of the window receives nothing more of the touch. Whatever ends the window's registration (leaving the
// scene, setTouchEnabled(false), setMultiTouchEnabled, also from inside a handler) cancels the held touches and lets
// their widgets go, so the next touch after registering again is taken as usual.
class QVWidgetWindow : public CCNodeRGBA {
public:
    static QVWidgetWindow* create();
    ~QVWidgetWindow() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    bool isTouchEnabled() override { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) override;
    int getTouchPriority() override { return m_touchPriority; }
    void setTouchPriority(int priority) override;
    bool isMultiTouchEnabled() const { return m_multiTouchEnabled; }
    // Re-registers in the other mode; the window is touch-enabled afterwards.
    void setMultiTouchEnabled(bool enabled);
    bool isModalable() const { return m_modalable; }
    void setModalable(bool modalable) { m_modalable = modalable; }

    // Depth-first over widget children; a non-widget child hides its subtree. Null when none has the identifier, and
    // for a null identifier.
    CCObject* findWidgetById(const char* id);

    virtual void setOnTouchMovedAfterLongClickListener(CCObject* target, SEL_AfterLongClickHandler function);
    virtual void setOnTouchEndedAfterLongClickListener(CCObject* target, SEL_AfterLongClickHandler function);
    virtual void setOnTouchCancelledAfterLongClickListener(CCObject* target, SEL_AfterLongClickHandler function);
    // Called through QVWidget when a long-click handler answered true for the touch.
    virtual void setLongClickTouchHandlerWidget(CCObject* widget, int touchId);
    virtual void executeTouchMovedAfterLongClickHandler(CCObject* widget, CCTouch* touch, float duration);
    virtual void executeTouchEndedAfterLongClickHandler(CCObject* widget, CCTouch* touch, float duration);
    virtual void executeTouchCancelledAfterLongClickHandler(CCObject* widget, CCTouch* touch, float duration);
    void setOnTouchMovedAfterLongClickScriptHandler(int handler);
    void setOnTouchEndedAfterLongClickScriptHandler(int handler);
    void setOnTouchCancelledAfterLongClickScriptHandler(int handler);
    void removeOnTouchMovedAfterLongClickScriptHandler();
    void removeOnTouchEndedAfterLongClickScriptHandler();
    void removeOnTouchCancelledAfterLongClickScriptHandler();

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;

private:
    // One held touch: the touch, the widget's node and the long-clicked object are retained while held.
    struct Hold {
        CCTouch* touch = nullptr;
        QVWidget* widget = nullptr;
        CCObject* longClicked = nullptr;
        float duration = 0;
    };
    struct AfterLongClick {
        CCObject* target = nullptr;
        SEL_AfterLongClickHandler function = nullptr;
        CCScriptHandler script;
    };
    enum Phase { kMoved, kEnded, kCancelled };

    QVWidgetWindow() = default;
    void registerDelegate();
    void unregisterDelegate();
    bool canHitTest();
    // The child that captured the touch, or null. `skipHeld` drops the touch when a candidate already holds one.
    QVWidget* hitTest(CCTouch* touch, bool skipHeld);
    bool isHeld(QVWidget* widget) const;
    bool isStillChild(QVWidget* widget);
    void deliver(Hold& hold, CCTouch* touch, Phase phase);
    void afterLongClick(AfterLongClick& slot, CCObject* widget, CCTouch* touch, float duration);
    static void hold(Hold& slot, QVWidget* widget, CCTouch* touch);
    static void setLongClicked(Hold& slot, CCObject* widget);
    static void drop(Hold& slot);
    // Lets go of a widget captured by a touch the window no longer follows: its touch is cancelled.
    void abandon(QVWidget* captured, CCTouch* touch);
    void resetSingle();
    void cancelHeldTouches();
    // The end (ended or cancelled) of the single touch, or of the held touches of a set.
    void finishSingle(CCTouch* touch, Phase phase);
    void finishMulti(CCSet* touches, Phase phase);

    std::map<int, Hold> m_multiTouchTargets;
    int m_touchPriority = 0;
    bool m_touchEnabled = true;
    bool m_isTouched = false;
    bool m_multiTouchEnabled = false;
    bool m_modalable = false;
    bool m_registered = false;
    Hold m_single;
    AfterLongClick m_afterMoved;
    AfterLongClick m_afterEnded;
    AfterLongClick m_afterCancelled;
};

}  // namespace widget
}  // namespace qvframework

#endif

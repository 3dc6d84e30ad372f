#ifndef QV_WIDGET_QVLONGCLICKABLEPROTOCOL_H
#define QV_WIDGET_QVLONGCLICKABLEPROTOCOL_H

#include "CCObject.h"
#include "CCScriptHandler.h"

class CCNode;
class CCScheduler;
class CCTouch;

namespace qvframework {
namespace widget {

class QVWidget;

typedef bool (CCObject::*SEL_LongClickHandler)(CCObject* sender, CCTouch* touch);
#define widget_longclick_selector(_SELECTOR) static_cast<qvframework::widget::SEL_LongClickHandler>(&_SELECTOR)

// Long click: a touch held on the widget for more than kLongClickDelay seconds without leaving its bounds.
//
// Tracking runs only while a listener or a script handler is set. The widget's own touch operations drive it:
// beginLongClick from onTouchBegan, moveLongClick from onTouchMoved (leaving the bounding box stops it for the rest
// of the touch), resetLongClick when the touch ends or is cancelled (the widget dispatch also resets it when the
// user's handler suppressed the widget's own reaction). When the delay has passed, the touch is cancelled on the
// widget and every widget above it, then the long-click handler runs with the sender and the touch; if it answers
// true, the enclosing window routes the rest of the touch to its after-long-click handlers. A script handler answers
// a boolean. The tracked touch is retained while it is tracked.
class QVLongClickableProtocol {
public:
    static constexpr float kLongClickDelay = 0.5f;

    virtual ~QVLongClickableProtocol();
    virtual void setOnLongClickScriptHandler(int handler);
    virtual void removeOnLongClickScriptHandler();
    // A null target or function disables long clicks.
    void setOnLongClickListener(CCObject* target, SEL_LongClickHandler function);
    bool executeLongClickHandler(CCObject* sender, CCTouch* touch);
    bool executeLongClickScriptHandler(CCObject* sender, CCTouch* touch);

    bool isLongClickEnabled() const { return m_longClickEnabled; }
    bool isLongClickTracking() const { return m_tracking; }

    void beginLongClick(QVWidget* widget, CCTouch* touch);
    void moveLongClick(CCTouch* touch, float duration);
    void resetLongClick();
    // One frame of the timer.
    void onLongClickUpdate(float dt);

private:
    void startTimer(CCNode* node);
    void stopTimer();
    void setTouch(CCTouch* touch);

    CCObject* m_target = nullptr;
    SEL_LongClickHandler m_function = nullptr;
    bool m_tracking = false;
    float m_elapsed = 0;
    bool m_longClickEnabled = false;
    float m_lastDuration = 0;
    CCTouch* m_touch = nullptr;
    CCScriptHandler m_script;
    QVWidget* m_widget = nullptr;
    CCScheduler* m_scheduler = nullptr;  // retained while the timer runs
    unsigned int m_timer = 0;
};

}  // namespace widget
}  // namespace qvframework

#endif

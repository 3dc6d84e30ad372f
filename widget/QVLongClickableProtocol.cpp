/*
 * Times a held touch with a scheduler callback and turns it into a long click. beginLongClick
 * stores the widget and the touch and starts the timer, moveLongClick refreshes the touch or gives
 * up, and resetLongClick ends the attempt; onLongClickUpdate does the counting and the firing. The
 * timer and m_tracking are started together, and giving up, resetting and firing each stop both.
 */
#include "widget/QVLongClickableProtocol.h"

#include "CCDirector.h"
#include "CCNode.h"
#include "CCScheduler.h"
#include "bindings/LuaHandlerCall.h"
#include "widget/QVScriptArgs.h"
#include "widget/QVWidget.h"

namespace qvframework {
namespace widget {

QVLongClickableProtocol::~QVLongClickableProtocol()
{
    // The timer's callback captures this, so it must not outlive the object.
    stopTimer();
    setTouch(nullptr);
}

void QVLongClickableProtocol::setOnLongClickScriptHandler(int handler)
{
    // Has to come first: removing an old handler clears the enabled flag, which is raised again
    // below.
    removeOnLongClickScriptHandler();
    m_script.set(handler);
    m_longClickEnabled = true;
}

void QVLongClickableProtocol::removeOnLongClickScriptHandler()
{
    if (!m_script.isSet()) return;
    m_script.reset();
    m_longClickEnabled = false;
}

void QVLongClickableProtocol::setOnLongClickListener(CCObject* target, SEL_LongClickHandler function)
{
    m_target = target;
    m_function = function;
    m_longClickEnabled = target && function;
}

bool QVLongClickableProtocol::executeLongClickHandler(CCObject* sender, CCTouch* touch)
{
    // A listener takes precedence; the script handler runs only without one.
    if (m_target && m_function) return (m_target->*m_function)(sender, touch);
    if (m_script.isSet()) return executeLongClickScriptHandler(sender, touch);
    return false;
}

bool QVLongClickableProtocol::executeLongClickScriptHandler(CCObject* sender, CCTouch* touch)
{
    return LuaHandlerCall::call(m_script.get(), {senderArg(sender), touchArg(touch)}) != 0;
}

void QVLongClickableProtocol::beginLongClick(QVWidget* widget, CCTouch* touch)
{
    setTouch(nullptr);
    m_elapsed = 0;
    if (!m_longClickEnabled || !widget || !widget->getThisObject()) return;
    m_widget = widget;
    setTouch(touch);
    m_lastDuration = 0;
    m_tracking = true;
    startTimer(widget->getThisObject());
}

void QVLongClickableProtocol::moveLongClick(CCTouch* touch, float duration)
{
    if (!m_longClickEnabled) return;
    m_lastDuration = duration;
    setTouch(touch);
    CCNode* node = m_widget ? m_widget->getThisObject() : nullptr;
    if (!node || !touch) return;
    if (!isTouchInside(node, touch)) {
        // Coming back inside does not resume the count, since only beginLongClick starts the
        // timer.
        m_tracking = false;
        stopTimer();
    }
}

void QVLongClickableProtocol::resetLongClick()
{
    // An attempt under way is still torn down when long clicks were disabled in mid-touch.
    if (!m_longClickEnabled && !m_tracking) return;
    m_elapsed = 0;
    setTouch(nullptr);
    m_tracking = false;
    stopTimer();
}

void QVLongClickableProtocol::onLongClickUpdate(float dt)
{
    if (!m_tracking || !m_longClickEnabled || !m_widget) return;
    // A widget taken out of its window (by its began handler, say) no longer follows the touch.
    if (!m_widget->getThisObject() || !m_widget->getThisObject()->isRunning() || !m_widget->window()) {
        resetLongClick();
        return;
    }
    // The sum is tested before dt is added, so the click fires one frame after the delay is
    // exceeded: at 0.25 s a frame the sums are 0.25, 0.5 and 0.75, and the fourth frame fires.
    if (m_elapsed <= kLongClickDelay) {
        m_elapsed += dt;
        return;
    }
    // The cancellation below resets the tracking state, touch included: work from copies, and keep the widget and
    // the touch alive, since the handlers may remove the widget.
    QVWidget* widget = m_widget;
    CCNode* node = widget->getThisObject();
    CCTouch* touch = m_touch;
    const float duration = m_lastDuration;
    QVRetainGuard keepNode(node);
    QVRetainGuard keepTouch(touch);
    // Stopped before the handlers run, so that one hold cannot fire twice.
    m_tracking = false;
    stopTimer();
    widget->interruptTouchCascade(touch, duration);
    if (executeLongClickHandler(node, touch) && touch) widget->setLongClickTouchHandlerWidget(node, touch->getID());
}

void QVLongClickableProtocol::startTimer(CCNode* node)
{
    stopTimer();
    // The scheduler is remembered and retained, so that stopTimer unschedules from the same one
    // even if the node is given another.
    m_scheduler = node->getScheduler() ? node->getScheduler() : CCDirector::sharedDirector()->getScheduler();
    m_scheduler->retain();
    m_timer = m_scheduler->scheduleFunction([this](float dt) { onLongClickUpdate(dt); }, 0);
}

void QVLongClickableProtocol::stopTimer()
{
    if (!m_scheduler) return;
    m_scheduler->unscheduleFunction(m_timer);
    m_scheduler->release();
    m_scheduler = nullptr;
    m_timer = 0;
}

void QVLongClickableProtocol::setTouch(CCTouch* touch)
{
    if (touch == m_touch) return;
    if (touch) touch->retain();
    if (m_touch) m_touch->release();
    m_touch = touch;
}

}  // namespace widget
}  // namespace qvframework

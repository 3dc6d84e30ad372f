#include "widget/QVWidgetWindow.h"

#include <climits>
#include <string>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "bindings/LuaHandlerCall.h"
#include "widget/QVScriptArgs.h"
#include "widget/QVWidget.h"

namespace qvframework {
namespace widget {

// The window comes back autoreleased: the caller must retain it or add it to a parent to keep it.
QVWidgetWindow* QVWidgetWindow::create()
{
    QVWidgetWindow* window = new QVWidgetWindow();
    if (window->init()) {
        window->autorelease();
        return window;
    }
    delete window;
    return nullptr;
}

// Releases what the slots still hold without sending any event to the widgets.
QVWidgetWindow::~QVWidgetWindow()
{
    drop(m_single);
    for (auto& entry : m_multiTouchTargets) drop(entry.second);
}

bool QVWidgetWindow::init()
{
    if (!CCNodeRGBA::init()) return false;
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0, 0));
    setPosition(CCPoint(0, 0));
    return true;
}

void QVWidgetWindow::onEnter()
{
    // Registering comes before the base call, which enters the children, so this window is
    // registered ahead of windows nested in it.
    if (m_touchEnabled) registerDelegate();
    CCNodeRGBA::onEnter();
}

void QVWidgetWindow::onExit()
{
    if (m_touchEnabled) unregisterDelegate();
    // Held touches are cancelled while the children are still running, before the base call takes
    // them out of the scene.
    cancelHeldTouches();
    CCNodeRGBA::onExit();
}

// Held time is the sum of frame times since the capture: three visits at 0.02 seconds give a
// duration of 0.06. It does not grow while the window isn't visited.
void QVWidgetWindow::visit()
{
    const float dt = CCDirector::sharedDirector()->getDeltaTime();
    if (m_isTouched) m_single.duration += dt;
    for (auto& entry : m_multiTouchTargets) entry.second.duration += dt;
    CCNodeRGBA::visit();
}

void QVWidgetWindow::registerDelegate()
{
    if (m_registered) return;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    // The multi-touch flag picks the delegate kind here, so changing it needs a new registration.
    // The final true makes a targeted touch that ccTouchBegan claims stop at this window.
    if (m_multiTouchEnabled) dispatcher->addStandardDelegate(this, m_touchPriority);
    else dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    m_registered = true;
}

void QVWidgetWindow::unregisterDelegate()
{
    if (!m_registered) return;
    m_registered = false;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    // The rest of the held touches will not come: what they hold goes now, or no later touch could be taken.
    cancelHeldTouches();
}

void QVWidgetWindow::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    // Outside a running scene only the flag changes; onEnter registers later if it is set.
    if (!isRunning()) return;
    if (enabled) registerDelegate();
    else unregisterDelegate();
}

void QVWidgetWindow::setTouchPriority(int priority)
{
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    // An unregistered window just stores the priority, and registerDelegate passes it on.
    if (m_touchEnabled && m_registered) CCDirector::sharedDirector()->getTouchDispatcher()->setPriority(priority, this);
}

void QVWidgetWindow::setMultiTouchEnabled(bool enabled)
{
    if (enabled == m_multiTouchEnabled) return;
    // Switching off and on registers the window again under the other delegate kind. Touch is
    // enabled afterwards whatever it was before.
    setTouchEnabled(false);
    m_multiTouchEnabled = enabled;
    setTouchEnabled(true);
}

CCObject* QVWidgetWindow::findWidgetById(const char* id) { return findWidgetIn(this, id); }

// Must be true before hitTest runs, which uses the child array without a null check.
bool QVWidgetWindow::canHitTest() { return m_touchEnabled && isVisible() && getChildrenCount() > 0; }

bool QVWidgetWindow::isHeld(QVWidget* widget) const
{
    for (const auto& entry : m_multiTouchTargets) {
        if (entry.second.widget == widget) return true;
    }
    return false;
}

// The slot's reference keeps a removed widget alive, so being alive does not show that it still
// belongs here; its parent does.
bool QVWidgetWindow::isStillChild(QVWidget* widget)
{
    return widget && widget->getThisObject() && widget->getThisObject()->getParent() == this;
}

// Walks from the last child to the first, so the one drawn on top is asked first. The result
// carries a reference that the caller must pass to hold.
QVWidget* QVWidgetWindow::hitTest(CCTouch* touch, bool skipHeld)
{
    const CCPoint point = convertToNodeSpace(touch->getLocation());
    CCArray* children = getChildren();
    for (int index = static_cast<int>(children->count()) - 1; index >= 0; --index) {
        // A began handler can shrink the array. If the node at 4 removes itself and leaves two
        // children, the step down gives 3 and this line brings it to 1.
        if (index >= static_cast<int>(children->count())) index = static_cast<int>(children->count()) - 1;
        if (index < 0) break;
        CCNode* node = static_cast<CCNode*>(children->objectAtIndex(static_cast<unsigned int>(index)));
        // The box test first: it is cheaper than finding the widget in the node.
        if (!node->isVisible() || !node->boundingBox().containsPoint(point)) continue;
        QVWidget* widget = dynamic_cast<QVWidget*>(node);
        if (!widget || !widget->isEnabled() || !widget->isTouchEnabled()) continue;
        // A held widget ends the search instead of being skipped, so a second finger on it does
        // not reach the widgets beneath.
        if (skipHeld && isHeld(widget)) return nullptr;
        // It also keeps the node alive if its began handler removes it from the window.
        node->retain();  // the caller's hold takes this reference on a capture
        if (widget->executeTouchBeganHandler(touch) != eWidgetTouchNone) return widget;
        // The began handler may have changed the children: go on below the node's place now.
        const unsigned int now = children->indexOfObject(node);
        // If the node at 3 removed a sibling below it, it is now at 2 and the loop goes on at 1;
        // without this it would be asked twice.
        if (now != UINT_MAX) index = static_cast<int>(now);
        node->release();
    }
    return nullptr;
}

// Retains the touch but not the widget, whose reference was already taken in hitTest.
void QVWidgetWindow::hold(Hold& slot, QVWidget* widget, CCTouch* touch)
{
    drop(slot);
    touch->retain();
    slot.touch = touch;
    slot.widget = widget;
    slot.duration = 0;
}

void QVWidgetWindow::setLongClicked(Hold& slot, CCObject* widget)
{
    // Retaining first keeps the widget alive when the same one is set again.
    if (widget) widget->retain();
    if (slot.longClicked) slot.longClicked->release();
    slot.longClicked = widget;
}

// Clears the fields after releasing them, so dropping an empty slot does nothing and the slot can
// be used again.
void QVWidgetWindow::drop(Hold& slot)
{
    setLongClicked(slot, nullptr);
    if (slot.widget) slot.widget->getThisObject()->release();
    if (slot.touch) slot.touch->release();
    slot.widget = nullptr;
    slot.touch = nullptr;
    slot.duration = 0;
}

void QVWidgetWindow::deliver(Hold& slot, CCTouch* touch, Phase phase)
{
    QVWidget* widget = slot.widget;
    if (!widget) return;
    // A handler may end the window's registration, which drops the hold and its reference to the widget.
    QVRetainGuard keep(widget->getThisObject());
    if (widget->isTouchInterrupted()) {
        if (!slot.longClicked) return;
        AfterLongClick& after = phase == kMoved ? m_afterMoved : phase == kEnded ? m_afterEnded : m_afterCancelled;
        afterLongClick(after, slot.longClicked, touch, slot.duration);
        return;
    }
    if (!isStillChild(widget)) return;
    switch (phase) {
    case kMoved: widget->executeTouchMovedHandler(touch, slot.duration); break;
    case kEnded: widget->executeTouchEndedHandler(touch, slot.duration); break;
    case kCancelled: widget->interruptTouchCascade(touch, slot.duration); break;
    }
}

void QVWidgetWindow::resetSingle()
{
    m_isTouched = false;
    drop(m_single);
}

// Interrupts the held widgets that are still children and not yet interrupted, then releases every
// slot.
void QVWidgetWindow::cancelHeldTouches()
{
    if (m_isTouched && m_single.widget && !m_single.widget->isTouchInterrupted() && isStillChild(m_single.widget)) {
        m_single.widget->interruptTouchCascade(m_single.touch, m_single.duration);
    }
    resetSingle();
    std::map<int, Hold> held;
    // The handlers called below may reach this window again; they find an empty map and cannot
    // disturb the loop.
    held.swap(m_multiTouchTargets);
    for (auto& entry : held) {
        QVWidget* widget = entry.second.widget;
        if (widget && !widget->isTouchInterrupted() && isStillChild(widget)) {
            widget->interruptTouchCascade(entry.second.touch, entry.second.duration);
        }
        drop(entry.second);
    }
}

void QVWidgetWindow::abandon(QVWidget* captured, CCTouch* touch)
{
    QVRetainGuard keep(captured->getThisObject());
    captured->getThisObject()->release();  // the reference hitTest took for the hold
    if (!captured->isTouchInterrupted()) captured->interruptTouchCascade(touch, 0);
}

bool QVWidgetWindow::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (m_isTouched || !canHitTest()) return m_modalable;
    QVRetainGuard alive(this);
    QVWidget* captured = hitTest(touch, false);
    if (!captured) {
        drop(m_single);
        return m_modalable;
    }
    if (!m_registered) {
        // The began handler ended the window's registration (touches off, another mode, out of the scene).
        abandon(captured, touch);
        return false;
    }
    hold(m_single, captured, touch);
    m_isTouched = true;
    return true;
}

void QVWidgetWindow::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    // A modal window also receives moves of touches it claimed without holding; these stop here.
    if (touch != m_single.touch) return;
    deliver(m_single, touch, kMoved);
}

void QVWidgetWindow::ccTouchEnded(CCTouch* touch, CCEvent*) { finishSingle(touch, kEnded); }

void QVWidgetWindow::ccTouchCancelled(CCTouch* touch, CCEvent*) { finishSingle(touch, kCancelled); }

void QVWidgetWindow::finishSingle(CCTouch* touch, Phase phase)
{
    if (m_single.touch && touch != m_single.touch) return;
    QVRetainGuard alive(this);
    // Taken out before the handlers run: the touch is over, so a handler that ends the registration (a click that
    // turns touches off) has nothing left to cancel.
    Hold ending = m_single;
    m_single = Hold();
    m_isTouched = false;
    deliver(ending, touch, phase);
    drop(ending);
}

void QVWidgetWindow::ccTouchesBegan(CCSet* touches, CCEvent*)
{
    QVRetainGuard alive(this);
    for (CCObject* object : *touches) {
        CCTouch* touch = static_cast<CCTouch*>(object);
        if (!m_multiTouchEnabled || !canHitTest() || m_multiTouchTargets.count(touch->getID())) continue;
        if (QVWidget* captured = hitTest(touch, true)) {
            if (m_registered) hold(m_multiTouchTargets[touch->getID()], captured, touch);
            else abandon(captured, touch);
            return;
        }
    }
}

void QVWidgetWindow::ccTouchesMoved(CCSet* touches, CCEvent*)
{
    for (CCObject* object : *touches) {
        CCTouch* touch = static_cast<CCTouch*>(object);
        auto found = m_multiTouchTargets.find(touch->getID());
        if (found != m_multiTouchTargets.end()) deliver(found->second, touch, kMoved);
    }
}

void QVWidgetWindow::ccTouchesEnded(CCSet* touches, CCEvent*) { finishMulti(touches, kEnded); }

void QVWidgetWindow::ccTouchesCancelled(CCSet* touches, CCEvent*) { finishMulti(touches, kCancelled); }

void QVWidgetWindow::finishMulti(CCSet* touches, Phase phase)
{
    QVRetainGuard alive(this);
    for (CCObject* object : *touches) {
        CCTouch* touch = static_cast<CCTouch*>(object);
        auto found = m_multiTouchTargets.find(touch->getID());
        if (found == m_multiTouchTargets.end()) continue;
        // Taken out before the handlers run, as in finishSingle.
        Hold ending = found->second;
        m_multiTouchTargets.erase(found);
        deliver(ending, touch, phase);
        drop(ending);
    }
}

// With touches 0 and 1 held, id 1 marks the second slot and id 5 marks nothing. With no touch in
// the map the id is ignored and the single slot is used.
void QVWidgetWindow::setLongClickTouchHandlerWidget(CCObject* widget, int touchId)
{
    if (m_multiTouchEnabled && !m_multiTouchTargets.empty()) {
        auto found = m_multiTouchTargets.find(touchId);
        if (found != m_multiTouchTargets.end()) setLongClicked(found->second, widget);
        return;
    }
    setLongClicked(m_single, widget);
}

// The listener comes first and needs both target and function; otherwise the script handler gets
// the widget, the touch and the held time.
void QVWidgetWindow::afterLongClick(AfterLongClick& slot, CCObject* widget, CCTouch* touch, float duration)
{
    if (slot.target && slot.function) (slot.target->*slot.function)(widget, touch, duration);
    else if (slot.script.isSet()) LuaHandlerCall::call(slot.script.get(), {senderArg(widget), touchArg(touch), duration});
}

// Raises the event directly, without a held touch or the checks in deliver; the next two do the
// same for their phases.
void QVWidgetWindow::executeTouchMovedAfterLongClickHandler(CCObject* widget, CCTouch* touch, float duration)
{
    afterLongClick(m_afterMoved, widget, touch, duration);
}

void QVWidgetWindow::executeTouchEndedAfterLongClickHandler(CCObject* widget, CCTouch* touch, float duration)
{
    afterLongClick(m_afterEnded, widget, touch, duration);
}

void QVWidgetWindow::executeTouchCancelledAfterLongClickHandler(CCObject* widget, CCTouch* touch, float duration)
{
    afterLongClick(m_afterCancelled, widget, touch, duration);
}

// The target is not retained, so it must outlive the listener or be replaced with null first.
void QVWidgetWindow::setOnTouchMovedAfterLongClickListener(CCObject* target, SEL_AfterLongClickHandler function)
{
    m_afterMoved.target = target;
    m_afterMoved.function = function;
}

void QVWidgetWindow::setOnTouchEndedAfterLongClickListener(CCObject* target, SEL_AfterLongClickHandler function)
{
    m_afterEnded.target = target;
    m_afterEnded.function = function;
}

void QVWidgetWindow::setOnTouchCancelledAfterLongClickListener(CCObject* target, SEL_AfterLongClickHandler function)
{
    m_afterCancelled.target = target;
    m_afterCancelled.function = function;
}

// Replaces only the script handler; a listener that is set still goes first.
void QVWidgetWindow::setOnTouchMovedAfterLongClickScriptHandler(int handler)
{
    removeOnTouchMovedAfterLongClickScriptHandler();
    m_afterMoved.script.set(handler);
}

void QVWidgetWindow::setOnTouchEndedAfterLongClickScriptHandler(int handler)
{
    removeOnTouchEndedAfterLongClickScriptHandler();
    m_afterEnded.script.set(handler);
}

void QVWidgetWindow::setOnTouchCancelledAfterLongClickScriptHandler(int handler)
{
    removeOnTouchCancelledAfterLongClickScriptHandler();
    m_afterCancelled.script.set(handler);
}

// Leaves the native listener in place.
void QVWidgetWindow::removeOnTouchMovedAfterLongClickScriptHandler() { m_afterMoved.script.reset(); }
void QVWidgetWindow::removeOnTouchEndedAfterLongClickScriptHandler() { m_afterEnded.script.reset(); }
void QVWidgetWindow::removeOnTouchCancelledAfterLongClickScriptHandler() { m_afterCancelled.script.reset(); }

}  // namespace widget
}  // namespace qvframework

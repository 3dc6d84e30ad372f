#include "widget/QVWidget.h"

#include <string>
#include <vector>

#include "CCArray.h"
#include "CCNode.h"
#include "CCNodeRGBA.h"
#include "bindings/LuaHandlerCall.h"
#include "widget/QVLongClickableProtocol.h"
#include "widget/QVScriptArgs.h"
#include "widget/QVWidgetWindow.h"

namespace qvframework {
namespace widget {

namespace {

// A script's answer to a began: 0 declines, 1 is transient, any other number keeps the touch.
QVWidgetTouchModel touchModelFromScript(int answer)
{
    if (answer == eWidgetTouchNone) return eWidgetTouchNone;
    if (answer == eWidgetTouchTransient) return eWidgetTouchTransient;
    return eWidgetTouchSustained;
}

}  // namespace

bool isTouchInside(CCNode* node, CCTouch* touch)
{
    if (!node || !touch) return false;
    CCPoint point = touch->getLocation();
    // A bounding box is expressed in the parent's space, so the touch is brought there first; a
    // node without a parent is tested against the location as it is.
    if (CCNode* parent = node->getParent()) point = parent->convertToNodeSpace(point);
    return node->boundingBox().containsPoint(point);
}

CCObject* findWidgetIn(CCNode* root, const char* id)
{
    // No id finds nothing, not the first widget without one.
    if (!id || !root->getChildren()) return nullptr;
    const std::string wanted = id;
    for (CCObject* object : root->getChildren()->data()) {
        QVWidget* widget = dynamic_cast<QVWidget*>(object);
        if (!widget) continue;
        if (wanted == widget->getId()) return object;
        if (CCObject* found = findWidgetIn(static_cast<CCNode*>(object), id)) return found;
    }
    return nullptr;
}

bool initWidgetNode(CCNodeRGBA* node)
{
    if (!node->CCNodeRGBA::init()) return false;
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    node->setAnchorPoint(kQVWidgetDefaultAnchor);
    node->setContentSize(kQVWidgetDefaultSize);
    return true;
}

QVWidget::~QVWidget() = default;

QVWidgetTouchModel QVWidget::onTouchBegan(CCTouch*) { return eWidgetTouchNone; }
void QVWidget::onTouchMoved(CCTouch*, float) {}
void QVWidget::onTouchEnded(CCTouch*, float) {}
void QVWidget::onTouchCancelled(CCTouch*, float) {}

bool QVWidget::isEnabled() { return m_enabled; }
// The dispatch functions below do not read this flag; it is up to subclasses and containers to act
// on it.
void QVWidget::setEnabled(bool enabled) { m_enabled = enabled; }
bool QVWidget::isTouchEnabled() { return m_touchEnabled; }
void QVWidget::setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
bool QVWidget::isTouchInterrupted() { return m_touchInterrupted; }

void QVWidget::interruptTouch(CCTouch* touch, float duration)
{
    if (m_touchInterrupted) return;
    // Set before the dispatch, so a cancelled handler that interrupts the same touch again returns
    // at once instead of recursing.
    m_touchInterrupted = true;
    executeTouchCancelledHandler(touch, duration);
}

void QVWidget::interruptTouchCascade(CCTouch* touch, float duration)
{
    // The chain is taken and held first: a cancelled handler may take nodes out of the tree on the way.
    std::vector<CCNode*> chain;
    for (CCNode* node = m_thisObject; node; node = node->getParent()) {
        node->retain();
        chain.push_back(node);
    }
    // The cancel runs from this widget outwards; a node that is not a widget gives null in the
    // cast and is passed over.
    for (CCNode* node : chain) {
        if (QVWidget* widget = dynamic_cast<QVWidget*>(node)) widget->interruptTouch(touch, duration);
    }
    // Released only after the last dispatch, since a node freed earlier would leave a dangling
    // pointer in the chain.
    for (CCNode* node : chain) node->release();
}

QVWidgetWindow* QVWidget::window()
{
    for (CCNode* walk = m_thisObject; walk; walk = walk->getParent()) {
        if (QVWidgetWindow* window = dynamic_cast<QVWidgetWindow*>(walk)) return window;
    }
    return nullptr;
}

void QVWidget::setLongClickTouchHandlerWidget(CCObject* node, int touchId)
{
    if (QVWidgetWindow* enclosing = window()) enclosing->setLongClickTouchHandlerWidget(node, touchId);
}

// A null target or a null function sends the dispatch on to the script handler, which stays stored
// while a native listener is set.
void QVWidget::setOnTouchBeganListener(CCObject* target, SEL_WidgetTouchBegan function)
{
    m_began.target = target;
    m_began.function = function;
}

void QVWidget::setOnTouchMovedListener(CCObject* target, SEL_WidgetTouchEvent function)
{
    m_moved.target = target;
    m_moved.function = function;
}

void QVWidget::setOnTouchEndedListener(CCObject* target, SEL_WidgetTouchEvent function)
{
    m_ended.target = target;
    m_ended.function = function;
}

void QVWidget::setOnTouchCancelledListener(CCObject* target, SEL_WidgetTouchEvent function)
{
    m_cancelled.target = target;
    m_cancelled.function = function;
}

QVWidgetTouchModel QVWidget::executeTouchBeganHandler(CCTouch* touch)
{
    // A new touch begins here, so the interruption of the previous one no longer counts.
    m_touchInterrupted = false;
    QVRetainGuard alive(m_thisObject);
    if (m_began.target && m_began.function) {
        const QVWidgetTouchModel model = (m_began.target->*m_began.function)(m_thisObject, touch);
        if (model == eWidgetTouchNone) return eWidgetTouchNone;
        // onTouchBegan runs for its effects and its answer is dropped: when the listener says
        // sustained and the widget itself would say transient, the container gets sustained. The
        // script branch below works the same way.
        onTouchBegan(touch);
        return model;
    }
    if (m_began.script.isSet()) {
        const QVWidgetTouchModel model = touchModelFromScript(
            LuaHandlerCall::call(m_began.script.get(), {senderArg(m_thisObject), touchArg(touch)}));
        if (model != eWidgetTouchNone) onTouchBegan(touch);
        return model;
    }
    // With no user code the widget's own answer counts, and the base class declines.
    return onTouchBegan(touch);
}

bool QVWidget::userAllows(Slot<SEL_WidgetTouchEvent>& slot, CCTouch* touch, float duration)
{
    if (slot.target && slot.function) return (slot.target->*slot.function)(m_thisObject, touch, duration);
    if (slot.script.isSet()) {
        // Any non-zero answer from the script lets the widget react.
        return LuaHandlerCall::call(slot.script.get(), {senderArg(m_thisObject), touchArg(touch), duration}) != 0;
    }
    // With neither a listener nor a script handler, the widget's own reaction runs.
    return true;
}

void QVWidget::endLongClickTracking()
{
    // The cast goes sideways, from this base to another base of the concrete widget, and gives
    // null for a widget without long clicks.
    if (QVLongClickableProtocol* longClick = dynamic_cast<QVLongClickableProtocol*>(this)) longClick->resetLongClick();
}

void QVWidget::executeTouchMovedHandler(CCTouch* touch, float duration)
{
    QVRetainGuard alive(m_thisObject);
    // Long-click tracking is not ended here, because the touch is still going on.
    if (userAllows(m_moved, touch, duration)) onTouchMoved(touch, duration);
}

void QVWidget::executeTouchEndedHandler(CCTouch* touch, float duration)
{
    // The user's code may drop the last other reference to the widget, and onTouchEnded and
    // endLongClickTracking still use it afterwards.
    QVRetainGuard alive(m_thisObject);
    if (userAllows(m_ended, touch, duration)) onTouchEnded(touch, duration);
    endLongClickTracking();
}

void QVWidget::executeTouchCancelledHandler(CCTouch* touch, float duration)
{
    QVRetainGuard alive(m_thisObject);
    if (userAllows(m_cancelled, touch, duration)) onTouchCancelled(touch, duration);
    endLongClickTracking();
}

void QVWidget::setOnTouchBeganScriptHandler(int handler)
{
    // The remove function is virtual, so a subclass that overrides it also hears of a replacement;
    // the three setters below do the same.
    removeOnTouchBeganScriptHandler();
    m_began.script.set(handler);
}

void QVWidget::setOnTouchMovedScriptHandler(int handler)
{
    removeOnTouchMovedScriptHandler();
    m_moved.script.set(handler);
}

void QVWidget::setOnTouchEndedScriptHandler(int handler)
{
    removeOnTouchEndedScriptHandler();
    m_ended.script.set(handler);
}

void QVWidget::setOnTouchCancelledScriptHandler(int handler)
{
    removeOnTouchCancelledScriptHandler();
    m_cancelled.script.set(handler);
}

void QVWidget::removeOnTouchBeganScriptHandler() { m_began.script.reset(); }
void QVWidget::removeOnTouchMovedScriptHandler() { m_moved.script.reset(); }
void QVWidget::removeOnTouchEndedScriptHandler() { m_ended.script.reset(); }
void QVWidget::removeOnTouchCancelledScriptHandler() { m_cancelled.script.reset(); }

}  // namespace widget
}  // namespace qvframework

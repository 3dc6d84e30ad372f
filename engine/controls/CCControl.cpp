/*
 * Holds the state flags, hit testing and listener tables that touch controls build on. Changing a
 * flag stores it and then calls the virtual needsLayout, where a subclass can arrange itself from
 * getState. Listeners are filed under single event bits: registration splits a mask into its bits,
 * and sendActionsForControlEvents splits its own mask the same way and looks up each bit. The
 * touch path belongs to subclasses, which test the touch, set the flags and call the sending
 * method.
 */
#include "CCControl.h"

#include <algorithm>
#include <typeinfo>

#include "CCScriptSupport.h"
#include "CCTouch.h"

CCControl* CCControl::create()
{
    CCControl* control = new CCControl();
    if (control->init()) {
        control->autorelease();
        return control;
    }
    delete control;
    return nullptr;
}

CCControl::~CCControl()
{
    // Dropped in event order, so that handlers are released in a fixed order.
    while (!m_scriptHandlers.empty()) m_scriptHandlers.erase(m_scriptHandlers.begin());
}

bool CCControl::init()
{
    if (!CCLayer::init()) return false;
    // A control is placed by its anchor and is as big as what it shows, unlike a window-sized layer.
    ignoreAnchorPointForPosition(false);
    setContentSize(CCSizeZero);
    setTouchMode(kCCTouchesOneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void CCControl::setEnabled(bool enabled)
{
    // Stored before needsLayout runs, because an override picks its look through getState, which
    // reads this flag.
    m_bEnabled = enabled;
    needsLayout();
}

void CCControl::setSelected(bool selected)
{
    m_bSelected = selected;
    needsLayout();
}

void CCControl::setHighlighted(bool highlighted)
{
    m_bHighlighted = highlighted;
    needsLayout();
}

CCControlState CCControl::getState() const
{
    // The flags are independent and only the first match is reported: a selected control that gets
    // disabled reports disabled, and selected again once it is enabled.
    if (m_bHighlighted) return kCCControlStateHighlighted;
    if (!m_bEnabled) return kCCControlStateDisabled;
    if (m_bSelected) return kCCControlStateSelected;
    return kCCControlStateNormal;
}

bool CCControl::isTouchInside(CCTouch* touch)
{
    if (!touch) return false;
    CCPoint location = touch->getLocation();
    // boundingBox is expressed in the parent's coordinates, so the touch is brought into that
    // space, not into the control's own.
    if (m_pParent) location = m_pParent->convertToNodeSpace(location);
    return boundingBox().containsPoint(location);
}

bool CCControl::hasVisibleParents() const
{
    for (const CCNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent events)
{
    if (!target || !action) return;
    for (unsigned int bit = 0; bit < kCCControlEventTotalNumber; ++bit) {
        const CCControlEvent event = 1u << bit;
        // A mask of 33 (touch-down 1 plus touch-up-inside 32) adds the pair under keys 1 and 32.
        // Duplicates are kept, so a pair added twice is called twice.
        if (events & event) m_targetActions[event].push_back({target, action});
    }
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent events)
{
    for (auto& entry : m_targetActions) {
        if (!(events & entry.first)) continue;
        auto& list = entry.second;
        // Every matching entry goes, duplicates included. An emptied list stays in the map, and
        // sending then finds nothing to call in it.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const TargetAction& ta) {
                                      return (!target || ta.target == target) && (!action || ta.action == action);
                                  }),
                   list.end());
    }
}

void CCControl::registerControlEventHandler(int handler, CCControlEvent events)
{
    if (handler <= 0) return;
    // One handler may serve several events: they share its owner, so that it is released once, with its last event.
    std::shared_ptr<CCScriptHandler> owner;
    for (const auto& entry : m_scriptHandlers) {
        if (entry.second->get() == handler) owner = entry.second;
    }
    if (!owner) owner = std::make_shared<CCScriptHandler>(handler);
    for (unsigned int bit = 0; bit < kCCControlEventTotalNumber; ++bit) {
        const CCControlEvent event = 1u << bit;
        // Replacing an entry drops its share of the old owner: if handler 7 serves bits 1 and 32
        // and handler 9 takes bit 1, 7 lives on through bit 32.
        if (events & event) m_scriptHandlers[event] = owner;
    }
}

void CCControl::unregisterControlEventHandler(CCControlEvent events)
{
    for (unsigned int bit = 0; bit < kCCControlEventTotalNumber; ++bit) {
        const CCControlEvent event = 1u << bit;
        if (!(events & event)) continue;
        m_scriptHandlers.erase(event);
    }
}

int CCControl::getControlEventHandler(CCControlEvent event) const
{
    auto found = m_scriptHandlers.find(event);
    return found == m_scriptHandlers.end() ? 0 : found->second->get();
}

void CCControl::sendActionsForControlEvents(CCControlEvent events)
{
    // A listener may remove the control from its parent; keep it alive until every listener has heard.
    retain();
    for (unsigned int bit = 0; bit < kCCControlEventTotalNumber; ++bit) {
        const CCControlEvent event = 1u << bit;
        if (!(events & event)) continue;
        auto found = m_targetActions.find(event);
        if (found != m_targetActions.end()) {
            const std::vector<TargetAction> actions = found->second;  // a listener may change the list
            for (const TargetAction& ta : actions) (ta.target->*ta.action)(this, event);
        }
        // Looked up after the native actions have run, so one of them can still replace or remove
        // the handler for this same event.
        const int handler = getControlEventHandler(event);
        CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (handler && engine) engine->executeControlEvent(handler, this, "CCControl", static_cast<int>(event));
    }
    release();
}

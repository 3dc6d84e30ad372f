#ifndef QV_CCCONTROL_H
#define QV_CCCONTROL_H

#include <map>
#include <memory>
#include <vector>

#include "CCLayer.h"

// Control events, as bits: one registration may listen to several.
enum {
    kCCControlEventTouchDown = 1 << 0,          // a touch began inside
    kCCControlEventTouchDragInside = 1 << 1,    // the finger moved and stayed inside
    kCCControlEventTouchDragOutside = 1 << 2,   // the finger moved and stayed outside
    kCCControlEventTouchDragEnter = 1 << 3,     // the finger came back inside
    kCCControlEventTouchDragExit = 1 << 4,      // the finger left
    kCCControlEventTouchUpInside = 1 << 5,      // released inside: a tap
    kCCControlEventTouchUpOutside = 1 << 6,     // released outside
    kCCControlEventTouchCancel = 1 << 7,        // the system took the touch away
    kCCControlEventValueChanged = 1 << 8,       // a slider's value moved
};
typedef unsigned int CCControlEvent;
enum { kCCControlEventTotalNumber = 9 };

// Control states: the state is highlighted, disabled or selected in that order of precedence, otherwise normal.
enum {
    kCCControlStateNormal = 1 << 0,
    kCCControlStateHighlighted = 1 << 1,
    kCCControlStateDisabled = 1 << 2,
    kCCControlStateSelected = 1 << 3,
};
typedef unsigned int CCControlState;

typedef void (CCObject::*SEL_CCControlHandler)(CCObject* sender, CCControlEvent event);
#define cccontrol_selector(_SELECTOR) static_cast<SEL_CCControlHandler>(&_SELECTOR)

// A layer that takes touches one by one, swallowing those it claims, and reports what they do as control events.
//
// Listeners are native target-actions (the target is not retained) and script handlers, each registered for a set of
// events. Sending events fires them bit by bit in ascending order; for each bit the native actions first, in the
// order they were added, then the script handler, called through the installed script engine with the control and the
// one event bit. The control owns its script handlers: each is released in the script engine once no event of the
// control refers to it any more (replaced, removed, or the control dies).
//
// Subclasses implement the touch callbacks; the base claims nothing. A disabled control sends nothing from touches.
class CCControl : public CCLayerRGBA {
public:
    static CCControl* create();
    ~CCControl() override;
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }
    CCControlState getState() const;

    // True when the touch lies inside the control's bounding box.
    virtual bool isTouchInside(CCTouch* touch);
    // True when the control and every ancestor are visible.
    bool hasVisibleParents() const;

    void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action, CCControlEvent events);
    // A null target removes every target of the events; a null action every action of the target.
    void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                CCControlEvent events);
    void registerControlEventHandler(int handler, CCControlEvent events);
    void unregisterControlEventHandler(CCControlEvent events);
    // The script handler of one event bit, 0 when there is none.
    int getControlEventHandler(CCControlEvent event) const;

    virtual void sendActionsForControlEvents(CCControlEvent events);

    // Lays out the control's children for its state; subclasses override it.
    virtual void needsLayout() {}

protected:
    struct TargetAction {
        CCObject* target;
        SEL_CCControlHandler action;
    };

    bool m_bEnabled = true;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
    std::map<CCControlEvent, std::vector<TargetAction>> m_targetActions;
    std::map<CCControlEvent, std::shared_ptr<CCScriptHandler>> m_scriptHandlers;
};

#endif

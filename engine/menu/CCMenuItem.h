#ifndef QV_CCMENUITEM_H
#define QV_CCMENUITEM_H

#include "CCNodeRGBA.h"

// One choice of a CCMenu: a node that can be highlighted (selected) and activated.
//
// activate() fires the tap callbacks of an enabled item: first the native target and selector, then the script tap
// handler, called through the installed script engine with the item as its one argument (the script reads the tag
// from it). A disabled item ignores activation. The item owns its script handler: it is released in the script engine
// when replaced, unregistered or when the item dies. The target is not retained.
class CCMenuItem : public CCNodeRGBA {
public:
    static CCMenuItem* create();
    static CCMenuItem* create(CCObject* target, SEL_MenuHandler selector);
    ~CCMenuItem() override;
    bool init() override;
    bool initWithTarget(CCObject* target, SEL_MenuHandler selector);

    // The item's box in its parent's space (the menu's).
    CCRect rect();

    virtual void activate();
    virtual void selected() { m_bSelected = true; }
    virtual void unselected() { m_bSelected = false; }
    bool isSelected() const { return m_bSelected; }
    virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }
    virtual bool isEnabled() const { return m_bEnabled; }

    void setTarget(CCObject* target, SEL_MenuHandler selector);
    void registerScriptTapHandler(int handler);
    void unregisterScriptTapHandler();
    int getScriptTapHandler() const { return m_nScriptTapHandler.get(); }

protected:
    bool m_bSelected = false;
    bool m_bEnabled = true;
    CCObject* m_pListener = nullptr;
    SEL_MenuHandler m_pfnSelector = nullptr;
    CCScriptHandler m_nScriptTapHandler;
};

#endif

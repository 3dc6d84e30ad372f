#ifndef QV_CCMENUITEMTOGGLE_H
#define QV_CCMENUITEMTOGGLE_H

#include "CCMenuItem.h"
#include "CCStrongRef.h"

class CCArray;

// A menu item that cycles through sub-items: each activation shows the next one (after the last, the first), then
// fires the callbacks, which read getSelectedIndex(). Only the current sub-item is a child; highlight and enabled
// state are passed on to it, and the toggle takes its size.
class CCMenuItemToggle : public CCMenuItem {
public:
    // A null-terminated list of items, starting with item.
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item, ...);
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items);
    static CCMenuItemToggle* create();
    static CCMenuItemToggle* create(CCMenuItem* item);
    ~CCMenuItemToggle() override;
    // Entries that are not menu items are skipped with a log line.
    bool initWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items);

    void addSubItem(CCMenuItem* item);
    CCArray* getSubItems() const { return m_pSubItems; }
    // The current sub-item, or null when there is none.
    CCMenuItem* selectedItem();
    unsigned int getSelectedIndex() const { return m_uSelectedIndex; }
    // Out-of-range indexes are ignored.
    void setSelectedIndex(unsigned int index);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    CCStrongRef<CCArray> m_pSubItems;
    unsigned int m_uSelectedIndex = 0;
    CCMenuItem* m_pShown = nullptr;  // the child currently shown
};

#endif

#ifndef QV_CCMENU_H
#define QV_CCMENU_H

#include "CCLayer.h"

class CCArray;
class CCMenuItem;

enum tCCMenuState { kCCMenuStateWaiting, kCCMenuStateTrackingTouch };

// The menu's touch priority: -128, ahead of layers and widgets at the usual priorities (0 and above), so a menu
// placed over them gets the touch first. Menus at the same priority are served in the order they registered.
enum { kCCMenuHandlerPriority = -128 };

// A layer of menu items that takes touches one by one, swallowing those it claims, at kCCMenuHandlerPriority.
//
// A touch that begins on an enabled, visible item (topmost first) is claimed and the item highlighted; while the
// finger moves the highlight follows it from item to item (or to none); on release the highlighted item, if any, is
// un-highlighted and activated. A cancel only un-highlights. The menu refuses new touches while it tracks one, while
// it is disabled, and while it or any ancestor is invisible. The tracking state and the selected item are open to
// subclasses (radio and switch menus). Children must be menu items; anything else is refused with a log line. A menu
// stands at the centre of the window by default, its position ignoring the anchor, as big as the window.
class CCMenu : public CCLayerRGBA {
public:
    static CCMenu* create();
    // A null-terminated list of items, starting with item.
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithArray(CCArray* items);
    static CCMenu* createWithItem(CCMenuItem* item);
    bool init() override;
    // Entries that are not menu items are skipped with a log line.
    bool initWithArray(CCArray* items);

    using CCLayer::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;
    using CCLayer::removeChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Items in a column centred on the menu's origin, first at the top, padding points apart (5 by default).
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    // Items in a row centred on the origin, first at the left.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    bool isEnabled() const { return m_bEnabled; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    tCCMenuState getState() const { return m_eState; }
    void setState(tCCMenuState state) { m_eState = state; }
    CCMenuItem* getSelectedItem() const { return m_pSelectedItem; }
    void setSelectedItem(CCMenuItem* item) { m_pSelectedItem = item; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    // A touch being tracked is cancelled: its item loses the highlight.
    void onExit() override;

protected:
    // The enabled, visible item under the touch, topmost first; null when there is none.
    CCMenuItem* itemForTouch(CCTouch* touch);
    bool isShownWithAncestors();

    tCCMenuState m_eState = kCCMenuStateWaiting;
    CCMenuItem* m_pSelectedItem = nullptr;  // a child, not retained: removing it clears the slot
    bool m_bEnabled = true;
};

#endif

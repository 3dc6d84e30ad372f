#ifndef QV_NODES_QVMENURADIO_H
#define QV_NODES_QVMENURADIO_H

#include "CCMenu.h"

// A menu of radio buttons: exactly one item, the chosen one, stays highlighted.
//
// The chosen item lives in the menu's selected-item slot; highlightedItem is the item under the finger while a touch
// is tracked. A touch highlights the item it lands on (the chosen one loses its highlight meanwhile) and the highlight
// follows the finger; releasing over the tracked item or over empty space chooses the tracked item and activates it;
// releasing over another item, a cancel, or leaving the scene mid-touch gives the highlight back to the chosen item.
// Items are children (not retained here): removing one clears the slot it held.
class QVMenuRadio : public CCMenu {
public:
    static QVMenuRadio* create();
    // A null-terminated list of items, starting with item.
    static QVMenuRadio* create(CCMenuItem* item, ...);
    static QVMenuRadio* createWithArray(CCArray* items);

    // Only records the chosen item; no highlight changes.
    void setSelectedItem(CCMenuItem* item) { m_pSelectedItem = item; }
    CCMenuItem* getHighlightedItem() const { return highlightedItem; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    using CCMenu::removeChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;

protected:
    // Gives the highlight back to the chosen item and waits for the next touch.
    void abandonTracking();

    CCMenuItem* highlightedItem = nullptr;  // a child, not retained
};

#endif

#ifndef QV_NODES_QVMENUSWITCH_H
#define QV_NODES_QVMENUSWITCH_H

#include "nodes/QVMenuRadio.h"

// A radio menu laid out in one row across the window, its first item chosen at creation, that counts the touch
// events it receives (iCount: began, ended and cancelled). It refuses touches while any ancestor is invisible, and
// setSelectedItem moves the highlight to the item.
class QVMenuSwitch : public QVMenuRadio {
public:
    // A null-terminated list of items, starting with item.
    static QVMenuSwitch* create(CCMenuItem* item, ...);
    static QVMenuSwitch* createWithArray(CCArray* items);

    // Item i of n stands at (W / n * (i + 0.5), its own height / 2), W the window width, and gets tag i; item 0 is
    // chosen. An empty array lays out nothing. Returns true.
    bool getInit(CCArray* items);
    void setSelectedItem(CCMenuItem* item);

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    int iCount = 0;
};

#endif

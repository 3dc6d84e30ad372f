/*
 * A menu in which one item stays chosen after the touch ends. m_pSelectedItem is the lasting
 * choice and highlightedItem the one shown during a touch; they differ until ccTouchEnded makes
 * the highlight the choice or abandonTracking restores the old look. Tracking starts on an item in
 * the waiting state and returns to waiting at the end of the touch.
 */
#include "nodes/QVMenuRadio.h"

#include <cstdarg>

#include "CCArray.h"
#include "CCMenuItem.h"
#include "ccMacros.h"

QVMenuRadio* QVMenuRadio::create()
{
    return ccCreate<QVMenuRadio>([](QVMenuRadio* menu) { return menu->init(); });
}

QVMenuRadio* QVMenuRadio::create(CCMenuItem* item, ...)
{
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    // The list must end with a null pointer, as nothing else marks its end. A null first item
    // gives an empty array.
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) items->addObject(next);
    va_end(args);
    return createWithArray(items);
}

QVMenuRadio* QVMenuRadio::createWithArray(CCArray* items)
{
    return ccCreate<QVMenuRadio>([&](QVMenuRadio* menu) { return menu->initWithArray(items); });
}

bool QVMenuRadio::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (m_eState != kCCMenuStateWaiting) return false;
    CCMenuItem* item = itemForTouch(touch);
    if (!item) return false;
    item->selected();
    highlightedItem = item;
    if (m_pSelectedItem && m_pSelectedItem != item) m_pSelectedItem->unselected();
    m_eState = kCCMenuStateTrackingTouch;
    return true;
}

void QVMenuRadio::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (m_eState != kCCMenuStateTrackingTouch) return;
    CCMenuItem* item = itemForTouch(touch);
    // Over empty space the last highlight stays, so lifting the finger there still chooses that
    // item.
    if (!item || item == highlightedItem) return;
    if (highlightedItem) highlightedItem->unselected();
    item->selected();
    highlightedItem = item;
}

void QVMenuRadio::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (m_eState != kCCMenuStateTrackingTouch) return;
    CCMenuItem* item = itemForTouch(touch);
    // Lifting over an item that no move had highlighted counts as no choice.
    if (item && item != highlightedItem) {
        abandonTracking();
        return;
    }
    CCMenuItem* chosen = highlightedItem;
    highlightedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
    // Choice and state are settled before activate, whose callback may look at or change this
    // menu.
    m_pSelectedItem = chosen;
    if (chosen) chosen->activate();
}

void QVMenuRadio::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (m_eState == kCCMenuStateTrackingTouch) abandonTracking();
}

void QVMenuRadio::abandonTracking()
{
    if (m_pSelectedItem) m_pSelectedItem->selected();
    // When both are the same item it must stay selected, hence the comparison.
    if (highlightedItem && highlightedItem != m_pSelectedItem) highlightedItem->unselected();
    highlightedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
}

void QVMenuRadio::removeChild(CCNode* child, bool cleanup)
{
    // Done while the child is still in the menu, so highlightedItem is not left pointing at a
    // removed item.
    if (child && child == highlightedItem) abandonTracking();
    CCMenu::removeChild(child, cleanup);
}

void QVMenuRadio::removeAllChildrenWithCleanup(bool cleanup)
{
    // A touch may still be tracking afterwards, which is why the move and end handlers accept a
    // null highlight.
    highlightedItem = nullptr;
    CCMenu::removeAllChildrenWithCleanup(cleanup);
}

void QVMenuRadio::onExit()
{
    // The chosen item stays chosen; only a touch in progress is given up.
    if (m_eState == kCCMenuStateTrackingTouch) abandonTracking();
    // Calls CCLayer directly, so CCMenu's own exit handling does not run.
    CCLayer::onExit();
}

/*
 * Spreads menu items evenly over the window width and keeps a count of touch events on top of the
 * radio behaviour. Both factories end in createWithArray, where initWithArray builds the menu
 * before getInit places the items and chooses the first. The touch overrides add to iCount and
 * then leave the tracking to QVMenuRadio.
 */
#include "nodes/QVMenuSwitch.h"

#include <cstdarg>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCMenuItem.h"
#include "ccMacros.h"

QVMenuSwitch* QVMenuSwitch::create(CCMenuItem* item, ...)
{
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) items->addObject(next);
    va_end(args);
    QVMenuSwitch* menu = createWithArray(items);
    if (menu) menu->iCount = 0;
    return menu;
}

QVMenuSwitch* QVMenuSwitch::createWithArray(CCArray* items)
{
    return ccCreate<QVMenuSwitch>(
        [&](QVMenuSwitch* menu) { return menu->initWithArray(items) && menu->getInit(items); });
}

bool QVMenuSwitch::getInit(CCArray* items)
{
    const unsigned int n = items ? items->count() : 0;
    if (n == 0) return true;
    const float cell = CCDirector::sharedDirector()->getWinSize().width / static_cast<float>(n);
    for (unsigned int i = 0; i < n; ++i) {
        CCNode* item = static_cast<CCNode*>(items->objectAtIndex(i));
        // With a window 960 wide and 4 items, cell is 240 and the items stand at x 120, 360, 600
        // and 840.
        item->setPosition(CCPoint(cell * 0.5f + cell * static_cast<float>(i), item->getContentSize().height * 0.5f));
        item->setTag(static_cast<int>(i));
    }
    // An object that is not a CCMenuItem casts to null, which leaves no item chosen.
    setSelectedItem(dynamic_cast<CCMenuItem*>(items->objectAtIndex(0)));
    return true;
}

void QVMenuSwitch::setSelectedItem(CCMenuItem* item)
{
    if (item == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = item;
    if (item) item->selected();
}

bool QVMenuSwitch::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    // Counted before the visibility test, so a refused touch still adds one.
    ++iCount;
    if (!isShownWithAncestors()) return false;
    return QVMenuRadio::ccTouchBegan(touch, event);
}

void QVMenuSwitch::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    ++iCount;
    QVMenuRadio::ccTouchEnded(touch, event);
}

void QVMenuSwitch::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    ++iCount;
    QVMenuRadio::ccTouchCancelled(touch, event);
}

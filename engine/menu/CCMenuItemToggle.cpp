/*
 * Keeps a list of menu items and shows one of them at a time as its only child. Creation, adding
 * the first item and activation all go through setSelectedIndex(), which swaps the child and
 * resizes the toggle. The index, the list and the shown child must therefore change together
 * there. Highlighting goes to the current sub-item, while enabling goes to the whole list.
 */
#include "CCMenuItemToggle.h"

#include <cstdarg>

#include "CCArray.h"
#include "CCLog.h"

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item,
                                                     ...)
{
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    // Stops at the first null, so a null first item gives an empty toggle. The caller must end the
    // list with a null pointer, or the loop reads past the arguments.
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) items->addObject(next);
    va_end(args);
    return createWithTarget(target, selector, items);
}

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items)
{
    CCMenuItemToggle* toggle = new CCMenuItemToggle();
    toggle->initWithTarget(target, selector, items);
    toggle->autorelease();
    return toggle;
}

CCMenuItemToggle* CCMenuItemToggle::create()
{
    // The cast picks the array overload; a bare nullptr would fit the variadic one just as well.
    return createWithTarget(nullptr, nullptr, static_cast<CCArray*>(nullptr));
}

CCMenuItemToggle* CCMenuItemToggle::create(CCMenuItem* item)
{
    CCMenuItemToggle* toggle = create();
    if (item) toggle->addSubItem(item);
    return toggle;
}

CCMenuItemToggle::~CCMenuItemToggle() = default;

bool CCMenuItemToggle::initWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items)
{
    if (!CCMenuItem::initWithTarget(target, selector)) return false;
    m_pSubItems.reset(CCArray::create());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (items) {
        for (CCObject* object : *items) {
            if (CCMenuItem* item = dynamic_cast<CCMenuItem*>(object)) m_pSubItems->addObject(item);
            else CCLog("CCMenuItemToggle: only menu items can be sub-items");
        }
    }
    // An index no list reaches, so that setSelectedIndex(0) is not dropped as "no change". With an
    // empty list it stays, and selectedItem() returns null.
    m_uSelectedIndex = ~0u;
    setSelectedIndex(0);
    return true;
}

void CCMenuItemToggle::addSubItem(CCMenuItem* item)
{
    if (!item) return;
    m_pSubItems->addObject(item);
    // The first item of an empty toggle is shown at once; later ones only lengthen the cycle.
    if (m_pSubItems->count() == 1) {
        m_uSelectedIndex = ~0u;
        setSelectedIndex(0);
    }
}

CCMenuItem* CCMenuItemToggle::selectedItem()
{
    if (m_uSelectedIndex >= m_pSubItems->count()) return nullptr;
    return static_cast<CCMenuItem*>(m_pSubItems->objectAtIndex(m_uSelectedIndex));
}

void CCMenuItemToggle::setSelectedIndex(unsigned int index)
{
    if (index == m_uSelectedIndex || index >= m_pSubItems->count()) return;
    m_uSelectedIndex = index;
    // The old sub-item leaves the node tree but stays in m_pSubItems, ready to be shown again.
    if (m_pShown) removeChild(m_pShown, false);
    m_pShown = selectedItem();
    // A node can have only one parent, so an item still attached elsewhere is detached before it
    // is added here.
    if (m_pShown->getParent()) m_pShown->removeFromParentAndCleanup(false);
    addChild(m_pShown);
    const CCSize size = m_pShown->getContentSize();
    setContentSize(size);
    // Puts the sub-item's anchor, the centre by default, in the middle of the toggle: a size of 80
    // by 30 gives (40, 15).
    m_pShown->setPosition(CCPoint(size.width / 2, size.height / 2));
}

void CCMenuItemToggle::activate()
{
    if (!m_bEnabled) return;
    const unsigned int count = m_pSubItems->count();
    // With three items, index 2 goes to 3 % 3 = 0. The test on count avoids a division by zero; an
    // empty toggle still fires its callbacks.
    if (count) setSelectedIndex((m_uSelectedIndex + 1) % count);
    CCMenuItem::activate();
}

void CCMenuItemToggle::selected()
{
    CCMenuItem::selected();
    if (CCMenuItem* item = selectedItem()) item->selected();
}

void CCMenuItemToggle::unselected()
{
    CCMenuItem::unselected();
    // Reaches the item at the current index, so the highlight must be taken off before activate()
    // moves the index on.
    if (CCMenuItem* item = selectedItem()) item->unselected();
}

void CCMenuItemToggle::setEnabled(bool enabled)
{
    if (enabled == m_bEnabled) return;
    CCMenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so the one shown next already has the right state.
    for (CCObject* object : *m_pSubItems) static_cast<CCMenuItem*>(object)->setEnabled(enabled);
}

/*
 * Runs a menu as a small state machine over one touch. Began moves it from waiting to tracking,
 * and moved shifts the highlight while tracking; ended, cancelled, leaving the stage or removing
 * the selected item returns it to waiting. The state and the selected item are shared by all these
 * paths, so they must change together. Hit testing is done by one helper, and layout is a separate
 * pass that callers run themselves after adding items.
 */
#include "CCMenu.h"

#include <cstdarg>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCMenuItem.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

namespace {

const float kDefaultPadding = 5;

}  // namespace

CCMenu* CCMenu::create() { return createWithArray(nullptr); }

CCMenu* CCMenu::create(CCMenuItem* item, ...)
{
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    // The list stops at the first null, so a call without a closing null would read past its
    // arguments.
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) items->addObject(next);
    va_end(args);
    return createWithArray(items);
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item) { return create(item, nullptr); }

CCMenu* CCMenu::createWithArray(CCArray* items)
{
    CCMenu* menu = new CCMenu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    // Not yet autoreleased on this path, so it is deleted directly.
    delete menu;
    return nullptr;
}

bool CCMenu::init() { return initWithArray(nullptr); }

bool CCMenu::initWithArray(CCArray* items)
{
    if (!CCLayer::init()) return false;
    m_nTouchPriority = kCCMenuHandlerPriority;
    m_eTouchMode = kCCTouchesOneByOne;
    m_bSwallowsTouches = true;
    setTouchEnabled(true);
    m_bEnabled = true;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(win);
    setPosition(CCPoint(win.width / 2, win.height / 2));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (items) {
        int z = 0;
        // The cast yields null for an entry that is not a menu item, which addChild then refuses.
        // z still advances, so items A, (other), B get z-orders 0 and 2.
        for (CCObject* object : *items) addChild(static_cast<CCNode*>(dynamic_cast<CCMenuItem*>(object)), z++);
    }
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
    return true;
}

void CCMenu::addChild(CCNode* child, int zOrder, int tag)
{
    if (!dynamic_cast<CCMenuItem*>(child)) {
        CCLog("CCMenu: only menu items can be children of a menu");
        return;
    }
    CCLayer::addChild(child, zOrder, tag);
}

void CCMenu::removeChild(CCNode* child, bool cleanup)
{
    // Cleared before the base class removes the child, which may drop its last reference and leave
    // the unretained pointer dangling. Going back to waiting makes the rest of the touch ignored.
    if (child && child == m_pSelectedItem) {
        m_pSelectedItem = nullptr;
        if (m_eState == kCCMenuStateTrackingTouch) m_eState = kCCMenuStateWaiting;
    }
    CCLayer::removeChild(child, cleanup);
}

void CCMenu::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
    CCLayer::removeAllChildrenWithCleanup(cleanup);
}

void CCMenu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void CCMenu::alignItemsVerticallyWithPadding(float padding)
{
    if (!m_pChildren || !m_pChildren->count()) return;
    // Starts at minus one padding because the loop adds one per item, while n items have only n -
    // 1 gaps.
    float height = -padding;
    for (CCObject* object : *m_pChildren) {
        CCNode* child = static_cast<CCNode*>(object);
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    // Heights 40 and 20 with padding 5 total 65, so y starts at 32.5; the centres land at 12.5 and
    // -22.5, and the column ends at -32.5. Positions are centres, which relies on the items'
    // default anchor of (0.5, 0.5).
    float y = height / 2;
    for (CCObject* object : *m_pChildren) {
        CCNode* child = static_cast<CCNode*>(object);
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(CCPoint(0, y - h / 2));
        y -= h + padding;
    }
}

void CCMenu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void CCMenu::alignItemsHorizontallyWithPadding(float padding)
{
    if (!m_pChildren || !m_pChildren->count()) return;
    float width = -padding;
    for (CCObject* object : *m_pChildren) {
        CCNode* child = static_cast<CCNode*>(object);
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // Widths 30 and 50 with padding 10 total 90: x starts at -45 and the centres land at -30 and
    // 20.
    float x = -width / 2;
    for (CCObject* object : *m_pChildren) {
        CCNode* child = static_cast<CCNode*>(object);
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(CCPoint(x + w / 2, 0));
        x += w + padding;
    }
}

void CCMenu::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
}

bool CCMenu::isShownWithAncestors()
{
    for (CCNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch)
{
    if (!m_pChildren) return nullptr;
    const CCPoint location = touch->getLocation();
    // Walks from the last child to the first; testing before the decrement lets the unsigned index
    // stop at 0 without wrapping.
    for (unsigned int i = m_pChildren->count(); i-- > 0;) {
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(m_pChildren->objectAtIndex(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Tested in the item's own space, where its box starts at (0, 0) whatever its position,
        // scale or rotation.
        const CCPoint local = item->convertToNodeSpace(location);
        const CCSize size = item->getContentSize();
        if (CCRect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (m_eState != kCCMenuStateWaiting || !m_bEnabled || !isShownWithAncestors()) return false;
    m_pSelectedItem = itemForTouch(touch);
    if (!m_pSelectedItem) return false;
    m_pSelectedItem->selected();
    m_eState = kCCMenuStateTrackingTouch;
    return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (m_eState != kCCMenuStateTrackingTouch) return;
    CCMenuItem* current = itemForTouch(touch);
    // Returns early so that selected() is not called again for every small move within one item.
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    // May become null when the finger is off all items; tracking goes on, so sliding back
    // highlights an item again.
    m_pSelectedItem = current;
    if (m_pSelectedItem) m_pSelectedItem->selected();
}

void CCMenu::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (m_eState != kCCMenuStateTrackingTouch) return;
    // Set before the callbacks run, so if they take the menu off the stage, onExit finds no touch
    // to cancel.
    m_eState = kCCMenuStateWaiting;
    // A local copy is needed because removing the item during its callback clears m_pSelectedItem.
    CCMenuItem* item = m_pSelectedItem;
    if (!item) return;
    // The callbacks may remove the item or the whole menu.
    retain();
    item->retain();
    item->unselected();
    item->activate();
    item->release();
    release();
}

void CCMenu::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (m_eState != kCCMenuStateTrackingTouch) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = kCCMenuStateWaiting;
}

void CCMenu::onExit()
{
    // Once off the stage the menu may never get the touch's end, and a state left at tracking
    // would make ccTouchBegan refuse every later touch.
    if (m_eState == kCCMenuStateTrackingTouch) {
        if (m_pSelectedItem) m_pSelectedItem->unselected();
        m_eState = kCCMenuStateWaiting;
        m_pSelectedItem = nullptr;
    }
    CCLayer::onExit();
}

/*
 * Sets up a menu item and fires its tap callbacks. The create functions and init() lead to
 * initWithTarget(), which stores the target and selector; a script handler is registered
 * separately. activate() reads whatever is stored at the moment of the tap.
 */
#include "CCMenuItem.h"

#include "CCScriptSupport.h"

CCMenuItem* CCMenuItem::create() { return create(nullptr, nullptr); }

CCMenuItem* CCMenuItem::create(CCObject* target, SEL_MenuHandler selector)
{
    CCMenuItem* item = new CCMenuItem();
    item->initWithTarget(target, selector);
    item->autorelease();
    return item;
}

CCMenuItem::~CCMenuItem() = default;

bool CCMenuItem::init() { return initWithTarget(nullptr, nullptr); }

bool CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector)
{
    if (!CCNode::init()) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTarget(target, selector);
    m_bEnabled = true;
    m_bSelected = false;
    return true;
}

// Worked out from position, size and anchor alone; scale plays no part. An item of 40 by 20 at
// (100, 50) with the default anchor of 0.5 covers x 80 to 120 and y 40 to 60.
CCRect CCMenuItem::rect()
{
    return CCRect(m_obPosition.x - m_obContentSize.width * m_obAnchorPoint.x,
                  m_obPosition.y - m_obContentSize.height * m_obAnchorPoint.y, m_obContentSize.width,
                  m_obContentSize.height);
}

void CCMenuItem::setTarget(CCObject* target, SEL_MenuHandler selector)
{
    m_pListener = target;
    m_pfnSelector = selector;
}

void CCMenuItem::registerScriptTapHandler(int handler) { m_nScriptTapHandler.set(handler); }

void CCMenuItem::unregisterScriptTapHandler() { m_nScriptTapHandler.reset(); }

void CCMenuItem::activate()
{
    if (!m_bEnabled) return;
    // A callback may remove the item from its menu, dropping the last reference held elsewhere.
    retain();
    if (m_pListener && m_pfnSelector) (m_pListener->*m_pfnSelector)(this);
    // Checked after the native callback, so a script handler that the callback sets or removes
    // already counts for this tap.
    if (m_nScriptTapHandler.isSet()) {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->executeObjectEvent(m_nScriptTapHandler.get(), this, "CCMenuItem");
        }
    }
    // May destroy the item, so no member may be touched after this.
    release();
}

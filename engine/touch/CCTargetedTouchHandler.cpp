/*
 * Builds handlers that keep their own set of claimed touches, which lives from a successful
 * initWithDelegate until destruction.
 */
#include "CCTargetedTouchHandler.h"

#include "CCSet.h"
#include "CCTouch.h"

CCTargetedTouchHandler* CCTargetedTouchHandler::create(CCTouchDelegate* delegate, int priority,
                                                       bool swallowsTouches)
{
    CCTargetedTouchHandler* handler = new CCTargetedTouchHandler();
    if (!handler->initWithDelegate(delegate, priority, swallowsTouches)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

CCTargetedTouchHandler::~CCTargetedTouchHandler() { CC_SAFE_RELEASE(m_pClaimedTouches); }

bool CCTargetedTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!CCTouchHandler::initWithDelegate(delegate, priority)) return false;
    m_bSwallowsTouches = swallowsTouches;
    // Created only after the base class accepts the delegate, so claims and markRemoved need a
    // successfully initialised handler.
    m_pClaimedTouches = new CCSet();
    return true;
}

bool CCTargetedTouchHandler::claims(CCTouch* touch) const { return m_pClaimedTouches->containsObject(touch); }

void CCTargetedTouchHandler::markRemoved()
{
    CCTouchHandler::markRemoved();
    // Forgets the claims at once, so claims() is false for every touch even while the removed
    // handler still exists.
    m_pClaimedTouches->removeAllObjects();
}

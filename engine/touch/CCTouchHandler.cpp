/*
 * Ties a registration to its delegate's object: initWithDelegate() retains it, the destructor
 * releases it, and a failed init leaves nothing to release.
 */
#include "CCTouchHandler.h"

#include "CCTouchDelegateProtocol.h"

CCTouchHandler::~CCTouchHandler() { CC_SAFE_RELEASE(m_pDelegateObject); }

bool CCTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority)
{
    CCObject* object = delegate ? delegate->touchDelegateObject() : nullptr;
    if (!object) return false;
    object->retain();
    m_pDelegate = delegate;
    m_pDelegateObject = object;
    m_nPriority = priority;
    return true;
}

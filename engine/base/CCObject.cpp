/*
 * Reference counting built on one plain counter: release() deletes the object at zero, and
 * autorelease() passes the object to the shared pool manager and returns it for chaining.
 */
#include "CCObject.h"

#include "CCAutoreleasePool.h"
#include "CCScriptSupport.h"

namespace {
unsigned int s_nextObjectId = 0;
}

CCObject::CCObject() : m_uID(++s_nextObjectId), m_nLuaID(0), m_uScriptReferences(0), m_uReference(1), m_uAutoReleaseCount(0) {}

CCObject::~CCObject()
{
    // Objects without a script value skip the lookup; getScriptEngine() may also return null, and
    // then nobody is told.
    if (m_nLuaID) {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->removeScriptObjectByCCObject(this);
        }
    }
}

void CCObject::retain()
{
    CCAssert(m_uReference > 0, "reference count should be greater than 0");
    ++m_uReference;
}

void CCObject::release()
{
    CCAssert(m_uReference > 0, "reference count should be greater than 0");
    if (--m_uReference == 0) {
        delete this;
    }
}

CCObject* CCObject::autorelease()
{
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

CCObject* CCObject::copy() const
{
    CCAssert(false, "this object cannot be copied");
    return nullptr;
}

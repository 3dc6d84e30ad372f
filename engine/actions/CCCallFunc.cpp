/*
 * Runs a callback as an instant action, either a script handler or a member function picked by the
 * action's kind. The factories fill a new action and autorelease it, and execute() later decides
 * which route to take. The N and ND kinds inherit that decision and replace only two hooks:
 * callSelector(), which makes the call, and makeCopy(), which lets the shared copy() produce the
 * right type.
 */
#include "CCCallFunc.h"

#include "CCNode.h"
#include "CCScriptSupport.h"

namespace {

template <class T>
T* withScriptHandler(int scriptHandler)
{
    // Handler 0 means "no handler" throughout this class, so an action built from it would have
    // nothing to call.
    if (scriptHandler == 0) {
        CCLog("CCCallFunc: the script handler is 0");
        return nullptr;
    }
    T* action = new T();
    action->initWithScriptHandler(scriptHandler);
    action->autorelease();
    return action;
}

}  // namespace

CCCallFunc* CCCallFunc::create(CCObject* selectorTarget, SEL_CallFunc selector)
{
    CCCallFunc* action = new CCCallFunc();
    action->initWithTarget(selectorTarget);
    action->m_pCallFunc = selector;
    action->autorelease();
    return action;
}

CCCallFunc* CCCallFunc::create(int scriptHandler) { return withScriptHandler<CCCallFunc>(scriptHandler); }

CCCallFunc::~CCCallFunc() = default;

bool CCCallFunc::initWithTarget(CCObject* selectorTarget)
{
    setTargetCallback(selectorTarget);
    return true;
}

bool CCCallFunc::initWithScriptHandler(int scriptHandler)
{
    // Wrapping the number in a shared pointer lets copies share one handler. Passing 0 clears the
    // pointer, which sends execute() back to the member function.
    m_pScriptHandler = scriptHandler ? std::make_shared<CCScriptHandler>(scriptHandler) : nullptr;
    return true;
}

void CCCallFunc::setTargetCallback(CCObject* selectorTarget) { m_pSelectorTarget.reset(selectorTarget); }

int CCCallFunc::getScriptHandler() const { return m_pScriptHandler ? m_pScriptHandler->get() : 0; }

void CCCallFunc::copyInto(CCCallFunc* other) const
{
    // Selectors are left out here because each kind stores its own type of pointer; makeCopy()
    // carries those.
    other->setTargetCallback(m_pSelectorTarget);
    other->m_pScriptHandler = m_pScriptHandler;
}

CCCallFunc* CCCallFunc::makeCopy() const
{
    CCCallFunc* action = new CCCallFunc();
    action->m_pCallFunc = m_pCallFunc;
    return action;
}

// Unlike the create functions, this does not autorelease the result, so the caller has to release
// it.
CCCallFunc* CCCallFunc::copy() const
{
    CCCallFunc* action = makeCopy();
    copyInto(action);
    return action;
}

void CCCallFunc::execute()
{
    // A script handler takes precedence over a target and selector. Without an installed engine
    // nothing runs, and the selector is still not tried.
    if (m_pScriptHandler) {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->executeObjectEvent(m_pScriptHandler->get(), m_pTarget, "CCNode");
        }
        return;
    }
    if (m_pSelectorTarget) callSelector();
}

void CCCallFunc::callSelector()
{
    CCObject* target = m_pSelectorTarget;
    SEL_CallFunc selector = m_pCallFunc;
    if (selector) (target->*selector)();
}

CCCallFuncN* CCCallFuncN::create(CCObject* selectorTarget, SEL_CallFuncN selector)
{
    CCCallFuncN* action = new CCCallFuncN();
    action->initWithTarget(selectorTarget);
    action->m_pCallFuncN = selector;
    action->autorelease();
    return action;
}

CCCallFuncN* CCCallFuncN::create(int scriptHandler) { return withScriptHandler<CCCallFuncN>(scriptHandler); }

// The cast holds because the base copy() gets its object from the virtual makeCopy(), which here
// builds a CCCallFuncN. A further subclass must override makeCopy() too, or its copies would have
// the wrong type.
CCCallFuncN* CCCallFuncN::copy() const { return static_cast<CCCallFuncN*>(CCCallFunc::copy()); }

CCCallFunc* CCCallFuncN::makeCopy() const
{
    CCCallFuncN* action = new CCCallFuncN();
    action->m_pCallFuncN = m_pCallFuncN;
    return action;
}

void CCCallFuncN::callSelector()
{
    CCObject* target = m_pSelectorTarget;
    SEL_CallFuncN selector = m_pCallFuncN;
    // m_pTarget is the node the action runs on, while the local target is the object that receives
    // the call.
    if (selector) (target->*selector)(m_pTarget);
}

CCCallFuncND* CCCallFuncND::create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data)
{
    CCCallFuncND* action = new CCCallFuncND();
    action->initWithTarget(selectorTarget);
    action->m_pCallFuncND = selector;
    action->m_pData = data;
    action->autorelease();
    return action;
}

CCCallFuncND* CCCallFuncND::copy() const { return static_cast<CCCallFuncND*>(CCCallFunc::copy()); }

CCCallFunc* CCCallFuncND::makeCopy() const
{
    CCCallFuncND* action = new CCCallFuncND();
    action->m_pCallFuncND = m_pCallFuncND;
    // Only the pointer is copied, so the caller's data must outlive the action and its copies.
    action->m_pData = m_pData;
    return action;
}

void CCCallFuncND::callSelector()
{
    CCObject* target = m_pSelectorTarget;
    SEL_CallFuncND selector = m_pCallFuncND;
    if (selector) (target->*selector)(m_pTarget, m_pData);
}

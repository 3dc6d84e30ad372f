/*
 * Runs a callback as an instant action: execute() prefers a script handler and otherwise goes to
 * the virtual callSelector(), where each kind passes its own arguments. Copying is split the same
 * way: makeCopy() builds the right class with its selector, then copyInto() shares the target and
 * the handler holder. The holder is reference counted, so the handler is removed from the script
 * engine once, with the last action that uses it. The create functions return autoreleased
 * actions, while copy() leaves the reference to its caller.
 */
#include "CCCallFunc.h"

#include "CCNode.h"
#include "CCScriptSupport.h"

// One script handler shared by an action and its copies.
class CCScriptHandlerHolder : public CCObject {
public:
    explicit CCScriptHandlerHolder(int handler) : m_handler(handler) {}
    ~CCScriptHandlerHolder() override
    {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->removeScriptHandler(m_handler);
        }
    }
    int handler() const { return m_handler; }

private:
    int m_handler;
};

namespace {

template <class T>
T* withScriptHandler(int scriptHandler)
{
    // 0 stands for no handler, as in getScriptHandler(), so no action is made for it.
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

CCCallFunc::~CCCallFunc()
{
    CC_SAFE_RELEASE(m_pSelectorTarget);
    CC_SAFE_RELEASE(m_pScriptHandler);
}

bool CCCallFunc::initWithTarget(CCObject* selectorTarget)
{
    setTargetCallback(selectorTarget);
    return true;
}

bool CCCallFunc::initWithScriptHandler(int scriptHandler)
{
    // Gives up this action's share of an earlier holder. Handler 0 leaves it with none, and
    // execute() then turns to the selector.
    CC_SAFE_RELEASE_NULL(m_pScriptHandler);
    if (scriptHandler) m_pScriptHandler = new CCScriptHandlerHolder(scriptHandler);
    return true;
}

void CCCallFunc::setTargetCallback(CCObject* selectorTarget) { CC_ASSIGN_RETAINED(m_pSelectorTarget, selectorTarget); }

int CCCallFunc::getScriptHandler() const { return m_pScriptHandler ? m_pScriptHandler->handler() : 0; }

void CCCallFunc::copyInto(CCCallFunc* other) const
{
    other->setTargetCallback(m_pSelectorTarget);
    // Shares the holder itself. A second holder around the same number would remove the handler in
    // its destructor while the other action still uses it.
    CC_ASSIGN_RETAINED(other->m_pScriptHandler, m_pScriptHandler);
}

CCCallFunc* CCCallFunc::makeCopy() const
{
    CCCallFunc* action = new CCCallFunc();
    action->m_pCallFunc = m_pCallFunc;
    return action;
}

CCCallFunc* CCCallFunc::copy() const
{
    // Virtual, so the copy has the class of the action it is called on; the casts in the copy() of
    // the N and ND kinds rely on that. A further subclass with members of its own must override
    // makeCopy().
    CCCallFunc* action = makeCopy();
    copyInto(action);
    return action;
}

void CCCallFunc::execute()
{
    if (m_pScriptHandler) {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->executeObjectEvent(m_pScriptHandler->handler(), m_pTarget, "CCNode");
        }
        // Returns even when no engine is installed: an action with a script handler never falls
        // back to its selector.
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
    // m_pTarget is the node the action runs on, not the object whose member function is called.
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
    // Only the pointer is copied, so the original and its copies hand the same data to the
    // callback.
    action->m_pData = m_pData;
    return action;
}

void CCCallFuncND::callSelector()
{
    CCObject* target = m_pSelectorTarget;
    SEL_CallFuncND selector = m_pCallFuncND;
    if (selector) (target->*selector)(m_pTarget, m_pData);
}

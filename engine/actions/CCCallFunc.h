#ifndef QV_CCCALLFUNC_H
#define QV_CCCALLFUNC_H

#include <memory>

#include "CCActionInstant.h"
#include "CCScriptHandler.h"
#include "CCStrongRef.h"

// Calls a member function of a target object (retained by the action), or a script handler through the installed
// script engine with the node the action runs on as its one argument. The script handler belongs to the action and
// its copies: it is released in the script engine when the last of them is gone.
class CCCallFunc : public CCActionInstant {
public:
    static CCCallFunc* create(CCObject* selectorTarget, SEL_CallFunc selector);
    // Null (with a log line) for handler 0.
    static CCCallFunc* create(int scriptHandler);
    ~CCCallFunc() override;

    bool initWithTarget(CCObject* selectorTarget);
    bool initWithScriptHandler(int scriptHandler);
    CCObject* getTargetCallback() const { return m_pSelectorTarget.get(); }
    void setTargetCallback(CCObject* selectorTarget);
    int getScriptHandler() const;

    CCCallFunc* copy() const override;

protected:
    void execute() override;
    // Calls the member function; the N and ND kinds pass the node (and the data).
    virtual void callSelector();
    // A new action of the same kind, with the same selector; the base copies the target and the script handler.
    virtual CCCallFunc* makeCopy() const;
    void copyInto(CCCallFunc* other) const;

    CCStrongRef<CCObject> m_pSelectorTarget;
    std::shared_ptr<CCScriptHandler> m_pScriptHandler;  // shared with the action's copies

private:
    SEL_CallFunc m_pCallFunc = nullptr;
};

// Calls selectorTarget->selector(node).
class CCCallFuncN : public CCCallFunc {
public:
    static CCCallFuncN* create(CCObject* selectorTarget, SEL_CallFuncN selector);
    // Null (with a log line) for handler 0.
    static CCCallFuncN* create(int scriptHandler);
    CCCallFuncN* copy() const override;

protected:
    void callSelector() override;
    CCCallFunc* makeCopy() const override;

private:
    SEL_CallFuncN m_pCallFuncN = nullptr;
};

// Calls selectorTarget->selector(node, data); the data pointer is the caller's and is not owned.
class CCCallFuncND : public CCCallFunc {
public:
    static CCCallFuncND* create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);
    CCCallFuncND* copy() const override;

protected:
    void callSelector() override;
    CCCallFunc* makeCopy() const override;

private:
    SEL_CallFuncND m_pCallFuncND = nullptr;
    void* m_pData = nullptr;
};

#endif

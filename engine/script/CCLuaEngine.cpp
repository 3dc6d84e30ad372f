#include "CCLuaEngine.h"

#include "CCLuaStack.h"

namespace {
CCLuaEngine* s_defaultEngine = nullptr;
}

CCLuaEngine* CCLuaEngine::defaultEngine()
{
    if (!s_defaultEngine) s_defaultEngine = new CCLuaEngine();
    return s_defaultEngine;
}

CCLuaEngine::CCLuaEngine() : m_stack(new CCLuaStack()) {}

CCLuaEngine::~CCLuaEngine()
{
    if (s_defaultEngine == this) s_defaultEngine = nullptr;
}

void CCLuaEngine::removeScriptObjectByCCObject(CCObject* object) { m_stack->removeScriptObjectByCCObject(object); }

void CCLuaEngine::removeScriptHandler(int handler) { m_stack->removeScriptHandler(handler); }

int CCLuaEngine::executeString(const char* code) { return m_stack->executeString(code); }

int CCLuaEngine::executeScriptFile(const char* filename) { return m_stack->executeScriptFile(filename); }

int CCLuaEngine::executeGlobalFunction(const char* name) { return m_stack->executeGlobalFunction(name); }

int CCLuaEngine::executeNotificationEvent(int handler, const char* name)
{
    m_stack->pushString(name);
    return m_stack->executeFunctionByHandler(handler, 1);
}

void CCLuaEngine::addSearchPath(const char* path) { m_stack->addSearchPath(path); }

int CCLuaEngine::executeObjectEvent(int handler, CCObject* object, const char* typeName)
{
    if (!handler) return 0;
    m_stack->pushCCObject(object, typeName);
    return m_stack->executeFunctionByHandler(handler, 1);
}

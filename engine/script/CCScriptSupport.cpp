/*
 * Creates the script engine manager on first request and deletes the engine it owns when that is
 * replaced, removed or purged.
 */
#include "CCScriptSupport.h"

namespace {
CCScriptEngineManager* s_manager = nullptr;
}

CCScriptEngineManager* CCScriptEngineManager::sharedManager()
{
    if (!s_manager) s_manager = new CCScriptEngineManager();
    return s_manager;
}

void CCScriptEngineManager::purgeSharedManager()
{
    delete s_manager;
    s_manager = nullptr;
}

CCScriptEngineManager::~CCScriptEngineManager() { removeScriptEngine(); }

void CCScriptEngineManager::setScriptEngine(CCScriptEngineProtocol* engine)
{
    // Installing the current engine again must not delete it.
    if (engine == m_engine) return;
    removeScriptEngine();
    m_engine = engine;
}

void CCScriptEngineManager::removeScriptEngine()
{
    CCScriptEngineProtocol* engine = m_engine;
    // Cleared before the delete so that code run by the engine's destructor finds no engine
    // installed.
    m_engine = nullptr;
    delete engine;
}

/*
 * Releases the held script handler through the installed engine on replacement or reset; with no
 * engine installed, reset only clears the number to 0.
 */
#include "CCScriptHandler.h"

#include "CCScriptSupport.h"

void CCScriptHandler::set(int handler)
{
    if (handler == m_handler) return;
    reset();
    m_handler = handler;
}

void CCScriptHandler::reset()
{
    if (m_handler == 0) return;
    if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
        engine->removeScriptHandler(m_handler);
    }
    m_handler = 0;
}

int CCScriptHandler::take()
{
    const int handler = m_handler;
    m_handler = 0;
    return handler;
}

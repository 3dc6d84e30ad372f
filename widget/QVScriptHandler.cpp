/*
 * Keeps one script handler number, with 0 for none, and hands it back to the engine once before
 * forgetting it.
 */
#include "widget/QVScriptHandler.h"

#include "CCScriptSupport.h"

namespace qvframework {
namespace widget {

void QVScriptHandler::set(int handler)
{
    // Storing the number already held must not release it, or the slot would keep a removed
    // handler.
    if (handler == m_handler) return;
    reset();
    m_handler = handler;
}

void QVScriptHandler::reset()
{
    if (m_handler == 0) return;
    if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
        engine->removeScriptHandler(m_handler);
    }
    m_handler = 0;
}

}  // namespace widget
}  // namespace qvframework

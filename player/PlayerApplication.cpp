#include "PlayerApplication.h"

#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "app/ErrorScreen.h"
#include "app/ScriptHostDefaults.h"

namespace {

lua_State* scriptState()
{
    auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
    return engine ? engine->getLuaStack()->getLuaState() : nullptr;
}

int reportedScriptErrors()
{
    lua_State* L = scriptState();
    return L ? ScriptHostDefaults::reportedErrors(L) : 0;
}

}  // namespace

bool PlayerApplication::applicationDidFinishLaunching()
{
    AppDelegate::applicationDidFinishLaunching();
    return isExiting() || getMainScriptStatus() == 0 || m_keepOpenOnError;
}

void PlayerApplication::showNewScriptError()
{
    if (!m_keepOpenOnError) return;
    const int errors = reportedScriptErrors();
    if (errors == m_errorsShown) return;
    m_errorsShown = errors;
    ErrorScreen::show(ScriptHostDefaults::lastError(scriptState()));
}

int PlayerApplication::exitCode(int runCode) const
{
    if (isExiting()) return runCode;
    if (getMainScriptStatus() != 0 || reportedScriptErrors() > 0) return 1;
    return runCode;
}

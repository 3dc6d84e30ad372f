#include "PlayerApplication.h"

#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "app/ScriptHostDefaults.h"

namespace {

int reportedScriptErrors()
{
    auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
    return engine ? CCLuaStack::reportedErrors(engine->getLuaStack()->getLuaState()) : 0;
}

}  // namespace

bool PlayerApplication::applicationDidFinishLaunching()
{
    AppDelegate::applicationDidFinishLaunching();
    return isExiting() || getMainScriptStatus() == 0;
}

int PlayerApplication::exitCode(int runCode) const
{
    if (isExiting()) return runCode;
    if (getMainScriptStatus() != 0 || reportedScriptErrors() > 0) return 1;
    return runCode;
}

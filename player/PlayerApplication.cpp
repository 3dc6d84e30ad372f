/*
 * Starts a scripted game, reports its script errors through an error screen or the exit code, and
 * can start it again within the same process. The error count is read from the current Lua state
 * and compared with the number already shown; a reload replaces that state and resets the number.
 */
#include "PlayerApplication.h"

#include "CCAnimationCache.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCNotificationCenter.h"
#include "CCScriptSupport.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "app/ErrorScreen.h"
#include "app/ScriptHostDefaults.h"
#include "sources/net/GameMessageManager.h"
#include "sources/physics/GBox2D/GB2CollisionRegistry.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"

namespace {

lua_State* scriptState()
{
    auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
    // Null without a Lua engine; the error count is then 0.
    return engine ? engine->getLuaStack()->getLuaState() : nullptr;
}

int reportedScriptErrors()
{
    lua_State* L = scriptState();
    return L ? CCLuaStack::reportedErrors(L) : 0;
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
    // Comparing counts shows an error once, however often this is called. If several arrive
    // between two calls, only the last is shown.
    if (errors == m_errorsShown) return;
    m_errorsShown = errors;
    ErrorScreen::show(ScriptHostDefaults::lastError(scriptState()));
}

int PlayerApplication::exitCode(int runCode) const
{
    // An exit already under way keeps its own code, even after script errors.
    if (isExiting()) return runCode;
    if (getMainScriptStatus() != 0 || reportedScriptErrors() > 0) return 1;
    return runCode;
}

void PlayerApplication::reload()
{
    CCLog("qvplayer: the project changed; the game starts again");
    applicationWillTerminate();
    // The fixed time step lives in the director, so it is saved before the purge and handed to the
    // new one.
    const float dt = CCDirector::sharedDirector()->getFixedDeltaTime();
    // The director goes first, as at the end of a run: its scenes still reach the script state on their way out.
    CCDirector::purgeSharedDirector();
    CCNotificationCenter::purgeNotificationCenter();
    gbox2d::GB2Engine::purgeSharedInstance();
    gbox2d::GB2CollisionRegistry::sharedInstance()->clearScriptHandlers();
    gbox2d::GB2ShapeCache::sharedGB2ShapeCache()->reset();
    GameMessageManager::destroyInstance();
    CCScriptEngineManager::purgeSharedManager();
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    CCDirector::sharedDirector()->setFixedDeltaTime(dt);
    // With an old count of 1, the first error of the new run would go unshown.
    m_errorsShown = 0;
    applicationDidFinishLaunching();
}

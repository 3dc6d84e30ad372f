/*
 * Starts the Lua host and passes application state changes on to the scripts. Launch prepares the
 * director, then the engine and its bindings, then the search paths, and runs the main script
 * last, because that script may use all of them. The later callbacks use the director's paused
 * flag as their only state and tell scripts what happened through the notification centre.
 */
#include "app/AppDelegate.h"

#include <lua.hpp>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCNotificationCenter.h"
#include "QvBuildKeys.h"
#include "SimpleAudioEngine.h"
#include "app/ScriptHostDefaults.h"
#include "app/StartupPaths.h"
#include "bindings/CustomLuaBinding.h"
#include "ccb/CCBLoader.h"

namespace {

const char* const kFrameworkArchive = "res/framework_precompiled.zip";
const char* const kMainScript = "scripts/main.lua";
const char* const kScriptSign = "XXTEA";
const int kScriptSignLength = 5;
// sizeof counts the literal's terminating zero, hence the - 1.
static_assert(sizeof(QV_SCRIPT_KEY) - 1 == QV_SCRIPT_KEY_LENGTH, "the script key has 11 characters");

void configureDirector()
{
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    director->setProjection(kCCDirectorProjection2D);
    director->setDisplayStats(false);
    // The 1.0 matters: 1 / 60 in integers would be 0.
    director->setAnimationInterval(1.0 / 60);
    // The frame loop runs from the first frame, scene or not: a main script may only schedule work (an update check's
    // message pump, a timer) before it shows anything.
    director->startAnimation();
}

// Set through the Lua API rather than pasted into script text, so a path with a quote stays a plain string.
void setStartupFileGlobal(CCLuaStack* stack, const std::string& path)
{
    lua_State* L = stack->getLuaState();
    lua_pushlstring(L, path.data(), path.size());
    lua_setglobal(L, "__LUA_STARTUP_FILE__");
}

void post(const char* name) { CCNotificationCenter::sharedNotificationCenter()->postNotification(name); }

}  // namespace

AppDelegate::~AppDelegate() { SimpleAudioEngine::end(); }

bool AppDelegate::applicationDidFinishLaunching()
{
    configureDirector();
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    CCLuaStack* stack = engine->getLuaStack();
    CustomLuaBinding::bindLua(stack->getLuaState());
    CCBLoader::getLib();  // scripts read scene files with the game's classes from here on
    ScriptHostDefaults::install(stack->getLuaState());
    stack->loadChunksFromZIP(kFrameworkArchive);
    const std::string resolved = CCFileUtils::sharedFileUtils()->fullPathForFilename(kMainScript);
    stack->setXXTEAKeyAndSign(QV_SCRIPT_KEY, QV_SCRIPT_KEY_LENGTH, kScriptSign, kScriptSignLength);
    const StartupPaths paths = StartupPaths::fromResolvedPath(resolved);
    // Added before the script runs, so that the files it loads can be found through them.
    for (const std::string& path : paths.getSearchPaths()) engine->addSearchPath(path.c_str());
    setStartupFileGlobal(stack, paths.getMainScript());
    // A failing script is only recorded in the status; launch still reports success.
    m_mainScriptStatus = engine->executeScriptFile(paths.getMainScript().c_str());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    CCDirector* director = CCDirector::sharedDirector();
    // The flag is the director's own, so a pause made elsewhere, such as by ErrorScreen::show(),
    // also makes this return without a post.
    if (director->isPaused()) return;
    director->pause();
    // Observers run inside this call, before the audio is paused, so a sound one of them starts is
    // paused with the rest.
    post("APP_ENTER_BACKGROUND");
    SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
    SimpleAudioEngine::sharedEngine()->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground()
{
    CCDirector* director = CCDirector::sharedDirector();
    if (!director->isPaused()) return;
    director->resume();
    director->startAnimation();
    SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
    SimpleAudioEngine::sharedEngine()->resumeAllEffects();
    // Posted last, so observers find the director and the audio already running again.
    post("APP_ENTER_FOREGROUND");
}

void AppDelegate::applicationWillTerminate()
{
    CCLog("AppDelegate: the application will terminate");
    post("APP_WILL_TERMINATE");
}

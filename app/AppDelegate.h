#ifndef QV_APP_APPDELEGATE_H
#define QV_APP_APPDELEGATE_H

#include "CCApplication.h"
#include "app/ProjectConfig.h"

// The game's application object: it launches the script host and turns the engine's lifecycle events into
// notifications for the scripts.
//
// Launch (applicationDidFinishLaunching), in this order: the project config's writable path, when set, becomes the
// engine's writable folder (user defaults, the local database and the updater's storage live there); the director gets the shared view, the 2D projection, no
// statistics and a 1/60 s frame interval; the default Lua engine is installed in the script-engine manager;
// CustomLuaBinding::bindLua registers every binding module; the host defaults go in (ScriptHostDefaults: os.exit and
// the default __G__TRACKBACK__); the chunks of "res/framework_precompiled.zip" are preloaded unless the project config
// turns that off (before the key is set, so that archive must be plain); "scripts/main.lua" is resolved; the build's script key is set with the sign "XXTEA";
// the script folder and the resource root become script search paths (StartupPaths); the global
// __LUA_STARTUP_FILE__ gets the script's full path; the script runs. Launch returns true whatever the scripts did:
// failures are in the log. The key is never logged.
//
// Lifecycle, keyed on the director's paused flag so that repeats are harmless:
//   background: pause the director, post "APP_ENTER_BACKGROUND", pause the music and the effects;
//   foreground: resume the director and its animation, resume the music and the effects, post "APP_ENTER_FOREGROUND";
//   terminate: one log line, then "APP_WILL_TERMINATE", then the user defaults are flushed.
// Destruction ends the audio engine.
class AppDelegate : public CCApplication {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate();

    // What running the main script reported at launch: 0, or the script host's non-zero status (a missing file, a
    // syntax error, a runtime error, or os.exit, which ends the script early). -1 before the launch.
    int getMainScriptStatus() const { return m_mainScriptStatus; }

    const ProjectConfig& getProjectConfig() const { return m_projectConfig; }
    void setProjectConfig(const ProjectConfig& config) { m_projectConfig = config; }

private:
    ProjectConfig m_projectConfig;
    int m_mainScriptStatus = -1;
};

#endif

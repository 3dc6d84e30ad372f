#ifndef QV_APP_SCRIPTHOSTDEFAULTS_H
#define QV_APP_SCRIPTHOSTDEFAULTS_H

#include <string>

struct lua_State;

// What the launch adds to the script host before any game script runs.
//
// os.exit(code) never ends the process from inside Lua, where the GL context, the pools and the script state would be
// torn down mid-call. It asks the running application to stop after the current frame with that code (nil and true
// give 0, false gives 1, a number its integer part) and then ends the running script by raising os.exitSignal, a
// value no script error ever has. A __G__TRACKBACK__ should return quietly for it; the host's default one does.
//
// The default __G__TRACKBACK__ logs "[LUA ERROR] <message>" and the stack traceback, one log line per line, and keeps
// its text (the player's error screen shows it). Framework scripts may replace it; the script host counts every error
// whatever it is (CCLuaStack::reportedErrors), and the desktop player's exit code reports whether any occurred.
// os.exitSignal is the host's quiet signal.
class ScriptHostDefaults {
public:
    static void install(lua_State* L);
    // True when the value at index is os.exitSignal.
    static bool isExitSignal(lua_State* L, int index);
    // The message and traceback of the last error the default __G__TRACKBACK__ reported, empty when none.
    static std::string lastError(lua_State* L);
};

#endif

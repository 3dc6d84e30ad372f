/*
 * Replaces os.exit and sets the default __G__TRACKBACK__ in a Lua state. install() puts one table
 * in the registry under kExitSignalKey; scriptExit() raises that table and isExitSignal()
 * recognises it by identity. defaultTraceback() leaves its text under kLastErrorKey for
 * lastError() to read, so both values live in the Lua state and not in C++ globals.
 */
#include "app/ScriptHostDefaults.h"

#include <sstream>
#include <string>

#include <lua.hpp>

#include "CCApplication.h"
#include "CCLog.h"
#include "CCLuaStack.h"

namespace {

const char* const kExitSignalKey = "qv.exitSignal";
const char* const kLastErrorKey = "qv.lastError";

int exitCodeArgument(lua_State* L)
{
    // Booleans go first because luaL_optinteger raises an argument error on them.
    if (lua_isboolean(L, 1)) return lua_toboolean(L, 1) ? 0 : 1;
    return static_cast<int>(luaL_optinteger(L, 1, 0));
}

int scriptExit(lua_State* L)
{
    const int code = exitCodeArgument(L);
    if (CCApplication* app = CCApplication::sharedApplication()) app->exit(code);
    lua_getfield(L, LUA_REGISTRYINDEX, kExitSignalKey);
    // Raises the table just pushed and never returns to this function.
    return lua_error(L);
}

// The message with the traceback of the failed call, made by debug.traceback when the script left it in place.
std::string tracebackText(lua_State* L)
{
    const char* message = lua_tostring(L, 1);
    std::string text = message ? message : std::string("(a ") + luaL_typename(L, 1) + " value was raised)";
    lua_getglobal(L, "debug");
    if (!lua_istable(L, -1)) return text;
    lua_getfield(L, -1, "traceback");
    if (!lua_isfunction(L, -1)) return text;
    lua_pushstring(L, text.c_str());
    // Level 1 would be defaultTraceback itself, so the trace starts at its caller.
    lua_pushinteger(L, 2);
    if (lua_pcall(L, 2, 1, 0) == 0 && lua_isstring(L, -1)) text = lua_tostring(L, -1);
    return text;
}

int defaultTraceback(lua_State* L)
{
    if (ScriptHostDefaults::isExitSignal(L, 1)) return 0;
    const std::string text = tracebackText(L);
    lua_pushlstring(L, text.data(), text.size());
    lua_setfield(L, LUA_REGISTRYINDEX, kLastErrorKey);
    std::istringstream lines(text);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        CCLog("%s%s", first ? "[LUA ERROR] " : "", line.c_str());
        first = false;
    }
    return 0;
}

int exitSignalToString(lua_State* L)
{
    lua_pushliteral(L, "os.exitSignal");
    return 1;
}

void createExitSignal(lua_State* L)
{
    lua_newtable(L);
    lua_newtable(L);
    lua_pushcfunction(L, exitSignalToString);
    lua_setfield(L, -2, "__tostring");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, kExitSignalKey);
}

}  // namespace

void ScriptHostDefaults::install(lua_State* L)
{
    const int top = lua_gettop(L);
    createExitSignal(L);
    lua_getglobal(L, "os");
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, scriptExit);
        lua_setfield(L, -2, "exit");
        lua_getfield(L, LUA_REGISTRYINDEX, kExitSignalKey);
        // Must come before the setfield below, which pops the signal.
        CCLuaStack::setQuietSignal(L, -1);
        lua_setfield(L, -2, "exitSignal");
    }
    lua_pushcfunction(L, defaultTraceback);
    lua_setglobal(L, "__G__TRACKBACK__");
    lua_settop(L, top);
}

bool ScriptHostDefaults::isExitSignal(lua_State* L, int index)
{
    // The push below would shift a relative index, so it is made absolute first: with 3 values, -1
    // becomes 3. Pseudo-indices stay as they are.
    if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
    lua_getfield(L, LUA_REGISTRYINDEX, kExitSignalKey);
    // Before install() the field is nil, and without the nil test a nil value would match it.
    const bool same = !lua_isnil(L, -1) && lua_rawequal(L, index, -1);
    lua_pop(L, 1);
    return same;
}

std::string ScriptHostDefaults::lastError(lua_State* L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, kLastErrorKey);
    // Copied before the pop, after which Lua may free the string.
    std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return text;
}

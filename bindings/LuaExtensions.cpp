/*
 * Fills package.preload with one loader per library, so that nothing is opened until a script
 * requires it. C modules go in as their own open functions; script modules share one loader, told
 * apart by the table row each closure carries. The package library must already be open in the
 * state, because its preload table is indexed without a check.
 */
#include "bindings/LuaExtensions.h"

#include <lua.hpp>

#include "bindings/LuaEmbeddedScripts.h"
#include "bindings/LuaPackModule.h"
#include "bindings/LuaSqliteModule.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_zlib(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
int luaopen_lfs(lua_State* L);
}

namespace {

const struct {
    const char* module;
    lua_CFunction open;
} kCModules[] = {
    {"cjson", luaopen_cjson},
    {"zlib", luaopen_zlib},
    {"pack", LuaPackModule::open},
    {"socket.core", luaopen_socket_core},
    {"mime.core", luaopen_mime_core},
    {"lfs", luaopen_lfs},
    {"lsqlite3", LuaSqliteModule::open},
};

// The preload loader of a compiled-in script module: require passes the module name, which the chunk receives as
// its first vararg, as it would from a file.
int loadEmbeddedScript(lua_State* L)
{
    // The upvalue is a bare pointer into a constant array that outlives the state, so the
    // collector has nothing to manage.
    const auto* script = static_cast<const LuaEmbeddedScript*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (luaL_loadbuffer(L, reinterpret_cast<const char*>(script->source), script->length, script->chunkName) != 0) {
        return lua_error(L);
    }
    lua_pushvalue(L, 1);
    // A chunk that returns nothing yields nil here.
    lua_call(L, 1, 1);
    return 1;
}

}  // namespace

int LuaExtensions::open(lua_State* L)
{
    const int top = lua_gettop(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    for (const auto& module : kCModules) {
        lua_pushcfunction(L, module.open);
        lua_setfield(L, -2, module.module);
    }
    for (int i = 0; i < kLuaEmbeddedScriptCount; ++i) {
        lua_pushlightuserdata(L, const_cast<LuaEmbeddedScript*>(&kLuaEmbeddedScripts[i]));
        lua_pushcclosure(L, loadEmbeddedScript, 1);
        lua_setfield(L, -2, kLuaEmbeddedScripts[i].module);
    }
    lua_settop(L, top);
    return 0;
}

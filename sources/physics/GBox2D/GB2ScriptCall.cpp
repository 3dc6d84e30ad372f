#include "sources/physics/GBox2D/GB2ScriptCall.h"

#include <lua.hpp>
#include <tolua++.h>

#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "bindings/CCLuaEngineFix.h"

namespace gbox2d {

namespace {

bool typeIsRegistered(lua_State* L, const char* typeName)
{
    luaL_getmetatable(L, typeName);
    const bool found = !lua_isnil(L, -1);
    lua_pop(L, 1);
    return found;
}

}  // namespace

int GB2ScriptCall::call(int handler, const Pusher& push)
{
    if (handler == 0) return 0;
    lua_State* L = CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState();
    const int top = lua_gettop(L);
    const int result = CCLuaEngineFix::executeFunctionByHandler(handler, push(L));
    lua_settop(L, top);
    return result;
}

void GB2ScriptCall::pushUserType(lua_State* L, void* value, const char* typeName)
{
    if (value && typeIsRegistered(L, typeName)) {
        tolua_pushusertype(L, value, typeName);
    } else {
        lua_pushnil(L);
    }
}

void GB2ScriptCall::pushObject(lua_State* L, CCObject* object, const char* typeName)
{
    CCLuaStack::pushCCObject(L, object, typeName);
}

void GB2ScriptCall::pushOwned(lua_State* L, void* value, const char* typeName, Deleter deleter)
{
    if (typeIsRegistered(L, typeName)) {
        tolua_pushusertype_and_takeownership(L, value, typeName);
    } else {
        deleter(value);
        lua_pushnil(L);
    }
}

}  // namespace gbox2d

#include "sources/physics/GBox2D/GB2ScriptCall.h"

#include <lua.hpp>
#include <tolua++.h>

#include "CCLog.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"

namespace gbox2d {

namespace {

CCLuaStack* installedStack()
{
    auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
    return engine ? engine->getLuaStack() : nullptr;
}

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
    CCLuaStack* stack = installedStack();
    if (!stack) return 0;
    lua_State* L = stack->getLuaState();
    stack->clean();
    const int argumentCount = push(L);
    if (!stack->pushFunctionByHandler(handler)) {
        lua_settop(L, 0);
        return 0;
    }
    lua_insert(L, 1);
    int messageHandler = 0;
    lua_getglobal(L, "__G__TRACKBACK__");
    if (lua_isfunction(L, -1)) {
        lua_insert(L, 1);
        messageHandler = 1;
    } else {
        lua_pop(L, 1);
    }
    int result = 0;
    if (lua_pcall(L, argumentCount, 1, messageHandler) == 0) {
        result = CCLuaStack::toHandlerResult(L, -1);
    } else if (messageHandler == 0) {
        const char* message = lua_tostring(L, -1);
        CCLog("[LUA ERROR] %s", message ? message : "(error object is not a string)");
    }
    lua_settop(L, 0);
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

#include "sources/physics/GBox2D/GB2ScriptCall.h"

#include <box2d/b2_math.h>
#include <lua.hpp>
#include <tolua++.h>

#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCToluaBridge.h"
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

lua_State* GB2ScriptCall::prepare(int& top)
{
    lua_State* L = CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState();
    top = lua_gettop(L);
    return L;
}

int GB2ScriptCall::finish(int handler, int argumentCount, int top)
{
    const int result = CCLuaEngineFix::executeFunctionByHandler(handler, argumentCount);
    lua_settop(CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState(), top);
    return result;
}

double GB2ScriptCall::finishForNumber(int handler, int argumentCount, int top)
{
    const double result = CCLuaEngineFix::executeFunctionByHandlerForNumber(handler, argumentCount);
    lua_settop(CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState(), top);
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

int GB2ScriptCall::pushRayCastHit(lua_State* L, b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                  float fraction)
{
    pushUserType(L, fixture, "b2Fixture");
    pushOwnedCopy(L, point, "b2Vec2");
    pushOwnedCopy(L, normal, "b2Vec2");
    lua_pushnumber(L, fraction);
    return 4;
}

void GB2ScriptCall::pushObject(lua_State* L, CCObject* object, const char* typeName)
{
    CCLuaStack::pushCCObject(L, object, typeName);
}

void GB2ScriptCall::pushOwned(lua_State* L, void* value, const char* typeName, Deleter deleter)
{
    if (typeIsRegistered(L, typeName)) {
        qvtolua::pushOwned(L, value, typeName);
    } else {
        deleter(value);
        lua_pushnil(L);
    }
}

}  // namespace gbox2d

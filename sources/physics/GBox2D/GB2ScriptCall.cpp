/*
 * Runs a script handler in three steps: prepare pushes the function and notes the stack height
 * before it, the caller's functor pushes the arguments, and finish or finishForNumber makes the
 * call and restores that height. The push helpers supply the arguments in between.
 */
#include "sources/physics/GBox2D/GB2ScriptCall.h"

#include <box2d/b2_math.h>
#include <lua.hpp>
#include <tolua++.h>

#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCToluaBridge.h"

namespace gbox2d {

namespace {

bool typeIsRegistered(lua_State* L, const char* typeName)
{
    // Pushes one value whether or not the name is known, so the pop below is unconditional.
    luaL_getmetatable(L, typeName);
    const bool found = !lua_isnil(L, -1);
    lua_pop(L, 1);
    return found;
}

}  // namespace

lua_State* GB2ScriptCall::prepare(int handler, int& top)
{
    CCLuaStack* stack = CCLuaEngine::defaultEngine()->getLuaStack();
    return stack->pushHandlerCall(handler, kMaxArguments, top) ? stack->getLuaState() : nullptr;
}

int GB2ScriptCall::finish(lua_State* L, int argumentCount, int top)
{
    const int result =
        CCLuaStack::callPushedHandler(L, argumentCount, 1) == 0 ? CCLuaStack::toHandlerResult(L, -1) : 0;
    // Drops the result, or whatever a failed call left behind, on both paths.
    lua_settop(L, top);
    return result;
}

double GB2ScriptCall::finishForNumber(lua_State* L, int argumentCount, int top)
{
    double result = 0.0;
    if (CCLuaStack::callPushedHandler(L, argumentCount, 1) == 0) {
        // Tests the exact type because lua_isnumber also accepts numeric strings; a handler
        // returning "0.5" gives 0 here.
        if (lua_type(L, -1) == LUA_TNUMBER) {
            result = lua_tonumber(L, -1);
        } else if (lua_isboolean(L, -1) && lua_toboolean(L, -1)) {
            result = 1.0;
        }
    }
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

int GB2ScriptCall::pushRayCastHit(lua_State* L, b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                  float fraction)
{
    // The push order is the order of the handler's parameters, and the returned 4 must match the
    // number of pushes.
    pushUserType(L, fixture, "b2Fixture");
    pushOwnedVector(L, point);
    pushOwnedVector(L, normal);
    lua_pushnumber(L, fraction);
    return 4;
}

void GB2ScriptCall::pushObject(lua_State* L, CCObject* object, const char* typeName)
{
    CCLuaStack::pushCCObject(L, object, typeName);
}

void GB2ScriptCall::pushOwnedVector(lua_State* L, const b2Vec2& value)
{
    qv_tolua_pushnew<b2Vec2>(L, "b2Vec2", value);
}

}  // namespace gbox2d

#include "bindings/LuaHandlerCall.h"

#include <lua.hpp>

#include "CCLuaEngine.h"
#include "CCLuaStack.h"

int LuaHandlerCall::call(int handler, std::initializer_list<LuaArg> arguments)
{
    CCLuaStack* stack = CCLuaEngine::defaultEngine()->getLuaStack();
    const int count = static_cast<int>(arguments.size());
    int top = 0;
    // Message handler and function first, so that nothing is moved under the arguments.
    if (!stack->pushHandlerCall(handler, count, top)) return 0;
    for (const LuaArg& argument : arguments) argument.push(stack);
    lua_State* L = stack->getLuaState();
    const int result = CCLuaStack::callPushedHandler(L, count, 1) == 0 ? CCLuaStack::toHandlerResult(L, -1) : 0;
    lua_settop(L, top);
    return result;
}

void* LuaHandlerCall::callForPointer(int handler, const char* resultType, std::initializer_list<LuaArg> arguments)
{
    CCLuaStack* stack = CCLuaEngine::defaultEngine()->getLuaStack();
    const int count = static_cast<int>(arguments.size());
    int top = 0;
    if (!stack->pushHandlerCall(handler, count, top)) return nullptr;
    for (const LuaArg& argument : arguments) argument.push(stack);
    lua_State* L = stack->getLuaState();
    void* result = CCLuaStack::callPushedHandler(L, count, 1) == 0 ? CCLuaStack::toUserType(L, -1, resultType) : nullptr;
    lua_settop(L, top);
    return result;
}

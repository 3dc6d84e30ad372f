#include "bindings/LuaHandlerCall.h"

#include <lua.hpp>

#include "CCLog.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "bindings/CCLuaEngineFix.h"

namespace {

// The stack and its height on entry, with the arguments pushed; null when there is no room for them.
CCLuaStack* pushArguments(std::initializer_list<LuaArg> arguments, int& top)
{
    CCLuaStack* stack = CCLuaEngine::defaultEngine()->getLuaStack();
    lua_State* L = stack->getLuaState();
    top = lua_gettop(L);
    // The function, the message handler and the result come on top of the arguments.
    if (!lua_checkstack(L, static_cast<int>(arguments.size()) + 3)) {
        CCLog("[LUA ERROR] no stack space for a script handler call with %zu arguments", arguments.size());
        return nullptr;
    }
    for (const LuaArg& argument : arguments) argument.push(stack);
    return stack;
}

}  // namespace

int LuaHandlerCall::call(int handler, std::initializer_list<LuaArg> arguments)
{
    if (handler == 0) return 0;
    CCLuaStack* stack = CCLuaEngine::defaultEngine()->getLuaStack();
    lua_State* L = stack->getLuaState();
    const int top = lua_gettop(L);
    const int count = static_cast<int>(arguments.size());
    if (!lua_checkstack(L, count + 3)) {
        CCLog("[LUA ERROR] no stack space for a script handler call with %d arguments", count);
        return 0;
    }
    // Message handler and function first, so that nothing is moved under the arguments.
    if (!stack->pushHandlerCall(handler)) return 0;
    for (const LuaArg& argument : arguments) argument.push(stack);
    const int result = CCLuaStack::callPushedHandler(L, count, 1) == 0 ? CCLuaStack::toHandlerResult(L, -1) : 0;
    lua_settop(L, top);
    return result;
}

void* LuaHandlerCall::callForPointer(int handler, const char* resultType, std::initializer_list<LuaArg> arguments)
{
    if (handler == 0) return nullptr;
    int top = 0;
    CCLuaStack* stack = pushArguments(arguments, top);
    if (!stack) return nullptr;
    void* result =
        CCLuaEngineFix::executeFunctionByHandlerForPointer(handler, static_cast<int>(arguments.size()), resultType);
    lua_settop(stack->getLuaState(), top);
    return result;
}

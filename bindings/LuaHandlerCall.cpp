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
    int top = 0;
    CCLuaStack* stack = pushArguments(arguments, top);
    if (!stack) return 0;
    const int result = CCLuaEngineFix::executeFunctionByHandler(handler, static_cast<int>(arguments.size()));
    lua_settop(stack->getLuaState(), top);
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

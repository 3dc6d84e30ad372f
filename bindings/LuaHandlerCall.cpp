#include "bindings/LuaHandlerCall.h"

#include <lua.hpp>

#include "CCLuaEngine.h"
#include "CCLuaStack.h"

namespace {

// The one call: message handler and function first, so that nothing is moved under the arguments; read(L) takes the
// result of a call that succeeded.
template <class Result, class Read>
Result callHandler(int handler, std::initializer_list<LuaArg> arguments, Read read)
{
    CCLuaStack* stack = CCLuaEngine::defaultEngine()->getLuaStack();
    const int count = static_cast<int>(arguments.size());
    int top = 0;
    if (!stack->pushHandlerCall(handler, count, top)) return Result{};
    for (const LuaArg& argument : arguments) argument.push(stack);
    lua_State* L = stack->getLuaState();
    const Result result = CCLuaStack::callPushedHandler(L, count, 1) == 0 ? read(L) : Result{};
    lua_settop(L, top);
    return result;
}

}  // namespace

int LuaHandlerCall::call(int handler, std::initializer_list<LuaArg> arguments)
{
    return callHandler<int>(handler, arguments, [](lua_State* L) { return CCLuaStack::toHandlerResult(L, -1); });
}

void* LuaHandlerCall::callForPointer(int handler, const char* resultType, std::initializer_list<LuaArg> arguments)
{
    return callHandler<void*>(handler, arguments,
                              [resultType](lua_State* L) { return CCLuaStack::toUserType(L, -1, resultType); });
}

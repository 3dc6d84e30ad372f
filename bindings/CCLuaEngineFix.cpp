#include "bindings/CCLuaEngineFix.h"

#include <lua.hpp>

#include "CCLog.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"

namespace {

CCLuaStack* defaultStack() { return CCLuaEngine::defaultEngine()->getLuaStack(); }

int readInt(lua_State* L, int index, const char*) { return CCLuaStack::toHandlerResult(L, index); }

void* readPointer(lua_State* L, int index, const char* typeName)
{
    return CCLuaStack::toUserType(L, index, typeName);
}

// The function sits below its argumentCount arguments; the stack ends at the height below the function.
template <class Result>
Result callPushed(int argumentCount, const char* typeName, Result (*read)(lua_State*, int, const char*))
{
    lua_State* L = defaultStack()->getLuaState();
    CCAssert(argumentCount >= 0 && argumentCount < lua_gettop(L), "argumentCount");
    const int base = lua_gettop(L) - argumentCount - 1;
    Result result{};
    if (lua_isfunction(L, base + 1) && CCLuaStack::protectedCall(L, argumentCount, 1) == 0) {
        result = read(L, -1, typeName);
    }
    lua_settop(L, base);
    return result;
}

}  // namespace

// The engine's own handler calls cannot reach up into this library, so the stack keeps the int form and this entry
// is only its name for the library's callers.
int CCLuaEngineFix::executeFunctionByHandler(int handler, int argumentCount)
{
    return defaultStack()->executeFunctionByHandlerForResult(handler, argumentCount);
}

int CCLuaEngineFix::executeFunction(int argumentCount)
{
    return callPushed<int>(argumentCount, nullptr, readInt);
}

void* CCLuaEngineFix::executeFunctionForPointer(int argumentCount, const char* typeName)
{
    return callPushed<void*>(argumentCount, typeName, readPointer);
}

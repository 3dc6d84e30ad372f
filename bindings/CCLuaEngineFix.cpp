#include "bindings/CCLuaEngineFix.h"

#include <lua.hpp>

#include "CCLog.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"

namespace {

const char* const kTrackback = "__G__TRACKBACK__";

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
    if (lua_isfunction(L, base + 1) && CCLuaEngineFix::protectedCall(L, argumentCount, 1) == 0) {
        result = read(L, -1, typeName);
    }
    lua_settop(L, base);
    return result;
}

// Puts the handler's function below the arguments; false, with the arguments popped, when there is none.
bool insertHandlerFunction(int handler, int argumentCount)
{
    CCLuaStack* stack = defaultStack();
    lua_State* L = stack->getLuaState();
    CCAssert(argumentCount >= 0 && argumentCount <= lua_gettop(L), "argumentCount");
    if (handler <= 0 || !stack->pushFunctionByHandler(handler)) {
        lua_pop(L, argumentCount);
        return false;
    }
    lua_insert(L, -(argumentCount + 1));
    return true;
}

}  // namespace

int CCLuaEngineFix::executeFunctionByHandler(int handler, int argumentCount)
{
    if (!insertHandlerFunction(handler, argumentCount)) return 0;
    return callPushed<int>(argumentCount, nullptr, readInt);
}

void* CCLuaEngineFix::executeFunctionByHandlerForPointer(int handler, int argumentCount, const char* typeName)
{
    if (!insertHandlerFunction(handler, argumentCount)) return nullptr;
    return callPushed<void*>(argumentCount, typeName, readPointer);
}

int CCLuaEngineFix::executeFunction(int argumentCount)
{
    return callPushed<int>(argumentCount, nullptr, readInt);
}

void* CCLuaEngineFix::executeFunctionForPointer(int argumentCount, const char* typeName)
{
    return callPushed<void*>(argumentCount, typeName, readPointer);
}

int CCLuaEngineFix::protectedCall(lua_State* L, int argumentCount, int resultCount)
{
    const int functionIndex = lua_gettop(L) - argumentCount;
    int handlerIndex = 0;
    lua_getglobal(L, kTrackback);
    if (lua_isfunction(L, -1)) {
        lua_insert(L, functionIndex);
        handlerIndex = functionIndex;
    } else {
        lua_pop(L, 1);
    }
    const int status = lua_pcall(L, argumentCount, resultCount, handlerIndex);
    if (status != 0) {
        // A message handler that fails itself leaves only "error in error handling": say so rather than nothing.
        if (!handlerIndex || status == LUA_ERRERR) {
            const char* message = lua_tostring(L, -1);
            CCLog("[LUA ERROR] %s", message ? message : "(the error is not a string)");
        }
        lua_pop(L, 1);
    }
    if (handlerIndex) lua_remove(L, handlerIndex);
    return status;
}

void CCLuaEngineFix::reportError(lua_State* L, const char* message)
{
    if (!message) message = "(the error is not a string)";
    lua_getglobal(L, kTrackback);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        CCLog("[LUA ERROR] %s", message);
        return;
    }
    lua_pushstring(L, message);
    if (lua_pcall(L, 1, 0, 0) != 0) {
        CCLog("[LUA ERROR] %s (%s failed: %s)", message, kTrackback, lua_tostring(L, -1));
        lua_pop(L, 1);
    }
}

#include "bindings/InteractUtils.h"

#include <lua.hpp>

#include "CCArray.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCString.h"

namespace {

// Looked up on every call rather than cached: the launch may replace the engine, and a cached one would dangle.
CCLuaEngine* engine() { return CCLuaEngine::defaultEngine(); }

lua_State* state() { return engine()->getLuaStack()->getLuaState(); }

std::string fullPath(const char* file) { return CCFileUtils::sharedFileUtils()->fullPathForFilename(file ? file : ""); }

// Loads and runs file; its results are dropped. False when it cannot be read, compiled or run (reported).
bool runFile(lua_State* L, const char* file)
{
    const std::string path = fullPath(file);
    std::string chunk;
    if (!CCFileUtils::sharedFileUtils()->readFile(path, chunk)) {
        CCLuaStack::reportError(L, ("cannot open " + path).c_str());
        return false;
    }
    return engine()->getLuaStack()->executeBuffer(L, chunk.data(), chunk.size(), ("@" + path).c_str()) == 0;
}

// The text of the value at index, converted on a copy so that a number key is left as it is; empty for a value that
// is neither a string nor a number.
std::string textOf(lua_State* L, int index)
{
    if (!lua_isstring(L, index)) return "";
    lua_pushvalue(L, index);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    std::string copy(text, length);
    lua_pop(L, 1);
    return copy;
}

void pushTyped(lua_State* L, CCObject* value, CCObject* type)
{
    CCString* text = dynamic_cast<CCString*>(value);
    CCString* typeName = dynamic_cast<CCString*>(type);
    if (!text || !typeName) {
        lua_pushnil(L);
    } else if (typeName->m_sString == "string") {
        lua_pushlstring(L, text->m_sString.data(), text->m_sString.size());
    } else if (typeName->m_sString == "int") {
        lua_pushinteger(L, text->intValue());
    } else if (typeName->m_sString == "bool") {
        lua_pushboolean(L, text->boolValue());
    } else {
        lua_pushnil(L);
    }
}

// Pushes the global function and one value per entry of both arrays: the number of arguments pushed, or -1 with
// nothing pushed when the stack has no room for them.
int pushCall(lua_State* L, const char* functionName, CCArray* values, CCArray* types)
{
    const unsigned int valueCount = values ? values->count() : 0;
    const unsigned int typeCount = types ? types->count() : 0;
    const int count = static_cast<int>(valueCount < typeCount ? valueCount : typeCount);
    if (!lua_checkstack(L, count + 2)) {
        CCLog("[LUA ERROR] no stack space for %d arguments of %s", count, functionName ? functionName : "(null)");
        return -1;
    }
    lua_getglobal(L, functionName ? functionName : "");
    for (int i = 0; i < count; ++i) pushTyped(L, values->objectAtIndex(i), types->objectAtIndex(i));
    return count;
}

// Calls what pushCall pushed. Inside a running script the call is unprotected, so that an error reaches the script
// that called us; this frame and its callers then hold nothing that needs destroying. From native code with no
// script running there is nobody to propagate to: the call is protected and the error reported.
bool callPushed(lua_State* L, int argumentCount, int resultCount)
{
    if (argumentCount < 0) return false;
    lua_Debug caller;
    if (lua_getstack(L, 0, &caller)) {
        lua_call(L, argumentCount, resultCount);
        return true;
    }
    return CCLuaStack::protectedCall(L, argumentCount, resultCount) == 0;
}

}  // namespace

InteractUtils* InteractUtils::getInstance()
{
    static InteractUtils* instance = new InteractUtils();
    return instance;
}

void InteractUtils::luaDoFile(const char* file) { engine()->executeScriptFile(fullPath(file).c_str()); }

void InteractUtils::luaDoStatement(const char* text) { engine()->executeString(text); }

void InteractUtils::luaDoGlobalFunction(const char* name) { engine()->executeGlobalFunction(name); }

const char* InteractUtils::keep(const char* text, size_t length)
{
    if (!text) return nullptr;
    m_text.assign(text, length);
    return m_text.c_str();
}

const char* InteractUtils::luaGetVarString(const char* file, const char* name)
{
    return luaGetVarString(state(), file, name);
}

const char* InteractUtils::luaGetVarString(lua_State* L, const char* file, const char* name)
{
    if (!runFile(L, file)) return nullptr;
    const int top = lua_gettop(L);
    lua_getglobal(L, name ? name : "");
    size_t length = 0;
    const char* text = lua_isstring(L, -1) ? lua_tolstring(L, -1, &length) : nullptr;
    const char* result = keep(text, length);
    lua_settop(L, top);
    return result;
}

const char* InteractUtils::luaGetVarOneOfTable(const char* file, const char* tableName, const char* key)
{
    return luaGetVarOneOfTable(state(), file, tableName, key);
}

const char* InteractUtils::luaGetVarOneOfTable(lua_State* L, const char* file, const char* tableName, const char* key)
{
    if (!runFile(L, file)) return nullptr;
    const int top = lua_gettop(L);
    lua_getglobal(L, tableName ? tableName : "");
    const char* result = nullptr;
    if (lua_istable(L, -1) && key) {
        lua_getfield(L, -1, key);
        size_t length = 0;
        const char* text = lua_isstring(L, -1) ? lua_tolstring(L, -1, &length) : nullptr;
        result = keep(text, length);  // copied while the value is still on the stack
    }
    lua_settop(L, top);
    return result;
}

const char* InteractUtils::luaGetVarTable(const char* file, const char* tableName)
{
    return luaGetVarTable(state(), file, tableName);
}

const char* InteractUtils::luaGetVarTable(lua_State* L, const char* file, const char* tableName)
{
    if (!runFile(L, file)) return nullptr;
    const int top = lua_gettop(L);
    lua_getglobal(L, tableName ? tableName : "");
    const char* result = nullptr;
    if (lua_istable(L, -1)) {
        std::string text;
        lua_pushnil(L);
        while (lua_next(L, -2)) {
            text += textOf(L, -2) + ":" + textOf(L, -1) + "\t";
            lua_pop(L, 1);
        }
        result = keep(text.data(), text.size());
    }
    lua_settop(L, top);
    return result;
}

void InteractUtils::luaCallFunctionP(const char* file, const char* functionName, CCArray* values, CCArray* types)
{
    luaCallFunctionP(state(), file, functionName, values, types);
}

void InteractUtils::luaCallFunctionP(lua_State* L, const char* file, const char* functionName, CCArray* values,
                                     CCArray* types)
{
    runFile(L, file);
    const int top = lua_gettop(L);
    callPushed(L, pushCall(L, functionName, values, types), 0);
    lua_settop(L, top);
}

const char* InteractUtils::luaCallFunctionPR(const char* file, const char* functionName, CCArray* values,
                                             CCArray* types)
{
    return luaCallFunctionPR(state(), file, functionName, values, types);
}

const char* InteractUtils::luaCallFunctionPR(lua_State* L, const char* file, const char* functionName,
                                             CCArray* values, CCArray* types)
{
    if (!runFile(L, file)) return nullptr;
    const int top = lua_gettop(L);
    const char* result = nullptr;
    if (callPushed(L, pushCall(L, functionName, values, types), 1)) {
        size_t length = 0;
        const char* text = lua_isstring(L, -1) ? lua_tolstring(L, -1, &length) : nullptr;
        result = keep(text, length);
    }
    lua_settop(L, top);
    return result;
}

/*
 * Opens the extra engine classes for scripts and adds hand-written functions for data that may
 * hold zero bytes. Those functions check the Lua stack themselves, read strings with their length
 * and push results with an explicit length. The generated classes must be opened first, because
 * the added functions are stored in their metatables.
 */
#include "EngineExtrasScript.h"

#include <tolua++.h>

#include <cstdio>

#include "CCLuaStack.h"

int tolua_EngineExtrasClasses_open(lua_State* L);

namespace {

// Accepts a colon call on the class itself: the class table at index 1, the strings from index 2,
// then nothing. With one string argument, index 2 must be a string and index 3 must be empty. The
// loop stops at the first mismatch, so error still describes that argument when tolua_error
// formats it.
bool checkClassCall(lua_State* L, const char* className, const char* function, int stringArguments)
{
    tolua_Error error;
    bool ok = tolua_isusertable(L, 1, className, 0, &error) != 0;
    for (int i = 0; ok && i < stringArguments; ++i) ok = tolua_isstring(L, 2 + i, 0, &error) != 0;
    ok = ok && tolua_isnoobj(L, 2 + stringArguments, &error) != 0;
    if (!ok) {
        // No C++ object may be alive here: the script error unwinds with longjmp.
        char message[64];
        std::snprintf(message, sizeof message, "#ferror in function '%s'.", function);
        tolua_error(L, message, &error);
    }
    return ok;
}

std::string stringArgument(lua_State* L, int index)
{
    size_t length = 0;
    const char* bytes = lua_tolstring(L, index, &length);
    // The explicit length keeps embedded zero bytes, where a plain char pointer would end the
    // string at the first one.
    return std::string(bytes, length);
}

int responseString(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "CCHttpRequest", 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'getResponseString'.", &error);
        return 0;
    }
    CCHttpRequest* self = static_cast<CCHttpRequest*>(CCLuaStack::toUserType(L, 1, "CCHttpRequest"));
    if (!self) tolua_error(L, "invalid 'self' in function 'getResponseString'", nullptr);
    const std::vector<char>& data = self->getResponseData();
    lua_pushlstring(L, data.data(), data.size());
    return 1;
}

int setRequestData(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "CCHttpRequest", 0, &error) || !tolua_isstring(L, 2, 0, &error) ||
        !tolua_isnumber(L, 3, 1, &error) || !tolua_isnoobj(L, 4, &error)) {
        tolua_error(L, "#ferror in function 'setRequestData'.", &error);
        return 0;
    }
    CCHttpRequest* self = static_cast<CCHttpRequest*>(CCLuaStack::toUserType(L, 1, "CCHttpRequest"));
    if (!self) tolua_error(L, "invalid 'self' in function 'setRequestData'", nullptr);
    size_t available = 0;
    const char* bytes = lua_tolstring(L, 2, &available);
    const lua_Number length = luaL_optnumber(L, 3, static_cast<lua_Number>(available));
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. For
    // five bytes of data, 3 sends the first three, while 6 and -1 raise an error.
    if (!(length >= 0 && length <= static_cast<lua_Number>(available))) {
        CCLuaStack::raiseCallError(L, "setRequestData", "the length is outside the data");
    }
    self->setRequestData(bytes, static_cast<int>(length));
    return 0;
}

int md5(lua_State* L)
{
    if (!checkClassCall(L, "CCCrypto", "md5", 1)) return 0;
    const std::string digest = CCCrypto::md5Hex(stringArgument(L, 2));
    lua_pushlstring(L, digest.data(), digest.size());
    return 1;
}

int encodeBase64(lua_State* L)
{
    if (!checkClassCall(L, "CCCrypto", "encodeBase64", 1)) return 0;
    const std::string text = CCCrypto::encodeBase64(stringArgument(L, 2));
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int decodeBase64(lua_State* L)
{
    if (!checkClassCall(L, "CCCrypto", "decodeBase64", 1)) return 0;
    std::string bytes;
    if (CCCrypto::decodeBase64(stringArgument(L, 2), bytes)) {
        lua_pushlstring(L, bytes.data(), bytes.size());
    } else {
        // An empty string is true in Lua, so only refused text gives a false result.
        lua_pushnil(L);
    }
    return 1;
}

void addClassFunction(lua_State* L, const char* className, const char* name, lua_CFunction function)
{
    luaL_getmetatable(L, className);
    lua_pushstring(L, name);
    lua_pushcfunction(L, function);
    // The stack holds metatable, name, function, which puts the table at -3. The raw set stores
    // the entry without running a __newindex metamethod.
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

}  // namespace

void httpRequestRegisterScriptHandler(CCHttpRequest* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(CCLuaStack::registerScriptHandler(L, function));
}

int tolua_EngineExtras_open(lua_State* L)
{
    tolua_EngineExtrasClasses_open(L);
    addClassFunction(L, "CCHttpRequest", "setRequestData", setRequestData);
    addClassFunction(L, "CCHttpRequest", "getResponseString", responseString);
    addClassFunction(L, "CCCrypto", "md5", md5);
    addClassFunction(L, "CCCrypto", "encodeBase64", encodeBase64);
    addClassFunction(L, "CCCrypto", "decodeBase64", decodeBase64);
    return 1;
}

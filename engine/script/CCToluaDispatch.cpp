#include "CCToluaDispatch.h"

#include <cstring>

#include <lua.hpp>
#include <tolua++.h>

namespace {

// Registry keys: the addresses of these.
const char kEventsKey = 0;     // {index closure, newindex closure}
const char kTypeCacheKey = 0;  // type literal -> (metatable -> is-a), weak in the metatables

// A key the library would take for a number: lua_isnumber parses strings, which costs a strtod on every method
// lookup. A string starting with a letter or underscore converts only when it starts "inf" or "nan" (any case), so
// only those, and anything not a string, are asked.
bool mayBeNumber(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TSTRING) return true;
    const char* s = lua_tostring(L, index);
    const char c = s[0];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!letter) return lua_isnumber(L, index) != 0;
    const auto is = [](char a, char b) { return a == b || a == b - 'a' + 'A'; };
    const bool special = (is(c, 'i') && is(s[1], 'n') && is(s[2], 'f')) || (is(c, 'n') && is(s[1], 'a') && is(s[2], 'n'));
    return special && lua_isnumber(L, index) != 0;
}

// The library's event, upvalue 1, with this call's arguments.
int callLibraryEvent(lua_State* L, int results)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, results);
    return results;
}

// Stores key -> value (the two values on top) in the peer table of the object at index, creating the peer if needed.
void storeInPeer(lua_State* L, int index)
{
    lua_getfenv(L, index);
    if (lua_rawequal(L, -1, TOLUA_NOPEER)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfenv(L, index);
    }
    lua_insert(L, -3);
    lua_settable(L, -3);
    lua_pop(L, 1);
}

// An array variable (stack: obj key mt tget array-metatable): a table standing for the array, kept in the peer.
int pushArrayVariable(lua_State* L)
{
    void* object = *static_cast<void**>(lua_touserdata(L, 1));
    lua_newtable(L);
    lua_pushstring(L, ".self");
    lua_pushlightuserdata(L, object);
    lua_rawset(L, -3);
    lua_insert(L, -2);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_pushvalue(L, 2);
    lua_insert(L, -2);
    storeInPeer(L, 1);
    return 1;
}

// The rest of the metatable walk from the metatable at index 3 (stack: obj key mt), as the library does it.
int walkMetatables(lua_State* L)
{
    for (;;) {
        lua_pushvalue(L, 2);
        lua_rawget(L, 3);
        if (!lua_isnil(L, -1)) return 1;
        lua_pop(L, 1);
        lua_pushvalue(L, lua_upvalueindex(2));
        lua_rawget(L, 3);  // obj key mt tget
        if (lua_istable(L, 4)) {
            lua_pushvalue(L, 2);
            lua_rawget(L, 4);
            if (lua_iscfunction(L, 5)) {
                lua_pushvalue(L, 1);
                lua_pushvalue(L, 2);
                lua_call(L, 2, 1);
                return 1;
            }
            if (lua_istable(L, 5)) return pushArrayVariable(L);
        }
        lua_settop(L, 3);
        if (!lua_getmetatable(L, 3)) break;
        lua_replace(L, 3);
    }
    lua_pushnil(L);
    return 1;
}

// __index (obj, key); upvalues: the library's event, ".get". The common case, a method of the object's own class
// and no peer, is answered first with the fewest calls.
int classIndex(lua_State* L)
{
    if (lua_type(L, 1) != LUA_TUSERDATA || mayBeNumber(L, 2)) return callLibraryEvent(L, 1);
    lua_getfenv(L, 1);
    if (!lua_rawequal(L, -1, TOLUA_NOPEER)) {
        lua_pushvalue(L, 2);
        lua_gettable(L, -2);
        if (!lua_isnil(L, -1)) return 1;
    }
    lua_settop(L, 2);
    if (!lua_getmetatable(L, 1)) {
        lua_pushnil(L);
        return 1;
    }
    return walkMetatables(L);
}

// __newindex (obj, key, value); upvalues: the library's event, ".set".
int classNewIndex(lua_State* L)
{
    if (lua_type(L, 1) != LUA_TUSERDATA || mayBeNumber(L, 2)) return callLibraryEvent(L, 0);
    lua_getmetatable(L, 1);
    while (lua_istable(L, -1)) {
        lua_pushvalue(L, lua_upvalueindex(2));
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, 2);
            lua_rawget(L, -2);
            if (lua_iscfunction(L, -1)) {
                lua_pushvalue(L, 1);
                lua_pushvalue(L, 3);
                lua_call(L, 2, 0);
                return 0;
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        if (!lua_getmetatable(L, -1)) lua_pushnil(L);
        lua_remove(L, -2);
    }
    lua_settop(L, 3);
    storeInPeer(L, 1);
    return 0;
}

void pushRegistryEntry(lua_State* L, const void* key)
{
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// Pushes {index, newindex, libraryIndex, libraryNewindex}, made on the first call from the common base class's
// events (which are the library's then); null when the library is not open.
bool pushEvents(lua_State* L)
{
    pushRegistryEntry(L, &kEventsKey);
    if (lua_istable(L, -1)) return true;
    lua_pop(L, 1);
    luaL_getmetatable(L, "tolua_commonclass");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_createtable(L, 4, 0);
    const struct {
        const char* event;
        const char* variables;
        lua_CFunction replacement;
    } kEvents[] = {{"__index", ".get", classIndex}, {"__newindex", ".set", classNewIndex}};
    for (int i = 0; i < 2; ++i) {
        lua_pushstring(L, kEvents[i].event);
        lua_rawget(L, -3);
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, i + 3);
        lua_pushstring(L, kEvents[i].variables);
        lua_pushcclosure(L, kEvents[i].replacement, 2);
        lua_rawseti(L, -2, i + 1);
    }
    lua_remove(L, -2);
    lua_pushlightuserdata(L, const_cast<char*>(&kEventsKey));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return true;
}

// In the class metatable at index, swaps each library event for its replacement (events table at eventsIndex).
void replaceEvents(lua_State* L, int index, int eventsIndex)
{
    const char* const kNames[] = {"__index", "__newindex"};
    for (int i = 0; i < 2; ++i) {
        lua_pushstring(L, kNames[i]);
        lua_rawget(L, index);
        lua_rawgeti(L, eventsIndex, i + 3);
        const bool library = lua_iscfunction(L, -2) && lua_tocfunction(L, -2) == lua_tocfunction(L, -1);
        lua_pop(L, 2);
        if (!library) continue;
        lua_pushstring(L, kNames[i]);
        lua_rawgeti(L, eventsIndex, i + 1);
        lua_rawset(L, index);
    }
}

// The cached answer of whether the metatable at mtIndex is type or derives from it: 1, 0, or -1 when not known yet.
int cachedIsA(lua_State* L, int mtIndex, const char* type)
{
    pushRegistryEntry(L, &kTypeCacheKey);
    if (!lua_istable(L, -1)) return -1;
    lua_pushlightuserdata(L, const_cast<char*>(type));
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) return -1;
    lua_pushvalue(L, mtIndex);
    lua_rawget(L, -2);
    return lua_isboolean(L, -1) ? lua_toboolean(L, -1) : -1;
}

void pushWeakKeyedTable(lua_State* L)
{
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
}

void cacheIsA(lua_State* L, int mtIndex, const char* type, bool isA)
{
    pushRegistryEntry(L, &kTypeCacheKey);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushlightuserdata(L, const_cast<char*>(&kTypeCacheKey));
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    lua_pushlightuserdata(L, const_cast<char*>(type));
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        pushWeakKeyedTable(L);
        lua_pushlightuserdata(L, const_cast<char*>(type));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushvalue(L, mtIndex);
    lua_pushboolean(L, isA);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

}  // namespace

void CCToluaDispatch::install(lua_State* L)
{
    const int top = lua_gettop(L);
    lua_pushlightuserdata(L, const_cast<char*>(&kTypeCacheKey));
    lua_pushnil(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
    if (!pushEvents(L)) {
        lua_settop(L, top);
        return;
    }
    const int events = lua_gettop(L);
    // Class metatables are the registry's table keys whose value is their type name.
    for (lua_pushnil(L); lua_next(L, LUA_REGISTRYINDEX); lua_pop(L, 1)) {
        if (lua_type(L, -2) == LUA_TTABLE && lua_type(L, -1) == LUA_TSTRING) replaceEvents(L, lua_gettop(L) - 1, events);
    }
    lua_settop(L, top);
}

int CCToluaDispatch::isUserType(lua_State* L, int index, const char* type, int optional, tolua_Error* error)
{
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) {
        return tolua_isusertype(L, index, type, optional, error);
    }
    lua_rawget(L, LUA_REGISTRYINDEX);  // the metatable's type name
    const char* name = lua_tostring(L, -1);
    const bool exact = name && std::strcmp(name, type) == 0;
    lua_pop(L, 1);
    if (exact) return 1;
    const int given = index;
    if (index < 0) index = lua_gettop(L) + index + 1;
    lua_getmetatable(L, index);
    const int top = lua_gettop(L);
    int isA = cachedIsA(L, top, type);
    if (isA < 0) {
        lua_settop(L, top);
        isA = tolua_isusertype(L, index, type, optional, error);
        cacheIsA(L, top, type, isA != 0);
    }
    lua_settop(L, top - 1);
    if (isA) return 1;
    error->index = given;
    error->array = 0;
    error->type = type;
    return 0;
}

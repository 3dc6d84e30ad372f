/*
 * Tracks what scripts may free, in a process-wide set for plain objects and in a count inside each
 * CCObject. Erasing an address from the set doubles as the ownership test, so one record pays for
 * one destruction. The remaining functions clear an object's address from tolua's tables and
 * finish or recognise values stored inside their own userdata.
 */
#include "CCToluaBridge.h"

#include <unordered_set>
#include <vector>

#include <lua.hpp>

#include "CCLog.h"

namespace {

// Only the script thread constructs and destroys through the bindings.
std::unordered_set<const void*>& ownedByScripts()
{
    static std::unordered_set<const void*> owned;
    return owned;
}

// Removes key -> the value at valueIndex from the table on top, when the entry is that value (or any, for gc).
void forgetEntry(lua_State* L, void* key, int valueIndex)
{
    if (!lua_istable(L, -1)) return;
    lua_pushlightuserdata(L, key);
    lua_rawget(L, -2);
    // Userdata compare by identity here, so an entry that another userdata holds for the same
    // address stays.
    const bool matches = valueIndex == 0 ? !lua_isnil(L, -1) : lua_rawequal(L, -1, valueIndex) != 0;
    lua_pop(L, 1);
    if (!matches) return;
    lua_pushlightuserdata(L, key);
    lua_pushnil(L);
    lua_rawset(L, -3);
}

}  // namespace

namespace qvtolua {

void recordOwned(const void* object)
{
    if (object) ownedByScripts().insert(object);
}

bool isOwned(const void* object) { return object && ownedByScripts().count(object) == 1; }

bool takeOwned(const void* object) { return object && ownedByScripts().erase(object) == 1; }

void invalidateValue(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA) return;
    void** slot = static_cast<void**>(lua_touserdata(L, index));
    void* object = *slot;
    const int top = lua_gettop(L);
    if (lua_getmetatable(L, index)) {
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_getfield(L, LUA_REGISTRYINDEX, "tolua_ubox");
        }
        forgetEntry(L, object, index);
    }
    lua_settop(L, top);
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_gc");
    forgetEntry(L, object, 0);
    lua_settop(L, top);
    *slot = nullptr;
}

void refuseRelease(lua_State* L, const char* function)
{
    CCLuaStack::raiseCallError(L, function, "the script holds no reference to this object");
}

void keepCollected(const void* value, const char* reason)
{
    static auto* kept = new std::vector<const void*>();
    kept->push_back(value);
    CCLog("a value the scripts dropped is kept, not destroyed: %s", reason);
}

void giveBackAll(CCObject* object)
{
    // Copied and zeroed before the loop, because the final release may free the object and its
    // member with it.
    const unsigned int held = object->m_uScriptReferences;
    object->m_uScriptReferences = 0;
    // Each script reference is one of the object's, so only the last release can free it.
    for (unsigned int i = 0; i < held; ++i) object->release();
}

void finishValueBox(lua_State* L, const char* type)
{
    luaL_getmetatable(L, type);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 2);
        lua_pushnil(L);
        return;
    }
    lua_setmetatable(L, -2);
    // A new userdata starts with the running function's environment, which the __index dispatch
    // would take for a peer table.
    lua_pushvalue(L, TOLUA_NOPEER);
    lua_setfenv(L, -2);
}

bool holdsValue(lua_State* L, int index, const void* self)
{
    // With 8-byte pointers, an 8-byte userdata fails here, while a 16-byte one passes if its first
    // word is self and self is its own address plus 8.
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) <= sizeof(void*)) return false;
    const auto* box = static_cast<const unsigned char*>(lua_touserdata(L, index));
    return self == box + sizeof(void*) && *reinterpret_cast<void* const*>(box) == self;
}

}  // namespace qvtolua

void qv_tolua_retain(CCObject* self)
{
    self->retain();
    ++self->m_uScriptReferences;
}

void qv_tolua_release(CCObject* self, lua_State* L)
{
    // The refusal does not return, so the unsigned count cannot wrap below 0. The decrement
    // precedes the release, which may free self.
    if (self->m_uScriptReferences == 0) qvtolua::refuseRelease(L, "release");
    --self->m_uScriptReferences;
    self->release();
}

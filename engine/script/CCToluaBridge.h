#ifndef QV_CCTOLUABRIDGE_H
#define QV_CCTOLUABRIDGE_H

#include <type_traits>

#include <tolua++.h>

#include "CCLuaStack.h"
#include "CCObject.h"

// Generated bindings call this in place of tolua_pushusertype (the tolua build step rewrites them), so that an object
// derived from CCObject gets its one tracked script value while any other type is pushed by tolua as before. A type
// that is only forward-declared where the binding is compiled cannot be told apart and fails to compile here rather
// than being pushed untracked.
template <class T>
inline void qv_tolua_pushusertype(lua_State* L, T* value, const char* type)
{
    if constexpr (std::is_class<T>::value && std::is_base_of<CCObject, T>::value) {
        CCLuaStack::pushCCObject(L, const_cast<CCObject*>(static_cast<const CCObject*>(value)), type);
    } else {
        tolua_pushusertype(L, const_cast<void*>(static_cast<const void*>(value)), type);
    }
}

template <class T>
class CCStrongRef;

// A retained member bound as a read-only variable pushes the object it holds.
template <class T>
inline void qv_tolua_pushusertype(lua_State* L, const CCStrongRef<T>& value, const char* type)
{
    qv_tolua_pushusertype(L, value.get(), type);
}

// The script value's side of a generated delete (and of the collector): the value forgets its object before the
// object goes, so that the garbage collector does not destroy it a second time, a later call on the value gets the
// "invalid 'self'" error, and a new object at the same address gets a value of its own. Objects derived from CCObject
// are left alone: their values are the tracked ones and go stale when the object dies.
template <class T>
inline void qv_tolua_forget(lua_State* L, T* self)
{
    if constexpr (!(std::is_class<T>::value && std::is_base_of<CCObject, T>::value)) {
        if (!self || !lua_isuserdata(L, 1)) return;
        void** box = static_cast<void**>(lua_touserdata(L, 1));
        const int top = lua_gettop(L);
        lua_getfield(L, LUA_REGISTRYINDEX, "tolua_gc");
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, *box);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
        lua_settop(L, top);
        if (lua_getmetatable(L, 1)) {
            lua_pushstring(L, "tolua_ubox");
            lua_rawget(L, -2);
            if (lua_istable(L, -1)) {
                lua_pushlightuserdata(L, *box);
                lua_pushnil(L);
                lua_rawset(L, -3);
            }
        }
        lua_settop(L, top);
        *box = nullptr;
    }
}

// Cast fields: the generated getter of a "__Base__" field pushes self seen as its secondary base. For an object
// derived from CCObject the value is tracked with the object (CCLuaStack::pushCCObjectCast), so that a script that
// keeps it past the object gets the "invalid 'self'" error rather than freed memory.
template <class Self, class Base>
inline void qv_tolua_pushcast(lua_State* L, Self* self, Base* base, const char* type)
{
    if constexpr (std::is_class<Self>::value && std::is_base_of<CCObject, Self>::value) {
        CCLuaStack::pushCCObjectCast(L, static_cast<CCObject*>(self), const_cast<void*>(static_cast<const void*>(base)),
                                     type);
    } else {
        tolua_pushusertype(L, const_cast<void*>(static_cast<const void*>(base)), type);
    }
}

#endif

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

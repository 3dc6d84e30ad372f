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

#endif

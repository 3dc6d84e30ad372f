#ifndef QV_CCTOLUABRIDGE_H
#define QV_CCTOLUABRIDGE_H

#include <cstdio>
#include <new>
#include <type_traits>
#include <utility>

#include <tolua++.h>

#include "CCCheckFailure.h"
#include "CCLuaStack.h"
#include "CCObject.h"
#include "CCToluaDispatch.h"

// The generated bindings are rewritten (cmake/QvToluaRewrite.cmake) to go through the functions of this header for
// every push, construction and destruction of a user type, so that a script can neither free what the engine owns nor
// free anything twice.
//
// Pushes. An object derived from CCObject gets its one tracked script value (CCLuaStack::pushCCObject); any other type
// is pushed by tolua as before. A type that is only forward-declared where the binding is compiled cannot be told
// apart and fails to compile here rather than being pushed untracked.
//
// Ownership. What a script constructs (new, new_local, a value result) is the script's. For a CCObject that is the
// constructor's reference, counted in m_uScriptReferences together with the script's retain calls; a script's delete
// or release gives back one of those and is a script error when none is left. Any other type is recorded as owned by
// the scripts until it is destroyed: delete destroys it and invalidates its script value (a second delete finds
// "invalid 'self'"), and delete of a value the engine handed out is a script error. The collection of a new_local value
// gives back whatever the script still holds and never frees anything else.
//
// Values. A plain value the script owns (a vector, a box, a colour: trivially copyable, its own alignment at most a
// pointer's) lives inside its userdata, after the word tolua reads as its pointer: making one allocates nothing but the
// userdata, and its collection frees nothing else. Other owned values are allocated and registered for collection.
//
// Failed checks. Every bound function runs inside qv_tolua_checked, so that a failed check in the native code it calls
// becomes the script error "failed check \"<text>\" in <function>[: <value>]", with the traceback of any other error.
namespace qvtolua {

void recordOwned(const void* object);
bool isOwned(const void* object);
bool takeOwned(const void* object);  // true, and the record gone, when the scripts owned object
// The value at index no longer reaches its object: tolua's caches forget the pointer and the value carries null.
void invalidateValue(lua_State* L, int index);
[[noreturn]] void refuseRelease(lua_State* L, const char* function);
void giveBackAll(CCObject* object);
// Keeps a collected value for the process (it is never destroyed) and logs why.
void keepCollected(const void* value, const char* reason);

// The userdata of a value kept inside it: the pointer tolua reads, then the value.
template <class T>
struct ValueBox {
    void* self;
    alignas(T) unsigned char storage[sizeof(T)];
};

template <class T>
constexpr bool kBoxedValue = std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value &&
                             alignof(T) <= alignof(void*) && !std::is_base_of<CCObject, T>::value;

// Gives the userdata on top type's metatable and no peer; replaces it by nil when type is not registered.
void finishValueBox(lua_State* L, const char* type);
// Whether the value at index is a box holding self.
bool holdsValue(lua_State* L, int index, const void* self);

}  // namespace qvtolua

// The generated argument checks and reads, answering the common case (the argument is there and of the type) without
// the library's call; every other case goes to the library, so results and error texts are its own.
inline int qv_tolua_isnumber(lua_State* L, int index, int optional, tolua_Error* error)
{
    return lua_type(L, index) == LUA_TNUMBER || tolua_isnumber(L, index, optional, error);
}

inline int qv_tolua_isboolean(lua_State* L, int index, int optional, tolua_Error* error)
{
    return lua_type(L, index) == LUA_TBOOLEAN || tolua_isboolean(L, index, optional, error);
}

inline int qv_tolua_isnoobj(lua_State* L, int index, tolua_Error* error)
{
    return lua_type(L, index) == LUA_TNONE || tolua_isnoobj(L, index, error);
}

inline lua_Number qv_tolua_tonumber(lua_State* L, int index, lua_Number fallback)
{
    return lua_type(L, index) == LUA_TNUMBER ? lua_tonumber(L, index) : tolua_tonumber(L, index, fallback);
}

inline void* qv_tolua_tousertype(lua_State* L, int index, void* fallback)
{
    if (lua_type(L, index) != LUA_TUSERDATA) return tolua_tousertype(L, index, fallback);
    void* box = lua_touserdata(L, index);
    return box ? *static_cast<void**>(box) : nullptr;
}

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

template <class T>
inline T* qv_tolua_new(T* created)
{
    if constexpr (std::is_base_of<CCObject, T>::value) {
        ++created->m_uScriptReferences;
    } else {
        qvtolua::recordOwned(created);
    }
    return created;
}

// Runs before a script's delete, or the collection, of a value the scripts own that is not a CCObject; a reason refuses
// the delete (a script error) and keeps a collected value alive for the process (logged). A type whose destruction others must hear of overloads it beside its binding, where
// argument-dependent lookup finds it (b2World: LuaGBox2DScript.h).
inline const char* qv_tolua_beforeDelete(const void*) { return nullptr; }

// A new value the script owns, T(arguments...), pushed: new_local, value results, and hand-written bindings.
template <class T, class... Arguments>
inline void qv_tolua_pushnew(lua_State* L, const char* type, Arguments&&... arguments)
{
    if constexpr (qvtolua::kBoxedValue<T>) {
        auto* box = static_cast<qvtolua::ValueBox<T>*>(lua_newuserdata(L, sizeof(qvtolua::ValueBox<T>)));
        box->self = new (box->storage) T(std::forward<Arguments>(arguments)...);
        qvtolua::finishValueBox(L, type);
    } else {
        qv_tolua_pushusertype(L, qv_tolua_new(new T(std::forward<Arguments>(arguments)...)), type);
        tolua_register_gc(L, lua_gettop(L));
    }
}

// A script's delete of self, the value at stack index 1.
template <class T>
inline void qv_tolua_delete(lua_State* L, T* self)
{
    if constexpr (std::is_base_of<CCObject, T>::value) {
        if (self->m_uScriptReferences == 0) qvtolua::refuseRelease(L, "delete");
        --self->m_uScriptReferences;
        self->release();
    } else if (qvtolua::kBoxedValue<T> && qvtolua::holdsValue(L, 1, self)) {
        qvtolua::invalidateValue(L, 1);  // the value goes with its userdata
    } else {
        if (!qvtolua::isOwned(self)) qvtolua::refuseRelease(L, "delete");
        if (const char* reason = qv_tolua_beforeDelete(self)) CCLuaStack::raiseCallError(L, "delete", reason);
        qvtolua::takeOwned(self);
        qvtolua::invalidateValue(L, 1);
        delete self;
    }
}

// The collection of a value registered for it (new_local, value results, tolua.takeownership), at stack index 1.
template <class T>
inline void qv_tolua_collect(lua_State* L, T* self)
{
    (void)L;
    if constexpr (std::is_base_of<CCObject, T>::value) {
        if (self) qvtolua::giveBackAll(self);
    } else if (qvtolua::takeOwned(self)) {
        // A collection cannot be refused: what may not be destroyed now is kept for the process instead.
        if (const char* reason = qv_tolua_beforeDelete(self)) {
            qvtolua::keepCollected(self, reason);
        } else {
            delete self;
        }
    }
}

template <lua_CFunction F>
int qv_tolua_checked(lua_State* L)
{
    const CCScriptCall call = CCScriptCall::enter();
    char message[512];
    try {
        const int results = F(L);
        call.leave();
        return results;
    } catch (const CCCheckFailure& failure) {
        call.leave();
        // A check below a native call into a script belongs to no binding: it stops the program.
        if (failure.call() != call.id) throw;
        std::snprintf(message, sizeof message, "%s", failure.what());
    }
    return luaL_error(L, "%s", message);
}

void qv_tolua_retain(CCObject* self);
void qv_tolua_release(CCObject* self, lua_State* L);

#undef Mtolua_new
#define Mtolua_new(EXP) qv_tolua_new(new EXP)

#endif

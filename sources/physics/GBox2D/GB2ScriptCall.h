#ifndef QV_GBOX2D_GB2SCRIPTCALL_H
#define QV_GBOX2D_GB2SCRIPTCALL_H

#include <functional>

struct lua_State;
class CCObject;

namespace gbox2d {

// The one road from the physics layer into scripts. Every handler call of this folder goes through call(), so moving
// to the library's shared handler call is a change in one place.
class GB2ScriptCall {
public:
    // Pushes the arguments onto the installed script engine's emptied stack and returns how many it pushed.
    using Pusher = std::function<int(lua_State*)>;

    // Handler 0, no installed Lua engine, or no function under the handler: nothing is called and the result is 0.
    // Otherwise the function runs protected (with __G__TRACKBACK__ as message handler when that is a function) and
    // its result is read as an integer (a number's integer part, a boolean 0 or 1, anything else 0; 0 when the call
    // fails). The stack is empty afterwards.
    static int call(int handler, const Pusher& push);

    // Pushes exactly one value: the object under typeName, or nil when the pointer is null or the type is not
    // registered in the state (so an argument count never comes out short).
    static void pushUserType(lua_State* L, void* value, const char* typeName);
    // The same for a value the script owns: the state frees the copy when it is collected.
    template <class T>
    static void pushOwnedCopy(lua_State* L, const T& value, const char* typeName);
    static void pushObject(lua_State* L, CCObject* object, const char* typeName);

private:
    using Deleter = void (*)(void*);
    static void pushOwned(lua_State* L, void* value, const char* typeName, Deleter deleter);
};

template <class T>
void GB2ScriptCall::pushOwnedCopy(lua_State* L, const T& value, const char* typeName)
{
    pushOwned(L, new T(value), typeName, [](void* p) { delete static_cast<T*>(p); });
}

}  // namespace gbox2d

#endif

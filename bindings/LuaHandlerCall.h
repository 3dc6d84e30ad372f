#ifndef QV_BINDINGS_LUAHANDLERCALL_H
#define QV_BINDINGS_LUAHANDLERCALL_H

#include <initializer_list>

#include "bindings/LuaArg.h"

// The script handler call: the one way native code calls a script function that a script registered as a handler.
//
//   int answer = LuaHandlerCall::call(m_clickHandler, {LuaArg::object(this, "QVButton")});
//   QVTableViewCell* cell = LuaHandlerCall::callForObject<QVTableViewCell>(
//       m_dataSourceHandler, "QVTableViewCell", {LuaArg::object(this, "QVTableView"), index});
//
// Handler 0 means none: nothing is pushed and nothing is called. Otherwise the arguments are pushed in order on the
// default script engine's stack and the handler's function is called protected, with __G__TRACKBACK__ as message
// handler when that global is a function (see CCLuaEngineFix). A failed call, or a handler that no function has,
// yields 0 or null. Afterwards the stack has exactly the height it had on entry, so a handler fired from inside a
// bound function leaves that function's own arguments in place. Render thread only.
class LuaHandlerCall {
public:
    // The one result as a handler result: a number gives its integer part, a boolean 0 or 1, anything else 0.
    static int call(int handler, std::initializer_list<LuaArg> arguments = {});

    // The one result as an object of resultType (or a type derived from it): its native pointer, or null for
    // anything else, a stale object included.
    static void* callForPointer(int handler, const char* resultType, std::initializer_list<LuaArg> arguments = {});

    // callForPointer for a CCObject-derived class, whose pointer is the carried one (CCObject is on its first base
    // chain, as every bound class requires).
    template <class T>
    static T* callForObject(int handler, const char* resultType, std::initializer_list<LuaArg> arguments = {})
    {
        return static_cast<T*>(callForPointer(handler, resultType, arguments));
    }
};

#endif

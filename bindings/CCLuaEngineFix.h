#ifndef QV_BINDINGS_CCLUAENGINEFIX_H
#define QV_BINDINGS_CCLUAENGINEFIX_H

// The core of the script handler call, on the default script engine's Lua state. Native code normally goes through
// LuaHandlerCall, which pushes typed arguments and puts the stack back; these entries are for callers that push
// their own arguments.
//
// Every call is protected (CCLuaStack::protectedCall, which the library's own script helpers use on any state): when
// the script global __G__TRACKBACK__ is a function it is the message handler (it prints the error and a traceback),
// otherwise the error is logged as "[LUA ERROR] <message>". A failed call yields 0 (or null) and the native caller
// carries on. Whatever happens, the function, its arguments, the message handler and the result are gone afterwards:
// the stack is as it was below the function.
//
// Results. The int entries read the one result as a handler result: a number gives its integer part, a boolean 0 or
// 1, anything else 0. The pointer entry reads it as an object of the given script type (or a type derived from it)
// and give the carried native pointer at full size, or null for anything else: an object does not fit an int on a
// 64-bit host, and a userdata's own address is not the object.
class CCLuaEngineFix {
public:
    // Calls the function of handler with the argumentCount values on top of the stack. Handler 0, or one that no
    // function has, pops the arguments and yields 0.
    static int executeFunctionByHandler(int handler, int argumentCount);

    // Calls the function the caller pushed below its argumentCount arguments. When that value is not a function,
    // it and the arguments are popped and the result is 0, so repeated calls cannot grow the stack.
    static int executeFunction(int argumentCount);
    static void* executeFunctionForPointer(int argumentCount, const char* typeName);
};

#endif

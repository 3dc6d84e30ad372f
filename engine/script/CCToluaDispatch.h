#ifndef QV_CCTOLUADISPATCH_H
#define QV_CCTOLUADISPATCH_H

struct lua_State;
struct tolua_Error;

// How a script reaches a bound class: the index and newindex events of every class metatable, and the type checks of
// the generated functions. Each behaves exactly as the binding library's own (same lookup order: the object's peer
// table, then each metatable up the chain with its ".get"/".set" variables; same results and error texts); they only
// avoid its per-call costs: a method name is never parsed as a number, the variable tables' names are not interned on
// every lookup, and a type check that is not an exact match is answered from a per-state cache of (metatable, type)
// pairs instead of building type-name strings.
//
// install replaces the library's events on every class metatable registered so far, and drops the type cache (a
// module opened since may have added base classes); it can run again after more modules are opened. Classes
// registered later keep the library's events, which are correct, only slower. Script thread only.
class CCToluaDispatch {
public:
    static void install(lua_State* L);

    // tolua_isusertype, with the same arguments and results; the generated bindings call this one.
    static int isUserType(lua_State* L, int index, const char* type, int optional, tolua_Error* error);
};

#endif

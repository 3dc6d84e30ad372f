#ifndef QV_BINDINGS_CUSTOMLUABINDING_H
#define QV_BINDINGS_CUSTOMLUABINDING_H

struct lua_State;

// The library's binding modules and the one order in which the launch registers them in the host's Lua state.
//
// Each module is one registration function, tolua_<name>_open, published under its native names; a later module may
// refer to types that an earlier one declared, so the order is part of the script interface and never changes. A
// module that is not built yet keeps its row with a null opener. It joins by naming its opener in that row of
// CustomLuaBinding.cpp, the one place the table lives (every opener is already declared there).
class CustomLuaBinding {
public:
    struct Module {
        const char* name;         // the script-facing module name, "QVWidget" for tolua_QVWidget_open
        int (*open)(lua_State*);  // null while the module is pending
    };

    // Opens every built module in table order; the stack is left as it was. Runs once at launch, before any script.
    static void bindLua(lua_State* L);

    // The registration table: row 1 is modules(count)[0].
    static const Module* modules(int& count);
};

#endif

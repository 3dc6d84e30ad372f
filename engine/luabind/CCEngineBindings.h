#ifndef QV_CCENGINEBINDINGS_H
#define QV_CCENGINEBINDINGS_H

struct lua_State;

// The engine's script interface, opened in every state the script engine makes: the classes of QVEngine.pkg under
// their C++ names (CCNode:create(), CCDirector:sharedDirector(), ccp(1, 2)...), the script types of their dynamic C++
// types (so that a CCLayer reached through getParent() is a CCLayer in the script), and CCImage:create().
//
// The library's binding modules are opened on top of these at launch, by CustomLuaBinding.
class CCEngineBindings {
public:
    static void open(lua_State* L);
};

#endif

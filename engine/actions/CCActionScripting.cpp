/*
 * Helpers for the script bindings: script functions are checked and wrapped in call-func actions,
 * and the objects made here are autoreleased, so the script has no reference to give back.
 */
#include "CCActionScripting.h"

#include "CCLuaStack.h"

namespace ccscript {

CCCallFunc* callFuncWithHandler(lua_State* L, lua_Object function)
{
    return CCCallFunc::create(CCLuaStack::checkScriptHandler(L, function, "CCCallFunc:create"));
}

CCCallFuncN* callFuncNWithHandler(lua_State* L, lua_Object function)
{
    return CCCallFuncN::create(CCLuaStack::checkScriptHandler(L, function, "CCCallFuncN:create"));
}

CCAction* copyAction(CCAction* self, lua_State* L)
{
    (void)L;
    // The copy arrives as an owned reference, which autorelease gives up.
    CCAction* copy = self->copy();
    copy->autorelease();
    return copy;
}

CCActionManager* createActionManager(lua_State* L)
{
    (void)L;
    CCActionManager* manager = new CCActionManager();
    manager->autorelease();
    return manager;
}

}  // namespace ccscript

#include "CCActionScripting.h"

#include <cstdlib>

#include "CCLuaStack.h"

namespace {

int functionHandler(lua_State* L, lua_Object index, const char* function)
{
    if (lua_type(L, index) != LUA_TFUNCTION) {
        luaL_error(L, "error in function '%s': a function was expected", function);
        abort();  // luaL_error does not return
    }
    return CCLuaStack::registerScriptHandler(L, index);
}

}  // namespace

namespace ccscript {

CCCallFunc* callFuncWithHandler(lua_State* L, lua_Object function)
{
    return CCCallFunc::create(functionHandler(L, function, "CCCallFunc:create"));
}

CCCallFuncN* callFuncNWithHandler(lua_State* L, lua_Object function)
{
    return CCCallFuncN::create(functionHandler(L, function, "CCCallFuncN:create"));
}

CCAction* copyAction(CCAction* self, lua_State* L)
{
    (void)L;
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

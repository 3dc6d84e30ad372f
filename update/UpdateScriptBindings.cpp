#include "update/UpdateScriptBindings.h"

#include "CCLuaStack.h"
#include "update/AssetsManagerEx.h"
#include "update/UpdateListener.h"

namespace {

int handlerAt(lua_State* L, lua_Object index, const char* operation)
{
    if (lua_type(L, index) != LUA_TFUNCTION) luaL_error(L, "error in function '%s': a function was expected", operation);
    return CCLuaStack::registerScriptHandler(L, index);
}

}  // namespace

void assetsManagerRegisterScriptHandler(AssetsManagerEx* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(handlerAt(L, function, "registerScriptHandler"));
}

void updateListenerRegisterError(UpdateListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerError(handlerAt(L, function, "registerScriptHandlerError"));
}

void updateListenerRegisterProgress(UpdateListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerProgress(handlerAt(L, function, "registerScriptHandlerProgress"));
}

void updateListenerRegisterSuccess(UpdateListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerSuccess(handlerAt(L, function, "registerScriptHandlerSuccess"));
}

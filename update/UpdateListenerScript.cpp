#include "update/UpdateListenerScript.h"

#include "CCLuaStack.h"
#include "update/UpdateListener.h"

void updateListenerRegisterError(UpdateListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerError(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerError"));
}

void updateListenerRegisterProgress(UpdateListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerProgress(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerProgress"));
}

void updateListenerRegisterSuccess(UpdateListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerSuccess(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerSuccess"));
}

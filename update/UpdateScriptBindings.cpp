/*
 * Turns the script function at a stack index into a handler id and gives that id to the object's
 * own register method.
 */
#include "update/UpdateScriptBindings.h"

#include "CCLuaStack.h"
#include "update/AssetsManagerEx.h"
#include "update/UpdateListener.h"

void assetsManagerRegisterScriptHandler(AssetsManagerEx* self, lua_State* L, lua_Object function)
{
    // The argument is evaluated first, so a value that is not a function raises its script error
    // before the handler already held is released. The three listener functions below work the
    // same way.
    self->registerScriptHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandler"));
}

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

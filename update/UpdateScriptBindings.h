#ifndef QV_UPDATE_UPDATESCRIPTBINDINGS_H
#define QV_UPDATE_UPDATESCRIPTBINDINGS_H

#include <lua.hpp>
#include <tolua++.h>

class AssetsManagerEx;
class UpdateListener;

// The script side of the updater's handler registration, bound by AssetsManagerEx.pkg and UpdateListener.pkg: each
// takes the function at the given stack index, registers it as a handler owned by the object (which releases any
// handler it held) and raises a script error naming the operation when the value is not a function.
void assetsManagerRegisterScriptHandler(AssetsManagerEx* self, lua_State* L, lua_Object function);
void updateListenerRegisterError(UpdateListener* self, lua_State* L, lua_Object function);
void updateListenerRegisterProgress(UpdateListener* self, lua_State* L, lua_Object function);
void updateListenerRegisterSuccess(UpdateListener* self, lua_State* L, lua_Object function);

int tolua_AssetsManagerEx_open(lua_State* L);
int tolua_UpdateListener_open(lua_State* L);

#endif

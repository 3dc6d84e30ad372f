#ifndef QV_UPDATE_UPDATELISTENERSCRIPT_H
#define QV_UPDATE_UPDATELISTENERSCRIPT_H

#include <lua.hpp>
#include <tolua++.h>

class UpdateListener;

// The script side of the listener's handler registration, bound by UpdateListener.pkg: each takes the function at the
// given stack index, registers it as a handler owned by the listener (which releases the handler it replaces) and
// raises a script error naming the operation when the value is not a function.
void updateListenerRegisterError(UpdateListener* self, lua_State* L, lua_Object function);
void updateListenerRegisterProgress(UpdateListener* self, lua_State* L, lua_Object function);
void updateListenerRegisterSuccess(UpdateListener* self, lua_State* L, lua_Object function);

int tolua_UpdateListener_open(lua_State* L);

#endif

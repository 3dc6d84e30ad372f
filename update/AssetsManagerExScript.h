#ifndef QV_UPDATE_ASSETSMANAGEREXSCRIPT_H
#define QV_UPDATE_ASSETSMANAGEREXSCRIPT_H

#include <lua.hpp>
#include <tolua++.h>

class AssetsManagerEx;

// The script side of the updater's handler registration, bound by AssetsManagerEx.pkg: takes the function at the
// given stack index, registers it as a handler owned by the manager (which releases any handler it held) and raises a
// script error naming the operation when the value is not a function.
void assetsManagerRegisterScriptHandler(AssetsManagerEx* self, lua_State* L, lua_Object function);

int tolua_AssetsManagerEx_open(lua_State* L);

#endif

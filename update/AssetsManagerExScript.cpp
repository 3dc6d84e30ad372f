#include "update/AssetsManagerExScript.h"

#include "CCLuaStack.h"
#include "update/AssetsManagerEx.h"

void assetsManagerRegisterScriptHandler(AssetsManagerEx* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandler"));
}

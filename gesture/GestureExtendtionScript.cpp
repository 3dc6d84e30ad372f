/*
 * Turns two script arguments into handler ids for a gesture layer in two passes: both are
 * type-checked first, then each is registered, with 0 standing for none.
 */
#include "gesture/GestureExtendtionScript.h"

#include "CCLuaStack.h"
#include "gesture/QVGestureLayer.h"

namespace {

const char kCreateLua[] = "createLua";

// A missing argument arrives as index 0.
bool isNone(lua_State* L, lua_Object argument) { return argument == 0 || lua_isnil(L, argument); }

void checkHandlerArgument(lua_State* L, lua_Object argument)
{
    // The none test runs first, so lua_type is not asked about the index 0 of a missing argument.
    if (!isNone(L, argument) && lua_type(L, argument) != LUA_TFUNCTION) {
        CCLuaStack::raiseCallError(L, kCreateLua, "a function or nil was expected");
    }
}

int registerHandlerArgument(lua_State* L, lua_Object argument)
{
    return isNone(L, argument) ? 0 : CCLuaStack::checkScriptHandler(L, argument, kCreateLua);
}

}  // namespace

QVGestureLayer* gestureLayerCreateLua(lua_State* L, lua_Object tapHandler, lua_Object strokeHandler)
{
    checkHandlerArgument(L, tapHandler);
    checkHandlerArgument(L, strokeHandler);
    const int tap = registerHandlerArgument(L, tapHandler);
    return QVGestureLayer::createLua(tap, registerHandlerArgument(L, strokeHandler));
}

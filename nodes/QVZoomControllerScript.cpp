/*
 * Registers the zoom controller and its scale action with the Lua stack, by typeid and name.
 */
#include "nodes/QVZoomControllerScript.h"

#include <typeinfo>

#include "CCLuaStack.h"

bool registerZoomControllerScriptTypes()
{
    CCLuaStack::registerScriptType(typeid(QVZoomController), "QVZoomController");
    CCLuaStack::registerScriptType(typeid(QVZoomControllerScale), "QVZoomControllerScale");
    return true;
}

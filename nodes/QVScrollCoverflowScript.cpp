/*
 * Ties each coverflow class's type information to the name under which Lua scripts know it.
 */
#include "nodes/QVScrollCoverflowScript.h"

#include <typeinfo>

#include "CCLuaStack.h"

bool registerScrollCoverflowScriptTypes()
{
    CCLuaStack::registerScriptType(typeid(QVScrollCoverflow), "QVScrollCoverflow");
    CCLuaStack::registerScriptType(typeid(QVScrollCoverflow2), "QVScrollCoverflow2");
    return true;
}

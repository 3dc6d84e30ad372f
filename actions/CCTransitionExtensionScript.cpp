/*
 * Registers the three transition classes with the Lua stack, pairing each one's C++ type identity
 * with the name scripts know it by.
 */
#include "actions/CCTransitionExtensionScript.h"

#include <typeinfo>

#include "CCLuaStack.h"

bool registerTransitionScriptTypes()
{
    CCLuaStack::registerScriptType(typeid(CCTransitionScaleInOut), "CCTransitionScaleInOut");
    CCLuaStack::registerScriptType(typeid(CCTransitionSlideInT_Ex), "CCTransitionSlideInT_Ex");
    CCLuaStack::registerScriptType(typeid(CCTransitionSlideInB_Ex), "CCTransitionSlideInB_Ex");
    return true;
}

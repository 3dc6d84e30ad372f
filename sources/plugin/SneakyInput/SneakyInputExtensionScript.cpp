/*
 * Ties the C++ runtime types of the two controls and their skinned containers to the names scripts
 * know them by; the result is always true.
 */
#include "sources/plugin/SneakyInput/SneakyInputExtensionScript.h"

#include <typeinfo>

#include "CCLuaStack.h"

bool registerSneakyScriptTypes()
{
    CCLuaStack::registerScriptType(typeid(SneakyButtonSkinnedBase), "SneakyButtonSkinnedBase");
    CCLuaStack::registerScriptType(typeid(SneakyButton), "SneakyButton");
    CCLuaStack::registerScriptType(typeid(SneakyJoystickSkinnedBase), "SneakyJoystickSkinnedBase");
    CCLuaStack::registerScriptType(typeid(SneakyJoystick), "SneakyJoystick");
    return true;
}

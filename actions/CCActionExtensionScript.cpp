/*
 * Registers the motion action classes with CCLuaStack, one call per class, each giving the class's
 * type information and its script name. The calls do not depend on one another, and the result is
 * a constant true rather than a summary of them.
 */
#include "actions/CCActionExtensionScript.h"

#include <typeinfo>

#include "CCLuaStack.h"

bool registerActionScriptTypes()
{
    // The typeid is taken of the class itself, so no action object has to exist yet.
    CCLuaStack::registerScriptType(typeid(CCShake), "CCShake");
    CCLuaStack::registerScriptType(typeid(CCShakeEx), "CCShakeEx");
    CCLuaStack::registerScriptType(typeid(CCPathTo), "CCPathTo");
    CCLuaStack::registerScriptType(typeid(CCOvalBy), "CCOvalBy");
    CCLuaStack::registerScriptType(typeid(CCOvalBy3D), "CCOvalBy3D");
    CCLuaStack::registerScriptType(typeid(CCCircleMove), "CCCircleMove");
    CCLuaStack::registerScriptType(typeid(CCFreeFallBy), "CCFreeFallBy");
    CCLuaStack::registerScriptType(typeid(CCFreeFallTo), "CCFreeFallTo");
    CCLuaStack::registerScriptType(typeid(CCSinTo), "CCSinTo");
    CCLuaStack::registerScriptType(typeid(CCSinBy), "CCSinBy");
    CCLuaStack::registerScriptType(typeid(CCSpiralTo), "CCSpiralTo");
    CCLuaStack::registerScriptType(typeid(CCSpiralBy), "CCSpiralBy");
    CCLuaStack::registerScriptType(typeid(CCSuck), "CCSuck");
    return true;
}

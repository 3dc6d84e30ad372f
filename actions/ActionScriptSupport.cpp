/*
 * Pairs the typeid of each action class here with a name and hands the pair to CCLuaStack for the
 * script side. One call makes all the registrations and returns true.
 */
#include "actions/ActionScriptSupport.h"

#include <typeinfo>

#include "CCLuaStack.h"

namespace {

// T appears in no parameter, so each call has to name the class explicitly.
template <class T>
void registerType(const char* name)
{
    CCLuaStack::registerScriptType(typeid(T), name);
}

}  // namespace

bool registerActionScriptTypes()
{
    registerType<CCShake>("CCShake");
    registerType<CCShakeEx>("CCShakeEx");
    registerType<CCPathTo>("CCPathTo");
    registerType<CCOvalBy>("CCOvalBy");
    registerType<CCOvalBy3D>("CCOvalBy3D");
    registerType<CCCircleMove>("CCCircleMove");
    registerType<CCFreeFallBy>("CCFreeFallBy");
    registerType<CCFreeFallTo>("CCFreeFallTo");
    registerType<CCSinTo>("CCSinTo");
    registerType<CCSinBy>("CCSinBy");
    registerType<CCSpiralTo>("CCSpiralTo");
    registerType<CCSpiralBy>("CCSpiralBy");
    registerType<CCSuck>("CCSuck");
    return true;
}

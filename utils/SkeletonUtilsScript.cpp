/*
 * Turns the Lua function argument of each handler call into an integer handler and passes it to
 * the event object, directly or through SkeletonUtils.
 */
#include "utils/SkeletonUtilsScript.h"

#include "CCLuaStack.h"
#include "utils/SkeletonEvent.h"
#include "utils/SkeletonUtils.h"

namespace {

int handlerArgument(lua_State* L, lua_Object function, const char* name)
{
    // Nil becomes 0, the value that clears a handler, and does not reach the check that raises the
    // script error.
    return lua_isnil(L, function) ? 0 : CCLuaStack::checkScriptHandler(L, function, name);
}

}  // namespace

namespace skeletonscript {

void registerArmatureMovementEventHandler(SkeletonUtils* self, lua_State* L, CCArmature* armature,
                                          lua_Object function)
{
    // The argument is converted before the method runs, so a script error here leaves both the old
    // handler and the old armature in place.
    self->registerArmatureMovementEventHandler(armature,
                                               handlerArgument(L, function, "registerArmatureMovementEventHandler"));
}

void setFnMovementEvent(SkeletonEvent* self, lua_State* L, lua_Object function)
{
    self->setFnMovementEvent(handlerArgument(L, function, "setFnMovementEvent"));
}

void setFnFrameEvent(SkeletonEvent* self, lua_State* L, lua_Object function)
{
    self->setFnFrameEvent(handlerArgument(L, function, "setFnFrameEvent"));
}

}  // namespace skeletonscript

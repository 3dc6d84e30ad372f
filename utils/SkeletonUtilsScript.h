#ifndef QV_UTILS_SKELETONUTILSSCRIPT_H
#define QV_UTILS_SKELETONUTILSSCRIPT_H

#include <lua.hpp>
#include <tolua++.h>

#include "CCArmature.h"
#include "CCBone.h"
#include "utils/SkeletonEvent.h"
#include "utils/SkeletonUtils.h"

// The script half of SkeletonUtils.pkg: the headers its generated code needs, and the script forms of the handler
// calls. The function argument becomes a handler owned by the event object; nil clears it, and any other value that is
// not a function raises "error in function '<name>': ...".
namespace skeletonscript {

void registerArmatureMovementEventHandler(SkeletonUtils* self, lua_State* L, CCArmature* armature,
                                          lua_Object function);
void setFnMovementEvent(SkeletonEvent* self, lua_State* L, lua_Object function);
void setFnFrameEvent(SkeletonEvent* self, lua_State* L, lua_Object function);

}  // namespace skeletonscript

#endif

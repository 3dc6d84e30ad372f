#ifndef QV_UTILS_SKELETONUTILSSCRIPT_H
#define QV_UTILS_SKELETONUTILSSCRIPT_H

#include <lua.hpp>
#include <tolua++.h>

class CCArmature;
class SkeletonEvent;
class SkeletonUtils;

// The script forms of the skeleton utilities' handler calls: the function argument becomes a handler owned by the
// event object; nil clears it, any other value that is not a function raises "error in function '<name>': ...".
namespace skeletonscript {

void registerArmatureMovementEventHandler(SkeletonUtils* self, lua_State* L, CCArmature* armature,
                                          lua_Object function);
void setFnMovementEvent(SkeletonEvent* self, lua_State* L, lua_Object function);
void setFnFrameEvent(SkeletonEvent* self, lua_State* L, lua_Object function);

}  // namespace skeletonscript

#endif

#ifndef QV_CCACTIONSCRIPTING_H
#define QV_CCACTIONSCRIPTING_H

// What the action bindings (engine/luabind/CCActions.pkg) compile against: the action headers, and the script forms
// of the calls that take script functions or return owned copies. A wrong argument raises a script error naming the
// function; nothing here can stop the program.

#include <lua.hpp>
#include <tolua++.h>

#include "CCActionColor.h"
#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCActionManager.h"
#include "CCActionMove.h"
#include "CCActionPath.h"
#include "CCActionTransform.h"
#include "CCAnimate.h"
#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCCallFunc.h"
#include "CCCamera.h"
#include "CCGrid3D.h"
#include "CCGridAction.h"
#include "CCGridEffects.h"
#include "CCInstantActions.h"
#include "CCOrbitCamera.h"
#include "CCProgressActions.h"
#include "CCProgressTimer.h"
#include "CCTileActions.h"
#include "CCTiledGrid3D.h"

namespace ccscript {

// Call-funcs whose script function gets the node the action runs on; the action owns the handler.
CCCallFunc* callFuncWithHandler(lua_State* L, lua_Object function);
CCCallFuncN* callFuncNWithHandler(lua_State* L, lua_Object function);
// A copy handed to the script's autorelease pool, like every factory result.
CCAction* copyAction(CCAction* self, lua_State* L);
// A new action manager the script can give to nodes; autoreleased.
CCActionManager* createActionManager(lua_State* L);

}  // namespace ccscript

using namespace ccscript;

#endif

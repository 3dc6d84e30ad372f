#ifndef QV_GESTURE_GESTUREEXTENDTIONSCRIPT_H
#define QV_GESTURE_GESTUREEXTENDTIONSCRIPT_H

#include <lua.hpp>
#include <tolua++.h>

class QVGestureLayer;

// The script side of QVGestureLayer::createLua, bound by GestureExtendtion.pkg: each argument is a function or nil
// (none). Anything else raises a script error naming createLua before any handler is registered, so a bad call
// leaves nothing behind.
QVGestureLayer* gestureLayerCreateLua(lua_State* L, lua_Object tapHandler, lua_Object strokeHandler);

int tolua_GestureExtendtion_open(lua_State* L);

#endif

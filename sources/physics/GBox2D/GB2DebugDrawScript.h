#ifndef QV_GBOX2D_GB2DEBUGDRAWSCRIPT_H
#define QV_GBOX2D_GB2DEBUGDRAWSCRIPT_H

// What GB2DebugDraw.pkg (part of LuaGBox2D) compiles against: debug drawing, the textured polygon bodies and the
// script forms of the polygon drawing calls, which take a table of b2Vec2 (the first count of them are drawn).

#include <lua.hpp>
#include <tolua++.h>

#include "CCParticleSystem.h"
#include "CCTexture2D.h"
#include "sources/physics/GBox2D/GB2DebugDrawLayer.h"
#include "sources/physics/GBox2D/GB2RayCastCallbackPRKit.h"
#include "sources/physics/GBox2D/GB2SpritePRKit.h"
#include "sources/physics/GBox2D/GLESDebugDraw.h"

namespace gb2debugdraw {

void DrawPolygon(gbox2d::GLESDebugDraw* self, lua_State* L, lua_Object vertices, int count, const b2Color& color);
void DrawSolidPolygon(gbox2d::GLESDebugDraw* self, lua_State* L, lua_Object vertices, int count,
                      const b2Color& color);
// Objects reached as plain nodes (a layer's children) still reach scripts under their own type.
bool registerDebugDrawScriptTypes();

}  // namespace gb2debugdraw

// GB2SpritePRKit:createBodyForWorld(world, position, rotation, vertices, count, density, friction, restitution) takes
// a table of b2Vec2 (the first count of them) in place of the native points pointer: the address of one vector could
// not tell how many points follow it.
int createBodyForWorldScript(lua_State* L);
#define TOLUA_DISABLE_tolua_LuaGBox2D_GB2SpritePRKit_createBodyForWorld00
#define tolua_LuaGBox2D_GB2SpritePRKit_createBodyForWorld00 createBodyForWorldScript

using namespace gb2debugdraw;

#endif

#ifndef QV_GBOX2D_GB2QUERIESSCRIPT_H
#define QV_GBOX2D_GB2QUERIESSCRIPT_H

// What GB2Queries.pkg (part of LuaGBox2D) compiles against: the query, ray-cast and explosion classes, GB2Util, and
// their script-facing forms.

#include <lua.hpp>
#include <tolua++.h>

#include "CCString.h"
#include "sources/physics/GBox2D/GB2QueryCallback.h"
#include "sources/physics/GBox2D/GB2QueryCallbackExplosion.h"
#include "sources/physics/GBox2D/GB2QueryCallbackSimple.h"
#include "sources/physics/GBox2D/GB2RayCastCallback.h"
#include "sources/physics/GBox2D/GB2Util.h"
#include "sources/plugin/VoidArray/VoidArray.h"

namespace gb2queries {

void registerScriptHandler(gbox2d::GB2QueryCallback* self, lua_State* L, lua_Object function);
void registerScriptHandler(gbox2d::GB2RayCastCallback* self, lua_State* L, lua_Object function);

// GB2Util as scripts see it: split gives a table of the pieces; getVertices the first vertex (a b2Vec2 the script
// owns) or nil for empty text.
struct GB2UtilScript : gbox2d::GB2Util {
    static lua_Object split(lua_State* L, const char* text, const char* delimiter);
    static lua_Object getVertices(lua_State* L, const char* text, int count);
};

}  // namespace gb2queries

using namespace gb2queries;

#endif

#ifndef QV_UTILS_GLUTILSSCRIPT_H
#define QV_UTILS_GLUTILSSCRIPT_H

#include <GLES2/gl2.h>
#include <lua.hpp>
#include <tolua++.h>

#include "CCGLProgram.h"
#include "ccGLStateCache.h"
#include "ccTypes.h"
#include "utils/GlUtils.h"

// The script half of GlUtils.pkg: the headers its generated code needs, and the script forms of the polygon calls.
// Their points come as a Lua list of CCPoint, checked before anything is drawn ("error in function 'drawPoly': ..."
// otherwise), and at most the listed points are drawn whatever the count.
namespace glutilsscript {

void drawPolyFromList(lua_State* L, lua_Object points, unsigned int count, bool closed);
void drawSolidPolyFromList(lua_State* L, lua_Object points, unsigned int count, const ccColor4F& color);

}  // namespace glutilsscript

// Opens the generated module (GlUtilsClasses) and gives bindTexture2DCached its second script name, the engine's
// short name for the cached bind (the prefix "cc" and "BindTexture2D").
int tolua_GlUtils_open(lua_State* L);

#endif

#include "utils/GlUtilsScript.h"

#include "CCScriptPointList.h"
#include "utils/GlUtils.h"

namespace glutilsscript {

void drawPolyFromList(lua_State* L, lua_Object points, unsigned int count, bool closed)
{
    ccscript::checkPointList(L, points, "drawPoly");
    GlUtils::drawPoly(ccscript::pointList(L, points), count, closed);
}

void drawSolidPolyFromList(lua_State* L, lua_Object points, unsigned int count, const ccColor4F& color)
{
    ccscript::checkPointList(L, points, "drawSolidPoly");
    GlUtils::drawSolidPoly(ccscript::pointList(L, points), count, color);
}

}  // namespace glutilsscript

int tolua_GlUtilsClasses_open(lua_State* L);

int tolua_GlUtils_open(lua_State* L)
{
    tolua_GlUtilsClasses_open(L);
    luaL_getmetatable(L, "GlUtils");
    lua_pushstring(L, "cc" "BindTexture2D");
    lua_pushstring(L, "bindTexture2DCached");
    lua_rawget(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return 0;
}

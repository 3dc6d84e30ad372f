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

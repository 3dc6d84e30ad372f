#include "sources/physics/GBox2D/GB2DebugDrawScript.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "CCLuaStack.h"
#include "sources/physics/GBox2D/LuaGBox2DScript.h"

namespace gb2debugdraw {

namespace {

// The first count entries of a table of b2Vec2 (fewer when the table is shorter). Everything is checked before the
// list exists: the script error unwinds past this frame.
std::vector<b2Vec2> pointsOf(lua_State* L, lua_Object table, int count, const char* function)
{
    if (!lua_istable(L, table)) CCLuaStack::raiseCallError(L, function, "a table of b2Vec2 was expected");
    const int n = std::max(0, std::min(count, static_cast<int>(lua_objlen(L, table))));
    for (int i = 1; i <= n; ++i) {
        if (!gb2script::pointAt(L, table, i)) CCLuaStack::raiseCallError(L, function, "every point must be a b2Vec2");
    }
    std::vector<b2Vec2> points;
    points.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) points.push_back(*gb2script::pointAt(L, table, i));
    return points;
}

}  // namespace

void DrawPolygon(gbox2d::GLESDebugDraw* self, lua_State* L, lua_Object vertices, int count, const b2Color& color)
{
    const std::vector<b2Vec2> points = pointsOf(L, vertices, count, "DrawPolygon");
    self->DrawPolygon(points.data(), static_cast<int32>(points.size()), color);
}

void DrawSolidPolygon(gbox2d::GLESDebugDraw* self, lua_State* L, lua_Object vertices, int count,
                      const b2Color& color)
{
    const std::vector<b2Vec2> points = pointsOf(L, vertices, count, "DrawSolidPolygon");
    self->DrawSolidPolygon(points.data(), static_cast<int32>(points.size()), color);
}

bool registerDebugDrawScriptTypes()
{
    CCLuaStack::registerScriptType(typeid(gbox2d::GB2DebugDrawLayer), "GB2DebugDrawLayer");
    CCLuaStack::registerScriptType(typeid(gbox2d::GB2SpritePRKit), "GB2SpritePRKit");
    return true;
}

}  // namespace gb2debugdraw

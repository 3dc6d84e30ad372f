/*
 * Lets scripts pass tables of b2Vec2 where the native polygon calls take a pointer and a count.
 * pointsOf checks a table and copies its points into a vector, which the two drawing calls and
 * createBodyForWorldScript hand on as a plain array. Bad arguments end in a script error raised
 * before the vector exists, since such an error would skip the vector's destructor.
 */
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
    // The count is held between zero and the table's length: 5 with three points gives 3, and -1
    // gives 0 and so an empty list.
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

}  // namespace gb2debugdraw

int createBodyForWorldScript(lua_State* L)
{
    tolua_Error error;
    // Slot 1 is the class table that a colon call passes, slots 2 to 9 are the arguments, and slot
    // 10 must be empty. The position in slot 3 is dereferenced below, hence its separate nil test.
    if (!tolua_isusertable(L, 1, "GB2SpritePRKit", 0, &error) || !tolua_isusertype(L, 2, "b2World", 0, &error) ||
        tolua_isvaluenil(L, 3, &error) || !tolua_isusertype(L, 3, "const b2Vec2", 0, &error) ||
        !tolua_isnumber(L, 4, 0, &error) || !tolua_istable(L, 5, 0, &error) || !tolua_isnumber(L, 6, 0, &error) ||
        !tolua_isnumber(L, 7, 0, &error) || !tolua_isnumber(L, 8, 0, &error) || !tolua_isnumber(L, 9, 0, &error) ||
        !tolua_isnoobj(L, 10, &error)) {
        tolua_error(L, "#ferror in function 'createBodyForWorld'.", &error);
        return 0;
    }
    b2Body* body = nullptr;
    {
        // The inner block destroys the vector before the result is pushed, as a push can allocate
        // and so raise a script error.
        const std::vector<b2Vec2> points =
            gb2debugdraw::pointsOf(L, 5, static_cast<int>(lua_tonumber(L, 6)), "createBodyForWorld");
        body = gbox2d::GB2SpritePRKit::createBodyForWorld(
            static_cast<b2World*>(tolua_tousertype(L, 2, nullptr)),
            *static_cast<const b2Vec2*>(tolua_tousertype(L, 3, nullptr)), static_cast<float>(lua_tonumber(L, 4)),
            points.empty() ? nullptr : points.data(), static_cast<int>(points.size()),
            static_cast<float>(lua_tonumber(L, 7)), static_cast<float>(lua_tonumber(L, 8)),
            static_cast<float>(lua_tonumber(L, 9)));
    }
    tolua_pushusertype(L, body, "b2Body");
    return 1;
}

namespace gb2debugdraw {

bool registerDebugDrawScriptTypes()
{
    CCLuaStack::registerScriptType(typeid(gbox2d::GB2DebugDrawLayer), "GB2DebugDrawLayer");
    // The string has to be the type name the script bindings use; createBodyForWorldScript checks
    // its first argument against the same one.
    CCLuaStack::registerScriptType(typeid(gbox2d::GB2SpritePRKit), "GB2SpritePRKit");
    return true;
}

}  // namespace gb2debugdraw

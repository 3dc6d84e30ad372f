/*
 * Connects the query helpers to Lua. Handler functions are checked and stored as integers on the
 * callback object, while the GB2Util results are turned into Lua values left on top of the stack,
 * whose index is the lua_Object returned.
 */
#include "sources/physics/GBox2D/GB2QueriesScript.h"

#include "CCLuaStack.h"
#include "sources/physics/GBox2D/GB2ScriptCall.h"

namespace gb2queries {

void registerScriptHandler(gbox2d::GB2QueryCallback* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandler"));
}

void registerScriptHandler(gbox2d::GB2RayCastCallback* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandler"));
}

lua_Object GB2UtilScript::split(lua_State* L, const char* text, const char* delimiter)
{
    const std::vector<std::string> pieces = gbox2d::GB2Util::split(text, delimiter);
    lua_createtable(L, static_cast<int>(pieces.size()), 0);
    for (size_t i = 0; i < pieces.size(); ++i) {
        lua_pushlstring(L, pieces[i].data(), pieces[i].size());
        // Lua sequences start at 1, so pieces[0] goes to key 1. lua_rawseti pops the string, which
        // leaves the table on top for the next pass.
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return lua_gettop(L);
}

lua_Object GB2UtilScript::getVertices(lua_State* L, const char* text, int count)
{
    (void)count;
    const std::vector<b2Vec2> points = vertices(text);
    if (points.empty()) {
        lua_pushnil(L);
    } else {
        gbox2d::GB2ScriptCall::pushOwnedVector(L, points.front());
    }
    return lua_gettop(L);
}

}  // namespace gb2queries

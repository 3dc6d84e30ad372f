#include "bindings/LuaArg.h"

#include <lua.hpp>
#include <tolua++.h>

#include "CCGeometry.h"
#include "CCLuaStack.h"
#include "CCToluaBridge.h"

namespace {

// Nil when the type is not bound: tolua would push nothing at all, which would shift every later argument.
void pushPoint(lua_State* L, float x, float y) { qv_tolua_pushnew<CCPoint>(L, "CCPoint", x, y); }

}  // namespace

LuaArg LuaArg::object(CCObject* object, const char* typeName)
{
    LuaArg argument(Kind::Object);
    argument.m_object = object;
    argument.m_text = typeName;
    return argument;
}

LuaArg LuaArg::nil() { return LuaArg(Kind::Nil); }

LuaArg LuaArg::point(const CCPoint& point)
{
    LuaArg argument(Kind::Point);
    argument.m_x = point.x;
    argument.m_y = point.y;
    return argument;
}

LuaArg LuaArg::value(const CCLuaValue& value)
{
    LuaArg argument(Kind::Value);
    argument.m_value = &value;
    return argument;
}

void LuaArg::push(CCLuaStack* stack) const
{
    lua_State* L = stack->getLuaState();
    switch (m_kind) {
    case Kind::Nil: lua_pushnil(L); break;
    case Kind::Int: lua_pushinteger(L, m_int); break;
    case Kind::Number: lua_pushnumber(L, m_number); break;
    case Kind::Boolean: lua_pushboolean(L, m_boolean); break;
    case Kind::Text:
        if (m_text) {
            // The length goes along, so a std::string with zero bytes inside arrives whole.
            lua_pushlstring(L, m_text, m_length);
        } else {
            lua_pushnil(L);
        }
        break;
    case Kind::Object: stack->pushCCObject(m_object, m_text); break;
    case Kind::Value: stack->pushCCLuaValue(*m_value); break;
    case Kind::Point: pushPoint(L, m_x, m_y); break;
    }
}

#include "bindings/LuaArg.h"

#include <lua.hpp>

#include "CCLuaStack.h"

LuaArg LuaArg::object(CCObject* object, const char* typeName)
{
    LuaArg argument(Kind::Object);
    argument.m_object = object;
    argument.m_text = typeName;
    return argument;
}

LuaArg LuaArg::nil() { return LuaArg(Kind::Nil); }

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
            lua_pushlstring(L, m_text, m_length);
        } else {
            lua_pushnil(L);
        }
        break;
    case Kind::Object: stack->pushCCObject(m_object, m_text); break;
    case Kind::Value: stack->pushCCLuaValue(*m_value); break;
    }
}

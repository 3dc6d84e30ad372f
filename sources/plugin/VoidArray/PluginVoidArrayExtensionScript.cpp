/*
 * Adapts VoidArray to script calls, turning a refused index or a bad table into a script error.
 * Indices arrive signed and are tested for below zero before the cast, since -1 as an unsigned int
 * would be a huge index. Single-element calls pass the index on as it is, while getObjects and
 * setObjects work with tables that start at 1.
 */
#include "sources/plugin/VoidArray/PluginVoidArrayExtensionScript.h"

#include "CCLuaStack.h"

namespace voidarrayscript {

namespace {

constexpr const char* kOutOfRange = "vector::_M_range_check";

}  // namespace

void insert(VoidArray* self, lua_State* L, void* element, int index)
{
    if (index < 0 || !self->insert(element, static_cast<unsigned int>(index))) {
        CCLuaStack::raiseCallError(L, "insert", kOutOfRange);
    }
}

void replace(VoidArray* self, lua_State* L, void* element, int index)
{
    if (index < 0 || !self->replace(element, static_cast<unsigned int>(index))) {
        CCLuaStack::raiseCallError(L, "replace", kOutOfRange);
    }
}

void* get(VoidArray* self, lua_State* L, int index)
{
    if (index < 0 || self->count() == 0) CCLuaStack::raiseCallError(L, "get", kOutOfRange);
    return self->get(static_cast<unsigned int>(index));
}

void remove(VoidArray* self, int index)
{
    // A negative index is ignored here, not raised as an error.
    if (index >= 0) self->remove(static_cast<unsigned int>(index));
}

lua_Object getObjects(VoidArray* self, lua_State* L)
{
    const std::vector<void*>& elements = self->getObjects();
    lua_createtable(L, static_cast<int>(elements.size()), 0);
    for (size_t i = 0; i < elements.size(); ++i) {
        lua_pushlightuserdata(L, elements[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    // Each lua_rawseti pops its value, so the new table is on top again.
    return lua_gettop(L);
}

void setObjects(VoidArray* self, lua_State* L, lua_Object list)
{
    if (!lua_istable(L, list)) CCLuaStack::raiseCallError(L, "setObjects", "a table of elements was expected");
    const int count = static_cast<int>(lua_objlen(L, list));
    // Checks every entry before the vector exists: a Lua error may leave by longjmp, which would
    // skip the vector's destructor, and a refused table leaves the array unchanged.
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, list, i);
        const bool element = lua_isnil(L, -1) || lua_isuserdata(L, -1);
        lua_pop(L, 1);
        if (!element) CCLuaStack::raiseCallError(L, "setObjects", "every element must be a userdata");
    }
    std::vector<void*> elements;
    elements.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, list, i);
        elements.push_back(tolua_touserdata(L, -1, nullptr));
        lua_pop(L, 1);
    }
    self->setObjects(std::move(elements));
}

}  // namespace voidarrayscript

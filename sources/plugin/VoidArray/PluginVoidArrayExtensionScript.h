#ifndef QV_PLUGIN_VOIDARRAY_PLUGINVOIDARRAYEXTENSIONSCRIPT_H
#define QV_PLUGIN_VOIDARRAY_PLUGINVOIDARRAYEXTENSIONSCRIPT_H

// What PluginVoidArrayExtension.pkg compiles against: the script forms of VoidArray. An index out of range raises the
// script error "error in function '<name>': vector::_M_range_check" (nothing is changed); elements reach scripts as
// light userdata, which tolua.cast(element, "b2Body") turns into a typed value.

#include <lua.hpp>
#include <tolua++.h>

#include "bindings/LuaReleaseOnDelete.h"
#include "sources/plugin/VoidArray/VoidArray.h"

namespace voidarrayscript {

void insert(VoidArray* self, lua_State* L, void* element, int index);
void replace(VoidArray* self, lua_State* L, void* element, int index);
void* get(VoidArray* self, lua_State* L, int index);
void remove(VoidArray* self, int index);
// A new table of the elements, from index 1, pushed and given by its stack index.
lua_Object getObjects(VoidArray* self, lua_State* L);
// Every entry of the table (light or full userdata, or nil for a null element) in order.
void setObjects(VoidArray* self, lua_State* L, lua_Object list);

}  // namespace voidarrayscript

using namespace voidarrayscript;

#endif

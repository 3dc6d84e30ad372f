#include "LuaTestRunner.h"

// The engine bindings seen from scripts, one suite per Lua file of this folder.
QV_LUA_TEST_FILE(NodeScripts, "engine/luabind/nodes_test.lua");
QV_LUA_TEST_FILE(TouchScripts, "engine/luabind/touch_test.lua");
QV_LUA_TEST_FILE(PlatformScripts, "engine/luabind/platform_test.lua");
QV_LUA_TEST_FILE(ValueScripts, "engine/luabind/values_test.lua");
QV_LUA_TEST_FILE(SpriteScripts, "engine/luabind/sprites_test.lua");
QV_LUA_TEST_FILE(HardeningScripts, "engine/luabind/hardening_test.lua");

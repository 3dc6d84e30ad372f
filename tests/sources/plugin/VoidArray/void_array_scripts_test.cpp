/*
 * Registers each case of the VoidArray Lua script tests with gtest.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(VoidArrayScripts, "sources/plugin/VoidArray/void_array_scripts_test.lua");

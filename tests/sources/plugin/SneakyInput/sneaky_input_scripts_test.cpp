/*
 * Registers each case of the SneakyInput Lua script tests with gtest.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(SneakyInputScripts, "sources/plugin/SneakyInput/sneaky_input_scripts_test.lua");

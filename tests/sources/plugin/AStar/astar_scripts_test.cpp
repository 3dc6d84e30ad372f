/*
 * Hands a Lua file of AStar tests to the test runner.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(AStarScripts, "sources/plugin/AStar/astar_scripts_test.lua");

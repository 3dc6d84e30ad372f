/*
 * Hands a Lua file of physics tests to the test runner.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(PhysicsScripts, "sources/physics/physics_scripts_test.lua");

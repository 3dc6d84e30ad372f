/*
 * Hooks the Lua script of slicing checks into the C++ test run.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(PhysicsSlicingScripts, "sources/physics/physics_slicing_scripts_test.lua");

/*
 * Names prkit_scripts_test.lua as a Lua test file under the suite PRKitScripts.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(PRKitScripts, "sources/plugin/PRKit/prkit_scripts_test.lua");

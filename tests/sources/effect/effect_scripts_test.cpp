/*
 * Runs the Lua checks of the effect scripts as tests.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(EffectScripts, "sources/effect/effect_scripts_test.lua");

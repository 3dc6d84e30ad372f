/*
 * Runs the Lua checks of the effect surface as tests.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(EffectSurface, "sources/effect/effect_surface_test.lua");

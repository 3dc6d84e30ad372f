/*
 * Hands one Lua test script to the runner under the name EffectNodesDefaults.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(EffectNodesDefaults, "sources/plugin/EffectNodes/effect_nodes_defaults_test.lua");

/*
 * Hands one Lua test script to the runner under the name EffectNodesScripts.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(EffectNodesScripts, "sources/plugin/EffectNodes/effect_nodes_scripts_test.lua");

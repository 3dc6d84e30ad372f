#include "LuaTestRunner.h"

// Shattering, blades, menus, counters, labels, lights, overlays and polygon nodes built and driven from scripts.
QV_LUA_TEST_FILE(EffectNodeScripts, "nodes/effect_nodes_scripts_test.lua");

#include "LuaTestRunner.h"

// Shattering, blades, menus, counters, labels, lights, overlays and polygon nodes built and driven from scripts.
QV_LUA_TEST_FILE(NodeScripts, "nodes/nodes_scripts_test.lua");

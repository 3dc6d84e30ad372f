#include "LuaTestRunner.h"

// The zoom controller and the coverflow rows seen from scripts.
QV_LUA_TEST_FILE(NodeExtensionScripts, "nodes/nodes_scripts_test.lua");

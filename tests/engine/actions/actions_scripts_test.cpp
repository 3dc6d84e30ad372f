#include "LuaTestRunner.h"

// The action bindings seen from scripts.
QV_LUA_TEST_FILE(ActionScripts, "engine/actions/actions_test.lua");

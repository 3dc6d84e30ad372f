#include "LuaTestRunner.h"

// The motion actions seen from scripts.
QV_LUA_TEST_FILE(MotionActionScripts, "actions/motion_actions_test.lua");

#include "LuaTestRunner.h"

// The gesture layer made from scripts with two functions and driven by replayed touches.
QV_LUA_TEST_FILE(GestureScripts, "gesture/gesture_scripts_test.lua");

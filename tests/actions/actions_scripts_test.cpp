#include "LuaTestRunner.h"

// The motion actions seen from scripts.
QV_LUA_TEST_FILE(MotionActionScripts, "actions/motion_actions_test.lua");

// The scene transitions seen from scripts.
QV_LUA_TEST_FILE(TransitionExtensionScripts, "actions/transitions_scripts_test.lua");

#include "LuaTestRunner.h"

// Transitions and particle systems seen from scripts.
QV_LUA_TEST_FILE(TransitionScripts, "engine/transitions/transitions_test.lua");

#include "LuaTestRunner.h"

// Buttons, sliders, edit boxes, nine-slice sprites, scroll and table views seen from scripts.
QV_LUA_TEST_FILE(ControlScripts, "engine/controls/controls_scripts_test.lua");

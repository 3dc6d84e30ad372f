#include "LuaTestRunner.h"

// Labels, menus, clipping and parallax nodes seen from scripts.
QV_LUA_TEST_FILE(TextScripts, "engine/menu/text_scripts_test.lua");

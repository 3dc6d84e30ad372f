#include "LuaTestRunner.h"

// Scene files read from scripts with the game's node classes.
QV_LUA_TEST_FILE(SceneFilesScripts, "ccb/scene_files_scripts_test.lua");

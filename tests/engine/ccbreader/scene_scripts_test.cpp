#include "LuaTestRunner.h"

// Scene files, armatures and script values seen from scripts.
QV_LUA_TEST_FILE(SceneFileScripts, "engine/ccbreader/scene_files_test.lua");

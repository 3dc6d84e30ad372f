/*
 * Runs the Lua GIF script tests as the GifScripts suite.
 */
#include "LuaTestRunner.h"

QV_LUA_TEST_FILE(GifScripts, "sources/plugin/Gif/gif_scripts_test.lua");

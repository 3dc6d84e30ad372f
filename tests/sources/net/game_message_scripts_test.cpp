#include "LuaTestRunner.h"

// The bus driven from scripts: modal dialogs by touch priority, messages kept across frames and given back.
QV_LUA_TEST_FILE(GameMessageScripts, "sources/net/game_message_scripts_test.lua");

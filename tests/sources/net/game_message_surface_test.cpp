#include "LuaTestRunner.h"

// Message fields, the pool, the sends and the handler's arguments as scripts reach them.
QV_LUA_TEST_FILE(GameMessageSurface, "sources/net/game_message_surface_test.lua");

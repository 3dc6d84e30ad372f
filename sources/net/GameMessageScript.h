#ifndef QV_NET_GAMEMESSAGESCRIPT_H
#define QV_NET_GAMEMESSAGESCRIPT_H

#include <lua.hpp>
#include <tolua++.h>

#include "CCLuaValue.h"
#include "sources/net/GameMessage.h"
#include "sources/net/GameMessageManager.h"

// The script side of the message bus, bound by GameMessage.pkg. Bus objects are reference counted, so the script
// constructors follow the engine's rules instead of tolua's plain new and delete: new gives an object the script
// holds one reference to until it calls delete (a release), new_local and .call an autoreleased one.
GameMessage* gameMessageNew(lua_State* L);
GameMessage* gameMessageNewLocal(lua_State* L);
GameMessage* gameMessageNew(lua_State* L, int msgId, CCNode* node);
GameMessage* gameMessageNewLocal(lua_State* L, int msgId, CCNode* node);
void gameMessageDelete(GameMessage* self, lua_State* L);
GameMessageManager* gameMessageManagerNew(lua_State* L);
GameMessageManager* gameMessageManagerNewLocal(lua_State* L);
void gameMessageManagerDelete(GameMessageManager* self, lua_State* L);

// Raises a script error naming the operation when the value is not a function.
void gameMessageManagerRegisterHandler(GameMessageManager* self, lua_State* L, lua_Object function);

int tolua_GameMessage_open(lua_State* L);

#endif

/*
 * Supplies the script bindings with construction, release and handler registration for messages
 * and buses. The New functions wrap a fresh object with qv_tolua_new and the Delete functions pair
 * with them through qv_tolua_delete, while the local forms leave the object to the autorelease
 * pool.
 */
#include "sources/net/GameMessageScript.h"

#include "CCLuaStack.h"
#include "CCToluaBridge.h"

GameMessage* gameMessageNew(lua_State*)
{
    GameMessage* message = qv_tolua_new(new GameMessage());
    message->init();
    return message;
}

GameMessage* gameMessageNewLocal(lua_State*) { return GameMessage::create(); }

GameMessage* gameMessageNew(lua_State*, int msgId, CCNode* node)
{
    GameMessage* message = qv_tolua_new(new GameMessage());
    message->init(msgId, node);
    return message;
}

GameMessage* gameMessageNewLocal(lua_State*, int msgId, CCNode* node) { return GameMessage::create(msgId, node); }

void gameMessageDelete(GameMessage* self, lua_State* L) { qv_tolua_delete(L, self); }

namespace {

GameMessageManager* newManager()
{
    GameMessageManager* manager = new GameMessageManager();
    manager->init();
    return manager;
}

}  // namespace

GameMessageManager* gameMessageManagerNew(lua_State*) { return qv_tolua_new(newManager()); }

GameMessageManager* gameMessageManagerNewLocal(lua_State*)
{
    GameMessageManager* manager = newManager();
    manager->autorelease();
    return manager;
}

void gameMessageManagerDelete(GameMessageManager* self, lua_State* L) { qv_tolua_delete(L, self); }

void gameMessageManagerRegisterHandler(GameMessageManager* self, lua_State* L, lua_Object function)
{
    // The check runs before the call, so a value that is not a function raises its error while the
    // old handler is still registered.
    self->registerGameMessageHandler(CCLuaStack::checkScriptHandler(L, function, "registerGameMessageHandler"));
}

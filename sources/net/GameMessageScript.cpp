#include "sources/net/GameMessageScript.h"

#include "CCLuaStack.h"

GameMessage* gameMessageNew(lua_State*)
{
    GameMessage* message = new GameMessage();
    message->init();
    return message;
}

GameMessage* gameMessageNewLocal(lua_State*) { return GameMessage::create(); }

GameMessage* gameMessageNew(lua_State*, int msgId, CCNode* node)
{
    GameMessage* message = new GameMessage();
    message->init(msgId, node);
    return message;
}

GameMessage* gameMessageNewLocal(lua_State*, int msgId, CCNode* node) { return GameMessage::create(msgId, node); }

void gameMessageDelete(GameMessage* self) { self->release(); }

GameMessageManager* gameMessageManagerNew(lua_State*)
{
    GameMessageManager* manager = new GameMessageManager();
    manager->init();
    return manager;
}

GameMessageManager* gameMessageManagerNewLocal(lua_State* L)
{
    GameMessageManager* manager = gameMessageManagerNew(L);
    manager->autorelease();
    return manager;
}

void gameMessageManagerDelete(GameMessageManager* self) { self->release(); }

void gameMessageManagerRegisterHandler(GameMessageManager* self, lua_State* L, lua_Object function)
{
    self->registerGameMessageHandler(CCLuaStack::checkScriptHandler(L, function, "registerGameMessageHandler"));
}

/*
 * Creates, fills and clears messages, storing their pointers without retaining them.
 */
#include "sources/net/GameMessage.h"

#include "ccMacros.h"

GameMessage* GameMessage::create()
{
    return ccCreate<GameMessage>([](GameMessage* message) { return message->init(); });
}

GameMessage* GameMessage::create(int msgId, CCNode* node)
{
    return ccCreate<GameMessage>([&](GameMessage* message) { return message->init(msgId, node); });
}

bool GameMessage::init() { return true; }

bool GameMessage::init(int msgId, CCNode* node)
{
    m_msgId = msgId;
    m_node = node;
    return true;
}

void GameMessage::setData(void* data)
{
    m_data = data;
    // This overwrites an earlier setAutoReturn, so a differing choice must be set after the data.
    m_autoReturn = data == nullptr;
}

// The bus's m_busHeld, m_idle and m_scriptRefs also keep their values.
void GameMessage::reset()
{
    m_msgId = 0;
    m_node = nullptr;
    m_data = nullptr;
    m_luaValue = nullptr;
    m_autoReturn = true;
}

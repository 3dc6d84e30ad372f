/*
 * Forwards each decision to a process-wide function pointer; while that pointer is null, && stops
 * before the call and the answer is false, so the caller's out parameters stay as they were.
 */
#include "sources/net/GameMessageHandler.h"

namespace {

GameMessageHandler::MessageHook s_messageHook = nullptr;
GameMessageHandler::SceneFileHook s_sceneFileHook = nullptr;

}  // namespace

bool GameMessageHandler::handleGameMessage(GameMessage* message)
{
    return s_messageHook && s_messageHook(message);
}

bool GameMessageHandler::handleCCBGameMessage(GameMessage* message, CCString** ccbFile, CCString** className,
                                              CCNodeLoader** loader)
{
    return s_sceneFileHook && s_sceneFileHook(message, ccbFile, className, loader);
}

void GameMessageHandler::setMessageHook(MessageHook hook) { s_messageHook = hook; }

void GameMessageHandler::setSceneFileHook(SceneFileHook hook) { s_sceneFileHook = hook; }

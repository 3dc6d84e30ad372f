#ifndef QV_NET_GAMEMESSAGEMANAGER_H
#define QV_NET_GAMEMESSAGEMANAGER_H

#include <vector>

#include "CCNode.h"
#include "CCScriptHandler.h"

class GameMessage;

// The game message bus: pooled messages sent at once, within the caller's call, to native code or to the one script
// function registered as the game message handler. Render thread only; there is no queue.
//
// Pool: borrowing takes an idle message, or makes one; the first five ever made are pool messages, later ones are
// temp. Returning resets a pool message and puts it back; a temp message is released at the end of the frame.
// Returning a message that is already idle does nothing, so a message given back twice is pooled once. A message the
// bus did not make is taken into the pool (retained) when returned.
//
// Scripts: sendToLua calls the handler with the message and, when it has one, its script value. The message is
// retained for the scripts, which give it back with returnMessage (dropping that reference too); the bus never gives
// back a message the scripts received. The script value is only valid during the call.
//
// Native sending (send): a scene-file request (an id that is a multiple of 25) is offered to
// GameMessageHandler::handleCCBGameMessage; when that names a file that loads, the request is returned to the pool
// (when autoReturn) and the scripts get id + 1 with the loaded root as node and the file's animation manager as
// script value ("CCBAnimationManager"). Any other message, and a request whose file does not load, goes to
// GameMessageHandler::handleGameMessage, whose answer send gives.
//
// The static forms that take an id borrow the message themselves. The static forms give a message back after
// handling when its autoReturn is set, except one the scripts received.
//
// Touch priorities (lower numbers are served first): changeTouchPriority sets a node's dispatcher priority
// (absolute) or shifts it (relative). Shifts are relative to -500: a negative shift applies only to a priority
// above -500 and a positive one only to a priority below it, so shifting by -1000 and later by +1000 restores the
// priorities, and shifting twice the same way changes nothing more.
class GameMessageManager : public CCNode {
public:
    static GameMessageManager* getInstance();
    // Drops the singleton: the idle messages are released and the handler unregistered. The next getInstance makes
    // a new bus.
    static void destroyInstance();
    // A bus of its own (scripts' new); most code uses the singleton.
    GameMessageManager();
    ~GameMessageManager() override;

    // The manager owns the handler: replacing or unregistering it releases the previous one in the script engine.
    void registerGameMessageHandler(int handler);
    void unregisterGameMessageHandler();
    int getGameMessageHandler() const { return m_handler.get(); }

    GameMessage* borrowGameMessage(int msgId, CCNode* node);
    // Null is ignored.
    void returnGameMessage(GameMessage* message);
    static GameMessage* borrowMessage(int msgId, CCNode* node);
    static void returnMessage(GameMessage* message);

    // False for a null message or an id of 0 or less; otherwise what native code answered.
    bool send(GameMessage* message);
    static bool sendMessage(int msgId, CCNode* node);
    static bool sendMessage(GameMessage* message);
    // False for a null message or an id of 0 or less, else true (also when no handler is registered, or the
    // handler failed).
    bool sendToLua(GameMessage* message);
    static bool sendMessageToLua(GameMessage* message);
    static bool sendMessageToLua(int msgId, CCNode* node);

    // True, also for a node that has no touch registration; changeAllLayerTouchPriority is false for a null node and
    // otherwise applies the change to the node and to every touch-enabled node below it.
    static bool changeTouchPriority(int priority, CCNode* node, bool absolute);
    static bool changeAllLayerTouchPriority(int priority, CCNode* node, bool absolute);

    // How many pool messages were ever made (at most 5), and how many are idle now.
    int getPooledCount() const { return m_pooledCount; }
    int getIdleCount() const { return static_cast<int>(m_pool.size()); }

private:
    static const int kPoolLimit = 5;

    // Calls the handler; delivered tells whether the scripts received the message.
    bool deliver(GameMessage* message, bool& delivered);
    bool handleCCBGameMessage(GameMessage* message);

    CCScriptHandler m_handler;
    std::vector<GameMessage*> m_pool;  // idle messages, each holding the bus's reference
    int m_pooledCount = 0;
};

#endif

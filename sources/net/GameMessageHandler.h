#ifndef QV_NET_GAMEMESSAGEHANDLER_H
#define QV_NET_GAMEMESSAGEHANDLER_H

class CCNodeLoader;
class CCString;
class GameMessage;

// Where game-specific native code decides about the bus's messages. The library's bodies decline everything; a game
// installs its own decisions with the setters (null goes back to declining).
class GameMessageHandler {
public:
    typedef bool (*MessageHook)(GameMessage* message);
    typedef bool (*SceneFileHook)(GameMessage* message, CCString** ccbFile, CCString** className,
                                  CCNodeLoader** loader);

    // True when native code handled the message.
    static bool handleGameMessage(GameMessage* message);
    // For a scene-file request: true with the scene file's name filled in (and, when the file's root is a class of
    // the game's own, its class name and loader; either may stay null).
    static bool handleCCBGameMessage(GameMessage* message, CCString** ccbFile, CCString** className,
                                     CCNodeLoader** loader);

    static void setMessageHook(MessageHook hook);
    static void setSceneFileHook(SceneFileHook hook);
};

#endif

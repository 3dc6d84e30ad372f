#ifndef QV_PLAYERAPPLICATION_H
#define QV_PLAYERAPPLICATION_H

#include "app/AppDelegate.h"

// The game's application object as the desktop player runs it: the same launch and lifecycle, plus the player's
// exit rule. Headless, a main script that fails at launch stops the player at once; in a window (keepOpenOnError) it
// and every later script error show the error screen instead, and the player stays open. Otherwise the frame loop
// runs until the window closes, the frame limit is reached or a script calls os.exit; the player then runs the
// terminate operation.
class PlayerApplication : public AppDelegate {
public:
    explicit PlayerApplication(bool keepOpenOnError) : m_keepOpenOnError(keepOpenOnError) {}
    bool applicationDidFinishLaunching() override;
    // Called before each frame: with keepOpenOnError, shows the error screen when a script error was reported since
    // the last call.
    void showNewScriptError();
    // Starts the game again in this process, between frames: the terminate operation (observers hear the game end,
    // user defaults are flushed), then the scene stack, the script state, the notification observers, the physics
    // engine with its contact handlers and shape cache, the message bus and the texture, frame and animation caches
    // are dropped, and the launch runs again on the same view.
    void reload();

    // The process exit code once run() has returned with runCode: the code a script passed to os.exit; otherwise 1 when
    // the main script failed or a script error was reported, else runCode.
    int exitCode(int runCode) const;

private:
    bool m_keepOpenOnError;
    int m_errorsShown = 0;
};

#endif

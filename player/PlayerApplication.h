#ifndef QV_PLAYERAPPLICATION_H
#define QV_PLAYERAPPLICATION_H

#include "app/AppDelegate.h"

// The game's application object as the desktop player runs it: the same launch and lifecycle, plus the player's
// exit rule. A main script that fails at launch stops the player at once; otherwise the frame loop runs until the
// window closes, the frame limit is reached or a script calls os.exit; the player then runs the terminate operation.
class PlayerApplication : public AppDelegate {
public:
    bool applicationDidFinishLaunching() override;

    // The process exit code once run() has returned with runCode: the code a script passed to os.exit; otherwise 1 when
    // the main script failed or a script error was reported, else runCode.
    int exitCode(int runCode) const;
};

#endif

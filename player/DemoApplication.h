#ifndef QV_DEMOAPPLICATION_H
#define QV_DEMOAPPLICATION_H

#include "CCApplication.h"

// The native demo the player shows for a project without scripts: coloured layers that move, and a square that
// follows touch 0.
class DemoApplication : public CCApplication {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

#endif

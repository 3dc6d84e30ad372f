#ifndef QV_QVTRANSITIONSCENEDOOR_H
#define QV_QVTRANSITIONSCENEDOOR_H

#include "CCTransitionScene.h"

// Two doors slide in from the left and right edges, meet in the middle in the first third of the duration while a
// light animation plays on the left door, stay closed in the second third while the scenes swap behind them, and
// open again in the last; the transition finishes when both are back.
//
// The pictures are the application's: the sheets "samples/transition/door/door1.plist" and ".../door2.plist" with the
// frames "swap_left.png", "swap_right.png" and "light0001.png" to "light0069.png". A missing frame gives an empty
// picture (a missing light frame is left out of the animation); the timing is the same. Render thread only.
class QVTransitionSceneDoor : public CCTransitionScene {
public:
    static QVTransitionSceneDoor* create(float duration, CCScene* scene);

    void onEnter() override;
    // The doors are closed: the incoming scene shows, the outgoing one hides.
    void OnFirstActionFinish();
    // A door is open again; the second one finishes the transition.
    void LRFinish();

    int doorsFinished = 0;
};

#endif

#ifndef QV_CCTRANSITIONZOOM_H
#define QV_CCTRANSITIONZOOM_H

#include "CCTransitionScene.h"

// Transitions that scale, turn and throw whole scenes.

// The outgoing scene shrinks towards the left third of the window while the incoming one grows out of the right
// third, both eased out (rate 2).
class CCTransitionShrinkGrow : public CCTransitionScene {
public:
    static CCTransitionShrinkGrow* create(float duration, CCScene* scene);
    void onEnter() override;
};

// The outgoing scene spins twice while it shrinks to nothing in the first half; the incoming one spins back and
// grows in the second.
class CCTransitionRotoZoom : public CCTransitionScene {
public:
    static CCTransitionRotoZoom* create(float duration, CCScene* scene);
    void onEnter() override;
};

// The outgoing scene shrinks to half and jumps out to the left (two hops) in the first half; the incoming one jumps
// in from the right at half size and grows back in the second.
class CCTransitionJumpZoom : public CCTransitionScene {
public:
    static CCTransitionJumpZoom* create(float duration, CCScene* scene);
    void onEnter() override;
};

#endif

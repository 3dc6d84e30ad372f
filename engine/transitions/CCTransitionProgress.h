#ifndef QV_CCTRANSITIONPROGRESS_H
#define QV_CCTRANSITIONPROGRESS_H

#include "CCTransitionScene.h"

// A radial wipe: a picture of the outgoing scene, taken as the transition starts, is cut away by a hand sweeping from
// 12 o'clock, clockwise (CW) or counter-clockwise (CCW), uncovering the incoming scene, which keeps running beneath.
// Without a GL view there is no picture and only the timing remains.
class CCTransitionProgressRadialCCW : public CCTransitionScene {
public:
    static CCTransitionProgressRadialCCW* create(float duration, CCScene* scene);
    void onEnter() override;

protected:
    bool isInSceneOnTop() const override { return false; }
    // The progress timer draws its sector counter-clockwise when this is true (see CCProgressTimer).
    virtual bool reverseTimer() const { return false; }
};

class CCTransitionProgressRadialCW : public CCTransitionProgressRadialCCW {
public:
    static CCTransitionProgressRadialCW* create(float duration, CCScene* scene);

protected:
    bool reverseTimer() const override { return true; }
};

#endif

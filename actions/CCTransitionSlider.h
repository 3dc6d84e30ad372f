#ifndef QV_CCTRANSITIONSLIDER_H
#define QV_CCTRANSITIONSLIDER_H

#include "CCTransitionScene.h"

// The outgoing scene splits down the middle and its halves slide apart (eased in, rate 3.5) over the incoming scene,
// which is drawn below it; the transition finishes after half its duration.
class CCTransitionSlider : public CCTransitionScene {
public:
    static CCTransitionSlider* create(float duration, CCScene* scene);
    void onEnter() override;

protected:
    bool isInSceneOnTop() const override { return false; }
};

#endif

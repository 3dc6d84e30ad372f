#ifndef QV_CCSLIDER_H
#define QV_CCSLIDER_H

#include "CCGeometry.h"
#include "CCGridAction.h"

// Splits the target down the middle (a grid of 2 x 1 tiles) and slides the halves apart: at t the left half is
// shifted left and the right half right by t times the window width (in pixels, taken at the start), each from its
// untouched place. Copy: a new one of the same duration.
class CCSlider : public CCTiledGrid3DAction {
public:
    static CCSlider* create(float duration);
    bool initWithDuration(float duration);

    CCSlider* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    CCSize m_windowSizeInPixels;
};

#endif

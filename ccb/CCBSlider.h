#ifndef QV_CCB_CCBSLIDER_H
#define QV_CCB_CCBSLIDER_H

#include "CCControlSlider.h"

class CCSpriteFrame;

// A control slider whose three sprites come from sprite frames, laid out so that the thumb may overhang the track:
// once both background and thumb exist the slider is as big as the background (from the origin) together with the
// box of the thumb standing at the origin, the background sits in its middle, the progress sprite and the thumb start at its left edge at half
// its height. Later value changes move the thumb and cut the progress sprite as any control slider does. The range
// is 0 .. 1 and touch is on from the start.
class CCBSlider : public CCControlSlider {
public:
    static CCBSlider* create();
    bool init() override;

    // A null frame takes the sprite away.
    void setBackground(CCSpriteFrame* frame);
    void setProgress(CCSpriteFrame* frame);
    void setThumb(CCSpriteFrame* frame);
    void calPosition();

private:
    void setSprite(CCStrongRef<CCSprite>* slot, CCSpriteFrame* frame, int zOrder);
};

#endif

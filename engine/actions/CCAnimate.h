#ifndef QV_CCANIMATE_H
#define QV_CCANIMATE_H

#include <vector>

#include "CCActionInterval.h"
#include "CCStrongRef.h"

class CCAnimation;
class CCSpriteFrame;

// Plays a frame animation on a sprite: its duration is the animation's duration times its loops, and each frame shows
// from the time its delay units before it add up to. Frames without a sprite frame keep the previous picture but take
// their time. With the animation's restore flag the sprite gets its original frame back at the stop. Targets that are
// not sprites keep their time without pictures. Reverse: the frames in reverse order.
class CCAnimate : public CCActionInterval {
public:
    // Null (with a log line) for a null animation.
    static CCAnimate* create(CCAnimation* animation);
    bool initWithAnimation(CCAnimation* animation);
    ~CCAnimate() override;

    CCAnimation* getAnimation() const { return m_pAnimation; }
    CCAnimate* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    CCStrongRef<CCAnimation> m_pAnimation;
    std::vector<float> m_splitTimes;  // start of each frame as a fraction of one loop
    CCStrongRef<CCSpriteFrame> m_pOrigFrame;
    size_t m_nextFrame = 0;
    unsigned int m_uExecutedLoops = 0;
};

#endif

#ifndef QV_CCACTIONINTERVAL_H
#define QV_CCACTIONINTERVAL_H

#include "CCFiniteTimeAction.h"

// An action spread over its duration.
//
// Timing: the first step after startWithTarget passes t = 0 and does not count its dt; every later step adds its dt to
// the elapsed time and passes t = elapsed / duration, clamped to 0..1. An action whose duration is 0 or less passes 1
// at once. The action is done when the elapsed time reaches the duration.
class CCActionInterval : public CCFiniteTimeAction {
public:
    bool initWithDuration(float duration);

    CCActionInterval* copy() const override = 0;
    CCActionInterval* reverse() const override;

    float getElapsed() const { return m_fElapsed; }
    bool isDone() override;
    void startWithTarget(CCNode* target) override;
    void step(float dt) override;

protected:
    float m_fElapsed = 0;
    bool m_bFirstTick = true;
};

#endif

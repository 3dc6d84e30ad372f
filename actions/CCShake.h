#ifndef QV_CCSHAKE_H
#define QV_CCSHAKE_H

#include "CCActionInterval.h"

// Shakes the target about where it stood at the start, by up to (strengthX, strengthY) points at t = 1: the amplitude
// grows linearly with t. At the stop the target is put back where it started. Its copy has the same duration and
// strengths; its reverse is such a copy too (a shake ends where it began).
class CCShake : public CCActionInterval {
public:
    static CCShake* create(float duration, float strength);
    // Null when the interval part cannot be initialised.
    static CCShake* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    CCShake* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    void stop() override;

protected:
    float m_initialX = 0, m_initialY = 0;
    float m_strengthX = 0, m_strengthY = 0;
};

#endif

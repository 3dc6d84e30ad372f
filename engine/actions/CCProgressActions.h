#ifndef QV_CCPROGRESSACTIONS_H
#define QV_CCPROGRESSACTIONS_H

#include "CCActionInterval.h"

// Progress actions run on CCProgressTimer targets and leave other nodes alone.

// From the timer's percentage at the start to a percentage. No reverse.
class CCProgressTo : public CCActionInterval {
public:
    static CCProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    CCProgressTo* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    float m_fTo = 0;
    float m_fFrom = 0;
};

// From one percentage to another. Reverse: the other way.
class CCProgressFromTo : public CCActionInterval {
public:
    static CCProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);
    CCProgressFromTo* copy() const override;
    CCActionInterval* reverse() const override;
    void update(float t) override;

private:
    float m_fTo = 0;
    float m_fFrom = 0;
};

#endif

#ifndef QV_CCACTIONEASE_H
#define QV_CCACTIONEASE_H

#include "CCActionInterval.h"
#include "CCStrongRef.h"

// Runs an interval action through a time curve: the inner action gets update(f(t)). Every curve has f(0) = 0 and
// f(1) = 1 exactly; elastic and back curves leave 0..1 in between. The ease has the inner action's duration, starts
// and stops it with itself. create returns null (with a log line) for a null action.
class CCActionEase : public CCActionInterval {
public:
    bool initWithAction(CCActionInterval* action);
    ~CCActionEase() override;

    CCActionInterval* getInnerAction() const { return m_pInner; }
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

    // The curve.
    virtual float ease(float t) const = 0;

protected:
    CCStrongRef<CCActionInterval> m_pInner;
};

// Curves with a rate: t^rate (in), t^(1/rate) (out), and the two halves of t^rate joined (in-out).
class CCEaseRateAction : public CCActionEase {
public:
    bool initWithAction(CCActionInterval* action, float rate);
    float getRate() const { return m_fRate; }
    void setRate(float rate) { m_fRate = rate; }

protected:
    float m_fRate = 1;
};

// Reverse of EaseIn(rate): EaseIn(reversed, 1 / rate), which is the same as EaseOut(reversed, rate).
class CCEaseIn : public CCEaseRateAction {
public:
    static CCEaseIn* create(CCActionInterval* action, float rate);
    CCEaseIn* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseOut : public CCEaseRateAction {
public:
    static CCEaseOut* create(CCActionInterval* action, float rate);
    CCEaseOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseInOut : public CCEaseRateAction {
public:
    static CCEaseInOut* create(CCActionInterval* action, float rate);
    CCEaseInOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

// 2^(10 (t - 1)), scaled so that it starts at 0; out and in-out mirror it. In and out reverse into each other.
class CCEaseExponentialIn : public CCActionEase {
public:
    static CCEaseExponentialIn* create(CCActionInterval* action);
    CCEaseExponentialIn* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseExponentialOut : public CCActionEase {
public:
    static CCEaseExponentialOut* create(CCActionInterval* action);
    CCEaseExponentialOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseExponentialInOut : public CCActionEase {
public:
    static CCEaseExponentialInOut* create(CCActionInterval* action);
    CCEaseExponentialInOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

// Quarter and half sine waves.
class CCEaseSineIn : public CCActionEase {
public:
    static CCEaseSineIn* create(CCActionInterval* action);
    CCEaseSineIn* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseSineOut : public CCActionEase {
public:
    static CCEaseSineOut* create(CCActionInterval* action);
    CCEaseSineOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseSineInOut : public CCActionEase {
public:
    static CCEaseSineInOut* create(CCActionInterval* action);
    CCEaseSineInOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

// A damped spring with a period (0.3 by default; 0.45 for in-out).
class CCEaseElastic : public CCActionEase {
public:
    bool initWithAction(CCActionInterval* action, float period);
    float getPeriod() const { return m_fPeriod; }
    void setPeriod(float period) { m_fPeriod = period; }

protected:
    float m_fPeriod = 0.3f;
};

class CCEaseElasticIn : public CCEaseElastic {
public:
    static CCEaseElasticIn* create(CCActionInterval* action, float period = 0.3f);
    CCEaseElasticIn* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseElasticOut : public CCEaseElastic {
public:
    static CCEaseElasticOut* create(CCActionInterval* action, float period = 0.3f);
    CCEaseElasticOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseElasticInOut : public CCEaseElastic {
public:
    static CCEaseElasticInOut* create(CCActionInterval* action, float period = 0.45f);
    CCEaseElasticInOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

// A ball dropped on the floor: four bounces of falling height (out), played backwards (in), or both halves.
class CCEaseBounceIn : public CCActionEase {
public:
    static CCEaseBounceIn* create(CCActionInterval* action);
    CCEaseBounceIn* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseBounceOut : public CCActionEase {
public:
    static CCEaseBounceOut* create(CCActionInterval* action);
    CCEaseBounceOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseBounceInOut : public CCActionEase {
public:
    static CCEaseBounceInOut* create(CCActionInterval* action);
    CCEaseBounceInOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

// Backs up a little before it goes (in), overshoots and comes back (out), or both.
class CCEaseBackIn : public CCActionEase {
public:
    static CCEaseBackIn* create(CCActionInterval* action);
    CCEaseBackIn* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseBackOut : public CCActionEase {
public:
    static CCEaseBackOut* create(CCActionInterval* action);
    CCEaseBackOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

class CCEaseBackInOut : public CCActionEase {
public:
    static CCEaseBackInOut* create(CCActionInterval* action);
    CCEaseBackInOut* copy() const override;
    CCActionInterval* reverse() const override;
    float ease(float t) const override;
};

#endif

#ifndef QV_CCACTIONTRANSFORM_H
#define QV_CCACTIONTRANSFORM_H

#include "CCActionInterval.h"

// Scales the target to a scale (x and y apart or together) from its scale at the start; it ends exactly there.
// initWithDuration is open to subclasses that refine update(t) after calling this one's. No reverse.
class CCScaleTo : public CCActionInterval {
public:
    static CCScaleTo* create(float duration, float scale);
    static CCScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scale);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    CCScaleTo* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_fStartScaleX = 1, m_fStartScaleY = 1;
    float m_fEndScaleX = 1, m_fEndScaleY = 1;
    float m_fDeltaX = 0, m_fDeltaY = 0;
};

// Multiplies the target's scale by a factor over the duration. Reverse: the inverse factor.
class CCScaleBy : public CCScaleTo {
public:
    static CCScaleBy* create(float duration, float scale);
    static CCScaleBy* create(float duration, float scaleX, float scaleY);

    CCScaleBy* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;

private:
    float m_fFactorX = 1, m_fFactorY = 1;
};

// Rotates the target to an angle (degrees, clockwise) the short way round. No reverse.
class CCRotateTo : public CCActionInterval {
public:
    static CCRotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    CCRotateTo* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    float m_fDstAngle = 0;
    float m_fStartAngle = 0;
    float m_fDiffAngle = 0;
};

// Rotates the target by an angle (degrees, clockwise). Reverse: the opposite angle.
class CCRotateBy : public CCActionInterval {
public:
    static CCRotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);

    CCRotateBy* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    float m_fAngle = 0;
    float m_fStartAngle = 0;
};

// Skews the target to the given skew angles (degrees) the short way round. No reverse.
class CCSkewTo : public CCActionInterval {
public:
    static CCSkewTo* create(float duration, float skewX, float skewY);
    bool initWithDuration(float duration, float skewX, float skewY);

    CCSkewTo* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_fSkewX = 0, m_fSkewY = 0;
    float m_fStartSkewX = 0, m_fStartSkewY = 0;
    float m_fDeltaX = 0, m_fDeltaY = 0;
};

// Skews the target by the given angles (degrees). Reverse: the opposite angles.
class CCSkewBy : public CCSkewTo {
public:
    static CCSkewBy* create(float duration, float deltaSkewX, float deltaSkewY);

    CCSkewBy* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
};

#endif

#ifndef QV_CCSINMOVE_H
#define QV_CCSINMOVE_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Moves the target in a straight line from where it starts to a position while it swings sideways along a sine wave
// of `waves` whole waves and `amplitude` points; for whole waves it ends exactly on the line's end. Copy: the same
// settings. Reverse: a wave back to where the action started (only known once it has started; (0, 0) before).
class CCSinTo : public CCActionInterval {
public:
    static CCSinTo* create(float duration, const CCPoint& position, float amplitude, unsigned int waves);
    bool initWithDuration(float duration, const CCPoint& position, float amplitude, unsigned int waves);

    CCSinTo* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    CCPoint m_startPosition;
    CCPoint m_endPosition;
    unsigned int m_waves = 0;
    float m_length = 0;
    float m_amplitude = 0;
    float m_direction = 0;  // radians

    void measure();
};

// The same wave by an offset from where the target starts.
class CCSinBy : public CCSinTo {
public:
    static CCSinBy* create(float duration, const CCPoint& offset, float amplitude, unsigned int waves);
    bool initWithDuration(float duration, const CCPoint& offset, float amplitude, unsigned int waves);

    CCSinBy* copy() const override;
    void startWithTarget(CCNode* target) override;

protected:
    CCPoint m_offset;
};

#endif

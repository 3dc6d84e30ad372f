#ifndef QV_CCCIRCLEMOVE_H
#define QV_CCCIRCLEMOVE_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Orbits the target counter-clockwise about a centre, one step per frame rather than by elapsed time: each frame
// turns it by the angle that `angle` degrees over the duration gives at the director's frame rate, and grows its radius
// by scaleStep of the start radius. Every run starts afresh from where the target stands (the step count and radius
// factor are reset at each start, so a repeat turns the same way each time). Copy: the same settings. No reverse.
class CCCircleMove : public CCActionInterval {
public:
    // Null for a duration of 0 or less, which has no angle per frame.
    static CCCircleMove* create(float duration, const CCPoint& center, float scaleStep, float angle);
    bool initWithDuration(float duration, const CCPoint& center, float scaleStep, float angle);

    CCCircleMove* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_durationCopy = 0;
    CCPoint m_center;
    float m_scaleStep = 0;
    float m_scale = 1;
    float m_angle = 0;         // degrees over the whole duration
    float m_anglePerTick = 0;  // radians per frame
    int m_tick = 0;
    CCPoint m_startPosition;
};

#endif

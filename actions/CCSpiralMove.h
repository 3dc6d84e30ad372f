#ifndef QV_CCSPIRALMOVE_H
#define QV_CCSPIRALMOVE_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Spirals the target out from where it starts to a position: the radius grows linearly to the distance of the
// position while the angle turns `turns` whole turns (clockwise or counter-clockwise) on top of the position's
// direction, so for whole turns it ends exactly there. Copy: the same settings. Reverse: a spiral back to where the
// action started, turning the other way (only known once it has started; (0, 0) before).
class CCSpiralTo : public CCActionInterval {
public:
    static CCSpiralTo* create(float duration, const CCPoint& position, bool clockwise, unsigned int turns);
    bool initWithDuration(float duration, const CCPoint& position, bool clockwise, unsigned int turns);

    CCSpiralTo* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    CCPoint m_startPosition;
    CCPoint m_endPosition;
    bool m_bClockwise = false;
    int m_sign = 1;
    unsigned int m_turns = 0;
    float m_radius = 0;
    float m_startAngle = 0;  // radians

    // Radius and start angle from the vector the spiral covers.
    void measure(const CCPoint& distance);
};

// The same spiral by an offset from where the target starts.
class CCSpiralBy : public CCSpiralTo {
public:
    static CCSpiralBy* create(float duration, const CCPoint& offset, bool clockwise, unsigned int turns);
    bool initWithDuration(float duration, const CCPoint& offset, bool clockwise, unsigned int turns);

    CCSpiralBy* copy() const override;
    void startWithTarget(CCNode* target) override;

protected:
    CCPoint m_offset;
};

#endif

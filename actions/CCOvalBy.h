#ifndef QV_CCOVALBY_H
#define QV_CCOVALBY_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Runs the target once round an ellipse about an absolute centre (the target's own start position plays no part):
// semi-axes a (horizontal) and b (vertical), starting at startAngle degrees. Direction 1 runs clockwise from (-a, 0)
// relative to the centre, any other value counter-clockwise from (a, 0). Copy: the same settings. No reverse.
class CCOvalBy : public CCActionInterval {
public:
    static CCOvalBy* actionWithDuration(float duration, const CCPoint& center, float a, float b, int direction,
                                        float startAngle);
    bool initWithDuration(float duration, const CCPoint& center, float a, float b, int direction, float startAngle);

    CCOvalBy* copy() const override;
    void update(float t) override;

protected:
    CCPoint m_center;
    float m_a = 0;
    float m_b = 0;
    int m_direction = 0;
    float m_startAngle = 0;
};

#endif

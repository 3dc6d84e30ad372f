#ifndef QV_CCACTIONMOVE_H
#define QV_CCACTIONMOVE_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Moves the target by a delta over the duration.
//
// Moves stack: each update adds what other actions did to the position since the last update, so a shake or a second
// move running at the same time still shows. Reverse: a move by the opposite delta.
class CCMoveBy : public CCActionInterval {
public:
    static CCMoveBy* create(float duration, const CCPoint& delta);
    bool initWithDuration(float duration, const CCPoint& delta);

    CCMoveBy* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    CCPoint m_positionDelta;
    CCPoint m_startPosition;
    CCPoint m_endPosition;  // where t = 1 lands, exactly, when nothing else moved the target
    CCPoint m_drift;        // what other actions added since the start
    CCPoint m_previousPosition;
};

// Moves the target to a position, from wherever it is when the action starts; it ends exactly there. No reverse.
class CCMoveTo : public CCMoveBy {
public:
    static CCMoveTo* create(float duration, const CCPoint& position);
    bool initWithDuration(float duration, const CCPoint& position);

    CCMoveTo* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;

private:
    CCPoint m_destination;
};

#endif

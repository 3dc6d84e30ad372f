#ifndef QV_CCACTIONPATH_H
#define QV_CCACTIONPATH_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Jumps and Bézier curves. Like moves they stack with other actions that change the position.

// `jumps` parabolic hops of `height` points while moving by a delta. Reverse: the hops back by the opposite delta.
class CCJumpBy : public CCActionInterval {
public:
    static CCJumpBy* create(float duration, const CCPoint& delta, float height, unsigned int jumps);
    bool initWithDuration(float duration, const CCPoint& delta, float height, unsigned int jumps);
    CCJumpBy* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    CCPoint m_startPosition;
    CCPoint m_delta;
    float m_height = 0;
    unsigned int m_nJumps = 0;
    CCPoint m_drift;
    CCPoint m_previousPos;
};

// The hops of CCJumpBy, ending on a position. No reverse.
class CCJumpTo : public CCJumpBy {
public:
    static CCJumpTo* create(float duration, const CCPoint& position, float height, unsigned int jumps);
    CCJumpTo* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;

private:
    CCPoint m_destination;
};

// A cubic Bézier curve: the end point and two control points, relative to the start for CCBezierBy.
struct ccBezierConfig {
    CCPoint endPosition;
    CCPoint controlPoint_1;
    CCPoint controlPoint_2;
};

// Follows a curve relative to the start. Reverse: the curve back to the start.
class CCBezierBy : public CCActionInterval {
public:
    static CCBezierBy* create(float duration, const ccBezierConfig& config);
    bool initWithDuration(float duration, const ccBezierConfig& config);
    CCBezierBy* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    ccBezierConfig m_sConfig = {};  // relative to the start once started
    CCPoint m_startPosition;
    CCPoint m_drift;
    CCPoint m_previousPosition;
};

// Follows a curve given in the parent's space. No reverse.
class CCBezierTo : public CCBezierBy {
public:
    static CCBezierTo* create(float duration, const ccBezierConfig& config);
    CCBezierTo* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;

private:
    ccBezierConfig m_sToConfig = {};
};

#endif

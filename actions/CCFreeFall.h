#ifndef QV_CCFREEFALL_H
#define QV_CCFREEFALL_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Drops the target straight down (x never changes) by offset.y points, falling faster and faster, and ends the moment
// it reaches the end height, whatever the elapsed time. The fall is stepped by the frame values of t: fallTime adds up
// each t and the height is start - gravity / 2 * fallTime^2. fallTime is not reset at a start, so running the same
// action object again continues the fall from the time it had reached. An upward offset ends at once, on the end
// height. A gravity of 0 or less (which would never end) is replaced by the default 30.
// Copy: the same offset and gravity. Reverse: a fall by -offset with the default gravity.
class CCFreeFallBy : public CCActionInterval {
public:
    static constexpr float kDefaultGravity = 30;

    static CCFreeFallBy* create(const CCPoint& offset);
    static CCFreeFallBy* createWithSpeed(const CCPoint& offset, float gravity);
    // 0.1 * sqrt(2 * |offset.y| / gravity) seconds.
    static float getDropTime(const CCPoint& offset, float gravity);
    bool initWithPosition(const CCPoint& offset, float gravity);

    CCFreeFallBy* copy() const override;
    CCActionInterval* reverse() const override;
    bool isDone() override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

    float getGravity() const { return m_gravity; }
    const CCPoint& getOffset() const { return m_offset; }

protected:
    float m_fallTime = 0;
    CCPoint m_offset;
    CCPoint m_startPosition;
    CCPoint m_endPosition;
    float m_gravity = kDefaultGravity;
};

// A free fall to a height: the destination is stored as the offset until the action starts, when it becomes
// destination - current position and the duration is measured from it. Copy: a new fall to the stored offset (the
// destination as long as the action has not started).
class CCFreeFallTo : public CCFreeFallBy {
public:
    static CCFreeFallTo* create(const CCPoint& position);
    static CCFreeFallTo* createWithSpeed(const CCPoint& position, float gravity);

    CCFreeFallTo* copy() const override;
    void startWithTarget(CCNode* target) override;
};

#endif

#ifndef QV_CCPATHTO_H
#define QV_CCPATHTO_H

#include <vector>

#include "CCActionInterval.h"
#include "CCGeometry.h"
#include "CCPointArray.h"
#include "CCStrongRef.h"

// Moves the target at constant speed along the polyline from where it starts through the points in order, ending on
// the last point. The lengths and key times are measured afresh at every start, so the same action run again through
// a repeat follows the same timing from its new start. Segments of zero length are passed over; a path of no length at
// all puts the target on the last point, and one without points (made empty by a script) leaves it where it is. The
// point array is retained.
// Copy: the same duration and points. Reverse: a new action over the same points (the path is not walked backwards).
class CCPathTo : public CCActionInterval {
public:
    static CCPathTo* create(float duration, CCPointArray* points);
    bool initWithDuration(float duration, CCPointArray* points);

    CCPathTo* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

    // Key time i: the share of the path's length before point i (0 for the start, 1 at the end); n + 1 entries.
    const std::vector<float>& getKeyTimes() const { return m_keyTimes; }

protected:
    CCPoint m_startPosition;
    CCStrongRef<CCPointArray> m_pPoints;
    std::vector<float> m_keyTimes;
    std::vector<float> m_segmentLengths;
    float m_totalLength = 0;
    int m_count = 0;
};

#endif

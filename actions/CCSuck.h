#ifndef QV_CCSUCK_H
#define QV_CCSUCK_H

#include "CCGeometry.h"
#include "CCGridAction.h"

// Sucks the target's picture into a point (window pixels): every frame each grid vertex steps towards the point, from
// whichever side it lies, by a share of its distance that grows with t, starting from where the previous frames left
// it, so the effect builds up frame by frame (and so depends on the frame rate). A vertex whose step would reach the
// point exactly stays where it was for that frame. Copy: the same grid, duration and point. No reverse.
class CCSuck : public CCGrid3DAction {
public:
    // Null for a duration of 0 or less or a grid the interval part refuses.
    static CCSuck* create(const ccGridSize& gridSize, float duration, const CCPoint& point);
    bool initWithGrid(const ccGridSize& gridSize, float duration, const CCPoint& point);

    CCSuck* copy() const override;
    CCActionInterval* reverse() const override;
    void update(float t) override;

protected:
    CCPoint m_suckPoint;
};

#endif

#ifndef QV_CCPOINTARRAY_H
#define QV_CCPOINTARRAY_H

#include <vector>

#include "CCGeometry.h"
#include "CCObject.h"

// A reference-counted list of points, the engine's way to hand paths, routes and outlines to and from scripts.
// Indices past the end are ignored by the editing operations; reads clamp to the last point (CCPointZero when empty).
class CCPointArray : public CCObject {
public:
    static CCPointArray* create(unsigned int capacity);
    bool initWithCapacity(unsigned int capacity);

    void addControlPoint(const CCPoint& point);
    void insertControlPoint(const CCPoint& point, unsigned int index);
    void replaceControlPoint(const CCPoint& point, unsigned int index);
    void removeControlPointAtIndex(unsigned int index);
    void removeAllControlPoints();

    CCPoint getControlPointAtIndex(unsigned int index) const;
    unsigned int count() const { return static_cast<unsigned int>(m_points.size()); }
    const std::vector<CCPoint>& getControlPoints() const { return m_points; }

    CCObject* copy() const override;

private:
    std::vector<CCPoint> m_points;
};

#endif

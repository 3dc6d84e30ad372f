/*
 * Defines the shared zero values and the longer point and rectangle operations.
 */
#include "CCGeometry.h"

#include <algorithm>

const CCPoint CCPointZero;
const CCSize CCSizeZero;
const CCRect CCRectZero;

CCPoint CCPoint::rotateByAngle(const CCPoint& pivot, float angle) const
{
    float c = std::cos(angle), s = std::sin(angle);
    CCPoint d = *this - pivot;
    // Angles are in radians, counter-clockwise: (1, 0) about the origin by pi/2 gives roughly (0,
    // 1).
    return pivot + CCPoint(d.x * c - d.y * s, d.x * s + d.y * c);
}

// A zero rectangle still counts as a point.
CCRect CCRect::unionWithRect(const CCRect& o) const
{
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

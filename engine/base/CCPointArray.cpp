/*
 * Edits a vector of points held by value, so no element needs retaining. Bad indices are tolerated
 * instead of asserted.
 */
#include "CCPointArray.h"

CCPointArray* CCPointArray::create(unsigned int capacity)
{
    CCPointArray* array = new CCPointArray();
    if (!array->initWithCapacity(capacity)) {
        delete array;
        return nullptr;
    }
    array->autorelease();
    return array;
}

// Reserves room only; count() stays as it was.
bool CCPointArray::initWithCapacity(unsigned int capacity)
{
    m_points.reserve(capacity);
    return true;
}

void CCPointArray::addControlPoint(const CCPoint& point) { m_points.push_back(point); }

void CCPointArray::insertControlPoint(const CCPoint& point, unsigned int index)
{
    // An index equal to the count passes and appends the point.
    if (index > m_points.size()) return;
    m_points.insert(m_points.begin() + index, point);
}

void CCPointArray::replaceControlPoint(const CCPoint& point, unsigned int index)
{
    if (index < m_points.size()) m_points[index] = point;
}

void CCPointArray::removeControlPointAtIndex(unsigned int index)
{
    if (index < m_points.size()) m_points.erase(m_points.begin() + index);
}

void CCPointArray::removeAllControlPoints() { m_points.clear(); }

CCPoint CCPointArray::getControlPointAtIndex(unsigned int index) const
{
    if (m_points.empty()) return CCPointZero;
    // With three points, index 7 reads the point at index 2.
    return m_points[index < m_points.size() ? index : m_points.size() - 1];
}

CCObject* CCPointArray::copy() const
{
    CCPointArray* array = new CCPointArray();
    // The points themselves are duplicated, so later edits to either list leave the other alone.
    array->m_points = m_points;
    return array;
}

/*
 * Turns a list of points into even motion in two stages. startWithTarget measures the polyline and
 * stores the share of its length that lies before each point; update finds the segment whose key
 * times enclose t and interpolates inside it. The count and both vectors are rebuilt together
 * there, and update relies on m_keyTimes having one entry more than the count.
 */
#include "actions/CCPathTo.h"

#include "CCNode.h"
#include "ccMacros.h"

CCPathTo* CCPathTo::create(float duration, CCPointArray* points)
{
    return ccCreate<CCPathTo>([&](CCPathTo* path) { return path->initWithDuration(duration, points); });
}

bool CCPathTo::initWithDuration(float duration, CCPointArray* points)
{
    if (!points || !CCActionInterval::initWithDuration(duration)) return false;
    m_pPoints.reset(points);
    m_count = static_cast<int>(points->count());
    return true;
}

CCPathTo* CCPathTo::copy() const
{
    CCPathTo* path = new CCPathTo();
    path->initWithDuration(m_fDuration, m_pPoints);
    return path;
}

CCActionInterval* CCPathTo::reverse() const { return create(m_fDuration, m_pPoints); }

void CCPathTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    // The array is shared with whoever passed it in, so its size may have changed since
    // initialisation.
    m_count = m_pPoints ? static_cast<int>(m_pPoints->count()) : 0;
    m_segmentLengths.assign(m_count, 0);
    m_totalLength = 0;
    CCPoint from = m_startPosition;
    for (int i = 0; i < m_count; ++i) {
        CCPoint to = m_pPoints->getControlPointAtIndex(i);
        m_segmentLengths[i] = from.getDistance(to);
        m_totalLength += m_segmentLengths[i];
        from = to;
    }
    // Prefilled with 1 because the loop below does not write the last entry. Segments of 30 and 10
    // points give 0, 0.75 and 1.
    m_keyTimes.assign(m_count + 1, 1);
    float before = 0;
    for (int i = 0; i < m_count; ++i) {
        // With no length at all every key time becomes 1, so update finds no segment to use and
        // falls through to the last point.
        m_keyTimes[i] = m_totalLength > 0 ? before / m_totalLength : 1;
        before += m_segmentLengths[i];
    }
}

void CCPathTo::update(float t)
{
    if (!m_pTarget || m_count == 0) return;
    for (int i = 0; i < m_count; ++i) {
        float begin = m_keyTimes[i], end = m_keyTimes[i + 1];
        // Skipping segments with equal key times also keeps the division below from a divisor of
        // 0.
        if (end <= begin || t < begin || t > end) continue;
        CCPoint from = i == 0 ? m_startPosition : m_pPoints->getControlPointAtIndex(i - 1);
        CCPoint to = m_pPoints->getControlPointAtIndex(i);
        m_pTarget->setPosition(from + (to - from) * ((t - begin) / (end - begin)));
        return;
    }
    // Also reached when t goes above 1.
    m_pTarget->setPosition(m_pPoints->getControlPointAtIndex(m_count - 1));
}

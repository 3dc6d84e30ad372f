/*
 * Winds a node out from its start position in polar form: the radius grows evenly with t while the
 * angle makes the given number of turns. measure() derives the sign, radius and start angle from
 * the vector to the destination, so it has to run at each start before update. CCSpiralBy shares
 * all of this and passes its offset as that vector.
 */
#include "actions/CCSpiralMove.h"

#include <cmath>

#include "CCNode.h"
#include "ccMacros.h"

CCSpiralTo* CCSpiralTo::create(float duration, const CCPoint& position, bool clockwise, unsigned int turns)
{
    return ccCreate<CCSpiralTo>(
        [&](CCSpiralTo* spiral) { return spiral->initWithDuration(duration, position, clockwise, turns); });
}

bool CCSpiralTo::initWithDuration(float duration, const CCPoint& position, bool clockwise, unsigned int turns)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_endPosition = position;
    m_bClockwise = clockwise;
    m_turns = turns;
    return true;
}

CCSpiralTo* CCSpiralTo::copy() const
{
    CCSpiralTo* spiral = new CCSpiralTo();
    spiral->initWithDuration(m_fDuration, m_endPosition, m_bClockwise, m_turns);
    return spiral;
}

CCActionInterval* CCSpiralTo::reverse() const
{
    // The new spiral winds out from its own start, so with one turn or more it does not retrace
    // the first path. CCSpiralBy inherits this and gets a CCSpiralTo back to the recorded start.
    return CCSpiralTo::create(m_fDuration, m_startPosition, !m_bClockwise, m_turns);
}

void CCSpiralTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    measure(m_endPosition - m_startPosition);
}

void CCSpiralTo::measure(const CCPoint& distance)
{
    // Angles grow counter-clockwise, so clockwise needs the negative sign.
    m_sign = m_bClockwise ? -1 : 1;
    m_radius = distance.getLength();
    m_startAngle = distance.getAngle();
}

void CCSpiralTo::update(float t)
{
    if (!m_pTarget) return;
    float r = t * m_radius;
    // Whole turns bring the angle back to the start angle at t = 1, where the radius is full, so
    // the node ends on the destination. With two turns, t = 0.25 is half a turn at a quarter of
    // the radius, on the side away from the destination.
    float theta = static_cast<float>(m_startAngle + m_turns * 2 * M_PI * t * m_sign);
    m_pTarget->setPosition(m_startPosition + CCPoint(r * std::cos(theta), r * std::sin(theta)));
}

CCSpiralBy* CCSpiralBy::create(float duration, const CCPoint& offset, bool clockwise, unsigned int turns)
{
    return ccCreate<CCSpiralBy>(
        [&](CCSpiralBy* spiral) { return spiral->initWithDuration(duration, offset, clockwise, turns); });
}

bool CCSpiralBy::initWithDuration(float duration, const CCPoint& offset, bool clockwise, unsigned int turns)
{
    // The zero point stands in for the end position, which is known only once there is a target.
    if (!CCSpiralTo::initWithDuration(duration, CCPointZero, clockwise, turns)) return false;
    m_offset = offset;
    return true;
}

CCSpiralBy* CCSpiralBy::copy() const
{
    CCSpiralBy* spiral = new CCSpiralBy();
    spiral->initWithDuration(m_fDuration, m_offset, m_bClockwise, m_turns);
    return spiral;
}

void CCSpiralBy::startWithTarget(CCNode* target)
{
    // Calls the interval's start directly, because CCSpiralTo's would measure towards the old end
    // position.
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_endPosition = m_startPosition + m_offset;
    // The offset already is the vector from start to end, so nothing has to be subtracted.
    measure(m_offset);
}

/*
 * Lays the wave out along the x axis from the start position, then turns it about that position
 * onto the line to the destination. startWithTarget records the start and calls measure() for the
 * length and direction that update uses, which stay fixed until the next start. CCSinBy only finds
 * its end differently: it fills m_endPosition at the start, and the inherited measure and update
 * do the rest.
 */
#include "actions/CCSinMove.h"

#include <cmath>

#include "CCNode.h"
#include "ccMacros.h"

CCSinTo* CCSinTo::create(float duration, const CCPoint& position, float amplitude, unsigned int waves)
{
    return ccCreate<CCSinTo>(
        [&](CCSinTo* wave) { return wave->initWithDuration(duration, position, amplitude, waves); });
}

bool CCSinTo::initWithDuration(float duration, const CCPoint& position, float amplitude, unsigned int waves)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_endPosition = position;
    m_amplitude = amplitude;
    m_waves = waves;
    return true;
}

CCSinTo* CCSinTo::copy() const
{
    CCSinTo* wave = new CCSinTo();
    wave->initWithDuration(m_fDuration, m_endPosition, m_amplitude, m_waves);
    return wave;
}

// CCSinBy inherits this, so its reverse is also a CCSinTo aimed at the recorded start, not a move
// by the opposite offset.
CCActionInterval* CCSinTo::reverse() const { return CCSinTo::create(m_fDuration, m_startPosition, m_amplitude, m_waves); }

void CCSinTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    measure();
}

void CCSinTo::measure()
{
    CCPoint d = m_endPosition - m_startPosition;
    // When start and end coincide the length is 0 and only the sideways swing is left.
    m_length = d.getLength();
    m_direction = d.getAngle();
}

void CCSinTo::update(float t)
{
    if (!m_pTarget) return;
    // With one wave and amplitude 10, t = 0.25 gives 10, t = 0.5 gives 0 and t = 0.75 gives -10.
    float y = m_amplitude * std::sin(static_cast<float>(m_waves * 2 * M_PI * t));
    CCPoint along = m_startPosition + CCPoint(t * m_length, y);
    m_pTarget->setPosition(along.rotateByAngle(m_startPosition, m_direction));
}

CCSinBy* CCSinBy::create(float duration, const CCPoint& offset, float amplitude, unsigned int waves)
{
    return ccCreate<CCSinBy>([&](CCSinBy* wave) { return wave->initWithDuration(duration, offset, amplitude, waves); });
}

bool CCSinBy::initWithDuration(float duration, const CCPoint& offset, float amplitude, unsigned int waves)
{
    // The zero point only fills the place of the end position until startWithTarget works it out.
    if (!CCSinTo::initWithDuration(duration, CCPointZero, amplitude, waves)) return false;
    m_offset = offset;
    return true;
}

CCSinBy* CCSinBy::copy() const
{
    CCSinBy* wave = new CCSinBy();
    // Passes the offset, not the computed end, so the copy measures from wherever its own target
    // starts.
    wave->initWithDuration(m_fDuration, m_offset, m_amplitude, m_waves);
    return wave;
}

void CCSinBy::startWithTarget(CCNode* target)
{
    // Goes past CCSinTo::startWithTarget, which would measure before the new end position is
    // known.
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_endPosition = m_startPosition + m_offset;
    measure();
}

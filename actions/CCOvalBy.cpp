/*
 * Places a node on an ellipse directly from the progress value: update turns t into an angle and
 * the angle into a point about the stored centre. Nothing is carried from one update to the next,
 * and the first update puts the node on the ellipse wherever it stood.
 */
#include "actions/CCOvalBy.h"

#include <cmath>

#include "CCNode.h"
#include "ccMacros.h"

CCOvalBy* CCOvalBy::actionWithDuration(float duration, const CCPoint& center, float a, float b, int direction,
                                       float startAngle)
{
    return ccCreate<CCOvalBy>(
        [&](CCOvalBy* oval) { return oval->initWithDuration(duration, center, a, b, direction, startAngle); });
}

bool CCOvalBy::initWithDuration(float duration, const CCPoint& center, float a, float b, int direction,
                                float startAngle)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_center = center;
    m_a = a;
    m_b = b;
    m_direction = direction;
    m_startAngle = startAngle;
    return true;
}

CCOvalBy* CCOvalBy::copy() const
{
    CCOvalBy* oval = new CCOvalBy();
    oval->initWithDuration(m_fDuration, m_center, m_a, m_b, m_direction, m_startAngle);
    return oval;
}

void CCOvalBy::update(float t)
{
    if (!m_pTarget) return;
    // A full turn in radians plus the start angle converted from degrees: t = 0.25 with a start
    // angle of 90 gives pi.
    double theta = t * 2 * M_PI + m_startAngle * 0.017453292f;
    // Negating x alone mirrors the path and so reverses its sense; a start angle of 90 still
    // begins at (0, b).
    float x = static_cast<float>((m_direction == 1 ? -m_a : m_a) * std::cos(theta));
    float y = static_cast<float>(m_b * std::sin(theta));
    m_pTarget->setPosition(m_center + CCPoint(x, y));
}

/*
 * Moves a node along parabolic hops or a cubic Bézier curve, as a function of the progress passed
 * to update. startWithTarget has to run first, because it records the position the path is
 * measured from and clears the drift. Each update works out the place on the path, adds whatever
 * other code moved the node by since the last update, and remembers what it wrote for the next
 * comparison. The variants that end on a given position reuse the same update and turn their
 * absolute goal into offsets once the start is known.
 */
#include "CCActionPath.h"

#include <cmath>

#include "CCNode.h"

namespace {

// Gives up the reference that came from new, so callers of create have nothing to release but must
// retain an action they want to keep.
template <class T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}

// One coordinate of the curve. The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and
// 1/8, so the points 0, 0, 8, 8 give 4.
float bezierAt(float a, float b, float c, float d, float t)
{
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Jumps

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& delta, float height, unsigned int jumps)
{
    CCJumpBy* action = new CCJumpBy();
    action->initWithDuration(duration, delta, height, jumps);
    return autoreleased(action);
}

bool CCJumpBy::initWithDuration(float duration, const CCPoint& delta, float height, unsigned int jumps)
{
    CCActionInterval::initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

// The caller owns the result. Only the settings are carried over, so the copy has to be started
// itself.
CCJumpBy* CCJumpBy::copy() const
{
    CCJumpBy* action = new CCJumpBy();
    action->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    return action;
}

CCActionInterval* CCJumpBy::reverse() const { return CCJumpBy::create(m_fDuration, -m_delta, m_height, m_nJumps); }

void CCJumpBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_previousPos = m_startPosition = target->getPosition();
    m_drift = CCPointZero;
}

void CCJumpBy::update(float t)
{
    if (!m_pTarget) return;
    // Progress within the current hop. With 2 jumps, t = 0.75 gives 1.5 and so 0.5, the top of the
    // second hop, where 4 * 0.5 * 0.5 = 1 yields the full height.
    float frac = std::fmod(t * m_nJumps, 1.0f);
    float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    // Has to be read before setPosition below. If the last update wrote x = 10 and the node is now
    // at 13, the 3 joins the drift and stays in every later position of this run.
    m_drift += m_pTarget->getPosition() - m_previousPos;
    CCPoint position = (t == 1 ? m_startPosition + m_delta : m_startPosition + CCPoint(x, y)) + m_drift;
    m_pTarget->setPosition(position);
    m_previousPos = position;
}

CCJumpTo* CCJumpTo::create(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCJumpTo* action = new CCJumpTo();
    action->initWithDuration(duration, position, height, jumps);
    // The init has put the absolute position into m_delta, where it is only a placeholder until
    // the start computes the real delta.
    action->m_destination = position;
    return autoreleased(action);
}

CCJumpTo* CCJumpTo::copy() const
{
    CCJumpTo* action = new CCJumpTo();
    action->initWithDuration(m_fDuration, m_destination, m_height, m_nJumps);
    action->m_destination = m_destination;
    return action;
}

// Passes over the CCJumpBy version, which would negate m_delta although that is no delta before
// the start.
CCActionInterval* CCJumpTo::reverse() const { return CCActionInterval::reverse(); }

void CCJumpTo::startWithTarget(CCNode* target)
{
    CCJumpBy::startWithTarget(target);
    // Needs the start position recorded by the call above: from x = 30 to a destination of 100 the
    // delta is 70.
    m_delta = m_destination - m_startPosition;
}

// ---------------------------------------------------------------------------------------------------------------------
// Bézier curves

CCBezierBy* CCBezierBy::create(float duration, const ccBezierConfig& config)
{
    CCBezierBy* action = new CCBezierBy();
    action->initWithDuration(duration, config);
    return autoreleased(action);
}

bool CCBezierBy::initWithDuration(float duration, const ccBezierConfig& config)
{
    CCActionInterval::initWithDuration(duration);
    m_sConfig = config;
    return true;
}

CCBezierBy* CCBezierBy::copy() const
{
    CCBezierBy* action = new CCBezierBy();
    action->initWithDuration(m_fDuration, m_sConfig);
    return action;
}

CCActionInterval* CCBezierBy::reverse() const
{
    // Makes the old end the new origin and swaps the control points. An end of (100, 0) with
    // controls (20, 50) and (80, 50) becomes (-100, 0) with (-20, 50) and (-80, 50).
    ccBezierConfig back;
    back.endPosition = -m_sConfig.endPosition;
    back.controlPoint_1 = m_sConfig.controlPoint_2 - m_sConfig.endPosition;
    back.controlPoint_2 = m_sConfig.controlPoint_1 - m_sConfig.endPosition;
    return CCBezierBy::create(m_fDuration, back);
}

void CCBezierBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_previousPosition = m_startPosition = target->getPosition();
    m_drift = CCPointZero;
}

void CCBezierBy::update(float t)
{
    if (!m_pTarget) return;
    const ccBezierConfig& c = m_sConfig;
    CCPoint offset = t == 1 ? c.endPosition
                            : CCPoint(bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                                      bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
    m_drift += m_pTarget->getPosition() - m_previousPosition;
    CCPoint position = m_startPosition + offset + m_drift;
    m_pTarget->setPosition(position);
    m_previousPosition = position;
}

CCBezierTo* CCBezierTo::create(float duration, const ccBezierConfig& config)
{
    CCBezierTo* action = new CCBezierTo();
    action->initWithDuration(duration, config);
    action->m_sToConfig = config;
    return autoreleased(action);
}

CCBezierTo* CCBezierTo::copy() const
{
    CCBezierTo* action = new CCBezierTo();
    // Copies the absolute curve, since m_sConfig holds offsets once this action has started.
    action->initWithDuration(m_fDuration, m_sToConfig);
    action->m_sToConfig = m_sToConfig;
    return action;
}

CCActionInterval* CCBezierTo::reverse() const { return CCActionInterval::reverse(); }

void CCBezierTo::startWithTarget(CCNode* target)
{
    CCBezierBy::startWithTarget(target);
    // Derived afresh from the absolute curve at each start, so the action can run again from
    // another position.
    m_sConfig.controlPoint_1 = m_sToConfig.controlPoint_1 - m_startPosition;
    m_sConfig.controlPoint_2 = m_sToConfig.controlPoint_2 - m_startPosition;
    m_sConfig.endPosition = m_sToConfig.endPosition - m_startPosition;
}

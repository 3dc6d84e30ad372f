/*
 * Moves a node along a straight line from where it stands at the start, keeping any shift that
 * other code gives it during the run.
 */
#include "CCActionMove.h"

#include "CCNode.h"

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& delta)
{
    CCMoveBy* action = new CCMoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& delta)
{
    CCActionInterval::initWithDuration(duration);
    m_positionDelta = delta;
    return true;
}

CCMoveBy* CCMoveBy::copy() const
{
    CCMoveBy* action = new CCMoveBy();
    action->initWithDuration(m_fDuration, m_positionDelta);
    return action;
}

CCActionInterval* CCMoveBy::reverse() const { return CCMoveBy::create(m_fDuration, -m_positionDelta); }

void CCMoveBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_previousPosition = m_startPosition = target->getPosition();
    m_endPosition = m_startPosition + m_positionDelta;
    m_drift = CCPointZero;
}

void CCMoveBy::update(float t)
{
    if (!m_pTarget) return;
    // If this action set x to 50 and other code moved it to 60, the drift grows by 10, and a run
    // from 0 by 100 ends at 110.
    m_drift += m_pTarget->getPosition() - m_previousPosition;
    // At t == 1 the stored end is used, so rounding in start + delta * t cannot miss it.
    CCPoint position = (t == 1 ? m_endPosition : m_startPosition + m_positionDelta * t) + m_drift;
    m_pTarget->setPosition(position);
    m_previousPosition = position;
}

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position)
{
    CCMoveTo* action = new CCMoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position)
{
    CCActionInterval::initWithDuration(duration);
    m_destination = position;
    return true;
}

CCMoveTo* CCMoveTo::copy() const
{
    CCMoveTo* action = new CCMoveTo();
    action->initWithDuration(m_fDuration, m_destination);
    return action;
}

// Skips the CCMoveBy version, since the delta here is not known until a start; this logs and
// returns null.
CCActionInterval* CCMoveTo::reverse() const { return CCActionInterval::reverse(); }

void CCMoveTo::startWithTarget(CCNode* target)
{
    CCMoveBy::startWithTarget(target);
    // Needs the start position that the base call has just read, so the order matters.
    m_positionDelta = m_destination - m_startPosition;
    m_endPosition = m_destination;
}

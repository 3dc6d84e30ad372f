/*
 * Animates the percentage of a progress timer by linear interpolation over t. One action takes its
 * start value from the timer when it starts, the other has both ends fixed at creation. The timer
 * is looked up again on every update, and a target of another type is skipped.
 */
#include "CCProgressActions.h"

#include "CCProgressTimer.h"

namespace {

// Null for a null target as well as for a node of another type, so callers need just one test.
CCProgressTimer* timerOf(CCNode* target) { return dynamic_cast<CCProgressTimer*>(target); }

}  // namespace

CCProgressTo* CCProgressTo::create(float duration, float percent)
{
    CCProgressTo* action = new CCProgressTo();
    action->initWithDuration(duration, percent);
    action->autorelease();
    return action;
}

bool CCProgressTo::initWithDuration(float duration, float percent)
{
    CCActionInterval::initWithDuration(duration);
    m_fTo = percent;
    return true;
}

CCProgressTo* CCProgressTo::copy() const
{
    CCProgressTo* action = new CCProgressTo();
    // The start value is not copied, since startWithTarget reads it from the timer.
    action->initWithDuration(m_fDuration, m_fTo);
    return action;
}

void CCProgressTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    if (CCProgressTimer* timer = timerOf(target)) m_fFrom = timer->getPercentage();
}

void CCProgressTo::update(float t)
{
    // From 20 to 80 at t = 0.5 this sets 50. The timer clamps the result: from 50 to 150 it is
    // full at t = 0.5 already.
    if (CCProgressTimer* timer = timerOf(m_pTarget)) timer->setPercentage(m_fFrom + (m_fTo - m_fFrom) * t);
}

CCProgressFromTo* CCProgressFromTo::create(float duration, float fromPercentage, float toPercentage)
{
    CCProgressFromTo* action = new CCProgressFromTo();
    action->initWithDuration(duration, fromPercentage, toPercentage);
    action->autorelease();
    return action;
}

bool CCProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage)
{
    CCActionInterval::initWithDuration(duration);
    m_fFrom = fromPercentage;
    m_fTo = toPercentage;
    return true;
}

CCProgressFromTo* CCProgressFromTo::copy() const
{
    CCProgressFromTo* action = new CCProgressFromTo();
    action->initWithDuration(m_fDuration, m_fFrom, m_fTo);
    return action;
}

// Both ends are known, so swapping them is enough.
CCActionInterval* CCProgressFromTo::reverse() const { return create(m_fDuration, m_fTo, m_fFrom); }

void CCProgressFromTo::update(float t)
{
    if (CCProgressTimer* timer = timerOf(m_pTarget)) timer->setPercentage(m_fFrom + (m_fTo - m_fFrom) * t);
}

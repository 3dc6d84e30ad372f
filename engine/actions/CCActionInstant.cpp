/*
 * Latches a one-time effect: starting clears the flag, and the first update sets it and calls
 * execute().
 */
#include "CCActionInstant.h"

CCActionInstant* CCActionInstant::reverse() const
{
    CCActionInstant* action = copy();
    action->autorelease();
    return action;
}

void CCActionInstant::startWithTarget(CCNode* target)
{
    CCFiniteTimeAction::startWithTarget(target);
    m_bExecuted = false;
}

void CCActionInstant::step(float dt)
{
    (void)dt;
    update(1);
}

void CCActionInstant::update(float t)
{
    (void)t;
    if (m_bExecuted) return;
    // Set first, so an update made from within execute() returns at once.
    m_bExecuted = true;
    execute();
}

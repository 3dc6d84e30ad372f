/*
 * Turns frame times into progress from 0 to 1 for the subclass's update, counting afresh from each
 * start.
 */
#include "CCActionInterval.h"

#include <algorithm>

bool CCActionInterval::initWithDuration(float duration)
{
    m_fDuration = duration;
    m_fElapsed = 0;
    m_bFirstTick = true;
    return true;
}

CCActionInterval* CCActionInterval::reverse() const
{
    CCLog("CCActionInterval: this action has no reverse");
    return nullptr;
}

bool CCActionInterval::isDone() { return m_fElapsed >= m_fDuration; }

void CCActionInterval::startWithTarget(CCNode* target)
{
    CCFiniteTimeAction::startWithTarget(target);
    m_fElapsed = 0;
    m_bFirstTick = true;
}

void CCActionInterval::step(float dt)
{
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_fElapsed = 0;
    } else {
        m_fElapsed += dt;
    }
    // With a duration of 2 and 0.5 elapsed this passes 0.25; testing the duration first avoids
    // dividing by zero.
    update(m_fDuration > 0 ? std::min(1.0f, std::max(0.0f, m_fElapsed / m_fDuration)) : 1.0f);
}

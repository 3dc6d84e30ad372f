/*
 * Adds a random offset to a node's current position and keeps it in m_lastOffset, so that the next
 * update or stop() can take exactly that amount off again. startWithTarget clears the offset and
 * the schedule for each run. Fading and shake times both follow the t given to update.
 */
#include "actions/CCShakeEx.h"

#include "CCNode.h"
#include "CCRandom.h"
#include "ccMacros.h"

CCShakeEx* CCShakeEx::create(float duration, const CCPoint& strength, bool fadeOut, float frequency)
{
    return ccCreate<CCShakeEx>(
        [&](CCShakeEx* shake) { return shake->initWithDuration(duration, strength, fadeOut, frequency); });
}

bool CCShakeEx::initWithDuration(float duration, const CCPoint& strength, bool fadeOut, float frequency)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_strength = strength;
    m_bFadeOut = fadeOut;
    m_frequency = frequency;
    // Frequency 4 gives 0.25, a quarter of the run; 0 is kept out of the division and makes update
    // shake on each call.
    m_interval = frequency == 0 ? 0 : 1 / frequency;
    return true;
}

CCShakeEx* CCShakeEx::copy() const
{
    CCShakeEx* shake = new CCShakeEx();
    shake->initWithDuration(m_fDuration, m_strength, m_bFadeOut, m_frequency);
    return shake;
}

CCActionInterval* CCShakeEx::reverse() const { return create(m_fDuration, m_strength, m_bFadeOut, m_frequency); }

void CCShakeEx::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_currentStrength = m_strength;
    m_lastOffset = CCPointZero;
    m_nextTime = 0;
}

void CCShakeEx::update(float t)
{
    if (!m_pTarget) return;
    if (m_interval != 0) {
        if (t < m_nextTime) return;
        // Moves on by one interval however far t has jumped: with 0.1 and a first t of 0.35 the
        // next due time is 0.1, so the following updates shake too until it overtakes t.
        m_nextTime += m_interval;
    }
    // Taken from the full strength, not the current one, so the fade is linear in t.
    if (m_bFadeOut) m_currentStrength = m_strength * (1 - t);
    CCPoint offset(rand01() * 2 * m_currentStrength.x - m_currentStrength.x,
                   rand01() * 2 * m_currentStrength.y - m_currentStrength.y);
    m_pTarget->setPosition(m_pTarget->getPosition() - m_lastOffset + offset);
    m_lastOffset = offset;
}

void CCShakeEx::stop()
{
    if (m_pTarget) m_pTarget->setPosition(m_pTarget->getPosition() - m_lastOffset);
    // Cleared so that a second stop() takes nothing off.
    m_lastOffset = CCPointZero;
    CCActionInterval::stop();
}

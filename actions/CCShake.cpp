/*
 * Jitters a node about a remembered position: startWithTarget saves it, each update sets the saved
 * position plus a fresh random offset, and stop() restores it. Since update writes absolute
 * coordinates, a move made by something else during the shake is overwritten.
 */
#include "actions/CCShake.h"

#include "CCNode.h"
#include "CCRandom.h"
#include "ccMacros.h"

CCShake* CCShake::create(float duration, float strength) { return createWithStrength(duration, strength, strength); }

CCShake* CCShake::createWithStrength(float duration, float strengthX, float strengthY)
{
    return ccCreate<CCShake>([&](CCShake* shake) { return shake->initWithDuration(duration, strengthX, strengthY); });
}

bool CCShake::initWithDuration(float duration, float strengthX, float strengthY)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

CCShake* CCShake::copy() const
{
    CCShake* shake = new CCShake();
    shake->initWithDuration(m_fDuration, m_strengthX, m_strengthY);
    return shake;
}

CCActionInterval* CCShake::reverse() const { return createWithStrength(m_fDuration, m_strengthX, m_strengthY); }

void CCShake::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_initialX = target->getPositionX();
    m_initialY = target->getPositionY();
}

void CCShake::update(float t)
{
    if (!m_pTarget) return;
    // A random value r becomes (2r - 1) * strength * t: r = 0.75 with strength 10 at t = 0.5 gives
    // 2.5. Each axis draws its own value.
    float dx = (rand01() * 2 * m_strengthX - m_strengthX) * t;
    float dy = (rand01() * 2 * m_strengthY - m_strengthY) * t;
    m_pTarget->setPosition(m_initialX + dx, m_initialY + dy);
}

void CCShake::stop()
{
    // Has to come before the base stop, which clears m_pTarget.
    if (m_pTarget) m_pTarget->setPosition(m_initialX, m_initialY);
    CCActionInterval::stop();
}

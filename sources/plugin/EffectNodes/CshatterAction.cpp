/*
 * Converts an interval action's progress into elapsed seconds and passes them, with the step since
 * the last call and the speed, to the target sprite, which moves its own fragments.
 */
#include "sources/plugin/EffectNodes/CshatterAction.h"

#include "ccMacros.h"
#include "sources/plugin/EffectNodes/CshatterSprite.h"

namespace ens {
namespace shatter {

CshatterAction* CshatterAction::create(float duration)
{
    return ccCreate<CshatterAction>([duration](CshatterAction* a) { return a->initWithDuration(duration); });
}

bool CshatterAction::initWithDuration(float duration)
{
    m_speed = 50;
    return CCActionInterval::initWithDuration(duration);
}

void CshatterAction::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_timeFoe = m_timeOld = 0;
    if (CshatterSprite* sprite = dynamic_cast<CshatterSprite*>(target)) sprite->resetShatter();
}

void CshatterAction::update(float t)
{
    CshatterSprite* sprite = dynamic_cast<CshatterSprite*>(getTarget());
    if (!sprite) return;
    // Progress times duration gives seconds: with a duration of 2, t = 0.25 gives 0.5.
    m_timeFoe = t * getDuration();
    sprite->updateShatterAction(m_timeFoe, m_timeFoe - m_timeOld, m_speed);
    m_timeOld = m_timeFoe;
}

// Only the duration is carried over; startWithTarget zeroes both times before a run.
CshatterAction* CshatterAction::copy() const
{
    CshatterAction* action = new CshatterAction();
    action->initWithDuration(getDuration());
    return action;
}

}  // namespace shatter
}  // namespace ens

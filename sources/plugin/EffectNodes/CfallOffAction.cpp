/*
 * Drives a cracked sprite's fall by turning the action's progress into elapsed seconds and a step
 * length, which updateBreakAction applies to the pieces.
 */
#include "sources/plugin/EffectNodes/CfallOffAction.h"

#include "ccMacros.h"
#include "sources/plugin/EffectNodes/CbreakSprite.h"

namespace ens {
namespace breakEffect {

CfallOffAction* CfallOffAction::create(float duration, float acceleration)
{
    return ccCreate<CfallOffAction>(
        [=](CfallOffAction* a) { return a->initWithDuration(duration, acceleration); });
}

bool CfallOffAction::initWithDuration(float duration, float acceleration)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_acceleration = acceleration;
    return true;
}

void CfallOffAction::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    // A restarted action must measure its first step from 0, not from the end of the former run.
    m_time = 0;
    if (CbreakSprite* sprite = dynamic_cast<CbreakSprite*>(target)) sprite->setState(eState_fallOff);
}

void CfallOffAction::update(float t)
{
    CbreakSprite* sprite = dynamic_cast<CbreakSprite*>(getTarget());
    if (!sprite) return;
    // Progress t runs from 0 to 1: at a duration of 2 seconds, t = 0.25 is 0.5 s, and after a
    // previous 0.4 s the step is 0.1 s.
    const float time = t * getDuration();
    const float dt = time - m_time;
    m_time = time;
    sprite->updateBreakAction(time, dt, m_acceleration);
}

CfallOffAction* CfallOffAction::copy() const
{
    CfallOffAction* action = new CfallOffAction();
    action->initWithDuration(getDuration(), m_acceleration);
    return action;
}

}  // namespace breakEffect
}  // namespace ens

/*
 * Makes a lightning bolt flash by starting a cycle on each of its two sprites and stopping both
 * when the action stops. The action itself only keeps time, so its update is empty.
 */
#include "sources/plugin/EffectNodes/CflashAction.h"

#include "CCLog.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/ClightningBoltNode.h"

namespace ens {
namespace lightningBolt {

CflashAction* CflashAction::create(float duration, float flashTime)
{
    return ccCreate<CflashAction>([=](CflashAction* a) { return a->initWithDuration(duration, flashTime); });
}

bool CflashAction::initWithDuration(float duration, float flashTime)
{
    if (!(flashTime > 0)) {
        CCLog("CflashAction: a flash time of %g", flashTime);
        return false;
    }
    // A duration of -1 means endless; the base class then gets 1 second, and isDone() ignores its
    // end.
    m_forever = duration == -1;
    m_flashTime = flashTime;
    return CCActionInterval::initWithDuration(m_forever ? 1 : duration);
}

void CflashAction::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    ClightningBoltNode* node = dynamic_cast<ClightningBoltNode*>(target);
    if (!node) return;
    // Clears earlier cycles and sets the starting opacities, so that a second start does not stack
    // on the first.
    node->m_lightningBoltSprite->stopAllActions();
    node->m_lightningBoltSprite2->stopAllActions();
    node->m_lightningBoltSprite->setOpacity(255);
    node->m_lightningBoltSprite2->setOpacity(80);
    node->m_lightningBoltSprite->runFlashCycle(m_flashTime, 0);
    // The second sprite is given half the flash time as its other argument, 0.1 for a flash time
    // of 0.2, where the first gets 0.
    node->m_lightningBoltSprite2->runFlashCycle(m_flashTime, m_flashTime * 0.5f);
}

void CflashAction::update(float) {}

void CflashAction::stop()
{
    // Must run before the base class's stop(), which clears the target.
    if (ClightningBoltNode* node = dynamic_cast<ClightningBoltNode*>(getTarget())) {
        node->m_lightningBoltSprite->stopAllActions();
        node->m_lightningBoltSprite2->stopAllActions();
    }
    CCActionInterval::stop();
}

bool CflashAction::isDone() { return !m_forever && CCActionInterval::isDone(); }

CflashAction* CflashAction::copy() const
{
    CflashAction* action = new CflashAction();
    // An endless action reports a duration of 1, so -1 is passed on; otherwise the copy would end
    // after a second.
    action->initWithDuration(m_forever ? -1 : getDuration(), m_flashTime);
    return action;
}

}  // namespace lightningBolt
}  // namespace ens

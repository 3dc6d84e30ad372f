/*
 * Runs an eased split on the outgoing scene for half the duration, then finishes the transition
 * and stops the grid effect.
 */
#include "actions/CCTransitionSlider.h"

#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "actions/CCSlider.h"

namespace {

// Halfway through the split only 0.5^3.5, about 9 percent, of the motion is done.
const float kEaseRate = 3.5f;

}  // namespace

CCTransitionSlider* CCTransitionSlider::create(float duration, CCScene* scene)
{
    return make<CCTransitionSlider>(duration, scene);
}

void CCTransitionSlider::onEnter()
{
    CCTransitionScene::onEnter();
    CCSlider* split = CCSlider::create(m_fDuration / 2);
    m_pOutScene->runAction(
        CCSequence::create(CCEaseIn::create(split, kEaseRate), finishAction(), CCStopGrid::create(), nullptr));
}

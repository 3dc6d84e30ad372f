/*
 * Sets the start position and the movement of two vertical slide-in transitions. For each,
 * initScenes() places the incoming scene one travel away and action() moves by the same travel
 * with the opposite sign, so that scene comes to rest at 0. The two values must change together.
 */
#include "actions/CCTransitionSlideInEx.h"

#include "CCActionEase.h"
#include "CCActionMove.h"

namespace {

const float kEaseRate = 2;  // the stock slide-ins' easing

// Ease-out raises time to 1 / rate, so at rate 2 a quarter of the duration already covers half the
// distance.
CCActionInterval* easedMoveBy(float duration, float dy)
{
    return CCEaseOut::create(CCMoveBy::create(duration, CCPoint(0, dy)), kEaseRate);
}

}  // namespace

CCTransitionSlideInT_Ex* CCTransitionSlideInT_Ex::create(float duration, CCScene* scene)
{
    return make<CCTransitionSlideInT_Ex>(duration, scene);
}

void CCTransitionSlideInT_Ex::initScenes() { m_pInScene->setPosition(0, kTravel); }

CCActionInterval* CCTransitionSlideInT_Ex::action() { return easedMoveBy(m_fDuration, -kTravel); }

CCTransitionSlideInB_Ex* CCTransitionSlideInB_Ex::create(float duration, CCScene* scene)
{
    return make<CCTransitionSlideInB_Ex>(duration, scene);
}

void CCTransitionSlideInB_Ex::initScenes() { m_pInScene->setPosition(0, -CCTransitionSlideInT_Ex::kTravel); }

CCActionInterval* CCTransitionSlideInB_Ex::action() { return easedMoveBy(m_fDuration, CCTransitionSlideInT_Ex::kTravel); }

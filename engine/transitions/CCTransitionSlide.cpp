/*
 * Moves whole scenes across the window, in two families. Each family has one onEnter, in its L
 * class, and the other sides only override the hooks that give the start position and, for slides,
 * the travel. In both, the incoming scene is placed after the base onEnter and before its move
 * starts, and its sequence alone calls finish().
 */
#include "CCTransitionSlide.h"

#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCActionMove.h"
#include "CCDirector.h"

namespace {

const float kEaseRate = 2;

// Asked of the director at each call, so a transition uses the window size at the time it enters,
// not at creation.
CCSize winSize() { return CCDirector::sharedDirector()->getWinSize(); }

CCActionInterval* easedMoveBy(float duration, const CCPoint& delta)
{
    return CCEaseOut::create(CCMoveBy::create(duration, delta), kEaseRate);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Move-in

CCTransitionMoveInL* CCTransitionMoveInL::create(float duration, CCScene* scene)
{
    return make<CCTransitionMoveInL>(duration, scene);
}

CCTransitionMoveInR* CCTransitionMoveInR::create(float duration, CCScene* scene)
{
    return make<CCTransitionMoveInR>(duration, scene);
}

CCTransitionMoveInT* CCTransitionMoveInT::create(float duration, CCScene* scene)
{
    return make<CCTransitionMoveInT>(duration, scene);
}

CCTransitionMoveInB* CCTransitionMoveInB::create(float duration, CCScene* scene)
{
    return make<CCTransitionMoveInB>(duration, scene);
}

// Shared by the four move-in classes; the virtual startOfInScene() is what sets them apart.
void CCTransitionMoveInL::onEnter()
{
    CCTransitionScene::onEnter();
    m_pInScene->setPosition(startOfInScene());
    // The target is the absolute origin, so the scene lands in its plain place from whichever side
    // it started.
    CCActionInterval* move = CCEaseOut::create(CCMoveTo::create(m_fDuration, CCPointZero), kEaseRate);
    m_pInScene->runAction(CCSequence::createWithTwoActions(move, finishAction()));
}

// In a window 480 wide and 320 high, L starts at x = -480, R at x = 480, T at y = 320 and B at y =
// -320, each just outside the window.
CCPoint CCTransitionMoveInL::startOfInScene() const { return CCPoint(-winSize().width, 0); }
CCPoint CCTransitionMoveInR::startOfInScene() const { return CCPoint(winSize().width, 0); }
CCPoint CCTransitionMoveInT::startOfInScene() const { return CCPoint(0, winSize().height); }
CCPoint CCTransitionMoveInB::startOfInScene() const { return CCPoint(0, -winSize().height); }

// ---------------------------------------------------------------------------------------------------------------------
// Slide-in

CCTransitionSlideInL* CCTransitionSlideInL::create(float duration, CCScene* scene)
{
    return make<CCTransitionSlideInL>(duration, scene);
}

CCTransitionSlideInR* CCTransitionSlideInR::create(float duration, CCScene* scene)
{
    return make<CCTransitionSlideInR>(duration, scene);
}

CCTransitionSlideInT* CCTransitionSlideInT::create(float duration, CCScene* scene)
{
    return make<CCTransitionSlideInT>(duration, scene);
}

CCTransitionSlideInB* CCTransitionSlideInB::create(float duration, CCScene* scene)
{
    return make<CCTransitionSlideInB>(duration, scene);
}

void CCTransitionSlideInL::onEnter()
{
    CCTransitionScene::onEnter();
    // Must come before the moves: they are relative, so the start position decides where the
    // incoming scene ends.
    initScenes();
    // action() is called once per scene because a running action keeps the state of a single
    // target and cannot be shared.
    m_pOutScene->runAction(action());
    m_pInScene->runAction(CCSequence::createWithTwoActions(action(), finishAction()));
}

// Each start must cancel the delta of the same class's action(), or the incoming scene would stop
// off its place. For L in a 480-wide window, -480 + 480 = 0.
void CCTransitionSlideInL::initScenes() { m_pInScene->setPosition(-winSize().width, 0); }
void CCTransitionSlideInR::initScenes() { m_pInScene->setPosition(winSize().width, 0); }
void CCTransitionSlideInT::initScenes() { m_pInScene->setPosition(0, winSize().height); }
void CCTransitionSlideInB::initScenes() { m_pInScene->setPosition(0, -winSize().height); }

// The same delta takes the outgoing scene from 0 to 480 in that window, so the two scenes stay
// edge to edge all the way. T starts above at +height and therefore moves by -height.
CCActionInterval* CCTransitionSlideInL::action() { return easedMoveBy(m_fDuration, CCPoint(winSize().width, 0)); }
CCActionInterval* CCTransitionSlideInR::action() { return easedMoveBy(m_fDuration, CCPoint(-winSize().width, 0)); }
CCActionInterval* CCTransitionSlideInT::action() { return easedMoveBy(m_fDuration, CCPoint(0, -winSize().height)); }
CCActionInterval* CCTransitionSlideInB::action() { return easedMoveBy(m_fDuration, CCPoint(0, winSize().height)); }

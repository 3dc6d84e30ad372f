/*
 * Each onEnter puts both scenes into their starting scale and anchor once the base class's onEnter
 * has run, then gives each of them its own chain of timed actions. Only the incoming scene's chain
 * ends in finishAction(), so that chain has to last at least as long as the outgoing scene's. In
 * all three it takes the full m_fDuration, and a changed step time must keep it so.
 */
#include "CCTransitionZoom.h"

#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCActionPath.h"
#include "CCActionTransform.h"
#include "CCDirector.h"

// ---------------------------------------------------------------------------------------------------------------------
// Shrink and grow

CCTransitionShrinkGrow* CCTransitionShrinkGrow::create(float duration, CCScene* scene)
{
    return make<CCTransitionShrinkGrow>(duration, scene);
}

void CCTransitionShrinkGrow::onEnter()
{
    CCTransitionScene::onEnter();
    m_pInScene->setScale(0.001f);
    m_pOutScene->setScale(1);
    m_pInScene->setAnchorPoint(CCPoint(2 / 3.0f, 0.5f));
    m_pOutScene->setAnchorPoint(CCPoint(1 / 3.0f, 0.5f));
    m_pOutScene->runAction(CCEaseOut::create(CCScaleTo::create(m_fDuration, 0.01f), 2));
    m_pInScene->runAction(
        CCSequence::create(CCEaseOut::create(CCScaleTo::create(m_fDuration, 1), 2), finishAction(), nullptr));
}

// ---------------------------------------------------------------------------------------------------------------------
// Rotate and zoom

CCTransitionRotoZoom* CCTransitionRotoZoom::create(float duration, CCScene* scene)
{
    return make<CCTransitionRotoZoom>(duration, scene);
}

void CCTransitionRotoZoom::onEnter()
{
    CCTransitionScene::onEnter();
    float half = m_fDuration / 2;
    m_pInScene->setScale(0.001f);
    m_pOutScene->setScale(1);
    m_pInScene->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pOutScene->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The trailing delay exists for the sake of reverse(), which plays the steps backwards and so
    // begins with it. With a duration of 2 s the outgoing scene shrinks for 1 s while the incoming
    // one waits; then the incoming one turns by -720 degrees and scales by 1 / 0.001 = 1000, which
    // takes its starting 0.001 to exactly 1. Changing one of the two 0.001 values alone would
    // leave it at the wrong size.
    CCSequence* away = CCSequence::create(CCSpawn::createWithTwoActions(CCScaleBy::create(half, 0.001f),
                                                               CCRotateBy::create(half, 720)),
                                 CCDelayTime::create(half), nullptr);
    m_pOutScene->runAction(away);
    m_pInScene->runAction(CCSequence::create(away->reverse(), finishAction(), nullptr));
}

// ---------------------------------------------------------------------------------------------------------------------
// Jump and zoom

CCTransitionJumpZoom* CCTransitionJumpZoom::create(float duration, CCScene* scene)
{
    return make<CCTransitionJumpZoom>(duration, scene);
}

void CCTransitionJumpZoom::onEnter()
{
    CCTransitionScene::onEnter();
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    float quarter = m_fDuration / 4;
    CCPoint away(-size.width, 0);
    m_pInScene->setScale(0.5f);
    // One window width to the right, so that the jump by -width ends at x = 0.
    m_pInScene->setPosition(size.width, 0);
    m_pInScene->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pOutScene->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pOutScene->runAction(CCSequence::create(CCScaleTo::create(quarter, 0.5f), CCJumpBy::create(quarter, away, size.width / 4, 2), nullptr));
    // The wait covers the outgoing scene's two steps. With a duration of 4 s that scene shrinks
    // until 1 s and leaves until 2 s; this one jumps from 2 s to 3 s and grows until 4 s.
    m_pInScene->runAction(CCSequence::create(CCDelayTime::create(2 * quarter), CCJumpBy::create(quarter, away, size.width / 4, 2),
                                    CCScaleTo::create(quarter, 1), finishAction(), nullptr));
}

/*
 * Runs two scenes side by side while one takes over from the other. Initialisation retains both,
 * onEnter() mutes touches and starts the incoming scene, and draw() visits the pair by hand each
 * frame. finish() marks the handover and asks the director for the replacement; onExit() and
 * cleanup() then read that mark to decide whether the incoming scene lives on or leaves too. State
 * saved on entry must therefore survive until both have run.
 */
#include "CCTransitionScene.h"

#include "CCActionComposite.h"
#include "CCCallFunc.h"
#include "CCCamera.h"
#include "CCDirector.h"
#include "CCGridBase.h"
#include "CCLog.h"
#include "CCTouchDispatcher.h"
#include "ccMacros.h"

namespace {

// Position, scale, rotation and camera as a scene has them outside of transitions.
void putBack(CCScene* scene, bool visible)
{
    scene->setVisible(visible);
    scene->setAnchorPoint(CCPoint(0.5f, 0.5f));
    scene->setPosition(CCPointZero);
    scene->setScale(1);
    scene->setRotation(0);
    scene->getCamera()->restore();
}

}  // namespace

CCTransitionScene* CCTransitionScene::create(float duration, CCScene* scene)
{
    CCTransitionScene* transition = make<CCTransitionScene>(duration, scene);
    // Set only by this factory, so onEnter() adds the timed finish here and leaves subclasses made
    // through make() to end themselves.
    if (transition) transition->m_bPlain = true;
    return transition;
}

CCTransitionScene::~CCTransitionScene() = default;

bool CCTransitionScene::initWithDuration(float duration, CCScene* scene)
{
    if (!scene) {
        CCLog("CCTransitionScene: the incoming scene is null");
        return false;
    }
    if (dynamic_cast<CCTransitionScene*>(scene)) {
        CCLog("CCTransitionScene: the incoming scene is itself a transition");
        return false;
    }
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    if (scene == running) {
        CCLog("CCTransitionScene: the incoming scene is the running scene");
        return false;
    }
    if (!CCScene::init()) return false;
    // A negative or NaN duration fails the comparison and becomes 0.
    m_fDuration = duration > 0 ? duration : 0;
    m_pInScene.reset(scene);
    // The outgoing scene is captured at creation, not on entry, so create the transition while the
    // scene to be left is still running.
    m_pOutScene.reset(running ? running : CCScene::create());
    return true;
}

void CCTransitionScene::draw()
{
    CCScene* under = isInSceneOnTop() ? m_pOutScene : m_pInScene;
    CCScene* over = isInSceneOnTop() ? m_pInScene : m_pOutScene;
    under->visit();
    over->visit();
}

void CCTransitionScene::onEnter()
{
    CCScene::onEnter();
    CCDirector* director = CCDirector::sharedDirector();
    CCTouchDispatcher* touches = director->getTouchDispatcher();
    // Saved before the switch-off, since onExit() restores this value rather than plain true.
    m_bTouchDispatchWasOn = touches->isDispatchEvents();
    touches->setDispatchEvents(false);
    // Read now because cleanup() runs during a later scene change, when the director's flag may
    // describe that one instead.
    m_bCleanupOutScene = director->isSendCleanupToScene();
    m_bOutSceneEntered = m_pOutScene->isRunning();
    if (m_bOutSceneEntered) m_pOutScene->onExitTransitionDidStart();
    m_pInScene->onEnter();
    if (m_bPlain) runThenFinish(CCDelayTime::create(m_fDuration));
}

void CCTransitionScene::onExit()
{
    CCScene::onExit();
    // Put back first: a transition leaving inside another one's exit must not override the outer one's setting.
    CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(m_bTouchDispatchWasOn);
    // What the transition did to the outgoing scene must not stay should it come back (a pushed transition's scene
    // is popped later): the last steps of its moves, a grid left on, its hiding.
    m_pOutScene->stopAllActions();
    if (CCGridBase* grid = m_pOutScene->getGrid()) grid->setActive(false);
    putBack(m_pOutScene, true);
    if (m_bOutSceneEntered) {
        // Cleared before the call, so one entry passes on at most one onExit().
        m_bOutSceneEntered = false;
        m_pOutScene->onExit();
    }
    if (!m_pInScene->isRunning()) return;
    if (m_bFinished) {
        m_pInScene->onEnterTransitionDidFinish();
    } else {
        m_pInScene->onExitTransitionDidStart();
        m_pInScene->onExit();
    }
}

void CCTransitionScene::cleanup()
{
    CCScene::cleanup();
    // After a push the outgoing scene is still waiting on the director's stack, and cleanup would
    // strip its schedules before it returns.
    if (m_bCleanupOutScene) m_pOutScene->cleanup();
    // Cut short: the incoming scene never took over, so it goes with the transition.
    if (!m_bFinished) m_pInScene->cleanup();
}

void CCTransitionScene::finish()
{
    if (m_bFinished) return;
    CCDirector* director = CCDirector::sharedDirector();
    // Checked before the mark is set, so an ignored early call doesn't block a later valid one.
    if (director->getRunningScene() != this || !isRunning()) {
        CCLog("CCTransitionScene: finish ignored: the transition is not the running scene");
        return;
    }
    // Must precede the replacement: with the mark unset, onExit() would take the incoming scene
    // out as if the transition had been cut short.
    m_bFinished = true;
    putBack(m_pInScene, true);
    putBack(m_pOutScene, false);
    director->replaceScene(m_pInScene);
}

void CCTransitionScene::hideOutShowIn()
{
    m_pInScene->setVisible(true);
    m_pOutScene->setVisible(false);
}

CCFiniteTimeAction* CCTransitionScene::finishAction()
{
    return CCCallFunc::create(this, static_cast<SEL_CallFunc>(&CCTransitionScene::finish));
}

void CCTransitionScene::runThenFinish(CCFiniteTimeAction* action)
{
    runAction(CCSequence::createWithTwoActions(action, finishAction()));
}

// ---------------------------------------------------------------------------------------------------------------------

bool CCTransitionSceneOriented::initWithDuration(float duration, CCScene* scene, tOrientation orientation)
{
    if (!CCTransitionScene::initWithDuration(duration, scene)) return false;
    m_eOrientation = orientation;
    return true;
}

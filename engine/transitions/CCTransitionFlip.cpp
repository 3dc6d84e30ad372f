/*
 * Turns the two scenes like the faces of a card, in two timed halves. One onEnter serves the whole
 * family: it reads the stored orientation, asks the virtual hooks for the axis and the zoom, and
 * gives each scene a sequence of its own. The two sequences stay in step only because both last
 * half plus half; the incoming scene's sequence ends the transition.
 */
#include "CCTransitionFlip.h"

#include "CCActionComposite.h"
#include "CCActionTransform.h"
#include "CCInstantActions.h"
#include "CCOrbitCamera.h"

// Each class offers the default orientation and a chosen one.
#define QV_FLIP_FACTORIES(T, defaultOrientation)                                      \
    T* T::create(float duration, CCScene* scene)                                      \
    {                                                                                 \
        return make<T>(duration, scene, defaultOrientation);                          \
    }                                                                                 \
    T* T::create(float duration, CCScene* scene, tOrientation orientation)            \
    {                                                                                 \
        return make<T>(duration, scene, orientation);                                 \
    }

// The third argument makes make() pick the initWithDuration that stores the orientation, so it is
// set before onEnter reads it.
QV_FLIP_FACTORIES(CCTransitionFlipX, kCCTransitionOrientationRightOver)
QV_FLIP_FACTORIES(CCTransitionFlipY, kCCTransitionOrientationUpOver)
QV_FLIP_FACTORIES(CCTransitionFlipAngular, kCCTransitionOrientationRightOver)
QV_FLIP_FACTORIES(CCTransitionZoomFlipX, kCCTransitionOrientationRightOver)
QV_FLIP_FACTORIES(CCTransitionZoomFlipY, kCCTransitionOrientationUpOver)
QV_FLIP_FACTORIES(CCTransitionZoomFlipAngular, kCCTransitionOrientationRightOver)

void CCTransitionFlipX::onEnter()
{
    CCTransitionSceneOriented::onEnter();
    float half = m_fDuration / 2;
    // The outgoing scene turns from face-on (zenith 0) to edge-on (90), the incoming one from edge-on (270) back to
    // face-on (360); the other orientation turns the same way round backwards.
    float turn = m_eOrientation == kCCTransitionOrientationRightOver ? 90.f : -90.f;
    // In the other orientation the outgoing scene turns from 0 to -90 and the incoming one from 90
    // to 90 - 90 = 0, so it too ends face-on.
    float inStart = m_eOrientation == kCCTransitionOrientationRightOver ? 270.f : 90.f;
    float axis = axisAngle();
    // The incoming scene is drawn on top, so it stays hidden until its own half or it would cover
    // the outgoing scene's turn.
    m_pInScene->setVisible(false);
    m_pInScene->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pOutScene->setAnchorPoint(CCPoint(0.5f, 0.5f));

    CCFiniteTimeAction* outTurn = CCOrbitCamera::create(half, 1, 0, 0, turn, axis, 0);
    CCFiniteTimeAction* inTurn = CCOrbitCamera::create(half, 1, 0, inStart, turn, axis, 0);
    if (zooms()) {
        // Starting at half size gives the later CCScaleTo to 1 something to grow from. Both
        // scalings last exactly as long as the turn, so the spawn does not lengthen the half.
        m_pInScene->setScale(0.5f);
        outTurn = CCSpawn::createWithTwoActions(outTurn, CCScaleTo::create(half, 0.5f));
        inTurn = CCSpawn::createWithTwoActions(inTurn, CCScaleTo::create(half, 1));
    }
    m_pOutScene->runAction(CCSequence::create(outTurn, CCHide::create(), CCDelayTime::create(half), nullptr));
    m_pInScene->runAction(
        CCSequence::create(CCDelayTime::create(half), CCShow::create(), inTurn, finishAction(), nullptr));
}

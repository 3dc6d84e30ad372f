/*
 * Turns an effect number into a stock transition around the new scene and hands it to the
 * director. transitionFor only builds the object; run is the step that changes what is on screen,
 * and it does so only when a transition came back. The cases are matched by enum name, so their
 * order here has no effect, while the enum's own order fixes the numbers callers pass.
 */
#include "sources/effect/QVSceneEffect.h"

#include "CCDirector.h"
#include "CCTransitionFade.h"
#include "CCTransitionFlip.h"
#include "CCTransitionProgress.h"
#include "CCTransitionScene.h"
#include "CCTransitionSlide.h"
#include "CCTransitionTiles.h"
#include "CCTransitionZoom.h"

namespace {

constexpr float kPlainDuration = 5.0f;
constexpr float kDuration = 1.2f;

}  // namespace

CCTransitionScene* QVSceneEffect::transitionFor(CCScene* scene, int effect)
{
    const float d = kDuration;
    // The number is a plain int, so values outside the enum can arrive; 28, kQVSceneEffectCount,
    // ends in default just as -1 does.
    switch (effect) {
    case kQVSceneEffectPlain: return CCTransitionScene::create(kPlainDuration, scene);
    case kQVSceneEffectTurnOffTiles: return CCTransitionTurnOffTiles::create(d, scene);
    case kQVSceneEffectShrinkGrow: return CCTransitionShrinkGrow::create(d, scene);
    case kQVSceneEffectSlideInR: return CCTransitionSlideInR::create(d, scene);
    case kQVSceneEffectSlideInL: return CCTransitionSlideInL::create(d, scene);
    case kQVSceneEffectSlideInB: return CCTransitionSlideInB::create(d, scene);
    case kQVSceneEffectSlideInT: return CCTransitionSlideInT::create(d, scene);
    case kQVSceneEffectSplitCols: return CCTransitionSplitCols::create(d, scene);
    case kQVSceneEffectSplitRows: return CCTransitionSplitRows::create(d, scene);
    case kQVSceneEffectProgressRadialCW: return CCTransitionProgressRadialCW::create(d, scene);
    case kQVSceneEffectRotoZoom: return CCTransitionRotoZoom::create(d, scene);
    case kQVSceneEffectJumpZoom: return CCTransitionJumpZoom::create(d, scene);
    // No orientation is passed for this and the other flips below, so the engine's default one
    // applies.
    case kQVSceneEffectZoomFlipX: return CCTransitionZoomFlipX::create(d, scene);
    case kQVSceneEffectZoomFlipY: return CCTransitionZoomFlipY::create(d, scene);
    case kQVSceneEffectZoomFlipAngular: return CCTransitionZoomFlipAngular::create(d, scene);
    case kQVSceneEffectFlipX: return CCTransitionFlipX::create(d, scene);
    case kQVSceneEffectFlipY: return CCTransitionFlipY::create(d, scene);
    case kQVSceneEffectFlipAngular: return CCTransitionFlipAngular::create(d, scene);
    // Move-ins bring the new scene in over the old one, which stays put, while the slide-ins above
    // move both.
    case kQVSceneEffectMoveInL: return CCTransitionMoveInL::create(d, scene);
    case kQVSceneEffectMoveInR: return CCTransitionMoveInR::create(d, scene);
    case kQVSceneEffectMoveInT: return CCTransitionMoveInT::create(d, scene);
    case kQVSceneEffectMoveInB: return CCTransitionMoveInB::create(d, scene);
    // The colour is passed explicitly because the engine's fade goes through black when none is
    // given.
    case kQVSceneEffectFadeWhite: return CCTransitionFade::create(d, scene, ccColor3B{255, 255, 255});
    case kQVSceneEffectCrossFade: return CCTransitionCrossFade::create(d, scene);
    // The engine names tile fades by the corner their front runs to.
    case kQVSceneEffectFadeFromBottomLeft: return CCTransitionFadeTR::create(d, scene);
    case kQVSceneEffectFadeFromTopRight: return CCTransitionFadeBL::create(d, scene);
    case kQVSceneEffectFadeDown: return CCTransitionFadeDown::create(d, scene);
    case kQVSceneEffectFadeUp: return CCTransitionFadeUp::create(d, scene);
    default: return nullptr;
    }
}

void QVSceneEffect::run(CCScene* scene, int effect)
{
    // A null leaves the running scene in place.
    if (CCTransitionScene* transition = transitionFor(scene, effect)) {
        CCDirector::sharedDirector()->replaceScene(transition);
    }
}

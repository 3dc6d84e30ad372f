#ifndef QV_QVSCENEEFFECT_H
#define QV_QVSCENEEFFECT_H

class CCScene;
class CCTransitionScene;

// The stock transitions by number: 0 the plain transition (5 s), 1 to 27 the transitions below (1.2 s each).
enum QVSceneTransitionEffect {
    kQVSceneEffectPlain = 0,
    kQVSceneEffectTurnOffTiles,
    kQVSceneEffectShrinkGrow,
    kQVSceneEffectSlideInR,
    kQVSceneEffectSlideInL,
    kQVSceneEffectSlideInB,
    kQVSceneEffectSlideInT,
    kQVSceneEffectSplitCols,
    kQVSceneEffectSplitRows,
    kQVSceneEffectProgressRadialCW,
    kQVSceneEffectRotoZoom,
    kQVSceneEffectJumpZoom,
    kQVSceneEffectZoomFlipX,
    kQVSceneEffectZoomFlipY,
    kQVSceneEffectZoomFlipAngular,
    kQVSceneEffectFlipX,
    kQVSceneEffectFlipY,
    kQVSceneEffectFlipAngular,
    kQVSceneEffectMoveInL,
    kQVSceneEffectMoveInR,
    kQVSceneEffectMoveInT,
    kQVSceneEffectMoveInB,
    kQVSceneEffectFadeWhite,
    kQVSceneEffectCrossFade,
    kQVSceneEffectFadeFromBottomLeft,
    kQVSceneEffectFadeFromTopRight,
    kQVSceneEffectFadeDown,
    kQVSceneEffectFadeUp,
    kQVSceneEffectCount,
};

// Replaces the running scene with `scene` through a numbered transition. Native callers only; render thread only.
class QVSceneEffect {
public:
    // Nothing happens for an unknown number or a scene the engine refuses (null, or the running scene itself).
    static void run(CCScene* scene, int effect);
    // The transition `run` would use, autoreleased; null for an unknown number or a refused scene.
    static CCTransitionScene* transitionFor(CCScene* scene, int effect);
};

#endif

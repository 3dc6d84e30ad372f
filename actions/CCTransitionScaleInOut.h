#ifndef QV_CCTRANSITIONSCALEINOUT_H
#define QV_CCTRANSITIONSCALEINOUT_H

#include <string>

#include "CCTransitionScene.h"

class CCRenderTexture;
class CCSprite;

enum CCTransitionScaleInOutType {
    SCENE_OUT = 0,  // the incoming scene shows through a mask that grows over the outgoing one
    SCENE_IN = 1,   // the outgoing scene stays visible through a mask that shrinks to nothing over the incoming one
};

// An iris: one scene is seen through the alpha of a mask picture whose scale changes by scaleDelta every scaleDelta
// seconds, over a snapshot of the other scene. SCENE_OUT grows the mask from 0.1 until it passes targetScale;
// SCENE_IN shrinks it from targetScale until it is smaller than one step. Both scenes are shown as snapshots taken
// when the transition enters; `bg`, taken at creation, is the scene under the mask.
//
// A scaleDelta of 0 or less would never end, and a mask picture that cannot be loaded leaves nothing to draw: in both
// cases the transition logs the reason and shows the incoming scene on its first tick.
//
// Ownership: the render texture, its sprite (a child at z-order 200), the two scene snapshots, the mask sprite and
// `bg` are retained and released with the transition; modifySprite is one of the snapshots and holds no reference.
// They are plain pointers because the script surface reads them as variables.
class CCTransitionScaleInOut : public CCTransitionScene {
public:
    // Null when the transition scene cannot be initialised (see CCTransitionScene::create).
    static CCTransitionScaleInOut* create(float targetScale, float scaleDelta, const char* mask, CCScene* scene,
                                          int type);
    ~CCTransitionScaleInOut() override;
    bool initWithMask(float targetScale, float scaleDelta, const char* mask, CCScene* scene, int type);

    // An autoreleased window-sized sprite holding a picture of the scene drawn over opaque black, centred in the
    // window; null when no render texture can be made.
    CCSprite* sceneToCCSprite(CCScene* scene);
    // One step of the mask, drawn into the render texture.
    void transition(float dt);
    void setTargetScale(float scale) { targetScale = scale; }
    void setScaleDelta(float delta) { scaleDelta = delta; }

    void onEnter() override;

    CCRenderTexture* transitionRender = nullptr;
    CCSprite* transitionSprite = nullptr;
    CCSprite* inSceneSprite = nullptr;
    CCSprite* outSceneSprite = nullptr;
    CCSprite* maskSprite = nullptr;
    CCSprite* modifySprite = nullptr;
    CCSprite* bg = nullptr;
    float targetScale = 1;
    float scaleDelta = 0.1f;
    bool isAddBg = false;
    std::string mask;
    int type = SCENE_OUT;

private:
    // What the tick composes; false (and logged) when a piece is missing or the step would never end.
    bool canRun() const;
};

#endif

#ifndef QV_CCTRANSITIONFADE_H
#define QV_CCTRANSITIONFADE_H

#include "CCTransitionScene.h"
#include "ccTypes.h"

class CCRenderTexture;

// Fades: through a colour, or one scene into the other.

// A veil of one colour (black by default) fades in over the outgoing scene in the first half, the scenes swap behind
// it, and it fades out over the incoming scene in the second half.
class CCTransitionFade : public CCTransitionScene {
public:
    static CCTransitionFade* create(float duration, CCScene* scene);
    static CCTransitionFade* create(float duration, CCScene* scene, const ccColor3B& color);
    bool initWithDuration(float duration, CCScene* scene) override;
    bool initWithDuration(float duration, CCScene* scene, const ccColor3B& color);
    void onEnter() override;

private:
    ccColor3B m_tColor = ccBLACK;
};

// The outgoing scene fades out over the incoming one. Both scenes keep moving: the outgoing one is drawn into a
// window-sized render texture every frame and shown at the fading opacity (without a GL view it is simply drawn
// under the incoming one).
class CCTransitionCrossFade : public CCTransitionScene {
public:
    static CCTransitionCrossFade* create(float duration, CCScene* scene);
    void draw() override;
    void onEnter() override;

private:
    CCRenderTexture* m_pOutPicture = nullptr;  // a child while the transition runs
};

#endif

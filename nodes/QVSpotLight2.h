#ifndef QV_NODES_QVSPOTLIGHT2_H
#define QV_NODES_QVSPOTLIGHT2_H

#include "CCSprite.h"
#include "nodes/QVLightFan.h"

class CCRenderTexture;

// A light that cuts a soft hole of spotLightRadius into a darkness held in renderTexture (colour and alpha, all
// gone at the centre) every frame from its creation, and that can spread out and go: after removeSelf the hole grows
// by finishedDelta points per frame, and once it is wider than finishedRadius the light removes the render texture
// and itself from their parents.
//
// The sprite stands at the centre of the window at creation and shows nothing itself; its position, in the render
// texture's points, is the light's centre. The render texture is retained. Render thread only.
class QVSpotLight2 : public CCSprite {
public:
    static QVSpotLight2* create(CCRenderTexture* renderTexture, float radius, const ccColor4B& color);
    ~QVSpotLight2() override;
    bool initWithRenderTexture(CCRenderTexture* renderTexture, float radius, const ccColor4B& color);

    void removeSelf();
    void setFinishedRadius(float radius) { finishedRadius = radius; }
    void setFinishedDelta(float delta) { finishedDelta = delta; }

    CCRenderTexture* getRenderTexture() const { return renderTexture; }

    ccColor4B renderColor{0, 0, 0, 255};
    float spotLightRadius = 0;

private:
    void tick(float dt);
    void spreadOutTimer(float dt);

    CCRenderTexture* renderTexture = nullptr;
    float finishedRadius = 500;
    float finishedDelta = 3;
    QVLightFan fan;
};

#endif

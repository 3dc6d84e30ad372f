#ifndef QV_NODES_QVSPOTLIGHT_H
#define QV_NODES_QVSPOTLIGHT_H

#include "CCSprite.h"
#include "nodes/QVLightFan.h"
#include "CCStrongRef.h"

class CCRenderTexture;

// A breathing light: every frame it fills renderTexture with renderColor and cuts a soft hole of spotLightRadius
// into the darkness's alpha at the light's position, the radius swinging by one point per frame between 95 % and
// 105 % of the radius it was made with. It starts once its scene's entry transition has finished.
//
// The sprite shows nothing itself; its position, in the render texture's points, is the light's centre. The render
// texture is retained (scripts add it to the scene to show the darkness). Render thread only.
class QVSpotLight : public CCSprite {
public:
    // Always gives the light.
    static QVSpotLight* create(CCRenderTexture* renderTexture, float radius, const ccColor4B& color);
    ~QVSpotLight() override;
    using CCSprite::init;
    bool init(CCRenderTexture* renderTexture, float radius, const ccColor4B& color);

    void update(float dt) override;
    void onEnterTransitionDidFinish() override;

    // Scripts see these three as variables.
    CCRenderTexture* renderTexture() const { return m_renderTexture; }
    void setRenderTexture(CCRenderTexture* texture);

    ccColor4B renderColor{0, 0, 0, 255};
    float spotLightRadius = 0;

private:
    float baseRadius = 0;
    int radiusStep = 1;
    CCStrongRef<CCRenderTexture> m_renderTexture;
    QVLightFan fan;
};

#endif

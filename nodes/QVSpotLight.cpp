/*
 * Redraws a darkness with a pulsing hole: once the transition is over, each update steps the
 * radius, rebuilds the fan at the light's current position and cuts it into the render texture.
 */
#include "nodes/QVSpotLight.h"

#include "CCRenderTexture.h"
#include "ccMacros.h"

QVSpotLight* QVSpotLight::create(CCRenderTexture* renderTexture, float radius, const ccColor4B& color)
{
    QVSpotLight* light = new QVSpotLight();
    light->init(renderTexture, radius, color);
    light->autorelease();
    return light;
}

QVSpotLight::~QVSpotLight() = default;

bool QVSpotLight::init(CCRenderTexture* texture, float radius, const ccColor4B& color)
{
    setRenderTexture(texture);
    baseRadius = radius;
    spotLightRadius = radius;
    renderColor = color;
    radiusStep = 1;
    return CCSprite::init();
}

void QVSpotLight::setRenderTexture(CCRenderTexture* texture) { m_renderTexture.reset(texture); }

void QVSpotLight::onEnterTransitionDidFinish()
{
    CCSprite::onEnterTransitionDidFinish();
    scheduleUpdate();
}

void QVSpotLight::update(float dt)
{
    (void)dt;
    // The step turns only after a limit is passed: a base radius of 100 grows to 106, then shrinks
    // to 94 and grows again.
    if (spotLightRadius > baseRadius * 1.05) radiusStep = -1;
    else if (spotLightRadius < baseRadius * 0.95) radiusStep = 1;
    spotLightRadius += static_cast<float>(radiusStep);
    fan.build(getPosition(), spotLightRadius);
    fan.cut(m_renderTexture, renderColor, true);
}

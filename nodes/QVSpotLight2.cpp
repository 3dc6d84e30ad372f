/*
 * Keeps cutting a light's hole into a render texture and can end by widening it. Creation
 * schedules tick, which rebuilds and cuts the fan each frame; removeSelf adds a second timer that
 * only changes the radius, so tick goes on drawing the growing hole until the light goes.
 */
#include "nodes/QVSpotLight2.h"

#include "CCDirector.h"
#include "CCLog.h"
#include "CCRenderTexture.h"
#include "ccMacros.h"

QVSpotLight2* QVSpotLight2::create(CCRenderTexture* renderTexture, float radius, const ccColor4B& color)
{
    return ccCreate<QVSpotLight2>(
        [&](QVSpotLight2* light) { return light->initWithRenderTexture(renderTexture, radius, color); });
}

QVSpotLight2::~QVSpotLight2() { CC_SAFE_RELEASE(renderTexture); }

bool QVSpotLight2::initWithRenderTexture(CCRenderTexture* texture, float radius, const ccColor4B& color)
{
    if (!CCSprite::init()) return false;
    CC_ASSIGN_RETAINED(renderTexture, texture);
    spotLightRadius = radius;
    renderColor = color;
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(window.width / 2, window.height / 2));
    finishedRadius = 500;
    finishedDelta = 3;
    schedule(schedule_selector(QVSpotLight2::tick));
    return true;
}

void QVSpotLight2::tick(float dt)
{
    (void)dt;
    fan.build(getPosition(), spotLightRadius);
    fan.cut(renderTexture, renderColor, false);
}

void QVSpotLight2::removeSelf()
{
    CCLog("QVSpotLight2::RemoveSelf");
    schedule(schedule_selector(QVSpotLight2::spreadOutTimer));
}

void QVSpotLight2::spreadOutTimer(float dt)
{
    (void)dt;
    spotLightRadius += finishedDelta;
    // From radius 100 with the default limit 500 and step 3, the 134th call reaches 502 and passes
    // on to the removal.
    if (spotLightRadius <= finishedRadius) return;
    CCLog("实际删除灯光  %f", spotLightRadius);
    unscheduleAllSelectors();
    // The texture is retained, so a removal here cannot pull it from under the light.
    if (renderTexture) renderTexture->removeFromParentAndCleanup(true);
    // This may free the light, so nothing may touch its members afterwards.
    removeFromParentAndCleanup(true);
}

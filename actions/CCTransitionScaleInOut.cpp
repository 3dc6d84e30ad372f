/*
 * Plays a mask-shaped reveal between two scenes from still pictures of them. initWithMask() takes
 * the background picture, onEnter() takes the other pictures and starts a timer, and each
 * transition() tick rescales the mask and composes mask and picture into transitionRender.
 * transitionSprite, taken out of that render texture, shows the result above `bg`. The mask
 * sprite's own scale is the progress counter, so the ticks and not a duration decide when the
 * transition finishes.
 */
#include "actions/CCTransitionScaleInOut.h"

#include <GLES2/gl2.h>

#include "CCDirector.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "ccMacros.h"

namespace {

// Keeps the composed picture above `bg`, which is added with its default order.
const int kTransitionSpriteZOrder = 200;
const float kStartMaskScale = 0.1f;

// The size is cut to whole pixels before halving, as in sceneToCCSprite(), so mask and snapshots
// share a centre: a width of 853.3 gives 426.5.
CCPoint windowCentre()
{
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    return CCPoint(static_cast<int>(size.width) / 2.0f, static_cast<int>(size.height) / 2.0f);
}

// Takes the sprite out of the render texture that made it, keeping it alive for the caller (autoreleased).
CCSprite* detachSprite(CCRenderTexture* texture)
{
    CCSprite* sprite = texture->getSprite();
    // Removing the child drops the render texture's reference, so this one must be taken first;
    // autorelease() then hands it over.
    sprite->retain();
    texture->removeChild(sprite, false);
    sprite->autorelease();
    return sprite;
}

}  // namespace

CCTransitionScaleInOut* CCTransitionScaleInOut::create(float targetScale, float scaleDelta, const char* mask,
                                                       CCScene* scene, int type)
{
    return ccCreate<CCTransitionScaleInOut>([&](CCTransitionScaleInOut* transition) {
        return transition->initWithMask(targetScale, scaleDelta, mask, scene, type);
    });
}

CCTransitionScaleInOut::~CCTransitionScaleInOut()
{
    CC_SAFE_RELEASE(maskSprite);
    CC_SAFE_RELEASE(inSceneSprite);
    CC_SAFE_RELEASE(outSceneSprite);
    CC_SAFE_RELEASE(transitionSprite);
    CC_SAFE_RELEASE(transitionRender);
    CC_SAFE_RELEASE(bg);
}

bool CCTransitionScaleInOut::initWithMask(float targetScale, float scaleDelta, const char* mask, CCScene* scene,
                                          int type)
{
    // The duration is 0 because the ticks end the transition. The base call must come first, since
    // it sets the two scenes used below.
    if (!initWithDuration(0, scene)) return false;
    this->type = type;
    CC_ASSIGN_RETAINED(bg, sceneToCCSprite(type == SCENE_IN ? m_pInScene : m_pOutScene));
    // Only after its picture is taken: visiting a hidden scene draws nothing and would leave `bg`
    // black.
    if (type == SCENE_IN) m_pInScene->setVisible(false);
    isAddBg = false;
    this->targetScale = targetScale;
    this->scaleDelta = scaleDelta;
    this->mask = mask ? mask : "";
    return true;
}

CCSprite* CCTransitionScaleInOut::sceneToCCSprite(CCScene* scene)
{
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    CCRenderTexture* texture = scene ? CCRenderTexture::create(width, height) : nullptr;
    if (!texture) return nullptr;
    texture->setAnchorPoint(CCPoint(0.5f, 0.5f));
    texture->getSprite()->setAnchorPoint(CCPoint(0.5f, 0.5f));
    texture->setPosition(width / 2.0f, height / 2.0f);
    texture->beginWithClear(0, 0, 0, 1);
    scene->visit();
    texture->end();
    CCSprite* sprite = detachSprite(texture);
    sprite->setPosition(width / 2.0f, height / 2.0f);
    return sprite;
}

void CCTransitionScaleInOut::onEnter()
{
    CCTransitionScene::onEnter();
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    CCRenderTexture* render =
        CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                kCCTexture2DPixelFormat_RGBA8888);
    CC_ASSIGN_RETAINED(transitionRender, render);
    // Without a render texture both members stay null and the first tick ends the transition
    // through canRun().
    if (render) {
        CC_ASSIGN_RETAINED(transitionSprite, detachSprite(render));
        addChild(transitionSprite, kTransitionSpriteZOrder);
        transitionSprite->setPosition(windowCentre());
    }
    CC_ASSIGN_RETAINED(maskSprite, CCSprite::create(mask.c_str()));
    if (maskSprite) maskSprite->setPosition(windowCentre());
    CC_ASSIGN_RETAINED(outSceneSprite, sceneToCCSprite(m_pOutScene));
    CC_ASSIGN_RETAINED(inSceneSprite, sceneToCCSprite(m_pInScene));
    // The snapshots keep the flip their render texture gave them: it is what shows them upright, on screen and when
    // they are drawn into the composing texture alike.
    if (type == SCENE_IN) {
        if (maskSprite) maskSprite->setScale(targetScale);
        modifySprite = outSceneSprite;
    } else {
        if (maskSprite) maskSprite->setScale(kStartMaskScale);
        modifySprite = inSceneSprite;
        if (bg) addChild(bg);
    }
    // The step is also the interval, so the scale changes by about 1 per second whatever the step,
    // as long as frames are shorter than it. An interval of 0 ticks every frame, which lets
    // canRun() end a bad step on the first one.
    schedule(schedule_selector(CCTransitionScaleInOut::transition), scaleDelta > 0 ? scaleDelta : 0);
}

bool CCTransitionScaleInOut::canRun() const
{
    // The negated test catches NaN as well as 0 and negative steps.
    if (!(scaleDelta > 0)) {
        CCLog("CCTransitionScaleInOut: the scale step %g is not above 0, the transition ends at once", scaleDelta);
        return false;
    }
    if (!maskSprite) {
        CCLog("CCTransitionScaleInOut: the mask picture \"%s\" cannot be loaded, the transition ends at once",
              mask.c_str());
        return false;
    }
    return transitionRender && modifySprite && bg;
}

void CCTransitionScaleInOut::transition(float)
{
    if (!canRun()) {
        // Unscheduling must precede finish(), which in cocos2d-x schedules the scene swap on this
        // same node; the other order would cancel the swap.
        unscheduleAllSelectors();
        finish();
        return;
    }
    transitionRender->clear(0, 0, 0, 0);
    // The mask overwrites the cleared target, leaving its alpha there; the picture is then
    // multiplied by that alpha. The picture therefore shows only where the mask is opaque, and the
    // mask must be visited first.
    maskSprite->setBlendFunc({GL_ONE, GL_ZERO});
    modifySprite->setBlendFunc({GL_DST_ALPHA, GL_ZERO});
    transitionRender->begin();
    float s = maskSprite->getScaleX();
    bool done = false;
    if (type == SCENE_IN) {
        // With targetScale 1 and scaleDelta 0.25 the mask goes 0.75, 0.5, 0.25, 0, and the fifth
        // tick finds 0 below the step and finishes. The flag keeps `bg` from being added twice.
        if (s >= scaleDelta) {
            s -= scaleDelta;
            if (s <= targetScale && !isAddBg) {
                isAddBg = true;
                addChild(bg);
            }
            maskSprite->setScale(s);
        } else {
            done = true;
        }
    } else if (s <= targetScale) {
        maskSprite->setScale(s + scaleDelta);
    } else {
        done = true;
    }
    maskSprite->visit();
    modifySprite->visit();
    transitionRender->end();
    // Checked only after end(), so the render pass is closed before the transition finishes.
    if (done) {
        unscheduleAllSelectors();
        finish();
    }
}

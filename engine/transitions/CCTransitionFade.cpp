/*
 * Runs two scene transitions as timed actions. Both onEnter() overrides call the base class first
 * and then start actions that end with its finishing step. The colour fade covers the screen with
 * a veil and calls hideOutShowIn() while the veil is opaque; the cross-fade draws the outgoing
 * scene into a texture each frame and fades that picture over the incoming scene.
 */
#include "CCTransitionFade.h"

#include "CCActionColor.h"
#include "CCArray.h"
#include "CCActionComposite.h"
#include "CCCallFunc.h"
#include "CCDirector.h"
#include "CCLayerColor.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"

// ---------------------------------------------------------------------------------------------------------------------
// Fade through a colour

CCTransitionFade* CCTransitionFade::create(float duration, CCScene* scene)
{
    return make<CCTransitionFade>(duration, scene, ccBLACK);
}

CCTransitionFade* CCTransitionFade::create(float duration, CCScene* scene, const ccColor3B& color)
{
    return make<CCTransitionFade>(duration, scene, color);
}

bool CCTransitionFade::initWithDuration(float duration, CCScene* scene)
{
    return initWithDuration(duration, scene, ccBLACK);
}

bool CCTransitionFade::initWithDuration(float duration, CCScene* scene, const ccColor3B& color)
{
    if (!CCTransitionScene::initWithDuration(duration, scene)) return false;
    m_tColor = color;
    return true;
}

void CCTransitionFade::onEnter()
{
    CCTransitionScene::onEnter();
    m_pInScene->setVisible(false);
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    // The veil starts with alpha 0, so the outgoing scene is still fully visible when the fade
    // begins.
    CCLayerColor* veil = CCLayerColor::create(ccc4(m_tColor.r, m_tColor.g, m_tColor.b, 0), size.width, size.height);
    veil->ignoreAnchorPointForPosition(true);
    veil->setPosition(CCPointZero);
    addChild(veil, 1);
    float half = m_fDuration / 2;
    CCArray* steps = CCArray::create();
    // With a duration of 2, the veil turns opaque from 0 to 1, the callback runs at 1, and the
    // veil clears from 1 to 2.
    steps->addObject(CCFadeIn::create(half));
    steps->addObject(CCCallFunc::create(this, static_cast<SEL_CallFunc>(&CCTransitionScene::hideOutShowIn)));
    steps->addObject(CCFadeOut::create(half));
    steps->addObject(finishAction());
    veil->runAction(CCSequence::createWithArray(steps));
}

// ---------------------------------------------------------------------------------------------------------------------
// Cross-fade

CCTransitionCrossFade* CCTransitionCrossFade::create(float duration, CCScene* scene)
{
    return make<CCTransitionCrossFade>(duration, scene);
}

void CCTransitionCrossFade::onEnter()
{
    CCTransitionScene::onEnter();
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    m_pOutPicture = CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (m_pOutPicture) {
        m_pOutPicture->setPosition(size.width / 2, size.height / 2);
        addChild(m_pOutPicture, 1);
        m_pOutPicture->getSprite()->runAction(CCFadeOut::create(m_fDuration));
    }
    // The delay runs apart from the picture's fade, so the transition also finishes when no render
    // texture could be created.
    runThenFinish(CCDelayTime::create(m_fDuration));
}

void CCTransitionCrossFade::draw()
{
    if (!m_pOutPicture) {
        CCTransitionScene::draw();
        return;
    }
    m_pInScene->visit();
    // Cleared to transparent each frame, so nothing of the previous picture remains under the new
    // one. The texture node is a child at z-order 1 and is therefore drawn after this method, on
    // top of the incoming scene.
    m_pOutPicture->beginWithClear(0, 0, 0, 0);
    m_pOutScene->visit();
    m_pOutPicture->end();
}

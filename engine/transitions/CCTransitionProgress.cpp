#include "CCTransitionProgress.h"

#include "CCActionComposite.h"
#include "CCDirector.h"
#include "CCMatrixStack.h"
#include "CCProgressActions.h"
#include "CCProgressTimer.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"

namespace {

// A window-sized sprite showing the scene upright as it is now, or null without a GL view.
CCSprite* pictureOf(CCScene* scene)
{
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    CCRenderTexture* target = CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    // Drawn upside down, so that the texture's rows run from the top like a picture's and a plain sprite shows it.
    target->beginWithClear(0, 0, 0, 0);
    ccglTranslatef(0, size.height, 0);
    ccglScalef(1, -1, 1);
    scene->visit();
    target->end();
    return CCSprite::createWithTexture(target->getTexture());
}

}  // namespace

CCTransitionProgressRadialCCW* CCTransitionProgressRadialCCW::create(float duration, CCScene* scene)
{
    return make<CCTransitionProgressRadialCCW>(duration, scene);
}

CCTransitionProgressRadialCW* CCTransitionProgressRadialCW::create(float duration, CCScene* scene)
{
    return make<CCTransitionProgressRadialCW>(duration, scene);
}

void CCTransitionProgressRadialCCW::onEnter()
{
    CCTransitionScene::onEnter();
    CCSprite* picture = pictureOf(m_pOutScene);
    if (!picture) {
        runThenFinish(CCDelayTime::create(m_fDuration));
        return;
    }
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    CCProgressTimer* wipe = CCProgressTimer::create(picture);
    wipe->setType(kCCProgressTimerTypeRadial);
    wipe->setReverseDirection(reverseTimer());
    wipe->setMidpoint(CCPoint(0.5f, 0.5f));
    wipe->setPercentage(100);
    wipe->setAnchorPoint(CCPoint(0.5f, 0.5f));
    wipe->setPosition(size.width / 2, size.height / 2);
    addChild(wipe, 1);
    m_pOutScene->setVisible(false);
    wipe->runAction(CCSequence::create(CCProgressFromTo::create(m_fDuration, 100, 0), finishAction(), nullptr));
}

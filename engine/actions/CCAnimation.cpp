/*
 * Builds the frame lists that an animation plays, each entry pairing a sprite frame with a length
 * in delay units and optional user info. Frames made from arrays, picture files and textures all
 * pass through addFrame, which keeps the total of units in step with the list. The init methods
 * create that list, so one of them must run before a frame is added. The factories return
 * autoreleased objects, while copy returns one that the caller must release.
 */
#include "CCAnimation.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCGeometry.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

CCAnimationFrame* CCAnimationFrame::create(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo)
{
    CCAnimationFrame* frame = new CCAnimationFrame();
    frame->initWithSpriteFrame(spriteFrame, delayUnits, userInfo);
    frame->autorelease();
    return frame;
}

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo)
{
    setSpriteFrame(spriteFrame);
    setUserInfo(userInfo);
    m_fDelayUnits = delayUnits;
    return true;
}

CCAnimationFrame::~CCAnimationFrame() = default;

void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* frame) { m_pSpriteFrame.reset(frame); }

void CCAnimationFrame::setUserInfo(CCDictionary* userInfo) { m_pUserInfo.reset(userInfo); }

CCAnimationFrame* CCAnimationFrame::copy() const
{
    CCAnimationFrame* frame = new CCAnimationFrame();
    // The sprite frame is shared between the two frames, but the user info is duplicated. The new
    // frame keeps its own reference to it, so the one from copy() is given up below.
    CCDictionary* info = m_pUserInfo ? static_cast<CCDictionary*>(m_pUserInfo->copy()) : nullptr;
    frame->initWithSpriteFrame(m_pSpriteFrame, m_fDelayUnits, info);
    CC_SAFE_RELEASE(info);
    return frame;
}

// ---------------------------------------------------------------------------------------------------------------------

CCAnimation* CCAnimation::create()
{
    CCAnimation* animation = new CCAnimation();
    animation->initWithSpriteFrames(nullptr, 0);
    animation->autorelease();
    return animation;
}

CCAnimation* CCAnimation::createWithSpriteFrames(CCArray* spriteFrames, float delay)
{
    CCAnimation* animation = new CCAnimation();
    animation->initWithSpriteFrames(spriteFrames, delay);
    animation->autorelease();
    return animation;
}

CCAnimation* CCAnimation::create(CCArray* animationFrames, float delayPerUnit, unsigned int loops)
{
    CCAnimation* animation = new CCAnimation();
    animation->initWithAnimationFrames(animationFrames, delayPerUnit, loops);
    animation->autorelease();
    return animation;
}

CCAnimation::~CCAnimation() = default;

// Each sprite frame lasts one unit, so delay is the time of one frame. initWithAnimationFrames
// uses this with null as its reset: the old list is dropped, the total returns to 0 and the loops
// to 1. The restore flag is left as it was, which is why copy() sets it separately.
bool CCAnimation::initWithSpriteFrames(CCArray* spriteFrames, float delay)
{
    m_pFrames.reset(CCArray::create());
    m_fDelayPerUnit = delay;
    m_fTotalDelayUnits = 0;
    m_uLoops = 1;
    if (!spriteFrames) return true;
    for (CCObject* object : *spriteFrames) {
        CCSpriteFrame* frame = dynamic_cast<CCSpriteFrame*>(object);
        if (!frame) {
            CCLog("CCAnimation: skipped an element that is not a sprite frame");
            continue;
        }
        addSpriteFrame(frame);
    }
    return true;
}

bool CCAnimation::initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops)
{
    initWithSpriteFrames(nullptr, delayPerUnit);
    // Must follow the call above, which sets the loops to 1.
    m_uLoops = loops;
    if (!animationFrames) return true;
    for (CCObject* object : *animationFrames) {
        CCAnimationFrame* frame = dynamic_cast<CCAnimationFrame*>(object);
        if (!frame) {
            CCLog("CCAnimation: skipped an element that is not an animation frame");
            continue;
        }
        // The frame objects go in as they are, so two animations built from one array share them;
        // copy() duplicates them first.
        addFrame(frame);
    }
    return true;
}

// The frame must not be null, as its units are read here. Units of 1, 2 and 0.5 bring the total to
// 3.5. The total grows only at this point and is not summed again later.
void CCAnimation::addFrame(CCAnimationFrame* frame)
{
    m_pFrames->addObject(frame);
    m_fTotalDelayUnits += frame->getDelayUnits();
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* frame) { addFrame(CCAnimationFrame::create(frame, 1, nullptr)); }

void CCAnimation::addSpriteFrameWithFileName(const char* fileName)
{
    CCTexture2D* texture = fileName ? CCTextureCache::sharedTextureCache()->addImage(fileName) : nullptr;
    if (!texture) {
        CCLog("CCAnimation: cannot load the frame picture %s", fileName ? fileName : "(null)");
        return;
    }
    CCSize size = texture->getContentSize();
    CCRect rect(0, 0, size.width, size.height);
    addSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect));
}

void CCAnimation::addSpriteFrameWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    if (!texture) {
        CCLog("CCAnimation: the frame texture is null");
        return;
    }
    addSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect));
}

CCAnimation* CCAnimation::copy() const
{
    CCAnimation* animation = new CCAnimation();
    CCArray* frames = CCArray::create();
    for (CCObject* object : *m_pFrames) {
        CCAnimationFrame* frame = static_cast<CCAnimationFrame*>(object)->copy();
        frames->addObject(frame);
        // The array holds the frame now, so the reference from copy() is given up; without this
        // each frame would leak.
        frame->release();
    }
    animation->initWithAnimationFrames(frames, m_fDelayPerUnit, m_uLoops);
    animation->m_bRestoreOriginalFrame = m_bRestoreOriginalFrame;
    return animation;
}

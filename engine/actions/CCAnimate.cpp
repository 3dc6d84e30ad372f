/*
 * Shows the frames of an animation on a sprite as time passes. initWithAnimation turns the frames'
 * delay units into start fractions of one loop; startWithTarget rewinds the playback position, and
 * update moves it forward past the frames whose start has been reached. stop puts back the picture
 * that startWithTarget kept, if there is one. Duration and start fractions are worked out at init,
 * so frames added to the animation later are not played.
 */
#include "CCAnimate.h"

#include <cmath>

#include "CCAnimation.h"
#include "CCArray.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"

CCAnimate* CCAnimate::create(CCAnimation* animation)
{
    if (!animation) {
        CCLog("CCAnimate: the animation is null");
        return nullptr;
    }
    CCAnimate* action = new CCAnimate();
    action->initWithAnimation(animation);
    action->autorelease();
    return action;
}

bool CCAnimate::initWithAnimation(CCAnimation* animation)
{
    if (!animation) return false;
    CCActionInterval::initWithDuration(animation->getDuration() * animation->getLoops());
    m_pAnimation.reset(animation);
    m_splitTimes.clear();
    float units = animation->getTotalDelayUnits();
    float accumulated = 0;
    for (CCObject* object : *animation->getFrames()) {
        // Delay units 1, 2, 1 total 4 and give the starts 0, 0.25 and 0.75. With a total of 0 each
        // start is 0, so the first update runs through the whole list and the last picture stays.
        m_splitTimes.push_back(units > 0 ? accumulated / units : 0);
        accumulated += static_cast<CCAnimationFrame*>(object)->getDelayUnits();
    }
    return true;
}

CCAnimate::~CCAnimate() = default;

CCAnimate* CCAnimate::copy() const
{
    CCAnimate* action = new CCAnimate();
    CCAnimation* animation = m_pAnimation->copy();
    action->initWithAnimation(animation);
    animation->release();
    return action;
}

CCActionInterval* CCAnimate::reverse() const
{
    CCArray* frames = CCArray::create();
    const CCArray* own = m_pAnimation->getFrames();
    for (unsigned int i = own->count(); i > 0; --i) {
        CCAnimationFrame* frame = static_cast<CCAnimationFrame*>(own->objectAtIndex(i - 1))->copy();
        frames->addObject(frame);
        frame->release();
    }
    CCAnimation* animation = CCAnimation::create(frames, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops());
    // CCAnimation::create takes no restore flag, so it is carried over here.
    animation->setRestoreOriginalFrame(m_pAnimation->getRestoreOriginalFrame());
    return create(animation);
}

void CCAnimate::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_pOrigFrame.reset();
    CCSprite* sprite = dynamic_cast<CCSprite*>(target);
    if (sprite && m_pAnimation->getRestoreOriginalFrame()) m_pOrigFrame.reset(sprite->displayFrame());
    m_nextFrame = 0;
    m_uExecutedLoops = 0;
}

void CCAnimate::stop()
{
    CCSprite* sprite = dynamic_cast<CCSprite*>(m_pTarget);
    // Done before the base stop, while the action still has its target.
    if (sprite && m_pOrigFrame) sprite->setDisplayFrame(m_pOrigFrame);
    m_pOrigFrame.reset();
    CCActionInterval::stop();
}

void CCAnimate::update(float t)
{
    CCSprite* sprite = dynamic_cast<CCSprite*>(m_pTarget);
    if (!sprite) return;
    unsigned int loops = m_pAnimation->getLoops();
    // With 2 loops, t = 0.75 becomes 1.5: loop 1, fraction 0.5. t = 1 must skip this, since fmod
    // would wrap it to 0 and the frames left in the last loop would not show.
    if (t < 1) {
        t *= loops;
        unsigned int loop = static_cast<unsigned int>(t);
        if (loop > m_uExecutedLoops) {
            m_nextFrame = 0;
            ++m_uExecutedLoops;
        }
        t = std::fmod(t, 1.f);
    }
    const CCArray* frames = m_pAnimation->getFrames();
    for (size_t i = m_nextFrame; i < m_splitTimes.size(); ++i) {
        if (m_splitTimes[i] > t) break;
        CCSpriteFrame* frame = static_cast<CCAnimationFrame*>(frames->objectAtIndex(static_cast<unsigned int>(i)))
                                   ->getSpriteFrame();
        if (frame) sprite->setDisplayFrame(frame);
        m_nextFrame = i + 1;
    }
}

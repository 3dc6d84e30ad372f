/*
 * Interval actions that write a target's opacity, colour or visibility from the progress t passed
 * to update(). Factories initialise an action and autorelease it, whereas copy() returns one whose
 * reference belongs to the caller. Actions that depend on the target's state read it in
 * startWithTarget(), and update() works from that stored start, not from the current value, so
 * starting has to come first. Fades and tints reach the target through a cast and do nothing when
 * it fails; blinking needs only the node's visibility.
 */
#include "CCActionColor.h"

#include <algorithm>
#include <cmath>

#include "CCNode.h"
#include "CCProtocols.h"

namespace {

// Hands the creation reference to the autorelease pool, so a caller of create() that wants to keep
// the action has to retain it.
template <class T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}

// The cast gives null both for a null target and for a node without colour, so one test at the
// call site covers both.
CCRGBAProtocol* colourOf(CCNode* target) { return dynamic_cast<CCRGBAProtocol*>(target); }

// Easings can push t outside 0..1, and an unclamped value would not fit the byte: a fade in at t =
// 1.1 gives about 280 and is stored as 255.
GLubyte channel(float value) { return static_cast<GLubyte>(std::min(255.f, std::max(0.f, std::round(value)))); }

}  // namespace

CCFadeIn* CCFadeIn::create(float duration)
{
    CCFadeIn* action = new CCFadeIn();
    action->initWithDuration(duration);
    return autoreleased(action);
}

CCFadeIn* CCFadeIn::copy() const
{
    CCFadeIn* action = new CCFadeIn();
    action->initWithDuration(m_fDuration);
    return action;
}

CCActionInterval* CCFadeIn::reverse() const { return CCFadeOut::create(m_fDuration); }

void CCFadeIn::update(float t)
{
    // The target's opacity at the start is not read, so the fade jumps to 0 at t = 0. At t = 0.5
    // the value 127.5 rounds to 128.
    if (CCRGBAProtocol* rgba = colourOf(m_pTarget)) rgba->setOpacity(channel(255 * t));
}

CCFadeOut* CCFadeOut::create(float duration)
{
    CCFadeOut* action = new CCFadeOut();
    action->initWithDuration(duration);
    return autoreleased(action);
}

CCFadeOut* CCFadeOut::copy() const
{
    CCFadeOut* action = new CCFadeOut();
    action->initWithDuration(m_fDuration);
    return action;
}

CCActionInterval* CCFadeOut::reverse() const { return CCFadeIn::create(m_fDuration); }

void CCFadeOut::update(float t)
{
    if (CCRGBAProtocol* rgba = colourOf(m_pTarget)) rgba->setOpacity(channel(255 * (1 - t)));
}

CCFadeTo* CCFadeTo::create(float duration, GLubyte opacity)
{
    CCFadeTo* action = new CCFadeTo();
    action->initWithDuration(duration, opacity);
    return autoreleased(action);
}

bool CCFadeTo::initWithDuration(float duration, GLubyte opacity)
{
    CCActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

CCFadeTo* CCFadeTo::copy() const
{
    CCFadeTo* action = new CCFadeTo();
    // Only the end value is carried over; the copy reads its own start opacity when it is started.
    action->initWithDuration(m_fDuration, m_toOpacity);
    return action;
}

void CCFadeTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    // Read again at each start, so an action that is run twice fades from whatever opacity it
    // finds the second time.
    if (CCRGBAProtocol* rgba = colourOf(target)) m_fromOpacity = rgba->getOpacity();
}

void CCFadeTo::update(float t)
{
    if (CCRGBAProtocol* rgba = colourOf(m_pTarget)) {
        // The subtraction is done in int, so it may go negative: from 200 to 100 at t = 0.25 gives
        // 175.
        rgba->setOpacity(channel(m_fromOpacity + (m_toOpacity - m_fromOpacity) * t));
    }
}

CCTintTo* CCTintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    CCTintTo* action = new CCTintTo();
    action->initWithDuration(duration, red, green, blue);
    return autoreleased(action);
}

bool CCTintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    CCActionInterval::initWithDuration(duration);
    m_to = ccc3(red, green, blue);
    return true;
}

CCTintTo* CCTintTo::copy() const
{
    CCTintTo* action = new CCTintTo();
    action->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
    return action;
}

void CCTintTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    if (CCRGBAProtocol* rgba = colourOf(target)) m_from = rgba->getColor();
}

void CCTintTo::update(float t)
{
    if (CCRGBAProtocol* rgba = colourOf(m_pTarget)) {
        // The channels move independently but share t, so they all arrive together at the end.
        rgba->setColor(ccc3(channel(m_from.r + (m_to.r - m_from.r) * t), channel(m_from.g + (m_to.g - m_from.g) * t),
                            channel(m_from.b + (m_to.b - m_from.b) * t)));
    }
}

CCTintBy* CCTintBy::create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    CCTintBy* action = new CCTintBy();
    action->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
    return autoreleased(action);
}

bool CCTintBy::initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    CCActionInterval::initWithDuration(duration);
    m_deltaR = deltaRed;
    m_deltaG = deltaGreen;
    m_deltaB = deltaBlue;
    return true;
}

CCTintBy* CCTintBy::copy() const
{
    CCTintBy* action = new CCTintBy();
    action->initWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
    return action;
}

CCActionInterval* CCTintBy::reverse() const
{
    // The reverse is relative too: it subtracts from the colour found at its own start. Negating a
    // GLshort gives an int, hence the casts.
    return CCTintBy::create(m_fDuration, static_cast<GLshort>(-m_deltaR), static_cast<GLshort>(-m_deltaG),
                            static_cast<GLshort>(-m_deltaB));
}

void CCTintBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    if (CCRGBAProtocol* rgba = colourOf(target)) {
        const ccColor3B& color = rgba->getColor();
        // The start colour is kept apart because adding the delta to the current colour on each
        // update would pile the deltas up.
        m_fromR = color.r;
        m_fromG = color.g;
        m_fromB = color.b;
    }
}

void CCTintBy::update(float t)
{
    if (CCRGBAProtocol* rgba = colourOf(m_pTarget)) {
        rgba->setColor(ccc3(channel(m_fromR + m_deltaR * t), channel(m_fromG + m_deltaG * t),
                            channel(m_fromB + m_deltaB * t)));
    }
}

CCBlink* CCBlink::create(float duration, unsigned int times)
{
    CCBlink* action = new CCBlink();
    action->initWithDuration(duration, times);
    return autoreleased(action);
}

bool CCBlink::initWithDuration(float duration, unsigned int times)
{
    CCActionInterval::initWithDuration(duration);
    m_nTimes = times;
    return true;
}

CCBlink* CCBlink::copy() const
{
    CCBlink* action = new CCBlink();
    action->initWithDuration(m_fDuration, m_nTimes);
    return action;
}

CCActionInterval* CCBlink::reverse() const { return CCBlink::create(m_fDuration, m_nTimes); }

void CCBlink::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    // Saved because update() overwrites the visibility. Unlike the fades and tints, this needs a
    // non-null target.
    m_bOriginalVisible = target->isVisible();
}

void CCBlink::stop()
{
    // The restore has to come before the base stop(), after which m_pTarget is null.
    if (m_pTarget) m_pTarget->setVisible(m_bOriginalVisible);
    CCActionInterval::stop();
}

void CCBlink::update(float t)
{
    // Zero blinks would divide by zero below, and once isDone() is true the visibility is left for
    // stop() to restore.
    if (!m_pTarget || m_nTimes == 0 || isDone()) return;
    float slice = 1.f / m_nTimes;
    float m = std::fmod(t, slice);
    // With two blinks a slice is 0.5: t = 0.6 leaves m = 0.1 and hides the target, t = 0.8 leaves
    // m = 0.3 and shows it.
    m_pTarget->setVisible(m > slice / 2);
}

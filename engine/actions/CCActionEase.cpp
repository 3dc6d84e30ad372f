/*
 * Reshapes the pace of an interval action without changing its duration. The base class owns an
 * inner action, starts and stops it along with itself, and on each update passes on the time only
 * after it has gone through the ease curve of the concrete class. The concrete classes supply that
 * curve plus create, copy and reverse, which go through three shared templates. An inner action
 * must be set by initWithAction before an ease is started or updated, since those calls use it
 * unchecked.
 */
#include "CCActionEase.h"

#include <cmath>

namespace {

const float kPi = 3.14159265358979f;

// create(): null for a null action, else the initialised ease, autoreleased.
template <class T, class... Args>
T* makeEase(CCActionInterval* action, Args... args)
{
    if (!action) {
        CCLog("CCActionEase: the action is null");
        return nullptr;
    }
    T* ease = new T();
    // The result can be ignored: initWithAction fails only for a null action, which was ruled out
    // above.
    ease->initWithAction(action, args...);
    ease->autorelease();
    return ease;
}

// copy(): a new ease of the same kind over a copy of the inner action, owned by the caller.
template <class T, class... Args>
T* copyEase(CCActionInterval* inner, Args... args)
{
    CCActionInterval* innerCopy = static_cast<CCActionInterval*>(inner->copy());
    T* ease = new T();
    ease->initWithAction(innerCopy, args...);
    // The ease now holds the copied action, so the reference that came with the copy is dropped
    // here; without this the inner copy would leak.
    innerCopy->release();
    return ease;
}

// reverse(): an ease of kind T over the reversed inner action; null when the inner action has no reverse.
template <class T, class... Args>
CCActionInterval* reverseEase(CCActionInterval* inner, Args... args)
{
    CCActionInterval* reversed = inner->reverse();
    // Testing for null here, before create, makes an action without a reverse yield a quiet null
    // instead of create's log line.
    return reversed ? T::create(reversed, args...) : nullptr;
}

float exponentialIn(float t)
{
    // 2^(10 (t - 1)) goes from 2^-10 to 1; shifting and scaling makes it start at 0 exactly.
    const float floor = 1.f / 1024;
    // The guards pin both ends and hold times outside 0..1 at 0 or 1. In between, t = 0.5 gives
    // (1/32 - 1/1024) / (1 - 1/1024) = 1/33, about 0.03.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return (std::pow(2.f, 10 * (t - 1)) - floor) / (1 - floor);
}

// The in curve turned about its middle: t = 0.5 gives 1 - 1/33, about 0.97.
float exponentialOut(float t) { return 1 - exponentialIn(1 - t); }

float bounceTime(float t)
{
    // Four parabolas of equal steepness that meet at height 1. This one climbs from 0 and reaches
    // 1 at t = 1/2.75, because 7.5625 is 2.75 squared.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        // Moves t so that 0 is the lowest point of this bounce, where the height is 0.75. For t =
        // 0.5 the shifted time is -0.125/2.75, giving 0.015625 + 0.75 = 0.765625. The next two
        // pieces work alike, with shallower dips to 0.9375 and 0.984375.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The last parabola keeps rising past t = 1, so later times are held at exactly 1.
float bounceOut(float t) { return t >= 1 ? 1 : bounceTime(t); }

float bounceIn(float t) { return 1 - bounceOut(1 - t); }

// Sets how far the back curves leave the 0..1 range: with this value the in curve dips to about
// -0.1 near t = 0.42.
const float kBackOvershoot = 1.70158f;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Base

bool CCActionEase::initWithAction(CCActionInterval* action)
{
    if (!action) return false;
    // The ease takes the inner action's duration, so both cover the same span and only the
    // progress within it differs.
    CCActionInterval::initWithDuration(action->getDuration());
    m_pInner.reset(action);
    return true;
}

CCActionEase::~CCActionEase() = default;

void CCActionEase::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    // update drives the inner action directly, so it has to be started on the same target before
    // the first update.
    m_pInner->startWithTarget(target);
}

void CCActionEase::stop()
{
    // The inner action is stopped only when the ease has a target.
    if (m_pTarget) m_pInner->stop();
    CCActionInterval::stop();
}

// The elastic and back curves return values below 0 or above 1, so an inner action used with them
// must cope with progress outside that range.
void CCActionEase::update(float t) { m_pInner->update(ease(t)); }

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate)
{
    // The rate must not be 0: the out curve and the reverses of the in and out eases divide by it.
    m_fRate = rate;
    return CCActionEase::initWithAction(action);
}

bool CCEaseElastic::initWithAction(CCActionInterval* action, float period)
{
    // The period must not be 0, as the elastic curves divide by it.
    m_fPeriod = period;
    return CCActionEase::initWithAction(action);
}

// ---------------------------------------------------------------------------------------------------------------------
// Rate

CCEaseIn* CCEaseIn::create(CCActionInterval* action, float rate) { return makeEase<CCEaseIn>(action, rate); }
CCEaseIn* CCEaseIn::copy() const { return copyEase<CCEaseIn>(m_pInner, m_fRate); }
// The kind stays the same and the exponent is inverted: rate 2 becomes 0.5, so a slow start turns
// into a fast one.
CCActionInterval* CCEaseIn::reverse() const { return reverseEase<CCEaseIn>(m_pInner, 1 / m_fRate); }
// Times at or below 0 never reach pow, which gives NaN for a negative base with a fractional
// exponent. With rate 2, t = 0.5 gives 0.25.
float CCEaseIn::ease(float t) const { return t <= 0 ? 0 : (t == 1 ? 1 : std::pow(t, m_fRate)); }

CCEaseOut* CCEaseOut::create(CCActionInterval* action, float rate) { return makeEase<CCEaseOut>(action, rate); }
CCEaseOut* CCEaseOut::copy() const { return copyEase<CCEaseOut>(m_pInner, m_fRate); }
CCActionInterval* CCEaseOut::reverse() const { return reverseEase<CCEaseOut>(m_pInner, 1 / m_fRate); }
// Uses the inverse exponent, so rates above 1 start fast: with rate 2, t = 0.25 already gives 0.5.
float CCEaseOut::ease(float t) const { return t <= 0 ? 0 : (t == 1 ? 1 : std::pow(t, 1 / m_fRate)); }

CCEaseInOut* CCEaseInOut::create(CCActionInterval* action, float rate) { return makeEase<CCEaseInOut>(action, rate); }
CCEaseInOut* CCEaseInOut::copy() const { return copyEase<CCEaseInOut>(m_pInner, m_fRate); }
// The rate is kept because the curve is symmetric about its middle, so it looks the same played
// backwards.
CCActionInterval* CCEaseInOut::reverse() const { return reverseEase<CCEaseInOut>(m_pInner, m_fRate); }
float CCEaseInOut::ease(float t) const
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Each half gets its own 0..1 stretch, and both give 0.5 where they meet. With rate 2, t =
    // 0.25 gives 0.5 * 0.25 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, m_fRate);
    return 1 - 0.5f * std::pow(2 - t, m_fRate);
}

// ---------------------------------------------------------------------------------------------------------------------
// Exponential

CCEaseExponentialIn* CCEaseExponentialIn::create(CCActionInterval* action)
{
    return makeEase<CCEaseExponentialIn>(action);
}
CCEaseExponentialIn* CCEaseExponentialIn::copy() const { return copyEase<CCEaseExponentialIn>(m_pInner); }
// Played backwards, a curve f(t) becomes 1 - f(1 - t), which turns in into out. The sine, elastic,
// bounce and back pairs swap kinds for the same reason.
CCActionInterval* CCEaseExponentialIn::reverse() const { return reverseEase<CCEaseExponentialOut>(m_pInner); }
float CCEaseExponentialIn::ease(float t) const { return exponentialIn(t); }

CCEaseExponentialOut* CCEaseExponentialOut::create(CCActionInterval* action)
{
    return makeEase<CCEaseExponentialOut>(action);
}
CCEaseExponentialOut* CCEaseExponentialOut::copy() const { return copyEase<CCEaseExponentialOut>(m_pInner); }
CCActionInterval* CCEaseExponentialOut::reverse() const { return reverseEase<CCEaseExponentialIn>(m_pInner); }
float CCEaseExponentialOut::ease(float t) const { return exponentialOut(t); }

CCEaseExponentialInOut* CCEaseExponentialInOut::create(CCActionInterval* action)
{
    return makeEase<CCEaseExponentialInOut>(action);
}
CCEaseExponentialInOut* CCEaseExponentialInOut::copy() const { return copyEase<CCEaseExponentialInOut>(m_pInner); }
CCActionInterval* CCEaseExponentialInOut::reverse() const { return reverseEase<CCEaseExponentialInOut>(m_pInner); }
float CCEaseExponentialInOut::ease(float t) const
{
    // The in curve squeezed into the first half, the out curve into the second: t = 0.25 gives
    // 0.5/33, about 0.015, and t = 0.5 gives exactly 0.5.
    return t < 0.5f ? 0.5f * exponentialIn(2 * t) : 0.5f + 0.5f * exponentialOut(2 * t - 1);
}

// ---------------------------------------------------------------------------------------------------------------------
// Sine

CCEaseSineIn* CCEaseSineIn::create(CCActionInterval* action) { return makeEase<CCEaseSineIn>(action); }
CCEaseSineIn* CCEaseSineIn::copy() const { return copyEase<CCEaseSineIn>(m_pInner); }
CCActionInterval* CCEaseSineIn::reverse() const { return reverseEase<CCEaseSineOut>(m_pInner); }
// kPi is rounded, so the cosine at t = 1 is not exactly 0; the guard makes the end exact. The
// other sine curves guard their end too.
float CCEaseSineIn::ease(float t) const { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }

CCEaseSineOut* CCEaseSineOut::create(CCActionInterval* action) { return makeEase<CCEaseSineOut>(action); }
CCEaseSineOut* CCEaseSineOut::copy() const { return copyEase<CCEaseSineOut>(m_pInner); }
CCActionInterval* CCEaseSineOut::reverse() const { return reverseEase<CCEaseSineIn>(m_pInner); }
float CCEaseSineOut::ease(float t) const { return t >= 1 ? 1 : std::sin(t * kPi / 2); }

CCEaseSineInOut* CCEaseSineInOut::create(CCActionInterval* action) { return makeEase<CCEaseSineInOut>(action); }
CCEaseSineInOut* CCEaseSineInOut::copy() const { return copyEase<CCEaseSineInOut>(m_pInner); }
CCActionInterval* CCEaseSineInOut::reverse() const { return reverseEase<CCEaseSineInOut>(m_pInner); }
float CCEaseSineInOut::ease(float t) const { return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1); }

// ---------------------------------------------------------------------------------------------------------------------
// Elastic

CCEaseElasticIn* CCEaseElasticIn::create(CCActionInterval* action, float period)
{
    return makeEase<CCEaseElasticIn>(action, period);
}
CCEaseElasticIn* CCEaseElasticIn::copy() const { return copyEase<CCEaseElasticIn>(m_pInner, m_fPeriod); }
CCActionInterval* CCEaseElasticIn::reverse() const { return reverseEase<CCEaseElasticOut>(m_pInner, m_fPeriod); }
float CCEaseElasticIn::ease(float t) const
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter period of shift turns the sine into a negated cosine, so the swing is at its full
    // height at t = 1 and the curve arrives at 1.
    float s = m_fPeriod / 4;
    t -= 1;
    return -std::pow(2.f, 10 * t) * std::sin((t - s) * kPi * 2 / m_fPeriod);
}

CCEaseElasticOut* CCEaseElasticOut::create(CCActionInterval* action, float period)
{
    return makeEase<CCEaseElasticOut>(action, period);
}
CCEaseElasticOut* CCEaseElasticOut::copy() const { return copyEase<CCEaseElasticOut>(m_pInner, m_fPeriod); }
CCActionInterval* CCEaseElasticOut::reverse() const { return reverseEase<CCEaseElasticIn>(m_pInner, m_fPeriod); }
float CCEaseElasticOut::ease(float t) const
{
    // Without the guard the end would miss 1 by up to 2^-10, the swing still left at t = 1. Before
    // that it overshoots: with period 0.3, t = 0.15 gives 1 + 2^-1.5, about 1.35.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = m_fPeriod / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * kPi * 2 / m_fPeriod) + 1;
}

CCEaseElasticInOut* CCEaseElasticInOut::create(CCActionInterval* action, float period)
{
    return makeEase<CCEaseElasticInOut>(action, period);
}
CCEaseElasticInOut* CCEaseElasticInOut::copy() const { return copyEase<CCEaseElasticInOut>(m_pInner, m_fPeriod); }
CCActionInterval* CCEaseElasticInOut::reverse() const
{
    return reverseEase<CCEaseElasticInOut>(m_pInner, m_fPeriod);
}
float CCEaseElasticInOut::ease(float t) const
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = m_fPeriod / 4;
    // Maps time to -1..1, so the swing grows up to the middle and fades after it. Both branches
    // approach 0.5 at the middle.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.f, 10 * t) * std::sin((t - s) * kPi * 2 / m_fPeriod);
    return std::pow(2.f, -10 * t) * std::sin((t - s) * kPi * 2 / m_fPeriod) * 0.5f + 1;
}

// ---------------------------------------------------------------------------------------------------------------------
// Bounce

CCEaseBounceIn* CCEaseBounceIn::create(CCActionInterval* action) { return makeEase<CCEaseBounceIn>(action); }
CCEaseBounceIn* CCEaseBounceIn::copy() const { return copyEase<CCEaseBounceIn>(m_pInner); }
CCActionInterval* CCEaseBounceIn::reverse() const { return reverseEase<CCEaseBounceOut>(m_pInner); }
float CCEaseBounceIn::ease(float t) const { return bounceIn(t); }

CCEaseBounceOut* CCEaseBounceOut::create(CCActionInterval* action) { return makeEase<CCEaseBounceOut>(action); }
CCEaseBounceOut* CCEaseBounceOut::copy() const { return copyEase<CCEaseBounceOut>(m_pInner); }
CCActionInterval* CCEaseBounceOut::reverse() const { return reverseEase<CCEaseBounceIn>(m_pInner); }
float CCEaseBounceOut::ease(float t) const { return bounceOut(t); }

CCEaseBounceInOut* CCEaseBounceInOut::create(CCActionInterval* action)
{
    return makeEase<CCEaseBounceInOut>(action);
}
CCEaseBounceInOut* CCEaseBounceInOut::copy() const { return copyEase<CCEaseBounceInOut>(m_pInner); }
CCActionInterval* CCEaseBounceInOut::reverse() const { return reverseEase<CCEaseBounceInOut>(m_pInner); }
float CCEaseBounceInOut::ease(float t) const
{
    // bounceIn ends at 1 and bounceOut starts at 0, so the halves join at 0.5.
    return t < 0.5f ? 0.5f * bounceIn(t * 2) : 0.5f + 0.5f * bounceOut(t * 2 - 1);
}

// ---------------------------------------------------------------------------------------------------------------------
// Back

CCEaseBackIn* CCEaseBackIn::create(CCActionInterval* action) { return makeEase<CCEaseBackIn>(action); }
CCEaseBackIn* CCEaseBackIn::copy() const { return copyEase<CCEaseBackIn>(m_pInner); }
CCActionInterval* CCEaseBackIn::reverse() const { return reverseEase<CCEaseBackOut>(m_pInner); }
float CCEaseBackIn::ease(float t) const
{
    // Only the end needs a guard, as the factor t * t already makes the start 0.
    if (t >= 1) return 1;
    const float o = kBackOvershoot;
    return t * t * ((o + 1) * t - o);
}

CCEaseBackOut* CCEaseBackOut::create(CCActionInterval* action) { return makeEase<CCEaseBackOut>(action); }
CCEaseBackOut* CCEaseBackOut::copy() const { return copyEase<CCEaseBackOut>(m_pInner); }
CCActionInterval* CCEaseBackOut::reverse() const { return reverseEase<CCEaseBackIn>(m_pInner); }
float CCEaseBackOut::ease(float t) const
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float o = kBackOvershoot;
    // With time counted back from the end, this is the in curve mirrored: it passes 1, peaks near
    // 1.1 and settles back.
    t -= 1;
    return t * t * ((o + 1) * t + o) + 1;
}

CCEaseBackInOut* CCEaseBackInOut::create(CCActionInterval* action) { return makeEase<CCEaseBackInOut>(action); }
CCEaseBackInOut* CCEaseBackInOut::copy() const { return copyEase<CCEaseBackInOut>(m_pInner); }
CCActionInterval* CCEaseBackInOut::reverse() const { return reverseEase<CCEaseBackInOut>(m_pInner); }
float CCEaseBackInOut::ease(float t) const
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Each half is scaled by one half, which would also halve the overshoot. The larger factor
    // makes up for that and keeps the dip near -0.1 and the peak near 1.1.
    const float o = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((o + 1) * t - o) / 2;
    // Time now runs from -1 to 0, and at -1 the formula gives -1/2 + 1 = 0.5, where the first half
    // ended.
    t -= 2;
    return t * t * ((o + 1) * t + o) / 2 + 1;
}

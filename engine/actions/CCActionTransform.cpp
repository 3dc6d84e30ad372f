/*
 * Animates a node's scale, rotation and skew by linear interpolation. startWithTarget reads the
 * node's present values and works out a start and a difference; update then writes the start plus
 * the difference times t. Nothing is read back between updates, so a change other code makes to
 * the same property is overwritten by the next update. The relative scale and skew actions only
 * prepare these numbers differently and inherit the update of the absolute ones.
 */
#include "CCActionTransform.h"

#include <cmath>

#include "CCNode.h"

namespace {

// Passes the reference from new to the autorelease pool; whoever keeps the action beyond that must
// retain it.
template <class T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}

// The difference from `from` to `to` in (-180, 180], after bringing `from` into (-360, 360).
float shortestTurn(float* from, float to)
{
    *from = std::fmod(*from, 360.f);
    // The caller's start angle has just been changed in place, so it must interpolate from that
    // reduced value for the difference to fit. From 350 to 10 the raw difference is -340, which
    // becomes 20: the node turns on through 360 instead of going nearly all the way back.
    float diff = to - *from;
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return diff;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Scale

CCScaleTo* CCScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

CCScaleTo* CCScaleTo::create(float duration, float scaleX, float scaleY)
{
    CCScaleTo* action = new CCScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    return autoreleased(action);
}

bool CCScaleTo::initWithDuration(float duration, float scale) { return initWithDuration(duration, scale, scale); }

bool CCScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    CCActionInterval::initWithDuration(duration);
    m_fEndScaleX = scaleX;
    m_fEndScaleY = scaleY;
    return true;
}

// The caller owns the copy. It gets the configured goal but not the start values, which its own
// start reads from its own target.
CCScaleTo* CCScaleTo::copy() const
{
    CCScaleTo* action = new CCScaleTo();
    action->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    return action;
}

void CCScaleTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_fStartScaleX = target->getScaleX();
    m_fStartScaleY = target->getScaleY();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float t)
{
    if (!m_pTarget) return;
    // Writes the goal itself, because start plus difference can miss it slightly through float
    // rounding.
    if (t == 1) {
        m_pTarget->setScaleX(m_fEndScaleX);
        m_pTarget->setScaleY(m_fEndScaleY);
        return;
    }
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * t);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * t);
}

CCScaleBy* CCScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

CCScaleBy* CCScaleBy::create(float duration, float scaleX, float scaleY)
{
    CCScaleBy* action = new CCScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    // The init has stored the factors as end scales, which startWithTarget overwrites with
    // absolute goals. The separate fields keep the factors intact for copy, reverse and further
    // starts.
    action->m_fFactorX = scaleX;
    action->m_fFactorY = scaleY;
    return autoreleased(action);
}

CCScaleBy* CCScaleBy::copy() const
{
    CCScaleBy* action = new CCScaleBy();
    action->initWithDuration(m_fDuration, m_fFactorX, m_fFactorY);
    action->m_fFactorX = m_fFactorX;
    action->m_fFactorY = m_fFactorY;
    return action;
}

CCActionInterval* CCScaleBy::reverse() const
{
    // A factor of zero has no inverse, so this case goes to the base class. Otherwise a factor of
    // 2 gives 0.5: a node taken from 3 to 6 returns to 3.
    if (m_fFactorX == 0 || m_fFactorY == 0) return CCActionInterval::reverse();
    return CCScaleBy::create(m_fDuration, 1 / m_fFactorX, 1 / m_fFactorY);
}

void CCScaleBy::startWithTarget(CCNode* target)
{
    // The goals have to be set before the base start, which derives the differences from them. A
    // scale of 1.5 with a factor of 2 gives a goal of 3 and a difference of 1.5.
    m_fEndScaleX = target->getScaleX() * m_fFactorX;
    m_fEndScaleY = target->getScaleY() * m_fFactorY;
    CCScaleTo::startWithTarget(target);
}

// ---------------------------------------------------------------------------------------------------------------------
// Rotate

CCRotateTo* CCRotateTo::create(float duration, float angle)
{
    CCRotateTo* action = new CCRotateTo();
    action->initWithDuration(duration, angle);
    return autoreleased(action);
}

bool CCRotateTo::initWithDuration(float duration, float angle)
{
    CCActionInterval::initWithDuration(duration);
    m_fDstAngle = angle;
    return true;
}

CCRotateTo* CCRotateTo::copy() const
{
    CCRotateTo* action = new CCRotateTo();
    action->initWithDuration(m_fDuration, m_fDstAngle);
    return action;
}

void CCRotateTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_fStartAngle = target->getRotationX();
    // Both angles are reduced to less than a full turn first, so a node at 730 starts from 10. The
    // last value written can differ from the given angle by a full turn: going from 350 to 10 ends
    // at 370, which looks the same.
    m_fDiffAngle = shortestTurn(&m_fStartAngle, std::fmod(m_fDstAngle, 360.f));
}

void CCRotateTo::update(float t)
{
    if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fDiffAngle * t);
}

CCRotateBy* CCRotateBy::create(float duration, float deltaAngle)
{
    CCRotateBy* action = new CCRotateBy();
    action->initWithDuration(duration, deltaAngle);
    return autoreleased(action);
}

bool CCRotateBy::initWithDuration(float duration, float deltaAngle)
{
    CCActionInterval::initWithDuration(duration);
    m_fAngle = deltaAngle;
    return true;
}

CCRotateBy* CCRotateBy::copy() const
{
    CCRotateBy* action = new CCRotateBy();
    action->initWithDuration(m_fDuration, m_fAngle);
    return action;
}

CCActionInterval* CCRotateBy::reverse() const { return CCRotateBy::create(m_fDuration, -m_fAngle); }

void CCRotateBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_fStartAngle = target->getRotationX();
}

void CCRotateBy::update(float t)
{
    // The angle is used as given, without shortening, so 720 makes two full turns and the sign
    // sets the direction.
    if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fAngle * t);
}

// ---------------------------------------------------------------------------------------------------------------------
// Skew

CCSkewTo* CCSkewTo::create(float duration, float skewX, float skewY)
{
    CCSkewTo* action = new CCSkewTo();
    action->initWithDuration(duration, skewX, skewY);
    return autoreleased(action);
}

bool CCSkewTo::initWithDuration(float duration, float skewX, float skewY)
{
    CCActionInterval::initWithDuration(duration);
    m_fSkewX = skewX;
    m_fSkewY = skewY;
    return true;
}

CCSkewTo* CCSkewTo::copy() const
{
    CCSkewTo* action = new CCSkewTo();
    action->initWithDuration(m_fDuration, m_fSkewX, m_fSkewY);
    return action;
}

void CCSkewTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_fStartSkewX = target->getSkewX();
    m_fStartSkewY = target->getSkewY();
    // Also reduces the stored start angle in place, which update relies on. A skew from 30 to -30
    // gives a difference of -60.
    m_fDeltaX = shortestTurn(&m_fStartSkewX, m_fSkewX);
    m_fDeltaY = shortestTurn(&m_fStartSkewY, m_fSkewY);
}

void CCSkewTo::update(float t)
{
    if (!m_pTarget) return;
    m_pTarget->setSkewX(m_fStartSkewX + m_fDeltaX * t);
    m_pTarget->setSkewY(m_fStartSkewY + m_fDeltaY * t);
}

CCSkewBy* CCSkewBy::create(float duration, float deltaSkewX, float deltaSkewY)
{
    CCSkewBy* action = new CCSkewBy();
    action->initWithDuration(duration, deltaSkewX, deltaSkewY);
    return autoreleased(action);
}

// The skew fields hold the deltas here and no start changes them, so unlike the scale factors they
// need no second pair of fields.
CCSkewBy* CCSkewBy::copy() const
{
    CCSkewBy* action = new CCSkewBy();
    action->initWithDuration(m_fDuration, m_fSkewX, m_fSkewY);
    return action;
}

CCActionInterval* CCSkewBy::reverse() const { return CCSkewBy::create(m_fDuration, -m_fSkewX, -m_fSkewY); }

void CCSkewBy::startWithTarget(CCNode* target)
{
    // Calls the interval's start directly, because the one of CCSkewTo would treat the deltas as
    // goals and shorten them. From 0, a delta of 270 is thus carried out as 270 and not as -90.
    CCActionInterval::startWithTarget(target);
    m_fStartSkewX = target->getSkewX();
    m_fStartSkewY = target->getSkewY();
    m_fDeltaX = m_fSkewX;
    m_fDeltaY = m_fSkewY;
}

/*
 * Lowers a node by a fall time that update adds up itself, and ends the action by height: isDone
 * compares the node with the end height, and update stops the action when it passes it. The create
 * functions go through makeFall to initWithPosition, which settles the gravity and the duration.
 * CCFreeFallTo inherits update and isDone and only turns its destination into an offset before the
 * common start.
 */
#include "actions/CCFreeFall.h"

#include <cmath>

#include "CCNode.h"
#include "ccMacros.h"

namespace {

template <class T>
T* makeFall(const CCPoint& offset, float gravity)
{
    return ccCreate<T>([&](T* fall) { return fall->initWithPosition(offset, gravity); });
}

}  // namespace

CCFreeFallBy* CCFreeFallBy::create(const CCPoint& offset) { return makeFall<CCFreeFallBy>(offset, kDefaultGravity); }

CCFreeFallBy* CCFreeFallBy::createWithSpeed(const CCPoint& offset, float gravity)
{
    return makeFall<CCFreeFallBy>(offset, gravity);
}

float CCFreeFallBy::getDropTime(const CCPoint& offset, float gravity)
{
    // An offset of -60 with gravity 30 gives 0.1 * sqrt(120 / 30) = 0.2. The absolute value keeps
    // the root real for either sign.
    return static_cast<float>(0.1 * std::sqrt(2.0 * std::fabs(offset.y) / gravity));
}

bool CCFreeFallBy::initWithPosition(const CCPoint& offset, float gravity)
{
    // Has to come before getDropTime, which divides by the gravity; the negated test catches NaN
    // too.
    if (!(gravity > 0)) {
        CCLog("CCFreeFallBy: gravity %g is not above 0, the fall uses %g", gravity, kDefaultGravity);
        gravity = kDefaultGravity;
    }
    if (!CCActionInterval::initWithDuration(getDropTime(offset, gravity))) return false;
    m_offset = offset;
    m_gravity = gravity;
    return true;
}

CCFreeFallBy* CCFreeFallBy::copy() const
{
    CCFreeFallBy* fall = new CCFreeFallBy();
    fall->initWithPosition(m_offset, m_gravity);
    return fall;
}

CCActionInterval* CCFreeFallBy::reverse() const { return create(-m_offset); }

bool CCFreeFallBy::isDone()
{
    // Without a target there is no height to compare, so the interval's own answer is used.
    if (!m_pTarget) return CCActionInterval::isDone();
    return m_endPosition.y >= m_pTarget->getPositionY();
}

void CCFreeFallBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_endPosition = m_startPosition + m_offset;
}

void CCFreeFallBy::update(float t)
{
    if (!m_pTarget) return;
    m_fallTime += t;
    // With gravity 30, updates of t = 0.5 and t = 1 add up to 1.5, a drop of 15 * 2.25 = 33.75
    // points.
    double y = m_startPosition.y - m_gravity * 0.5 * static_cast<double>(m_fallTime) * m_fallTime;
    bool landed = m_endPosition.y > y;
    // Cuts off the overshoot of the last step, so the node is not placed below the end height.
    if (landed) y = m_endPosition.y;
    m_pTarget->setPosition(m_startPosition.x, static_cast<float>(y));
    // Stopped only after the node has been placed. On exact equality landed is false, and isDone()
    // ends the fall instead.
    if (landed) m_pTarget->stopAction(this);
}

CCFreeFallTo* CCFreeFallTo::create(const CCPoint& position) { return makeFall<CCFreeFallTo>(position, kDefaultGravity); }

CCFreeFallTo* CCFreeFallTo::createWithSpeed(const CCPoint& position, float gravity)
{
    return makeFall<CCFreeFallTo>(position, gravity);
}

CCFreeFallTo* CCFreeFallTo::copy() const
{
    CCFreeFallTo* fall = new CCFreeFallTo();
    fall->initWithPosition(m_offset, m_gravity);
    return fall;
}

void CCFreeFallTo::startWithTarget(CCNode* target)
{
    // Must precede the base start, which adds the offset to the current position: destination y
    // 100 from y 400 gives -300, and so an end height of 100.
    m_offset = m_offset - target->getPosition();
    // The duration set at initialisation was measured from the destination itself, so it is
    // replaced by that of the real distance.
    m_fDuration = getDropTime(m_offset, m_gravity);
    CCFreeFallBy::startWithTarget(target);
}

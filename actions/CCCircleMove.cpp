/*
 * Moves a node round a centre by counting update calls; the progress value passed to update is
 * ignored. The angle per call is fixed at initialisation, and each update works out the position
 * from the start position, the tick count and the scale, not from where the node stands.
 */
#include "actions/CCCircleMove.h"

#include "CCDirector.h"
#include "CCNode.h"
#include "ccMacros.h"

CCCircleMove* CCCircleMove::create(float duration, const CCPoint& center, float scaleStep, float angle)
{
    return ccCreate<CCCircleMove>(
        [&](CCCircleMove* move) { return move->initWithDuration(duration, center, scaleStep, angle); });
}

bool CCCircleMove::initWithDuration(float duration, const CCPoint& center, float scaleStep, float angle)
{
    // The negated comparison refuses NaN as well as 0 and negatives; the duration is a divisor
    // below.
    if (!(duration > 0)) {
        CCLog("CCCircleMove: the duration must be above 0");
        return false;
    }
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_durationCopy = duration;
    m_center = center;
    m_scaleStep = scaleStep;
    m_angle = angle;
    m_scale = 1;
    double interval = CCDirector::sharedDirector()->getAnimationInterval();
    // Degrees per second times seconds per frame, in radians: 360 degrees over 2 s at an interval
    // of 1/60 s give 3 degrees, about 0.0524, per tick. The interval is read only here, so a later
    // change of it leaves the step as it is.
    m_anglePerTick = static_cast<float>(static_cast<double>(angle) / duration * interval / 57.29577951308232);
    m_tick = 0;
    return true;
}

CCCircleMove* CCCircleMove::copy() const
{
    CCCircleMove* move = new CCCircleMove();
    move->initWithDuration(m_durationCopy, m_center, m_scaleStep, m_angle);
    return move;
}

void CCCircleMove::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_tick = 0;
    m_scale = 1;
}

void CCCircleMove::update(float)
{
    if (!m_pTarget) return;
    ++m_tick;
    // Growth is linear, not compounded: a step of 0.01 gives 1.1 times the start radius at the
    // tenth tick.
    m_scale += m_scaleStep;
    CCPoint turned = m_startPosition.rotateByAngle(m_center, m_tick * m_anglePerTick);
    m_pTarget->setPosition(m_center + (turned - m_center) * m_scale);
}

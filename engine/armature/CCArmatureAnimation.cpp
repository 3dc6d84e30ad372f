/*
 * Plays one named movement at a time and tells a listener when it starts, ends or completes a
 * round. m_playing is an index into m_movements, or -1 when idle; it stays valid because entries
 * are replaced in place or appended, not removed.
 */
#include "CCArmatureAnimation.h"

#include "CCLog.h"

CCArmatureAnimation* CCArmatureAnimation::create(CCArmature* armature)
{
    CCArmatureAnimation* animation = new CCArmatureAnimation();
    animation->m_armature = armature;
    animation->autorelease();
    return animation;
}

void CCArmatureAnimation::addMovement(const char* movementID, float duration, bool loop)
{
    const std::string id = movementID ? movementID : "";
    for (Movement& m : m_movements) {
        if (m.id != id) continue;
        m.duration = duration;
        m.loop = loop;
        return;
    }
    m_movements.push_back(Movement{id, duration, loop});
}

bool CCArmatureAnimation::hasMovement(const char* movementID) const
{
    for (const Movement& m : m_movements)
        if (movementID && m.id == movementID) return true;
    return false;
}

void CCArmatureAnimation::play(const char* movementID)
{
    for (size_t i = 0; i < m_movements.size(); ++i) {
        if (!movementID || m_movements[i].id != movementID) continue;
        m_playing = static_cast<int>(i);
        m_elapsed = 0;
        emit(kCCMovementEventStart, m_movements[i].id);
        return;
    }
    // An unknown name leaves m_playing untouched, so a movement already running goes on.
    CCLog("armature animation: no movement '%s'", movementID ? movementID : "(null)");
}

void CCArmatureAnimation::stop() { m_playing = -1; }

const char* CCArmatureAnimation::getCurrentMovementID() const
{
    return m_playing >= 0 ? m_movements[m_playing].id.c_str() : "";
}

void CCArmatureAnimation::setMovementEventCallFunc(CCObject* target, SEL_MovementEventCallFunc callFunc)
{
    m_target = target;
    m_callFunc = callFunc;
}

void CCArmatureAnimation::update(float dt)
{
    if (m_playing < 0) return;
    m_elapsed += dt;
    // A copy, because the listener may call addMovement, which can reallocate the vector while the
    // id is in use.
    const Movement movement = m_movements[m_playing];
    if (m_elapsed < movement.duration) return;
    if (movement.loop) {
        // Carries the overshoot into the next round: 1.1 s into a 1 s movement continues at 0.1.
        // One update reports at most one round, however large dt is.
        m_elapsed = movement.duration > 0 ? m_elapsed - movement.duration : 0;
        emit(kCCMovementEventLoopComplete, movement.id);
    } else {
        // Cleared before the event, so that a movement the listener starts in its callback is not
        // stopped again.
        m_playing = -1;
        emit(kCCMovementEventComplete, movement.id);
    }
}

void CCArmatureAnimation::emit(MovementEventType type, const std::string& id)
{
    if (m_target && m_callFunc) (m_target->*m_callFunc)(m_armature, type, id.c_str());
}

const char* CCArmatureAnimation::movementEventTypeName(MovementEventType type)
{
    switch (type) {
    case kCCMovementEventStart: return "start";
    case kCCMovementEventComplete: return "complete";
    default: return "loopComplete";
    }
}

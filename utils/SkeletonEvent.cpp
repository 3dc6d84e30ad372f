/*
 * Hooks itself into an armature's animation as its movement callback and passes what it hears to
 * the stored script handler. The handler is looked up when an event arrives, so it can be replaced
 * while listening goes on.
 */
#include "utils/SkeletonEvent.h"

#include "CCArmature.h"
#include "bindings/LuaHandlerCall.h"

SkeletonEvent* SkeletonEvent::create()
{
    SkeletonEvent* event = new SkeletonEvent();
    event->autorelease();
    return event;
}

SkeletonEvent::~SkeletonEvent() { stopListening(); }

void SkeletonEvent::listenTo(CCArmature* armature)
{
    // Without this return, listening again to the same armature would drop the reference and then
    // take it anew.
    if (armature == m_armature) return;
    stopListening();
    if (!armature) return;
    m_armature.reset(armature);
    armature->getAnimation()->setMovementEventCallFunc(this,
                                                       movementEvent_selector(SkeletonEvent::handleMovementEvent));
}

void SkeletonEvent::stopListening()
{
    if (!m_armature) return;
    // The callback is cleared while the reference still keeps the armature alive.
    m_armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    m_armature.reset();
}

void SkeletonEvent::handleMovementEvent(CCArmature* armature, MovementEventType type, const char* movementID)
{
    if (!m_movementHandler.isSet()) return;
    LuaHandlerCall::call(m_movementHandler.get(), {LuaArg::object(armature, "Armature"),
                                                   CCArmatureAnimation::movementEventTypeName(type), movementID});
}

void SkeletonEvent::handleFrameEvent(CCBone*, const char*, int, int) {}

#ifndef QV_UTILS_SKELETONEVENT_H
#define QV_UTILS_SKELETONEVENT_H

#include "CCArmatureAnimation.h"
#include "CCObject.h"
#include "CCScriptHandler.h"
#include "CCStrongRef.h"

class CCArmature;
class CCBone;

// Forwards an armature's movement events to a script handler (bound as SkeletonEvent). Render thread only.
//
// The event object listens to one armature at a time and retains it while it listens; it stops listening (and
// releases it) when it listens to another, on stopListening and when it is destroyed, so the armature never calls a
// dead listener. The handlers are owned: a replaced or cleared handler is released in the script engine.
class SkeletonEvent : public CCObject {
public:
    static SkeletonEvent* create();
    ~SkeletonEvent() override;

    void listenTo(CCArmature* armature);
    void stopListening();

    // With a movement handler set, calls it with the armature (as "Armature"), the event type text ("start",
    // "complete" or "loopComplete") and the movement id; without one, nothing is pushed or called.
    void handleMovementEvent(CCArmature* armature, MovementEventType type, const char* movementID);
    // The armatures have no frame events: kept for scripts that set a frame handler, it does nothing.
    void handleFrameEvent(CCBone* bone, const char* eventName, int originFrameIndex, int currentFrameIndex);

    // 0 clears the handler. The event object takes ownership of the handler.
    void setFnMovementEvent(int handler) { m_movementHandler.set(handler); }
    void setFnFrameEvent(int handler) { m_frameHandler.set(handler); }
    int getFnMovementEvent() const { return m_movementHandler.get(); }

private:
    SkeletonEvent() = default;

    CCScriptHandler m_movementHandler;
    CCScriptHandler m_frameHandler;
    CCStrongRef<CCArmature> m_armature;  // while listening
};

#endif

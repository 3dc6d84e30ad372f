#ifndef QV_CCARMATUREANIMATION_H
#define QV_CCARMATUREANIMATION_H

#include <string>
#include <vector>

#include "CCObject.h"

class CCArmature;

enum MovementEventType {
    kCCMovementEventStart,
    kCCMovementEventComplete,
    kCCMovementEventLoopComplete,
};

typedef void (CCObject::*SEL_MovementEventCallFunc)(CCArmature* armature, MovementEventType type,
                                                   const char* movementID);
#define movementEvent_selector(_SELECTOR) static_cast<SEL_MovementEventCallFunc>(&_SELECTOR)

// The named movements of an armature and the one playing.
//
// play() starts a movement and reports the start; a movement that does not loop reports its completion once its duration has
// passed and stops, a looping one reports a loop completion at the end of every round. Time advances through update(),
// which the armature calls each frame while it is on stage. One listener (target not retained, plus member function)
// hears the events; it may play another movement from inside the callback.
class CCArmatureAnimation : public CCObject {
public:
    static CCArmatureAnimation* create(CCArmature* armature);

    // Replaces a movement of the same name. A duration of 0 or less completes at the next update.
    void addMovement(const char* movementID, float duration, bool loop);
    bool hasMovement(const char* movementID) const;
    // An unknown movement is logged and nothing plays.
    void play(const char* movementID);
    void stop();
    bool isPlaying() const { return m_playing >= 0; }
    const char* getCurrentMovementID() const;

    void setMovementEventCallFunc(CCObject* target, SEL_MovementEventCallFunc callFunc);
    void update(float dt) override;

    // "start", "complete" or "loopComplete".
    static const char* movementEventTypeName(MovementEventType type);

private:
    struct Movement {
        std::string id;
        float duration;
        bool loop;
    };
    void emit(MovementEventType type, const std::string& id);

    CCArmature* m_armature = nullptr;  // the owner; not retained
    std::vector<Movement> m_movements;
    int m_playing = -1;
    float m_elapsed = 0;
    CCObject* m_target = nullptr;
    SEL_MovementEventCallFunc m_callFunc = nullptr;
};

#endif

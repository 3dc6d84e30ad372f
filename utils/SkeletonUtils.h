#ifndef QV_UTILS_SKELETONUTILS_H
#define QV_UTILS_SKELETONUTILS_H

#include "CCObject.h"
#include "CCStrongRef.h"

class CCArmature;
class CCBone;
class SkeletonEvent;

// Displays for the bones of an armature and its movement events for scripts (bound as SkeletonUtils). Made with
// create (autoreleased); it owns its event object, which lives as long as it does. Render thread only. Null bones,
// armatures and names are ignored.
class SkeletonUtils : public CCObject {
public:
    static SkeletonUtils* create();
    ~SkeletonUtils() override;

    // Puts a sprite display made from the frame or picture imageName at index of the bone's displays (appended for
    // -1 or an index past the end).
    void addBoneDisplay(CCBone* bone, const char* imageName, int index);
    // A new bone named boneName showing, at index 0, the particle system of particleFile, chosen at once; the bone
    // ignores the movements' bone data. Autoreleased, not yet in an armature; null for a null name or file.
    CCBone* createBoneParticle(const char* boneName, const char* particleFile);
    void changeBoneDisplayByIndex(CCBone* bone, int index, bool force);

    // The handler (owned from now on) hears the armature's movement events through the event object, which stops
    // listening to any armature it heard before.
    void registerArmatureMovementEventHandler(CCArmature* armature, int handler);
    // Stops listening and releases the handler.
    void unregisterArmatureMovementEventHandler();

    SkeletonEvent* getEvent() const { return m_event; }

private:
    SkeletonUtils();

    CCStrongRef<SkeletonEvent> m_event;
};

#endif

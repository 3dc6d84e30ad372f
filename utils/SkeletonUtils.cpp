/*
 * Builds bone displays from names and connects one armature at a time to a script handler through
 * the event object made in the constructor.
 */
#include "utils/SkeletonUtils.h"

#include "CCArmature.h"
#include "CCBone.h"
#include "CCParticleDisplayData.h"
#include "CCSpriteDisplayData.h"
#include "utils/SkeletonEvent.h"

// The event arrives autoreleased, so the strong reference is what keeps it alive once the pool
// drains.
SkeletonUtils::SkeletonUtils() : m_event(SkeletonEvent::create()) {}

// Defined here because the header only forward-declares SkeletonEvent, which must be complete when
// the reference releases it.
SkeletonUtils::~SkeletonUtils() = default;

SkeletonUtils* SkeletonUtils::create()
{
    SkeletonUtils* utils = new SkeletonUtils();
    utils->autorelease();
    return utils;
}

void SkeletonUtils::addBoneDisplay(CCBone* bone, const char* imageName, int index)
{
    if (!bone || !imageName) return;
    CCSpriteDisplayData* display = CCSpriteDisplayData::create();
    display->setDisplayName(imageName);
    bone->addDisplay(display, index);
}

CCBone* SkeletonUtils::createBoneParticle(const char* boneName, const char* particleFile)
{
    if (!boneName || !particleFile) return nullptr;
    CCBone* bone = CCBone::create(boneName);
    CCParticleDisplayData* display = CCParticleDisplayData::create();
    display->setDisplayName(particleFile);
    bone->addDisplay(display, 0);
    // Adding a display does not choose it, so index 0, filled just above, is selected explicitly.
    bone->changeDisplayByIndex(0, true);
    bone->setIgnoreMovementBoneData(true);
    return bone;
}

void SkeletonUtils::changeBoneDisplayByIndex(CCBone* bone, int index, bool force)
{
    if (bone) bone->changeDisplayByIndex(index, force);
}

void SkeletonUtils::registerArmatureMovementEventHandler(CCArmature* armature, int handler)
{
    // The handler is stored before listening starts. For an armature already being heard, listenTo
    // returns at once and just the handler changes.
    m_event->setFnMovementEvent(handler);
    m_event->listenTo(armature);
}

void SkeletonUtils::unregisterArmatureMovementEventHandler()
{
    m_event->stopListening();
    m_event->setFnMovementEvent(0);
}

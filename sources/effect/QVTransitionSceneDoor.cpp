/*
 * Runs a door transition as two action sequences of equal length, one per door, both started in
 * onEnter. The left door's sequence also triggers the scene swap after its first move. Each
 * sequence ends by calling LRFinish, and the shared counter doorsFinished lets only the second
 * call end the transition, whichever door comes first.
 */
#include "sources/effect/QVTransitionSceneDoor.h"

#include <cstdio>

#include "CCActionComposite.h"
#include "CCActionMove.h"
#include "CCAnimate.h"
#include "CCAnimation.h"
#include "CCArray.h"
#include "CCCallFunc.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"

namespace {

constexpr int kLightFrames = 69;

// The frame's sprite, or an empty one when the frame is missing (or the sheets are, and nothing is looked up).
CCSprite* doorPicture(bool sheetsLoaded, const char* frame)
{
    CCSprite* sprite = sheetsLoaded ? CCSprite::createWithSpriteFrameName(frame) : nullptr;
    if (!sprite) sprite = CCSprite::create();
    // The lower-left corner becomes the origin, so the door positions in onEnter are corner
    // positions.
    sprite->setAnchorPoint(CCPointZero);
    return sprite;
}

CCAnimation* lightAnimation(bool sheetsLoaded, float duration)
{
    CCArray* frames = CCArray::create();
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 1; sheetsLoaded && i <= kLightFrames; ++i) {
        char name[32];
        // Frames count from 1, padded to four digits: i = 7 gives light0007.png.
        snprintf(name, sizeof name, "light%04d.png", i);
        if (CCSpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    if (frames->count() == 0) return nullptr;
    // The delay is per frame of the full set, so 60 found frames out of 69 play for 60/69 of the
    // duration.
    return CCAnimation::createWithSpriteFrames(frames, duration / kLightFrames);
}

}  // namespace

QVTransitionSceneDoor* QVTransitionSceneDoor::create(float duration, CCScene* scene)
{
    return ccCreate<QVTransitionSceneDoor>(
        [&](QVTransitionSceneDoor* transition) { return transition->initWithDuration(duration, scene); });
}

void QVTransitionSceneDoor::onEnter()
{
    CCTransitionScene::onEnter();
    const float d = getDuration();
    const float w = CCDirector::sharedDirector()->getVisibleSize().width;
    // Both doors travel w / 2. With w = 960 the left one goes from x = -436 to 44 and the right
    // one from 960 to 480.
    const CCPoint p1(-436, -60), p2(w / 2 - 436, -60), p3(w, -60), p4(w / 2, -60);

    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    const bool first = cache->addSpriteFramesWithFile("samples/transition/door/door1.plist");
    const bool second = cache->addSpriteFramesWithFile("samples/transition/door/door2.plist");
    // One sheet is enough to try the look-ups; frames of the other fall back to empty sprites.
    const bool sheetsLoaded = first || second;
    if (!sheetsLoaded) CCLog("QVTransitionSceneDoor: the door sheets are missing; the doors are empty");

    CCNode* left = CCNode::create();
    left->setAnchorPoint(CCPointZero);
    left->setPosition(p1);
    addChild(left, 1);
    left->addChild(doorPicture(sheetsLoaded, "swap_left.png"));
    CCSprite* light = CCSprite::create();
    light->setAnchorPoint(CCPointZero);
    light->setPosition(CCPoint(367, 238));
    left->addChild(light);
    // With d = 3 the light runs for 2 s, through the closing and the closed pause.
    if (CCAnimation* animation = lightAnimation(sheetsLoaded, 2 * d / 3)) light->runAction(CCAnimate::create(animation));

    CCSprite* right = doorPicture(sheetsLoaded, "swap_right.png");
    right->setPosition(p3);
    addChild(right, 0);

    doorsFinished = 0;
    const float third = d / 3;
    // The second move to p2 goes nowhere: it holds the door shut for a third. The swap is called
    // between the two, when the door has arrived.
    left->runAction(CCSequence::create(CCMoveTo::create(third, p2),
                                       CCCallFunc::create(this, callfunc_selector(QVTransitionSceneDoor::OnFirstActionFinish)),
                                       CCMoveTo::create(third, p2), CCMoveTo::create(third, p1),
                                       CCCallFunc::create(this, callfunc_selector(QVTransitionSceneDoor::LRFinish)),
                                       nullptr));
    right->runAction(CCSequence::create(CCMoveTo::create(third, p4), CCMoveTo::create(third, p4),
                                        CCMoveTo::create(third, p3),
                                        CCCallFunc::create(this, callfunc_selector(QVTransitionSceneDoor::LRFinish)),
                                        nullptr));
}

void QVTransitionSceneDoor::OnFirstActionFinish() { hideOutShowIn(); }

void QVTransitionSceneDoor::LRFinish()
{
    ++doorsFinished;
    if (doorsFinished > 1) finish();
}

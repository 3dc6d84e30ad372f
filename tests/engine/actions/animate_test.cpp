/*
 * Plays sprite-frame animations on a CCSprite through the manager and reads the frame on show back
 * from the sprite's texture rect. The frames lie side by side, 10 wide, so a playback turns into a
 * list of frame numbers that can be compared. The tests cover loops, delay units, restoring the
 * first look, reversing, targets that are not sprites, and the shared animation cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionTestSupport.h"
#include "CCAnimate.h"
#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCArray.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"

namespace {

// A 40x10 texture cut into four 10x10 frames; the sprite shows which one by its texture rect.
class AnimateTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        // Given no pixels, as these tests compare rects and never draw.
        texture = new CCTexture2D();
        frames = CCArray::create();
        for (int i = 0; i < 4; ++i) {
            frames->addObject(CCSpriteFrame::createWithTexture(texture, CCRect(10.f * i, 0, 10, 10)));
        }
        // The array comes from create and is autoreleased, so it needs this reference to last
        // until TearDown.
        frames->retain();
        sprite = new CCSprite();
        // No frame has y = 20, so this rect can be told from frame 0, which shares its x of 0.
        sprite->initWithTexture(texture, CCRect(0, 20, 5, 5));
        sprite->setActionManager(manager);
    }
    void TearDown() override
    {
        sprite->stopAllActions();
        sprite->release();
        frames->release();
        texture->release();
        ActionTest::TearDown();
    }
    int shownFrame() const { return static_cast<int>(sprite->getTextureRect().origin.x / 10); }
    // The frame shown after each of the given frame steps.
    std::vector<int> play(CCAnimate* animate, const std::vector<float>& dts)
    {
        // Added unpaused, because the sprite never enters a scene.
        manager->addAction(animate, sprite, false);
        std::vector<int> shown;
        for (float dt : dts) {
            manager->update(dt);
            shown.push_back(shownFrame());
        }
        return shown;
    }

    CCTexture2D* texture = nullptr;
    CCArray* frames = nullptr;
    CCSprite* sprite = nullptr;
};

TEST_F(AnimateTest, FramesShowAtTheirTimesAndLoop)
{
    CCAnimation* animation = CCAnimation::createWithSpriteFrames(frames, 0.1f);
    animation->setLoops(2);
    CCAnimate* animate = CCAnimate::create(animation);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    // The elapsed times are 0 to 0.5 in steps of 0.1, and 0.4 begins the second loop at frame 0.
    // The last step reaches 0.85, past the total of 0.8, so playback ends on frame 3.
    EXPECT_EQ(play(animate, {0, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.35f}), (std::vector<int>{0, 1, 2, 3, 0, 1, 3}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, DelayUnitsStretchFramesAndRestoreBringsTheOriginalBack)
{
    CCArray* animationFrames = CCArray::create();
    float units[] = {1, 3, 1};
    for (int i = 0; i < 3; ++i) {
        animationFrames->addObject(CCAnimationFrame::create(static_cast<CCSpriteFrame*>(frames->objectAtIndex(i)),
                                                            units[i], nullptr));
    }
    CCAnimation* animation = CCAnimation::create(animationFrames, 0.1f);
    animation->setRestoreOriginalFrame(true);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.5f);
    // With units 1, 3, 1 the middle frame shows from 0.1 to 0.4, which covers the elapsed times
    // 0.15 and 0.35. The last step passes 0.5 and ends the action, so its entry is left out of the
    // comparison below.
    std::vector<int> shown = play(CCAnimate::create(animation), {0, 0.15f, 0.2f, 0.25f});
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{0, 1, 1}));
    EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.y, 20) << "the original frame is back after the stop";
}

TEST_F(AnimateTest, ReversePlaysBackwardsAndNonSpritesOnlyKeepTime)
{
    CCAnimate* animate = CCAnimate::create(CCAnimation::createWithSpriteFrames(frames, 0.1f));
    CCAnimate* backwards = static_cast<CCAnimate*>(animate->reverse());
    ASSERT_NE(backwards, nullptr);
    // These steps reach only 0.3 of 0.4, so the action is still on the sprite until TearDown stops
    // it.
    EXPECT_EQ(play(backwards, {0, 0.1f, 0.1f, 0.1f}), (std::vector<int>{3, 2, 1, 0}));
    run(animate);
    // The first frame counts as zero and the other four make up the 0.4 duration.
    for (int i = 0; i < 5; ++i) manager->update(0.1f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    EXPECT_EQ(CCAnimate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, CacheStoresReplacesAndForgets)
{
    CCAnimationCache* cache = CCAnimationCache::sharedAnimationCache();
    CCAnimation* one = CCAnimation::create();
    CCAnimation* two = CCAnimation::createWithSpriteFrames(frames, 0.2f);
    cache->addAnimation(one, "walk");
    EXPECT_EQ(cache->animationByName("walk"), one);
    cache->addAnimation(two, "walk");
    EXPECT_EQ(cache->animationByName("walk"), two);
    cache->removeAnimationByName("walk");
    EXPECT_EQ(cache->animationByName("walk"), nullptr);
    EXPECT_EQ(cache->animationByName(nullptr), nullptr);
    cache->addAnimation(nullptr, "x");
    // The cache is shared, so it is purged to keep entries from reaching other tests.
    CCAnimationCache::purgeSharedAnimationCache();
}

}  // namespace

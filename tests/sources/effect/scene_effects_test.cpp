/*
 * Runs scene transitions through the director frame by frame, with a fixed time step, and checks
 * how long they take, what they show and what they leave behind. A scene class that counts its
 * living instances and its entries reveals leaked scenes and repeated entries. The later tests
 * work on a texture whose pixel rows can be shifted: changes go into a working copy, apply uploads
 * them, and an untouched copy serves as the source for shifts and for restoring.
 */
#include <gtest/gtest.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes the process holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <vector>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCImage.h"
#include "CCLayerColor.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "CCTransitionScene.h"
#include "EffectTestSupport.h"
#include "TestSupport.h"
#include "sources/effect/QVSceneEffect.h"
#include "sources/effect/QVTransitionSceneDoor.h"
#include "sources/effect/aide/QVXTexture2D.h"

namespace {

// The time one mainLoop advances. Durations can only be measured in whole frames, so the tests
// allow three of them, 0.15 s, either way.
constexpr float kFrame = 0.05f;

// A scene that counts how many of its kind live and how often each entered.
class TallyScene : public CCScene {
public:
    // Shared by all instances and never reset, so a scene that outlives its test would also upset
    // the counts of the next one.
    static int s_live;
    static TallyScene* create(const ccColor4B& colour)
    {
        return ccCreate<TallyScene>([&](TallyScene* scene) {
            if (!scene->init()) return false;
            scene->addChild(CCLayerColor::create(colour));
            return true;
        });
    }
    TallyScene() { ++s_live; }
    ~TallyScene() override { --s_live; }
    void onEnter() override
    {
        // Counted on each entry: a transition that entered the incoming scene once itself and
        // again at its end would leave 2 here.
        ++entered;
        CCScene::onEnter();
    }
    int entered = 0;
};
int TallyScene::s_live = 0;

class SceneEffectTest : public EffectTest {
protected:
    // The base set-up goes first, as the GL state is reset at the end. The fixed time step makes
    // the frame counts independent of the machine's speed.
    void SetUp() override
    {
        EffectTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setFixedDeltaTime(kFrame);
        resetGLState();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the director and the scenes it holds go before what the base class
        // set up.
        CCDirector::purgeSharedDirector();
        EffectTest::TearDown();
    }
    // Seconds of frames until `scene` runs alone, or -1 after `limit` seconds.
    float secondsUntilRunning(CCScene* scene, float limit = 8)
    {
        // While a transition runs, the transition itself is the running scene, so `scene` turns up
        // only when it has finished. The limit of 8 s is about 160 frames and keeps a stuck
        // transition from hanging the test.
        for (int frame = 1; frame <= static_cast<int>(limit / kFrame); ++frame) {
            director->mainLoop();
            if (director->getRunningScene() == scene) return frame * kFrame;
        }
        return -1;
    }
    CCDirector* director = nullptr;
};

}  // namespace

TEST_F(SceneEffectTest, EveryNumberedEffectReplacesTheSceneOnceAndFreesWhatItMade)
{
    TallyScene* first = TallyScene::create(ccc4(255, 0, 0, 255));
    director->runWithScene(first);
    director->mainLoop();
    for (int effect = 0; effect < kQVSceneEffectCount; ++effect) {
        // Colours alternate, so the incoming scene differs from the outgoing one: effect 0 goes
        // from red to blue, effect 1 from blue to red.
        TallyScene* next = TallyScene::create(effect % 2 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255));
        QVSceneEffect::run(next, effect);
        const float seconds = secondsUntilRunning(next);
        EXPECT_NEAR(seconds, effect == 0 ? 5.0f : 1.2f, 3 * kFrame) << "effect " << effect;
        // One more frame after the change gives the director time to let go of the transition and
        // the old scene; only then is the count of living scenes meaningful.
        director->mainLoop();
        EXPECT_EQ(next->entered, 1) << "effect " << effect;
        EXPECT_EQ(TallyScene::s_live, 1) << "effect " << effect << " let the outgoing scene or itself live on";
    }
    // The door transition has no effect number, so it is created directly and checked separately.
    TallyScene* last = TallyScene::create(ccc4(0, 255, 0, 255));
    director->replaceScene(QVTransitionSceneDoor::create(0.6f, last));
    EXPECT_GT(secondsUntilRunning(last), 0);
    director->mainLoop();
    EXPECT_EQ(TallyScene::s_live, 1);
}

#if defined(__SANITIZE_ADDRESS__)
// All 29 in turn: a round must end where the one before it did (two rounds first let the engine's caches settle).
TEST_F(SceneEffectTest, MemoryComesBackAfterEveryEffectRanOnce)
{
    director->runWithScene(TallyScene::create(ccc4(255, 0, 0, 255)));
    director->mainLoop();
    auto round = [&] {
        // The bound is inclusive: the index after the last numbered effect stands for the door
        // transition.
        for (int effect = 0; effect <= kQVSceneEffectCount; ++effect) {
            TallyScene* next = TallyScene::create(ccc4(0, 0, 255, 255));
            if (effect == kQVSceneEffectCount) {
                director->replaceScene(QVTransitionSceneDoor::create(0.6f, next));
            } else {
                QVSceneEffect::run(next, effect);
            }
            // ASSERT returns from the lambda only; the failure is recorded, but the calls after
            // this round still run.
            ASSERT_GT(secondsUntilRunning(next), 0) << effect;
            director->mainLoop();
        }
    };
    round();
    round();
    const size_t warm = __sanitizer_get_current_allocated_bytes();
    round();
    const size_t after = __sanitizer_get_current_allocated_bytes();
    // The 4096 bytes leave room for small changes in the engine's own containers, while a leaked
    // screen-sized texture is far larger.
    EXPECT_LE(after, warm + 4096) << warm << " bytes before the round, " << after << " after";
}
#endif

TEST_F(SceneEffectTest, UnknownEffectsLeaveTheRunningScene)
{
    TallyScene* first = TallyScene::create(ccc4(255, 0, 0, 255));
    director->runWithScene(first);
    director->mainLoop();
    TallyScene* other = TallyScene::create(ccc4(0, 0, 255, 255));
    // Valid numbers run from 0 to 27, so -1 and 28 lie directly beyond the two ends.
    for (int effect : {-1, 28, 1000}) {
        QVSceneEffect::run(other, effect);
        director->mainLoop();
        EXPECT_EQ(director->getRunningScene(), first) << effect;
    }
    QVSceneEffect::run(first, 3);
    director->mainLoop();
    EXPECT_EQ(director->getRunningScene(), first) << "the running scene cannot replace itself";
}

TEST_F(SceneEffectTest, FadeThroughWhitePassesWhiteHalfWay)
{
    director->runWithScene(TallyScene::create(ccc4(255, 0, 0, 255)));
    director->mainLoop();
    QVSceneEffect::run(TallyScene::create(ccc4(0, 0, 255, 255)), kQVSceneEffectFadeWhite);
    int whitest = 0;
    // 30 frames are 1.5 s, enough for the whole effect of 1.2 s.
    for (int frame = 0; frame < 30; ++frame) {
        // The pixel is read inside the frame, after drawing. The smallest channel measures
        // whiteness: pure red or blue gives 0, and only a colour with all three channels high
        // comes near 255.
        director->setAfterDraw([&] {
            const ccColor4B c = pixelAt(128, 128);
            whitest = std::max(whitest, static_cast<int>(std::min({c.r, c.g, c.b})));
        });
        director->mainLoop();
    }
    EXPECT_GE(whitest, 245) << "half-way the screen is white";
}

TEST_F(SceneEffectTest, DoorsCloseSwapTheScenesAndOpenAgain)
{
    TallyScene* out = TallyScene::create(ccc4(255, 0, 0, 255));
    director->runWithScene(out);
    director->mainLoop();
    TallyScene* in = TallyScene::create(ccc4(0, 0, 255, 255));
    LogCapture log;
    // The 3 seconds fall into three thirds: the doors close in the first, stay shut in the second
    // and open in the third.
    QVTransitionSceneDoor* doors = QVTransitionSceneDoor::create(3, in);
    ASSERT_NE(doors, nullptr);
    director->replaceScene(doors);
    // The transition starts inside this frame, so its message and its children exist only from
    // here on.
    director->mainLoop();
    EXPECT_TRUE(log.contains("QVTransitionSceneDoor: the door sheets are missing; the doors are empty")) << log.joined();
    CCNode* left = nullptr;
    for (CCObject* child : *doors->getChildren()) {
        auto* node = static_cast<CCNode*>(child);
        if (node->getZOrder() == 1) left = node;
    }
    ASSERT_NE(left, nullptr);
    // The director drops the transition once `in` runs, but the test still reads the counter and
    // the left door after that.
    doors->retain();
    // Starts at 1 because the frame that started the transition already counts.
    int frames = 1;
    // Shut means x = 128 - 436 = -308, which is 128 points to the right of the open position -436.
    // The 0.01 absorbs rounding, and the cap of 100 frames ends the loop if the door never
    // arrives.
    for (; frames < 100 && left->getPosition().x < 128 - 436 - 0.01f; ++frames) director->mainLoop();
    EXPECT_NEAR(frames * kFrame, 1.0f, 3 * kFrame) << "closed after a third of the duration";
    EXPECT_EQ(doors->doorsFinished, 0);
    // The scenes are swapped behind the shut doors, which takes one frame more than the closing.
    // This frame is not added to the total below and falls within its slack.
    director->mainLoop();
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out->isVisible());
    const float done = secondsUntilRunning(in);
    EXPECT_NEAR(frames * kFrame + done, 3.0f, 3 * kFrame);
    // The counter goes up when a door has opened again, not when it has shut: it was still 0
    // above.
    EXPECT_EQ(doors->doorsFinished, 2);
    EXPECT_FLOAT_EQ(left->getPosition().x, -436);
    doors->release();
}

TEST_F(SceneEffectTest, DoorsShowTheirPicturesAndPlayTheLight)
{
    // The showcase ships the door sheets under samples/transition/door.
    const std::string showcase = std::string(QV_SOURCE_DIR) + "/examples/showcase";
    CCFileUtils::sharedFileUtils()->addSearchPath(showcase);
    director->runWithScene(TallyScene::create(ccc4(255, 0, 0, 255)));
    director->mainLoop();
    LogCapture log;
    QVTransitionSceneDoor* doors = QVTransitionSceneDoor::create(1.5f, TallyScene::create(ccc4(0, 0, 255, 255)));
    director->replaceScene(doors);
    director->mainLoop();
    EXPECT_FALSE(log.contains("missing")) << log.joined();
    CCNode* left = nullptr;
    CCSprite* right = nullptr;
    // Relies on the transition having two door children: the one with z order 1 is the left door,
    // and the other is taken as the right.
    for (CCObject* child : *doors->getChildren()) {
        auto* node = static_cast<CCNode*>(child);
        if (node->getZOrder() == 1) left = node;
        else right = dynamic_cast<CCSprite*>(node);
    }
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->getContentSize().equals(CCSize(480, 760)));
    // The left door is a container whose order of children is fixed: the panel first, the light
    // above it second.
    auto* panel = static_cast<CCSprite*>(left->getChildren()->objectAtIndex(0));
    auto* light = static_cast<CCSprite*>(left->getChildren()->objectAtIndex(1));
    EXPECT_TRUE(panel->getContentSize().equals(CCSize(436, 760)));
    EXPECT_TRUE(light->getPosition().equals(ccp(367, 238)));
    // Copied, so that it can be compared after the animation has moved on; five frames are 0.25 s.
    const CCRect first = light->getTextureRect();
    for (int frame = 0; frame < 5; ++frame) director->mainLoop();
    EXPECT_FALSE(light->getTextureRect().equals(first)) << "the light animation moves on";
    // The search paths are shared between tests, and DoorsCloseSwapTheScenesAndOpenAgain expects
    // the sheets to be missing.
    CCFileUtils::sharedFileUtils()->removeSearchPath(showcase);
}

TEST_F(SceneEffectTest, RowsShiftFromTheUntouchedCopy)
{
    std::vector<unsigned char> pixels(64 * 4 * 4);
    // Red holds the column number, so a pixel read later tells which column it came from.
    for (size_t i = 0; i < pixels.size() / 4; ++i) pixels[i * 4] = static_cast<unsigned char>(i % 64), pixels[i * 4 + 3] = 255;
    QVXTexture2D* texture =
        QVXTexture2D::createWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 64, 4, CCSize(64, 4));
    ASSERT_NE(texture, nullptr);
    // Asks for the working pixels anew on each call, so it shows the state after the latest
    // setLine.
    auto red = [&](int row, int column) { return texture->currentPixels()[(row * 64 + column) * 4]; };

    // A positive shift moves the row to the right: column 10 now shows what was in column 0.
    // Columns 0 to 9 have no source and are left as they were.
    ASSERT_TRUE(texture->setLine(1, 10));
    EXPECT_TRUE(texture->isDirty());
    for (int c : {10, 30, 63}) EXPECT_EQ(red(1, c), c - 10) << c;
    for (int c : {0, 9}) EXPECT_EQ(red(1, c), c) << "columns left behind keep their working values";
    ASSERT_TRUE(texture->setLine(2, -10));
    for (int c : {0, 53}) EXPECT_EQ(red(2, c), c + 10);
    EXPECT_EQ(red(2, 63), 63);
    // Shifts start from the untouched copy and do not add up, which is why 0 brings the row back
    // instead of leaving it shifted by 10.
    texture->setLine(1, 0);
    EXPECT_EQ(red(1, 20), 20) << "a shift of 0 restores the row";
    // Both shifts exceed the 64 columns, one in each direction; the copied length must not go
    // negative.
    texture->setLine(3, 500);
    texture->setLine(3, -500);
    EXPECT_EQ(red(3, 5), 5) << "a shift beyond the row copies nothing";
    EXPECT_FALSE(texture->setLine(4, 1)) << "the content height is outside";
    EXPECT_FALSE(texture->setLine(-1, 1));
    texture->setLine(2, 7);
    // Takes back all rows at once and clears the dirty mark, so there is nothing left to upload.
    texture->restore();
    EXPECT_EQ(red(2, 0), 0);
    EXPECT_FALSE(texture->isDirty());

    // The copies are pixel-sized: a larger content size does not widen the rows or add rows.
    std::vector<unsigned char> small(32 * 32 * 4, 9);
    QVXTexture2D* wide =
        QVXTexture2D::createWithData(small.data(), kCCTexture2DPixelFormat_RGBA8888, 32, 32, CCSize(64, 64));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->lineWidth, 32);
    // Row 40 is inside the content height of 64 but outside the 32 pixel rows, and is refused even
    // for a shift of 0. Row 31 is the last valid one.
    EXPECT_FALSE(wide->setLine(40, 0));
    EXPECT_TRUE(wide->setLine(31, 3));
    EXPECT_EQ(QVXTexture2D::createWithData(nullptr, kCCTexture2DPixelFormat_RGBA8888, 0, 0, CCSizeZero), nullptr);

    CCImage image;
    ASSERT_TRUE(image.initWithRawData(small.data(), small.size(), 32, 32, 8, false));
    // A texture made from an image has no pixel copies to work on: shifting and applying report
    // false, and restore has to cope with that as well.
    QVXTexture2D* fromImage = QVXTexture2D::createWithImage(&image);
    ASSERT_NE(fromImage, nullptr);
    EXPECT_FALSE(fromImage->setLine(0, 1));
    EXPECT_FALSE(fromImage->apply());
    fromImage->restore();
}

TEST_F(SceneEffectTest, AppliedRowsShowAndComeBackAfterAContextLoss)
{
    // The left half becomes red and the right half black, all opaque.
    std::vector<unsigned char> pixels(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) pixels[(y * 16 + x) * 4] = 255;
        for (int x = 0; x < 16; ++x) pixels[(y * 16 + x) * 4 + 3] = 255;
    }
    QVXTexture2D* texture = QVXTexture2D::createWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 16, 16,
                                                         CCSize(16, 16));
    texture->retain();
    // Red now reaches to column 11 in row 0, so column 10 tells a shifted row from an unshifted
    // one: it was black before and still is in row 1.
    texture->setLine(0, 4);
    EXPECT_TRUE(texture->apply());
    const Picture shown = drawn(CCSprite::createWithTexture(texture));
    EXPECT_TRUE(colorNear(toBytes(shown.at(10, 0)), ccc4(255, 0, 0, 255), 1)) << "row 0 moved right by 4";
    EXPECT_TRUE(colorNear(toBytes(shown.at(10, 1)), ccc4(0, 0, 0, 255), 1));
    // apply is not called again afterwards, so the shifted row can only come back if the reload
    // uploads the working copy and not the original pixels.
    ASSERT_TRUE(recreateContextAndReload());
    resetGLState();
    EXPECT_TRUE(colorNear(toBytes(drawn(CCSprite::createWithTexture(texture)).at(10, 0)), ccc4(255, 0, 0, 255), 1));
    texture->release();
}

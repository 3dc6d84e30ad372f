/*
 * Runs the scene transitions in the director and checks their frame counts, positions, pixels and
 * the release of what they create. Apart from the split grid test, which drives its action
 * directly, the tests replace the running scene with a transition and call mainLoop until the
 * incoming scene runs. The fixture fixes the frame time at 0.1 s, so a duration translates into a
 * number of frames. Sampling a pixel also runs a frame, so a sample taken during a transition
 * moves it on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCGridBase.h"
#include "CCLayerColor.h"
#include "CCRenderTexture.h"
#include "CCScene.h"
#include "CCScriptSupport.h"
#include "CCSprite.h"
#include "CCTiledGrid3D.h"
#include "GLTestContext.h"
#include "StubScriptEngine.h"
#include "TestSupport.h"
#include "actions/CCSlider.h"
#include "actions/CCTransitionScaleInOut.h"
#include "actions/CCTransitionSlideInEx.h"
#include "actions/CCTransitionSlider.h"

namespace {

const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kGreen = {0, 255, 0, 255};
const ccColor4B kBlue = {0, 0, 255, 255};

// Records which objects marked as having a script value have died.
class DeathRecorder : public StubScriptEngine {
public:
    // cocos2d-x calls this from the destructor of an object whose m_nLuaID is not 0. The address
    // is kept for comparison only and must not be dereferenced.
    void removeScriptObjectByCCObject(CCObject* object) override { dead.insert(object); }
    std::set<CCObject*> dead;
};

// Scene a: red in its bottom half, green in its top half, so a snapshot shown upside down is seen. Scene b: blue.
// The director runs a on the 256 x 256 test view.
class TransitionExtensionTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        // A frame counts as 0.1 s however long it really takes, which makes the frame counts
        // repeatable.
        director->setFixedDeltaTime(0.1f);
        resetGLState();
        mask = testDataPath("actions/iris-mask.png");
        a = twoColourScene();
        director->runWithScene(a);
        // The director switches scenes inside its loop, so one frame is needed before a is the
        // running scene.
        director->mainLoop();
    }
    void TearDown() override
    {
        CCDirector::purgeSharedDirector();
        GLTest::TearDown();
    }
    static CCScene* twoColourScene()
    {
        CCScene* scene = CCScene::create();
        scene->addChild(CCLayerColor::create(kRed, 256, 128));
        CCLayerColor* top = CCLayerColor::create(kGreen, 256, 128);
        top->setPosition(0, 128);
        scene->addChild(top);
        return scene;
    }
    static CCScene* blueScene()
    {
        CCScene* scene = CCScene::create();
        scene->addChild(CCLayerColor::create(kBlue));
        return scene;
    }
    // Frames until `scene` runs, counting how often the running scene changed to it; -1 after `limit` frames.
    int framesUntilRunning(CCScene* scene, int* changes = nullptr, int limit = 100)
    {
        // A scene that already runs at the call gives 1 and counts no change, because only a
        // switch from another scene is counted.
        CCScene* last = director->getRunningScene();
        for (int frame = 1; frame <= limit; ++frame) {
            director->mainLoop();
            if (changes && director->getRunningScene() != last && director->getRunningScene() == scene) ++*changes;
            last = director->getRunningScene();
            if (last == scene) return frame;
        }
        return -1;
    }
    ccColor4B pixelOfNextFrame(int x, int y)
    {
        ccColor4B color = {0, 0, 0, 0};
        // The colour is read within the frame, right after drawing. The hook refers to the local
        // color, so it has to be removed before this method returns.
        director->setAfterDraw([&] { color = pixelAt(x, y); });
        director->mainLoop();
        director->setAfterDraw(nullptr);
        return color;
    }

    CCDirector* director = nullptr;
    CCScene* a = nullptr;
    std::string mask;
};

using Factory = std::function<CCTransitionScene*(CCScene* in, const std::string& mask)>;

struct ReplaceCase {
    const char* name;
    Factory make;
    int minFrames, maxFrames;  // frames of 0.1 s until the incoming scene runs
};

// The irises step once per tick: a scale of 1 in steps of 0.1 takes about 10 ticks. The slides of
// 0.5 s need 5 frames and the split slide's 1 s needs 10, plus one because an interval action
// counts no time in its first step. The upper limits leave room for the handover between scenes.
const ReplaceCase kReplaceCases[] = {
    {"iris in", [](CCScene* in, const std::string& m) { return CCTransitionScaleInOut::create(1, 0.1f, m.c_str(), in, SCENE_IN); }, 10, 13},
    {"iris out", [](CCScene* in, const std::string& m) { return CCTransitionScaleInOut::create(1, 0.1f, m.c_str(), in, SCENE_OUT); }, 10, 13},
    {"slide in from the top", [](CCScene* in, const std::string&) { return CCTransitionSlideInT_Ex::create(0.5f, in); }, 6, 8},
    {"slide in from the bottom", [](CCScene* in, const std::string&) { return CCTransitionSlideInB_Ex::create(0.5f, in); }, 6, 8},
    {"split slide of 2 s ends after 1 s", [](CCScene* in, const std::string&) { return CCTransitionSlider::create(2, in); }, 11, 13},
};

TEST_F(TransitionExtensionTest, EachTransitionReplacesTheSceneOnceAndEnds)
{
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(c.name);
        CCScene* in = blueScene();
        CCTransitionScene* transition = c.make(in, mask);
        ASSERT_NE(transition, nullptr);
        director->replaceScene(transition);
        int changes = 0;
        int frames = framesUntilRunning(in, &changes);
        EXPECT_EQ(changes, 1);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        // The extra frames show that the incoming scene stays in place once the transition is
        // over.
        for (int i = 0; i < 5; ++i) director->mainLoop();
        EXPECT_EQ(director->getRunningScene(), in);
        EXPECT_TRUE(in->isVisible());
        EXPECT_TRUE(colorNear(pixelOfNextFrame(128, 128), kBlue, 2));
        // The corner is sampled as well, so that a scene covering just the middle of the view
        // would fail.
        EXPECT_TRUE(colorNear(pixelOfNextFrame(3, 3), kBlue, 2));
        // The scene that a pointed to has been replaced and may be gone, so a follows the running
        // one.
        a = in;
    }
}

TEST_F(TransitionExtensionTest, IrisInShrinksItsMaskByOneStepPerTickUntilBelowOneStep)
{
    CCScene* in = blueScene();
    auto* iris = CCTransitionScaleInOut::create(1, 0.1f, mask.c_str(), in, SCENE_IN);
    // This reference keeps the transition and its mask readable after the director has moved on to
    // the incoming scene.
    iris->retain();
    director->replaceScene(iris);
    director->mainLoop();
    ASSERT_EQ(director->getRunningScene(), iris);
    EXPECT_FALSE(in->isVisible());
    // The scale after every tick; the first tick comes a frame after the transition entered.
    std::vector<float> scales;
    // Taken before the first tick, so that the first entry in scales is 0.9, one step below the
    // start of 1.
    float last = iris->maskSprite->getScale();
    for (int frame = 0; frame < 30 && director->getRunningScene() == iris; ++frame) {
        director->mainLoop();
        if (iris->maskSprite->getScale() != last) scales.push_back(last = iris->maskSprite->getScale());
    }
    ASSERT_GE(scales.size(), 9u);
    // The scales run from 0.9 down to about 0.1 or 0. Rounding decides whether a remainder near
    // 0.1 still counts as a full step, hence 9 to 11 entries.
    EXPECT_LE(scales.size(), 11u);
    EXPECT_NEAR(scales[0], 0.9f, 1e-5);
    for (size_t i = 1; i < scales.size(); ++i) EXPECT_NEAR(scales[i - 1] - scales[i], 0.1f, 1e-5) << "tick " << i;
    EXPECT_LT(scales.back(), 0.1f + 1e-5);
    EXPECT_TRUE(iris->isAddBg);
    EXPECT_EQ(director->getRunningScene(), in);
    EXPECT_TRUE(in->isVisible());
    iris->release();
}

TEST_F(TransitionExtensionTest, IrisOutGrowsItsMaskUntilItPassesTheTargetScale)
{
    CCScene* in = blueScene();
    auto* iris = CCTransitionScaleInOut::create(0.5f, 0.1f, mask.c_str(), in, SCENE_OUT);
    iris->retain();
    director->replaceScene(iris);
    director->mainLoop();
    // The starting scale is recorded here too, because the growth begins at one step, 0.1, and not
    // at 0.
    std::vector<float> scales{iris->maskSprite->getScale()};
    for (int frame = 0; frame < 30 && director->getRunningScene() == iris; ++frame) {
        director->mainLoop();
        if (iris->maskSprite->getScale() != scales.back()) scales.push_back(iris->maskSprite->getScale());
    }
    EXPECT_NEAR(scales.front(), 0.1f, 1e-6);
    for (size_t i = 1; i < scales.size(); ++i) EXPECT_GT(scales[i], scales[i - 1]) << "tick " << i;
    // The last scale has passed the target of 0.5 by no more than one step, so it lies between 0.5
    // and 0.6, with a little room for rounding.
    EXPECT_GT(scales.back(), 0.5f);
    EXPECT_LT(scales.back(), 0.5f + 0.1f + 1e-5);
    EXPECT_EQ(director->getRunningScene(), in);
    iris->release();
}

// The snapshots are shown upright: the outgoing scene's red half stays at the bottom.
TEST_F(TransitionExtensionTest, IrisShowsOneSceneThroughTheMaskOverTheOther)
{
    struct Case {
        int type;
        float targetScale, delta;
        ccColor4B centre, bottom, top, corner;
    } cases[] = {
        // The incoming blue scene in a small disc over a picture of the outgoing one.
        {SCENE_OUT, 4, 0.1f, kBlue, kRed, kGreen, kRed},
        // The outgoing scene in a large disc over a picture of the incoming one.
        {SCENE_IN, 4, 0.1f, kRed, kRed, kGreen, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CCScene* in = blueScene();
        // A target of 4 in steps of 0.1 takes about 40 ticks, so the iris is still running after
        // the two frames below and the four sampled ones.
        director->replaceScene(CCTransitionScaleInOut::create(c.targetScale, c.delta, mask.c_str(), in, c.type));
        director->mainLoop();
        director->mainLoop();
        // Red meets green at y = 128, so the outgoing scene is sampled at y = 100, well inside the
        // red. The incoming scene is blue all over and can be read at the very centre.
        ccColor4B centre = c.type == SCENE_OUT ? pixelOfNextFrame(128, 128) : pixelOfNextFrame(128, 100);
        EXPECT_TRUE(colorNear(centre, c.centre, 8));
        EXPECT_TRUE(colorNear(pixelOfNextFrame(128, 60), c.bottom, 8));
        EXPECT_TRUE(colorNear(pixelOfNextFrame(128, 196), c.top, 8));
        EXPECT_TRUE(colorNear(pixelOfNextFrame(3, 3), c.corner, 8));
        EXPECT_NE(framesUntilRunning(in), -1);
        // The next case needs a red and green scene to go out again, as its two colours are what
        // tells upright from upside down.
        CCScene* back = twoColourScene();
        director->replaceScene(back);
        director->mainLoop();
    }
}

TEST_F(TransitionExtensionTest, AStepThatNeverEndsOrAMissingMaskShowsTheIncomingSceneAtOnce)
{
    struct Case {
        const char* name;
        float delta;
        bool missingMask;
        const char* logged;
    } cases[] = {
        {"zero step", 0, false, "scale step 0 is not above 0"},
        {"negative step", -0.1f, false, "scale step -0.1 is not above 0"},
        {"missing mask", 0.1f, true, "no-such-mask.png"},
    };
    for (int type : {SCENE_IN, SCENE_OUT}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (type == SCENE_IN ? " in" : " out"));
            // The capture begins before create, so a message logged while the transition is being
            // made counts as well.
            LogCapture log;
            CCScene* in = blueScene();
            auto* iris = CCTransitionScaleInOut::create(1, c.delta, c.missingMask ? "no-such-mask.png" : mask.c_str(),
                                                        in, type);
            // A bad step or mask still gives a transition object and not null, so there is
            // something to hand to the director.
            ASSERT_NE(iris, nullptr);
            director->replaceScene(iris);
            EXPECT_LE(framesUntilRunning(in, nullptr, 5), 3);
            EXPECT_TRUE(in->isVisible());
            EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        }
    }
}

TEST_F(TransitionExtensionTest, IrisReleasesEverySnapshotItTook)
{
    DeathRecorder* recorder = new DeathRecorder();
    CCScriptEngineManager::sharedManager()->setScriptEngine(recorder);
    std::vector<CCObject*> tracked;
    // Setting m_nLuaID makes the object's destructor report to the recorder. A failed ASSERT in
    // here leaves only the lambda, not the test.
    auto track = [&](CCObject* object) {
        ASSERT_NE(object, nullptr);
        object->m_nLuaID = 1;
        tracked.push_back(object);
    };
    for (int i = 0; i < 100; ++i) {
        CCScene* in = i % 2 ? twoColourScene() : blueScene();
        // The runs alternate between the two directions. With a target of 0.5 and steps of 0.25,
        // each iris is over within a few ticks.
        auto* iris = CCTransitionScaleInOut::create(0.5f, 0.25f, mask.c_str(), in, i % 2 ? SCENE_IN : SCENE_OUT);
        director->replaceScene(iris);
        director->mainLoop();
        for (CCSprite* sprite : {iris->bg, iris->inSceneSprite, iris->outSceneSprite, iris->maskSprite,
                                 iris->transitionSprite}) {
            track(sprite);
            // The mask's texture is left out, since cocos2d-x keeps textures loaded from files in
            // its texture cache, where they outlive the sprite.
            if (sprite != iris->maskSprite) track(sprite->getTexture());
        }
        track(iris->transitionRender);
        track(iris);
        ASSERT_NE(framesUntilRunning(in), -1);
    }
    // One more frame gives the director and the autorelease pool the chance to let go of the last
    // transition before the count.
    director->mainLoop();
    size_t alive = 0;
    // Each run adds 11 entries, 1100 in all. They are looked up by address only, since the objects
    // behind them may be gone.
    for (CCObject* object : tracked) alive += recorder->dead.count(object) ? 0 : 1;
    EXPECT_EQ(alive, 0u);
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

TEST_F(TransitionExtensionTest, SlideInsTravelAFixedDistanceWhateverTheWindowHeight)
{
    struct Case {
        const char* name;
        std::function<CCTransitionScene*(CCScene*)> make;
        float start;
    } cases[] = {
        {"from the top", [](CCScene* in) { return CCTransitionSlideInT_Ex::create(1, in); }, 719.5f},
        {"from the bottom", [](CCScene* in) { return CCTransitionSlideInB_Ex::create(1, in); }, -719.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCScene* out = director->getRunningScene();
        CCScene* in = blueScene();
        director->replaceScene(c.make(in));
        director->mainLoop();
        // 719.5 is far more than the view's height of 256, so the distance does not come from the
        // window. No time has passed in this first frame, so the incoming scene stands exactly at
        // its start.
        EXPECT_EQ(in->getPositionY(), c.start);
        for (int i = 0; i < 4; ++i) {
            director->mainLoop();
            // The two scenes move as one: however far they have slid, the gap between them stays
            // equal to the starting offset.
            EXPECT_FLOAT_EQ(in->getPositionY() - out->getPositionY(), c.start) << "frame " << i;
        }
        EXPECT_NE(framesUntilRunning(in), -1);
        EXPECT_EQ(in->getPositionY(), 0);
    }
}

TEST_F(TransitionExtensionTest, SplitSlideMovesTheHalvesApartByTheWindowWidth)
{
    CCScene* out = a;
    CCSlider* slider = CCSlider::create(1);
    out->runAction(slider);
    director->mainLoop();
    auto* grid = dynamic_cast<CCTiledGrid3D*>(out->getGrid());
    ASSERT_NE(grid, nullptr);
    slider->update(0.5f);
    // Half way through, each half has moved by half of the 256 width: tile 0 by 128 to the left,
    // tile 1 by 128 to the right.
    EXPECT_FLOAT_EQ(grid->tile(ccg(0, 0)).bl.x - grid->originalTile(ccg(0, 0)).bl.x, -128);
    EXPECT_FLOAT_EQ(grid->tile(ccg(1, 0)).tr.x - grid->originalTile(ccg(1, 0)).tr.x, 128);
    CCSlider* copy = slider->copy();
    EXPECT_EQ(copy->getDuration(), 1);
    EXPECT_EQ(copy->getGridSize().x, 2);
    copy->release();
}

}  // namespace

/*
 * Runs scene transitions on a live director, one 1/8 s frame at a time, and checks when the
 * running scene changes, what is on the screen and which life-cycle calls the scenes get. The
 * fixture starts scene a and keeps b for the incoming side; the tests hand transitions to the
 * director and call mainLoop themselves, so frames can be counted exactly. The scenes count by
 * name into the global g_life, so the counts outlive the scenes and have to be cleared before a
 * name is reused. Pixels are read in a hook that runs after drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGridBase.h"
#include "CCLayer.h"
#include "CCLayerColor.h"
#include "CCScene.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCTouchInput.h"
#include "CCTransitionFade.h"
#include "CCTransitionFlip.h"
#include "CCTransitionProgress.h"
#include "CCTransitionScene.h"
#include "CCTransitionSlide.h"
#include "CCTransitionTiles.h"
#include "CCTransitionZoom.h"
#include "GLTestContext.h"

namespace {

// An eighth is exact in binary, so eight frames add up to exactly 1 s and the step counts in the
// tests do not hang on rounding.
const float kFrame = 0.125f;

// How often each named scene entered, left, finished entering and was cleaned up.
std::map<std::string, std::vector<int>> g_life;
// This order fixes the positions in the expected vectors: {1, 0, 1, 0} is a scene that entered,
// finished entering and is still there, {1, 1, 1, 1} one that has also left and been cleaned up.
enum { kEnter, kExit, kEnterFinished, kCleanup };

void count(const std::string& name, int what)
{
    std::vector<int>& counts = g_life[name];
    // The first count for a name finds an empty vector, which becomes four zeros here; later the
    // size is already 4 and nothing changes.
    counts.resize(4);
    ++counts[what];
}

// A coloured scene that counts its life.
class CountingScene : public CCScene {
public:
    static CountingScene* create(const char* name, const ccColor4B& color)
    {
        CountingScene* scene = new CountingScene();
        scene->init();
        // The counts are filed under the name, so it has to be set before the scene can enter.
        scene->m_name = name;
        scene->addChild(CCLayerColor::create(color));
        // The caller gets no reference of its own: a scene that is neither retained nor handed to
        // the director goes when the autorelease pool is next drained.
        scene->autorelease();
        return scene;
    }
    void onEnter() override
    {
        // Counts first, then passes the call on, without which the child layer would not enter.
        // The other three overrides work the same way.
        count(m_name, kEnter);
        CCScene::onEnter();
    }
    void onExit() override
    {
        count(m_name, kExit);
        CCScene::onExit();
    }
    void onEnterTransitionDidFinish() override
    {
        count(m_name, kEnterFinished);
        CCScene::onEnterTransitionDidFinish();
    }
    void cleanup() override
    {
        count(m_name, kCleanup);
        CCScene::cleanup();
    }

private:
    std::string m_name;
};

// Counts the touches it claims.
class TouchLayer : public CCLayer {
public:
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        // Only the start of a touch counts, so a whole tap adds one.
        ++touches;
        return true;
    }
    int touches = 0;
};

const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kBlue = {0, 0, 255, 255};

// The director draws into the 256x256 test view with a fixed frame time.
class TransitionTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // The names "a" and "b" come back in each test, so counts left by an earlier one would be
        // added to.
        g_life.clear();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setFixedDeltaTime(kFrame);
        resetGLState();
        a = CountingScene::create("a", kRed);
        b = CountingScene::create("b", kBlue);
        // Nothing else holds b yet, so without this reference it would go with the autorelease
        // pool. It also keeps b usable after a pop has let it go.
        b->retain();
        director->runWithScene(a);
        // This frame makes a the running scene and counts its entry, so life("a") starts at {1, 0,
        // 1, 0} and the first mainLoop of a test is its frame 1.
        director->mainLoop();
    }
    void TearDown() override
    {
        // SetUp is undone in reverse: first the director with its scenes, then the reference to b,
        // the base fixture last.
        CCDirector::purgeSharedDirector();
        b->release();
        GLTest::TearDown();
    }
    // Frames until the running scene is `scene`; the number of frames, or -1 after `limit` frames.
    int framesUntilRunning(CCScene* scene, int limit = 200)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            // The check comes after the frame, so one frame is run even if the scene is already
            // running; 1 is the smallest success.
            director->mainLoop();
            if (director->getRunningScene() == scene) return frame;
        }
        return -1;
    }
    // The colour at (x, y) of the next frame.
    ccColor4B pixelOfNextFrame(int x, int y)
    {
        ccColor4B color = {0, 0, 0, 0};
        // The hook writes through a reference to the local color while mainLoop draws. Reading a
        // pixel costs a real frame: a running transition moves on by 1/8 s, and a test that counts
        // frames must include it.
        director->setAfterDraw([&] { color = pixelAt(x, y); });
        director->mainLoop();
        return color;
    }
    // Indexing with an unknown name adds an empty entry, so a scene that was never counted
    // compares equal to {0, 0, 0, 0}.
    std::vector<int> life(const char* name) { return g_life[name].empty() ? std::vector<int>(4) : g_life[name]; }

    CCDirector* director = nullptr;
    CountingScene* a = nullptr;
    CountingScene* b = nullptr;
};

using Factory = std::function<CCTransitionScene*(float, CCScene*)>;

// The name only labels failures. The factory gives create functions with different parameters one
// signature and fixes extra arguments such as a fade colour or an orientation.
struct StockCase {
    const char* name;
    Factory make;
};

// PushedTransitionKeepsTheSceneBelowForThePop picks rows 4, 5, 16 and 23 by index, so a row
// inserted before them changes which transitions it runs; new rows belong at the end.
const StockCase kStock[] = {
    {"plain", [](float t, CCScene* s) { return CCTransitionScene::create(t, s); }},
    {"fade", [](float t, CCScene* s) { return CCTransitionFade::create(t, s); }},
    {"fade white", [](float t, CCScene* s) { return CCTransitionFade::create(t, s, ccWHITE); }},
    {"cross-fade", [](float t, CCScene* s) { return CCTransitionCrossFade::create(t, s); }},
    {"shrink-grow", [](float t, CCScene* s) { return CCTransitionShrinkGrow::create(t, s); }},
    {"slide-in L", [](float t, CCScene* s) { return CCTransitionSlideInL::create(t, s); }},
    {"slide-in R", [](float t, CCScene* s) { return CCTransitionSlideInR::create(t, s); }},
    {"slide-in T", [](float t, CCScene* s) { return CCTransitionSlideInT::create(t, s); }},
    {"slide-in B", [](float t, CCScene* s) { return CCTransitionSlideInB::create(t, s); }},
    {"move-in L", [](float t, CCScene* s) { return CCTransitionMoveInL::create(t, s); }},
    {"move-in R", [](float t, CCScene* s) { return CCTransitionMoveInR::create(t, s); }},
    {"move-in T", [](float t, CCScene* s) { return CCTransitionMoveInT::create(t, s); }},
    {"move-in B", [](float t, CCScene* s) { return CCTransitionMoveInB::create(t, s); }},
    {"split cols", [](float t, CCScene* s) { return CCTransitionSplitCols::create(t, s); }},
    {"split rows", [](float t, CCScene* s) { return CCTransitionSplitRows::create(t, s); }},
    {"turn off tiles", [](float t, CCScene* s) { return CCTransitionTurnOffTiles::create(t, s); }},
    {"fade TR", [](float t, CCScene* s) { return CCTransitionFadeTR::create(t, s); }},
    {"fade BL", [](float t, CCScene* s) { return CCTransitionFadeBL::create(t, s); }},
    {"fade up", [](float t, CCScene* s) { return CCTransitionFadeUp::create(t, s); }},
    {"fade down", [](float t, CCScene* s) { return CCTransitionFadeDown::create(t, s); }},
    {"radial CW", [](float t, CCScene* s) { return CCTransitionProgressRadialCW::create(t, s); }},
    {"radial CCW", [](float t, CCScene* s) { return CCTransitionProgressRadialCCW::create(t, s); }},
    {"roto-zoom", [](float t, CCScene* s) { return CCTransitionRotoZoom::create(t, s); }},
    {"jump-zoom", [](float t, CCScene* s) { return CCTransitionJumpZoom::create(t, s); }},
    {"flip X", [](float t, CCScene* s) { return CCTransitionFlipX::create(t, s); }},
    {"flip Y", [](float t, CCScene* s) { return CCTransitionFlipY::create(t, s); }},
    {"flip angular", [](float t, CCScene* s) { return CCTransitionFlipAngular::create(t, s); }},
    {"flip X left", [](float t, CCScene* s) { return CCTransitionFlipX::create(t, s, kCCTransitionOrientationLeftOver); }},
    {"zoom-flip X", [](float t, CCScene* s) { return CCTransitionZoomFlipX::create(t, s); }},
    {"zoom-flip Y", [](float t, CCScene* s) { return CCTransitionZoomFlipY::create(t, s, kCCTransitionOrientationDownOver); }},
    {"zoom-flip angular", [](float t, CCScene* s) { return CCTransitionZoomFlipAngular::create(t, s); }},
};

// Every stock transition of 1 s replaces the running scene once, at its end, and every scene enters and leaves once;
// the incoming scene then shows plainly.
TEST_F(TransitionTest, StockTransitionsReplaceTheSceneOnceAtTheirEnd)
{
    for (const StockCase& stock : kStock) {
        SCOPED_TRACE(stock.name);
        // Each round starts from a fresh red scene, so blue pixels at its end can only come from
        // this round's incoming scene.
        CountingScene* from = CountingScene::create("from", kRed);
        director->replaceScene(from);
        director->mainLoop();
        // Drops the counts of the previous round's "to", which has only just left under the name
        // used again below. The next line puts back the entry that "from" has already made.
        g_life.clear();
        g_life["from"] = {1, 0, 1, 0};
        CountingScene* to = CountingScene::create("to", kBlue);
        CCTransitionScene* transition = stock.make(1, to);
        ASSERT_NE(transition, nullptr);
        director->replaceScene(transition);
        int changes = 0;
        int frames = 0;
        CCScene* last = director->getRunningScene();
        // Twenty frames are 2.5 s, far more than the 1 s transition needs, so one that never ends
        // leaves changes at 0 instead of hanging the test.
        for (int i = 0; i < 20; ++i) {
            director->mainLoop();
            ++frames;
            if (director->getRunningScene() != last && director->getRunningScene() == to) ++changes;
            last = director->getRunningScene();
            if (last == to && changes == 1) break;
        }
        // Entered at frame 1, first action step at frame 2, 8 steps of 1/8 s, replaced at the frame after.
        EXPECT_EQ(changes, 1);
        EXPECT_GE(frames, 9);
        EXPECT_LE(frames, 12);
        EXPECT_EQ(life("from"), (std::vector<int>{1, 1, 1, 1}));
        EXPECT_EQ(life("to"), (std::vector<int>{1, 0, 1, 0}));
        director->mainLoop();
        EXPECT_TRUE(to->isRunning());
        EXPECT_TRUE(to->isVisible());
        // One point is the centre and the next lies near the top-left corner, where a leftover
        // offset, scale or missing tile could show.
        EXPECT_TRUE(colorNear(pixelOfNextFrame(128, 128), kBlue, 2));
        EXPECT_TRUE(colorNear(pixelOfNextFrame(3, 252), kBlue, 2));
        EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    }
}

TEST_F(TransitionTest, PlainTransitionShowsTheIncomingSceneAndFinishesAfterItsDuration)
{
    CCTransitionScene* transition = CCTransitionScene::create(0.5f, b);
    director->replaceScene(transition);
    director->mainLoop();
    EXPECT_EQ(director->getRunningScene(), transition);
    EXPECT_EQ(transition->getOutScene(), a);
    // This read is frame 2, so the 4 expected below covers frames 3 to 6.
    EXPECT_TRUE(colorNear(pixelOfNextFrame(128, 128), kBlue, 2));
    // Entered at frame 1, first step (t = 0) at frame 2, then four steps of 1/8 s: the finish at frame 6 replaces
    // the transition in the same frame.
    EXPECT_EQ(framesUntilRunning(b), 4);
    EXPECT_EQ(life("a"), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(life("b"), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(TransitionTest, RefusesScenesItCannotJoin)
{
    EXPECT_EQ(CCTransitionScene::create(1, nullptr), nullptr);
    EXPECT_EQ(CCTransitionFade::create(1, a), nullptr);  // the running scene itself
    // The inner transition is valid and never run; being a transition is all that makes it unfit
    // as an incoming scene.
    CCTransitionScene* inner = CCTransitionScene::create(1, b);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(CCTransitionFlipX::create(1, inner), nullptr);
}

TEST_F(TransitionTest, TouchesAreIgnoredUntilTheTransitionEnds)
{
    TouchLayer* layer = new TouchLayer();
    layer->init();
    layer->setTouchMode(kCCTouchesOneByOne);
    layer->setTouchEnabled(true);
    b->addChild(layer);
    // From here b holds the layer and the fixture holds b, so the pointer stays valid until the
    // last check.
    layer->release();
    director->replaceScene(CCTransitionSlideInR::create(0.5f, b));
    director->mainLoop();
    director->mainLoop();
    // The 0.5 s slide is only at its first step here, so both events fall due before b is the
    // running scene. The end event closes touch 1 before touch 2 begins.
    director->getTouchInput()->queueTouchGL(kCCTouchBegan, 1, 100, 100);
    director->getTouchInput()->queueTouchGL(kCCTouchEnded, 1, 100, 100);
    ASSERT_GT(framesUntilRunning(b), 0);
    EXPECT_EQ(layer->touches, 0);
    director->getTouchInput()->queueTouchGL(kCCTouchBegan, 2, 100, 100);
    director->mainLoop();
    EXPECT_EQ(layer->touches, 1);
}

TEST_F(TransitionTest, ReplacedMidwayTakesBothScenesOut)
{
    director->replaceScene(CCTransitionFade::create(1, b));
    director->mainLoop();
    director->mainLoop();
    CountingScene* c = CountingScene::create("c", kRed);
    director->replaceScene(c);
    director->mainLoop();
    EXPECT_EQ(director->getRunningScene(), c);
    EXPECT_EQ(life("a"), (std::vector<int>{1, 1, 1, 1}));
    // After two frames the fade was only at its first step, so b had entered but never finished
    // entering; that is the 0.
    EXPECT_EQ(life("b"), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(life("c"), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    // Nothing left of the fade finishes later.
    for (int i = 0; i < 12; ++i) director->mainLoop();
    // The 12 frames are 1.5 s, longer than the whole fade, so an action still running would have
    // reached its end by now.
    EXPECT_EQ(director->getRunningScene(), c);
}

// A scene below a pushed transition comes back plainly when popped: no move, scale or grid of the transition is left
// on it, whichever scene's action ended the transition.
TEST_F(TransitionTest, PushedTransitionKeepsTheSceneBelowForThePop)
{
    const StockCase kPushed[] = {kStock[4], kStock[16], kStock[23], kStock[5]};  // shrink-grow, fade TR, jump, slide
    for (const StockCase& stock : kPushed) {
        SCOPED_TRACE(stock.name);
        g_life.clear();
        // Each pop cleans b up, yet the next round pushes it again, which works because the
        // fixture retains it.
        director->pushScene(stock.make(0.25f, b));
        ASSERT_GT(framesUntilRunning(b), 0);
        // The counts were cleared after a had entered, so only its exit shows. It is not cleaned
        // up, since it stays on the stack for the pop.
        EXPECT_EQ(life("a"), (std::vector<int>{0, 1, 0, 0}));
        director->popScene();
        for (int i = 0; i < 3; ++i) director->mainLoop();
        EXPECT_EQ(director->getRunningScene(), a);
        EXPECT_EQ(life("a"), (std::vector<int>{1, 1, 1, 0}));
        EXPECT_EQ(life("b"), (std::vector<int>{1, 1, 1, 1}));
        EXPECT_FLOAT_EQ(a->getScale(), 1);
        EXPECT_EQ(a->getPosition(), CCPointZero);
        // A grid may stay attached to the scene as long as it is no longer active.
        EXPECT_TRUE(a->getGrid() == nullptr || !a->getGrid()->isActive());
        EXPECT_TRUE(colorNear(pixelOfNextFrame(128, 128), kRed, 2));
        EXPECT_TRUE(colorNear(pixelOfNextFrame(250, 5), kRed, 2));
    }
}

// Half-way through a fade from the bottom-left corner, the tiles near that corner are gone (the incoming blue scene
// shows) and those near the far corner still show the outgoing red one.
TEST_F(TransitionTest, FadeTilesHalfwayShowBothScenesByCorner)
{
    director->replaceScene(CCTransitionFadeTR::create(1, b));
    director->mainLoop();                                     // enters
    EXPECT_TRUE(colorNear(pixelOfNextFrame(5, 5), kRed, 2));  // first step, t = 0
    // These three frames are t = 1/8, 2/8 and 3/8.
    for (int i = 0; i < 3; ++i) director->mainLoop();
    // t = 1/2 at this frame.
    std::vector<uint8_t> frame;
    // The whole picture is read at once: four calls of pixelOfNextFrame would each move the fade
    // on by 1/8 and compare points from different moments.
    director->setAfterDraw([&] { frame = readPixels(0, 0, 256, 256); });
    director->mainLoop();
    auto at = [&](int x, int y) {
        // Four bytes a pixel, 256 pixels a row, bottom row first: (5, 5) starts at byte (5 * 256 +
        // 5) * 4 = 5140.
        const uint8_t* p = &frame[(y * 256 + x) * 4];
        return ccc4(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(colorNear(at(5, 5), kBlue, 2));
    EXPECT_TRUE(colorNear(at(40, 20), kBlue, 2));
    EXPECT_TRUE(colorNear(at(250, 250), kRed, 2));
    EXPECT_TRUE(colorNear(at(200, 240), kRed, 2));
}

}  // namespace

/*
 * Runs the director frame by frame and compares a journal of events with the expected order.
 * Scenes and a touch layer write to one global list, which shows when scene changes, updates and
 * touches happen within a frame. Scene changes and queued touches are requests that wait for
 * mainLoop(), so nothing is journalled until it runs. Each test gets a fresh director and an empty
 * journal from the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCLayer.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTouch.h"
#include "CCTouchInput.h"

namespace {

// Shared by all scenes and layers, so entries from different objects keep their true order.
std::vector<std::string> g_journal;

// A scene that journals its life, and a per-frame update when asked.
class JournalScene : public CCScene {
public:
    // The returned scene belongs to the autorelease pool; it lives on only if the director retains
    // it before the pool is emptied.
    static JournalScene* create(const char* name)
    {
        JournalScene* scene = new JournalScene();
        scene->m_name = name;
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnter() override
    {
        // The entry is written before the base class runs, so it precedes whatever the scene's
        // children do on entering.
        g_journal.push_back(m_name + " enter");
        CCScene::onEnter();
    }
    void onExit() override
    {
        g_journal.push_back(m_name + " exit");
        CCScene::onExit();
    }
    void cleanup() override
    {
        g_journal.push_back(m_name + " cleanup");
        CCScene::cleanup();
    }
    void update(float) override { g_journal.push_back(m_name + " update"); }

private:
    std::string m_name;
};

// A touch layer that journals the touches it claims.
class TouchLayer : public CCLayer {
public:
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        g_journal.push_back("touch");
        // Returning true claims the touch for this layer.
        return true;
    }
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_journal.clear();
        director = CCDirector::sharedDirector();
        // A fixed step makes frames independent of the clock.
        director->setFixedDeltaTime(1.0f / 60);
    }
    // The director is a singleton, so its scenes and frame count would carry over to the next test
    // without this.
    void TearDown() override { CCDirector::purgeSharedDirector(); }
    CCDirector* director = nullptr;
};

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheNextFrameExactlyOnce)
{
    director->runWithScene(JournalScene::create("a"));
    EXPECT_TRUE(g_journal.empty());
    director->mainLoop();
    director->pushScene(JournalScene::create("b"));
    director->mainLoop();
    // The stack holds a and b here. Replacing swaps only b for c, so the later pop brings a back.
    director->replaceScene(JournalScene::create("c"));
    director->mainLoop();
    director->popScene();
    director->mainLoop();
    // A pushed-over scene exits without cleanup; a replaced or popped one is cleaned up.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"a enter", "a exit", "b enter", "b exit", "b cleanup", "c enter",
                                                   "c exit", "c cleanup", "a enter"}));
    // Popping the only scene left ends the director, without waiting for another frame.
    director->popScene();
    EXPECT_TRUE(director->isEnding());
}

TEST_F(DirectorTest, PauseStopsTheSchedulerAndResumeRestartsIt)
{
    JournalScene* scene = JournalScene::create("s");
    director->runWithScene(scene);
    scene->scheduleUpdate();
    director->mainLoop();  // the scene enters this frame; its update starts on the next one
    director->mainLoop();
    director->pause();
    // Pauses do not nest: a single resume below undoes both.
    director->pause();
    director->mainLoop();
    EXPECT_TRUE(director->isPaused());
    director->resume();
    director->mainLoop();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"s enter", "s update", "s update"}));
    // The paused frame counts too: two before the pause, one during it and one after.
    EXPECT_EQ(director->getTotalFrames(), 4u);
}

TEST_F(DirectorTest, FixedDeltaTimeAndFirstFrameAfterStart)
{
    // Zero turns the fixed step off, so the time comes from the clock again.
    director->setFixedDeltaTime(0);
    director->runWithScene(CCScene::create());
    director->mainLoop();
    EXPECT_EQ(director->getDeltaTime(), 0.f);  // the first frame after starting has no elapsed time
    director->setFixedDeltaTime(0.25f);
    director->mainLoop();
    EXPECT_EQ(director->getDeltaTime(), 0.25f);
}

TEST_F(DirectorTest, QueuedTouchesReachLayersAfterTheSchedulerInTheSameFrame)
{
    CCScene* scene = JournalScene::create("s");
    TouchLayer* layer = new TouchLayer();
    layer->init();
    layer->setTouchMode(kCCTouchesOneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    // The scene holds the layer now, so the reference from new is given up.
    layer->release();
    scene->scheduleUpdate();
    director->runWithScene(scene);
    director->mainLoop();
    // The first frame only brings the scene and its layer on stage; its entries are dropped so
    // that the next frame stands alone.
    g_journal.clear();
    director->getTouchInput()->queueTouchGL(kCCTouchBegan, 1, 5, 5);
    director->mainLoop();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"s update", "touch"}));
}

TEST_F(DirectorTest, AutoreleasedObjectsDieAtTheEndOfTheFrame)
{
    struct Probe : CCObject {
        explicit Probe(bool* dead) : dead(dead) {}
        // The flag belongs to the test, so it can be read after the object is gone.
        ~Probe() override { *dead = true; }
        bool* dead;
    };
    bool dead = false;
    (new Probe(&dead))->autorelease();
    director->runWithScene(CCScene::create());
    EXPECT_FALSE(dead);
    // The pool owned the only reference, so emptying it at the end of this frame destroys the
    // object.
    director->mainLoop();
    EXPECT_TRUE(dead);
}

}  // namespace

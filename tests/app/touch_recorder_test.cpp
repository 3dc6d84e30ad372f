#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCLayer.h"
#include "CCLayerColor.h"
#include "CCScene.h"
#include "CCShaderCache.h"
#include "CCEGLView.h"
#include "CCTouch.h"
#include "CCTouchInput.h"
#include "GLTestContext.h"
#include "ScratchDir.h"
#include "app/TouchRecorder.h"
#include "ccGLStateCache.h"

namespace {

void pushMouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

std::vector<InputEvent> readReplay(const std::string& path)
{
    std::vector<InputEvent> events;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        InputEvent event;
        if (CCTouchInput::parseInputLine(line, &event)) events.push_back(event);
    }
    return events;
}

// A layer that moves a white square to wherever a touch is, so where the touches went shows in the frame.
class FollowLayer : public CCLayer {
public:
    bool init() override
    {
        if (!CCLayer::init()) return false;
        m_square = CCLayerColor::create(ccc4(255, 255, 255, 255), 8, 8);
        addChild(m_square);
        setTouchMode(kCCTouchesOneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override
    {
        follow(touch);
        return true;
    }
    void ccTouchMoved(CCTouch* touch, CCEvent*) override { follow(touch); }
    void ccTouchEnded(CCTouch* touch, CCEvent*) override { follow(touch); }

private:
    void follow(CCTouch* touch) { m_square->setPosition(touch->getLocation() - CCPoint(4, 4)); }
    CCLayerColor* m_square = nullptr;
};

const int kWidth = 64, kHeight = 48, kFrames = 10;

// Runs kFrames frames of a fresh director on the view with a follow layer; before each frame, queue(frame) adds that
// frame's input. The pixels of the last frame, read before its buffer swap.
std::vector<uint8_t> runFollowScene(CCEGLView* view, const std::function<void(unsigned int)>& queue)
{
    CCDirector::purgeSharedDirector();
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setFixedDeltaTime(1.0f / 60);
    CCScene* scene = CCScene::create();
    FollowLayer* layer = new FollowLayer();
    layer->init();
    scene->addChild(layer);
    layer->release();
    director->runWithScene(scene);
    std::vector<uint8_t> pixels;
    for (unsigned int frame = 0; frame < static_cast<unsigned int>(kFrames); ++frame) {
        queue(frame);
        if (frame + 1 == static_cast<unsigned int>(kFrames)) {
            director->setAfterDraw([&pixels] { pixels = GLTest::readPixels(0, 0, kWidth, kHeight); });
        }
        director->mainLoop();
    }
    CCDirector::purgeSharedDirector();
    return pixels;
}

}  // namespace

// Mouse events of a real window (SDL's offscreen driver) reach the game as touch 0 and are written with the frame they
// are delivered in, in GL points (y up from the bottom of the 64x48 frame), as --input reads them back.
TEST(TouchRecorder, WindowTouchesReachTheGameAndReplayAsRecorded)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    ASSERT_TRUE(view->initWindow("qv recorder test", 64, 48));
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(nullptr);
    director->setOpenGLView(view);
    ScratchDir scratch;
    const std::string file = scratch.at("touches.txt");
    {
        TouchRecorder recorder;
        ASSERT_TRUE(recorder.open(file));
        recorder.attach(view);
        recorder.setNextFrame(3);
        pushMouse(SDL_MOUSEBUTTONDOWN, 5, 6);
        pushMouse(SDL_MOUSEMOTION, 7, 8);
        EXPECT_TRUE(view->pollEvents());
        director->getTouchInput()->dispatchQueued(nullptr);
        EXPECT_EQ(1, director->getTouchInput()->liveTouchCount()) << "the press reached the game";
        recorder.setNextFrame(4);
        pushMouse(SDL_MOUSEBUTTONUP, 9, 10);
        EXPECT_TRUE(view->pollEvents());
        director->getTouchInput()->dispatchQueued(nullptr);
        EXPECT_EQ(0, director->getTouchInput()->liveTouchCount());
    }
    struct Expected {
        int frame, phase;
        float x, y;
    } expected[] = {{3, kCCTouchBegan, 5, 42}, {3, kCCTouchMoved, 7, 40}, {4, kCCTouchEnded, 9, 38}};
    const std::vector<InputEvent> events = readReplay(file);
    ASSERT_EQ(3u, events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(expected[i].frame, events[i].frame) << i;
        EXPECT_EQ(expected[i].phase, events[i].phase) << i;
        EXPECT_EQ(0, events[i].id) << i;
        EXPECT_FLOAT_EQ(expected[i].x, events[i].x) << i;
        EXPECT_FLOAT_EQ(expected[i].y, events[i].y) << i;
    }
    CCDirector::purgeSharedDirector();
    ASSERT_TRUE(GLTest::recreateContextAndReload());
}

// A windowed run driven by synthetic mouse events and its recording replayed headless end on the same frame.
TEST(TouchRecorder, ARecordedWindowRunReplaysHeadlessToTheSameFrame)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    ASSERT_TRUE(view->initWindow("qv recorder test", kWidth, kHeight));
    // The window's context is new: the stock programs and the state cache of the earlier one are gone with it.
    ccGLInvalidateStateCache();
    CCShaderCache::sharedShaderCache()->reloadDefaultShaders();
    ScratchDir scratch;
    const std::string file = scratch.at("touches.txt");
    TouchRecorder recorder;
    ASSERT_TRUE(recorder.open(file));
    recorder.attach(view);
    const std::vector<uint8_t> windowed = runFollowScene(view, [&](unsigned int frame) {
        if (frame == 2) pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
        if (frame == 4) pushMouse(SDL_MOUSEMOTION, 30, 20);
        if (frame == 6) pushMouse(SDL_MOUSEBUTTONUP, 40, 30);
        recorder.setNextFrame(frame);
        view->pollEvents();
    });
    recorder.detach();

    ASSERT_TRUE(GLTest::recreateContextAndReload());
    ASSERT_TRUE(GLTest::ensureContext(kWidth, kHeight));
    const std::vector<InputEvent> events = readReplay(file);
    ASSERT_EQ(3u, events.size());
    const std::vector<uint8_t> replayed = runFollowScene(view, [&](unsigned int frame) {
        for (const InputEvent& e : events) {
            if (e.frame == static_cast<int>(frame)) {
                CCDirector::sharedDirector()->getTouchInput()->queueTouchGL(e.phase, e.id, e.x, e.y);
            }
        }
    });
    ASSERT_EQ(windowed.size(), replayed.size());
    EXPECT_TRUE(windowed == replayed) << "the replayed frame differs from the recorded one";
    // The square followed the touch to its end, (40, 48 - 30) in GL points.
    const size_t at = (static_cast<size_t>(18) * kWidth + 40) * 4;
    EXPECT_EQ(255, replayed[at]);
    EXPECT_EQ(255, replayed[at + 1]);
}

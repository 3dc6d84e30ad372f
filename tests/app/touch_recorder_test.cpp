#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCTouch.h"
#include "CCTouchInput.h"
#include "GLTestContext.h"
#include "ScratchDir.h"
#include "app/TouchRecorder.h"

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

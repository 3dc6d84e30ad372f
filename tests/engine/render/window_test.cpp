#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "CCEGLView.h"
#include "GLTestContext.h"

namespace {

void pushMouseButton(Uint32 type, Uint8 button, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushMotion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 kind)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

}  // namespace

// SDL's offscreen driver gives a real window and GL ES context without a display.
TEST(WindowView, MouseBecomesTouchZeroAndClosingAsksToQuit)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    ASSERT_TRUE(view->initWindow("qv window test", 64, 48));
    EXPECT_TRUE(view->isOpenGLReady());
    EXPECT_FALSE(view->isHeadless());
    EXPECT_EQ(view->getFrameSize(), CCSize(64, 48));

    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(colorNear(GLTest::pixelAt(1, 1), ccc4(255, 0, 0, 255)));
    view->swapBuffers();

    std::string touches;
    view->setTouchCallback([&touches](int phase, int id, float x, float y) {
        touches += std::to_string(phase) + ":" + std::to_string(id) + "@" + std::to_string(static_cast<int>(x)) +
                   "," + std::to_string(static_cast<int>(y)) + " ";
    });
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6);
    pushMotion(7, 8);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 9, 10);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 21);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(view->pollEvents());
    EXPECT_EQ(touches, "0:0@5,6 1:0@7,8 2:0@9,10 0:0@20,21 3:0@20,21 ");
    EXPECT_FALSE(view->isQuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(view->pollEvents());
    EXPECT_TRUE(view->isQuitRequested());

    view->setTouchCallback(nullptr);
    ASSERT_TRUE(GLTest::recreateContextAndReload());
}

/*
 * Registers the single application object and runs the director's frames until something ends the
 * loop. Each pass polls the window, calls the before-frame hook, draws and then waits if running
 * in real time.
 */
#include "CCApplication.h"

#include <chrono>
#include <thread>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLog.h"

namespace {
CCApplication* s_sharedApplication = nullptr;
}

CCApplication::CCApplication()
{
    CCAssert(!s_sharedApplication, "only one application object may exist");
    s_sharedApplication = this;
}

CCApplication::~CCApplication()
{
    if (s_sharedApplication == this) s_sharedApplication = nullptr;
}

CCApplication* CCApplication::sharedApplication() { return s_sharedApplication; }

void CCApplication::exit(int code)
{
    // Tested at the top of the loop, so a call from the before-frame hook still lets that frame
    // run.
    m_bExiting = true;
    m_nExitCode = code;
}

int CCApplication::run()
{
    if (!applicationDidFinishLaunching()) return 1;
    using clock = std::chrono::steady_clock;
    for (unsigned int frame = 0; !m_bExiting && !CCDirector::sharedDirector()->isEnding(); ++frame) {
        clock::time_point start = clock::now();
        CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
        if (view && !view->isHeadless() && !view->pollEvents()) break;
        if (m_beforeFrame) m_beforeFrame(frame);
        // The hook may have replaced the director (a game reloaded in place).
        CCDirector* director = CCDirector::sharedDirector();
        // Installed before mainLoop so that it takes effect within the last frame. With a limit of
        // 3, that is frame 2.
        if (lastFrame(frame) && m_afterLastFrame) director->setAfterDraw(m_afterLastFrame);
        director->mainLoop();
        if (lastFrame(frame)) break;
        if (view && !view->isHeadless() && director->getFixedDeltaTime() == 0) {
            auto interval = std::chrono::duration<double>(director->getAnimationInterval());
            // Measured from the frame's start, so the work done counts towards the interval; a
            // late frame does not wait.
            std::this_thread::sleep_until(start + std::chrono::duration_cast<clock::duration>(interval));
        }
    }
    return m_nExitCode;
}

#ifndef QV_CCAPPLICATION_H
#define QV_CCAPPLICATION_H

#include <functional>

// The application base: the engine's run loop and the lifecycle hooks a game fills in.
//
// run() calls applicationDidFinishLaunching() once, then runs director frames until the director ends, the window is
// closed, the frame limit is reached or exit() is called. In a window with real time the loop waits out the animation
// interval between frames; with a fixed frame delta (headless runs, tests) it runs frames back to back.
class CCApplication {
public:
    CCApplication();
    virtual ~CCApplication();
    // The one application object, or null before it is made.
    static CCApplication* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    int run();
    // Stops the loop after the current frame; run() then returns code.
    void exit(int code);
    bool isExiting() const { return m_bExiting; }

    // 0 means no limit.
    void setFrameLimit(unsigned int frames) { m_uFrameLimit = frames; }
    // Called before each frame with its number, counted from 0 (input replays queue their events here). It may purge
    // and rebuild the shared director: the loop reads it again after the call.
    void setBeforeFrame(std::function<void(unsigned int)> hook) { m_beforeFrame = std::move(hook); }
    // Called after the last frame was drawn, while its pixels are still in the back buffer.
    void setAfterLastFrame(std::function<void()> hook) { m_afterLastFrame = std::move(hook); }

private:
    bool lastFrame(unsigned int frame) const { return m_uFrameLimit && frame + 1 >= m_uFrameLimit; }

    unsigned int m_uFrameLimit = 0;
    bool m_bExiting = false;
    int m_nExitCode = 0;
    std::function<void(unsigned int)> m_beforeFrame;
    std::function<void()> m_afterLastFrame;
};

#endif

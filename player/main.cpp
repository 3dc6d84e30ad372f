// qvplayer: runs a game project in a window, or headless.
#include <cstdio>
#include <cstdlib>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "DemoApplication.h"
#include "InputReplay.h"
#include "PlayerOptions.h"
#include "Screenshot.h"

namespace {

bool openView(const PlayerOptions& options)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (options.headless) {
        // Mesa's EGL needs the surfaceless platform when there is no display server.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        return view->initHeadless(options.width, options.height);
    }
    return view->initWindow("qvplayer", options.width, options.height);
}

}  // namespace

int main(int argc, char** argv)
{
    PlayerOptions options;
    std::string error;
    if (!PlayerOptions::parse(argc, argv, &options, &error)) {
        fprintf(stderr, "qvplayer: %s\n%s\n", error.c_str(), PlayerOptions::usage());
        return 2;
    }
    InputReplay replay;
    if (!options.input.empty() && !replay.load(options.input)) return 2;
    if (!openView(options)) {
        CCLog("qvplayer: no drawing surface could be created");
        return 1;
    }

    CCFileUtils::sharedFileUtils()->setResourceRoot(options.projectDir);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    director->setFixedDeltaTime(options.dt);

    DemoApplication app;
    app.setFrameLimit(options.frames);
    app.setBeforeFrame([&](unsigned int frame) { replay.queueFrame(frame, director->getTouchInput()); });
    bool screenshotOk = true;
    if (!options.screenshot.empty()) {
        app.setAfterLastFrame([&] {
            CCSize pixels = director->getWinSizeInPixels();
            screenshotOk = saveScreenshot(options.screenshot, static_cast<int>(pixels.width),
                                          static_cast<int>(pixels.height));
        });
    }
    int code = app.run();
    CCDirector::purgeSharedDirector();
    // The context is left to the process exit: ending it unloads the GL driver, whose own allocations would then
    // read as leaks.
    return screenshotOk ? code : 1;
}

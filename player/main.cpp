// qvplayer: runs a game project in a window, or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "CCDevice.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCScriptSupport.h"
#include "InputReplay.h"
#include "PlayerApplication.h"
#include "PlayerOptions.h"
#include "Screenshot.h"
#include "app/ProjectConfig.h"

namespace fs = std::filesystem;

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

// A project inside this source tree finds what the build made for it (its packed framework archive) at the same
// place in the build tree; that folder, when it exists, is searched before the project itself.
void addBuildOverlay(const std::string& projectDir)
{
    std::error_code error;
    const fs::path project = fs::weakly_canonical(projectDir, error);
    const fs::path relative = project.lexically_relative(fs::path(QV_PLAYER_SOURCE_ROOT));
    if (error || relative.empty() || *relative.begin() == "..") return;
    const fs::path overlay = fs::path(QV_PLAYER_BUILD_ROOT) / relative;
    if (fs::is_directory(overlay, error)) CCFileUtils::sharedFileUtils()->addSearchPath(overlay.string());
}

// The player's own resources (res/plg/... beside the executable) come after the project, so a game that ships a file
// of the same name uses its own: the project folder is searched first, then the executable's folder.
void addPlayerResources(const std::string& projectDir)
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->addSearchPath(fs::absolute(projectDir, error).string());
    files->addSearchPath(executable.parent_path().string());
}

ProjectConfig projectConfig(const PlayerOptions& options)
{
    ProjectConfig config;
    config.setProjectDir(options.projectDir);
    config.setFrameSize(CCSize(static_cast<float>(options.width), static_cast<float>(options.height)));
    return config;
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
    // Every path the launch derives from the folder (the startup file, the script search paths) is then absolute too,
    // whatever the working directory becomes later.
    options.projectDir = fs::absolute(options.projectDir).lexically_normal().string();
    InputReplay replay;
    if (!options.input.empty() && !replay.load(options.input)) return 2;
    if (!openView(options)) {
        CCLog("qvplayer: no drawing surface could be created");
        return 1;
    }

    CCFileUtils::sharedFileUtils()->setResourceRoot(options.projectDir);
    addBuildOverlay(options.projectDir);
    addPlayerResources(options.projectDir);
    CCDirector* director = CCDirector::sharedDirector();
    director->setFixedDeltaTime(options.dt);
    CCDevice::setDPI(options.dpi);

    PlayerApplication app;
    app.setProjectConfig(projectConfig(options));
    app.setFrameLimit(options.frames);
    app.setBeforeFrame([&](unsigned int frame) { replay.queueFrame(frame, director->getTouchInput()); });
    bool screenshotTaken = false;
    bool screenshotOk = true;
    if (!options.screenshot.empty()) {
        app.setAfterLastFrame([&] {
            CCSize pixels = director->getWinSizeInPixels();
            screenshotTaken = true;
            screenshotOk = saveScreenshot(options.screenshot, static_cast<int>(pixels.width),
                                          static_cast<int>(pixels.height));
        });
    }
    const int code = app.exitCode(app.run());
    app.applicationWillTerminate();
    if (!options.screenshot.empty() && !screenshotTaken) {
        CCLog("qvplayer: the game ended before its last frame, so no screenshot was written to %s",
              options.screenshot.c_str());
    }
    CCDirector::purgeSharedDirector();
    // Closing the script state frees what scripts still hold. LuaJIT keeps its heap outside malloc, where the leak
    // checker cannot see the pointers it holds.
    CCScriptEngineManager::purgeSharedManager();
    // The context is left to the process exit: ending it unloads the GL driver, whose own allocations would then
    // read as leaks.
    return screenshotOk ? code : 1;
}

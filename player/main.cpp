// qvplayer: runs a game project in a window, or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "CCDevice.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCScriptSupport.h"
#include "InputReplay.h"
#include "LaunchLog.h"
#include "PlayerApplication.h"
#include "PlayerOptions.h"
#include "ProjectWatcher.h"
#include "ScreenshotPlan.h"
#include "app/ProjectConfig.h"
#include "app/TouchRecorder.h"

namespace fs = std::filesystem;

namespace {

const char* const kFrameworkArchive = "res/framework_precompiled.zip";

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

// Each game keeps its own writable folder, named after the project folder, under the engine's default one: two
// games never share their user defaults, their local database or the updater's storage.
std::string saveFolder(const PlayerOptions& options)
{
    if (!options.saveDir.empty()) return options.saveDir;
    std::error_code error;
    fs::path project = fs::weakly_canonical(options.projectDir, error);
    if (!project.has_filename()) project = project.parent_path();
    std::string name = project.filename().string();
    if (error || name.empty()) name = "project";
    return CCFileUtils::sharedFileUtils()->getWritablePath() + name + "/";
}

ProjectConfig projectConfig(const PlayerOptions& options)
{
    ProjectConfig config;
    config.setProjectDir(options.projectDir);
    config.setWritablePath(saveFolder(options));
    config.setWriteDebugLogToFile(options.logFile);
    config.setShowConsole(options.console);
    // A project without a framework archive is an ordinary game, not a failure: only one that is there gets read, and
    // reported when it is damaged.
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    config.setLoadPrecompiledFramework(files->isFileExist(files->fullPathForFilename(kFrameworkArchive)));
    config.setFrameSize(CCSize(static_cast<float>(options.width), static_cast<float>(options.height)));
    return config;
}

}  // namespace

int main(int argc, char** argv)
{
    // Script prints reach a pipe or a file line by line, in order with the log, and nothing is lost on a crash.
    setvbuf(stdout, nullptr, _IOLBF, 0);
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
    TouchRecorder recorder;
    if (!options.record.empty() && !recorder.open(options.record)) return 2;
    if (!openView(options)) {
        CCLog("qvplayer: no drawing surface could be created");
        return 1;
    }

    CCFileUtils::sharedFileUtils()->setResourceRoot(options.projectDir);
    addBuildOverlay(options.projectDir);
    addPlayerResources(options.projectDir);
    CCDirector::sharedDirector()->setFixedDeltaTime(options.dt);
    if (!options.headless) recorder.attach(CCEGLView::sharedOpenGLView());
    CCDevice::setDPI(options.dpi);

    PlayerApplication app(!options.headless || options.watch);
    const ProjectConfig config = projectConfig(options);
    app.setProjectConfig(config);
    LaunchLog log;
    log.apply(config);
    app.setFrameLimit(options.frames);
    ScreenshotPlan shots(options);
    std::unique_ptr<ProjectWatcher> watcher;
    if (options.watch) watcher.reset(new ProjectWatcher(options.projectDir));
    app.setBeforeFrame([&](unsigned int frame) {
        if (watcher && watcher->changed()) app.reload();
        app.showNewScriptError();
        CCDirector* current = CCDirector::sharedDirector();
        replay.queueFrame(frame, current->getTouchInput());
        recorder.setNextFrame(frame + 1);
        shots.beforeFrame(frame, current);
    });
    const int code = app.exitCode(app.run());
    app.applicationWillTerminate();
    const bool shotsOk = shots.finish();
    recorder.detach();
    CCDirector::purgeSharedDirector();
    // Closing the script state frees what scripts still hold. LuaJIT keeps its heap outside malloc, where the leak
    // checker cannot see the pointers it holds.
    CCScriptEngineManager::purgeSharedManager();
    // The context is left to the process exit: ending it unloads the GL driver, whose own allocations would then
    // read as leaks.
    return shotsOk ? code : 1;
}

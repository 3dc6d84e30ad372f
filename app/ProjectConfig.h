#ifndef QV_APP_PROJECTCONFIG_H
#define QV_APP_PROJECTCONFIG_H

#include <string>

#include "CCGeometry.h"

// The desktop player's settings for one game project. The player fills it and hands it to the application object as a
// whole; start-up on a device never reads it.
//
// Paths may contain "$PROJDIR", which the real-path getters replace by the project directory, never doubling a "/".
// With no project directory, "$PROJDIR/" is dropped so the path stays relative to the resource root instead of
// pointing at "/".
class ProjectConfig {
public:
    bool isWelcomeMode() const { return m_welcomeMode; }
    void setWelcomeMode(bool on) { m_welcomeMode = on; }

    // Kept without a trailing "/" (a lone "/" stays).
    const std::string& getProjectDir() const { return m_projectDir; }
    void setProjectDir(const std::string& dir);

    const std::string& getScriptFile() const { return m_scriptFile; }
    void setScriptFile(const std::string& path) { m_scriptFile = path; }
    std::string getScriptFileRealPath() const { return replaceProjectDir(m_scriptFile); }

    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(const std::string& path) { m_writablePath = path; }

    const std::string& getPackagePath() const { return m_packagePath; }
    void setPackagePath(const std::string& path) { m_packagePath = path; }

    const CCSize& getFrameSize() const { return m_frameSize; }
    void setFrameSize(const CCSize& size) { m_frameSize = size; }
    float getFrameScale() const { return m_frameScale; }
    void setFrameScale(float scale) { m_frameScale = scale; }

    bool isShowConsole() const { return m_showConsole; }
    void setShowConsole(bool on) { m_showConsole = on; }

    bool isLoadPrecompiledFramework() const { return m_loadPrecompiledFramework; }
    void setLoadPrecompiledFramework(bool on) { m_loadPrecompiledFramework = on; }
    const std::string& getPrecompiledFrameworkPath() const { return m_frameworkPath; }
    void setPrecompiledFrameworkPath(const std::string& path) { m_frameworkPath = path; }
    std::string getPrecompiledFrameworkRealPath() const { return replaceProjectDir(m_frameworkPath); }

    bool isWriteDebugLogToFile() const { return m_writeDebugLogToFile; }
    void setWriteDebugLogToFile(bool on) { m_writeDebugLogToFile = on; }
    const std::string& getDebugLogFile() const { return m_debugLogFile; }
    void setDebugLogFile(const std::string& name) { m_debugLogFile = name; }

    const CCPoint& getWindowOffset() const { return m_windowOffset; }
    void setWindowOffset(const CCPoint& offset) { m_windowOffset = offset; }

private:
    std::string replaceProjectDir(const std::string& path) const;

    bool m_welcomeMode = false;
    std::string m_projectDir;
    std::string m_scriptFile = "$PROJDIR/scripts/main.lua";
    std::string m_writablePath;
    std::string m_packagePath;
    CCSize m_frameSize = CCSize(960, 640);
    float m_frameScale = 1.0f;
    bool m_showConsole = true;
    bool m_loadPrecompiledFramework = true;
    std::string m_frameworkPath = "$PROJDIR/res/framework_precompiled.zip";
    bool m_writeDebugLogToFile = true;
    std::string m_debugLogFile = "debug.log";
    CCPoint m_windowOffset = CCPoint(0, 0);
};

#endif

/*
 * Directs the engine's log by installing a sink that captures this object, which is why the
 * destructor has to clear it.
 */
#include "LaunchLog.h"

#include <cstdio>

#include "CCFileUtils.h"
#include "CCLog.h"
#include "app/ProjectConfig.h"

LaunchLog::~LaunchLog() { CCLogSetSink(nullptr); }

bool LaunchLog::apply(const ProjectConfig& config)
{
    bool ok = true;
    if (config.isWriteDebugLogToFile()) {
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        // Must precede the path below, which is built from the save folder.
        files->setWritablePath(config.getWritablePath());
        const std::string path = files->getWritablePath() + config.getDebugLogFile();
        m_file.open(path, std::ios::out | std::ios::trunc);
        if (!m_file) {
            fprintf(stderr, "qvplayer: cannot write the debug log %s\n", path.c_str());
            ok = false;
        }
    }
    const bool console = config.isShowConsole();
    // If the console is off and the file failed to open, the sink still goes in and drops the
    // lines.
    if (!console || m_file.is_open()) {
        CCLogSetSink([this, console](const std::string& line) {
            if (console) fprintf(stderr, "%s\n", line.c_str());
            if (m_file.is_open()) m_file << line << std::endl;
        });
    }
    return ok;
}

#ifndef QV_LAUNCHLOG_H
#define QV_LAUNCHLOG_H

#include <fstream>
#include <string>

class ProjectConfig;

// Where the engine's log goes for one run of the player, from the project config: "show console" keeps the lines on
// stderr, "debug log to file" also writes them, a line at a time, to the debug log file in the game's save folder
// (started afresh each run). Lives for the whole run; its destructor gives the log back to stderr.
class LaunchLog {
public:
    ~LaunchLog();
    // False, with a line on stderr, when the log file cannot be written; the console setting then still holds.
    bool apply(const ProjectConfig& config);

private:
    std::ofstream m_file;
};

#endif

#ifndef QV_PLAYEROPTIONS_H
#define QV_PLAYEROPTIONS_H

#include <string>
#include <utility>
#include <vector>

// The command line of qvplayer: PROJECT_DIR [--headless] [--frames N] [--size WxH] [--dt SECONDS]
// [--screenshot FILE.png] [--screenshot-at FRAME:FILE.png]... [--input FILE] [--record FILE]
// [--dpi N] [--save-dir DIR] [--watch] [--no-log-file] [--no-console].
struct PlayerOptions {
    std::string projectDir;
    bool headless = false;
    bool watch = false;  // start the game again whenever a file under scripts/ or res/ changes
    unsigned int frames = 0;  // 0: until the game ends or the window closes
    int width = 960, height = 640;
    float dt = 0;  // 0: real time in a window, 1/60 headless
    std::string screenshot;  // the last frame of --frames
    std::vector<std::pair<unsigned int, std::string>> screenshotsAt;  // frame numbers counted from 0, as in --input
    std::string input;
    std::string record;  // a window's touches, written in the --input format
    int dpi = 160;  // the screen density that distances in inches are measured with
    bool logFile = true;  // the log also goes to "debug.log" in the save folder
    bool console = true;  // the log goes to stderr
    std::string saveDir;  // empty: the project's own folder under the user's data home

    // False with a message in *error for anything it cannot read.
    static bool parse(int argc, char** argv, PlayerOptions* out, std::string* error);
    static const char* usage();
};

#endif

/*
 * Turns the command line into a PlayerOptions. Parsing fills a local object that is copied to the
 * caller's only after every argument and the final cross-checks have passed, so a failed parse
 * leaves the caller's options untouched. Each small helper converts one value text and answers
 * false for a bad one, which the argument loop turns into a message naming the option. Headless
 * mode gets its default before the loop and the time step after it, because the second depends on
 * the first.
 */
#include "PlayerOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

const char* PlayerOptions::usage()
{
    return "usage: qvplayer PROJECT_DIR [--headless] [--frames N] [--size WxH] [--dt SECONDS]\n"
           "                [--screenshot FILE.png] [--screenshot-at FRAME:FILE.png]... [--input FILE]\n"
           "                [--record FILE] [--dpi N] [--save-dir DIR] [--watch] [--no-log-file] [--no-console]";
}

namespace {

bool parseUnsigned(const char* text, unsigned int* out)
{
    char* end = nullptr;
    long value = strtol(text, &end, 10);
    // No digits at all leaves end at text, and anything after the number leaves *end set, so an
    // empty text and "12a" are both refused.
    if (end == text || *end || value < 0) return false;
    *out = static_cast<unsigned int>(value);
    return true;
}

bool parseSize(const char* text, int* w, int* h)
{
    // Catches text after the height: "960x640" converts two items and passes, "960x640px" converts
    // a third and fails.
    char tail = 0;
    return sscanf(text, "%dx%d%c", w, h, &tail) == 2 && *w > 0 && *h > 0 && *w <= 16384 && *h <= 16384;
}

bool parseDpi(const char* text, int* out)
{
    unsigned int value = 0;
    if (!parseUnsigned(text, &value) || value == 0 || value > 10000) return false;
    *out = static_cast<int>(value);
    return true;
}

bool parseShot(const char* text, std::vector<std::pair<unsigned int, std::string>>* out)
{
    // The first colon splits the text, so the file name may hold more of them: "120:a:b.png" is
    // frame 120 and file "a:b.png". An empty frame number or file name is refused.
    const char* colon = strchr(text, ':');
    unsigned int frame = 0;
    if (!colon || !colon[1] || !parseUnsigned(std::string(text, colon).c_str(), &frame)) return false;
    out->emplace_back(frame, colon + 1);
    return true;
}

bool parseSeconds(const char* text, float* out)
{
    char* end = nullptr;
    float value = strtof(text, &end);
    // Written as !(value > 0) so that NaN is refused too. Zero never passes, which leaves dt == 0
    // free to mean "not given".
    if (end == text || *end || !(value > 0) || value > 1) return false;
    *out = value;
    return true;
}

// Must list every option whose branch in parse() reads the value: one left out would get a null
// value at the end of the line, and elsewhere its value would be parsed again as an argument.
bool needsValue(const char* arg)
{
    static const char* const kWithValue[] = {"--frames", "--size",  "--dt",      "--screenshot", "--screenshot-at",
                                             "--input",  "--dpi",   "--save-dir", "--record"};
    for (const char* name : kWithValue) {
        if (strcmp(arg, name) == 0) return true;
    }
    return false;
}

}  // namespace

bool PlayerOptions::parse(int argc, char** argv, PlayerOptions* out, std::string* error)
{
    PlayerOptions o;
    const char* display = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset. With neither display named the run is headless, and no
    // option turns that off.
    o.headless = !(display && *display) && !(wayland && *wayland);
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const bool takesValue = needsValue(arg);
        if (takesValue && !value) {
            *error = std::string(arg) + " needs a value";
            return false;
        }
        bool ok = true;
        if (strcmp(arg, "--headless") == 0) o.headless = true;
        else if (strcmp(arg, "--watch") == 0) o.watch = true;
        else if (strcmp(arg, "--no-log-file") == 0) o.logFile = false;
        else if (strcmp(arg, "--no-console") == 0) o.console = false;
        else if (strcmp(arg, "--frames") == 0) ok = parseUnsigned(value, &o.frames);
        else if (strcmp(arg, "--size") == 0) ok = parseSize(value, &o.width, &o.height);
        else if (strcmp(arg, "--dt") == 0) ok = parseSeconds(value, &o.dt);
        else if (strcmp(arg, "--screenshot") == 0) o.screenshot = value;
        else if (strcmp(arg, "--screenshot-at") == 0) ok = parseShot(value, &o.screenshotsAt);
        else if (strcmp(arg, "--input") == 0) o.input = value;
        else if (strcmp(arg, "--record") == 0) o.record = value;
        else if (strcmp(arg, "--dpi") == 0) ok = parseDpi(value, &o.dpi);
        else if (strcmp(arg, "--save-dir") == 0) ok = !(o.saveDir = value).empty();
        else if (arg[0] == '-') {
            *error = std::string("unknown option ") + arg;
            return false;
        } else if (o.projectDir.empty()) o.projectDir = arg;
        else {
            *error = std::string("unexpected argument ") + arg;
            return false;
        }
        if (!ok) {
            *error = std::string("bad value for ") + arg + ": " + value;
            return false;
        }
        // Steps over the value just used; otherwise the 60 of "--frames 60" would be taken as the
        // project folder.
        if (takesValue) ++i;
    }
    if (o.projectDir.empty()) {
        *error = "no project folder given";
        return false;
    }
    // Checked after the loop because the two options may come in either order, and headless may
    // also come from the missing display.
    if (o.headless && !o.record.empty()) {
        *error = "--record writes a window's touches; a headless run has none";
        return false;
    }
    if (o.headless && o.dt == 0) o.dt = 1.0f / 60;
    *out = o;
    return true;
}

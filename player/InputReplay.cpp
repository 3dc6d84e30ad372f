/*
 * Reads the whole file before play, sorts its events by frame and then finds a frame's events by
 * binary search. load has to come before queueFrame, which changes no state of its own.
 */
#include "InputReplay.h"

#include <algorithm>
#include <fstream>

#include "CCLog.h"

bool InputReplay::load(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        CCLog("qvplayer: cannot read the input file %s", path.c_str());
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        InputEvent event;
        if (CCTouchInput::parseInputLine(line, &event)) {
            m_events.push_back(event);
            continue;
        }
        // A line that does not parse is still accepted when it is blank or its first visible
        // character is '#'.
        size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line[first] != '#') return false;
    }
    // Stable, because a plain sort could put a touch's end before its beginning within one frame.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return true;
}

void InputReplay::queueFrame(unsigned int frame, CCTouchInput* input) const
{
    auto first = std::lower_bound(m_events.begin(), m_events.end(), frame,
                                  [](const InputEvent& e, unsigned int f) { return e.frame < static_cast<int>(f); });
    for (auto it = first; it != m_events.end() && it->frame == static_cast<int>(frame); ++it) {
        input->queueTouchGL(it->phase, it->id, it->x, it->y);
    }
}

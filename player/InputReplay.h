#ifndef QV_INPUTREPLAY_H
#define QV_INPUTREPLAY_H

#include <string>
#include <vector>

#include "CCTouchInput.h"

// Touches read from a replay file, handed to the director's touch input frame by frame.
class InputReplay {
public:
    // False (with a log line naming the file or the bad line) when the file cannot be read or has a malformed line.
    bool load(const std::string& path);
    // Queues every event of `frame`.
    void queueFrame(unsigned int frame, CCTouchInput* input) const;
    size_t eventCount() const { return m_events.size(); }

private:
    std::vector<InputEvent> m_events;  // sorted by frame, file order within a frame
};

#endif

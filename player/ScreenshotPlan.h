#ifndef QV_SCREENSHOTPLAN_H
#define QV_SCREENSHOTPLAN_H

#include <map>
#include <string>
#include <vector>

#include "PlayerOptions.h"

class CCDirector;

// The screenshots a run takes: every --screenshot-at FRAME:FILE, and --screenshot as the last frame of --frames. Each
// is read after its frame is drawn, before the buffer swap.
class ScreenshotPlan {
public:
    explicit ScreenshotPlan(const PlayerOptions& options);
    // Arranges the shots of `frame` (counted from 0) to be read once the director has drawn it.
    void beforeFrame(unsigned int frame, CCDirector* director);
    // Logs each shot the run ended before taking. False when a shot could not be written.
    bool finish() const;

private:
    void take(unsigned int frame);

    std::map<unsigned int, std::vector<std::string>> m_pending;  // frame -> files
    bool m_failed = false;
};

#endif

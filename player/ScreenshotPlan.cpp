/*
 * Holds the shots still to take, by frame number: the constructor fills the map, beforeFrame()
 * hooks the draw of a frame that has some, take() writes them and drops the entry, and finish()
 * reports what is left.
 */
#include "ScreenshotPlan.h"

#include "CCDirector.h"
#include "CCLog.h"
#include "Screenshot.h"

ScreenshotPlan::ScreenshotPlan(const PlayerOptions& options)
{
    for (const auto& shot : options.screenshotsAt) m_pending[shot.first].push_back(shot.second);
    if (!options.screenshot.empty()) {
        if (options.frames == 0) {
            CCLog("qvplayer: --screenshot takes the last frame of --frames N; with no frame limit nothing is written");
        } else {
            // Frames count from 0, so --frames 60 ends with frame 59.
            m_pending[options.frames - 1].push_back(options.screenshot);
        }
    }
}

void ScreenshotPlan::beforeFrame(unsigned int frame, CCDirector* director)
{
    // The callback keeps this pointer, so the plan must outlive the draw.
    if (m_pending.count(frame)) director->setAfterDraw([this, frame] { take(frame); });
}

void ScreenshotPlan::take(unsigned int frame)
{
    const CCSize pixels = CCDirector::sharedDirector()->getWinSizeInPixels();
    for (const std::string& file : m_pending[frame]) {
        if (!saveScreenshot(file, static_cast<int>(pixels.width), static_cast<int>(pixels.height))) m_failed = true;
    }
    // Dropped even after a failed save, which m_failed records; finish() would otherwise log the
    // frame as never reached.
    m_pending.erase(frame);
}

bool ScreenshotPlan::finish() const
{
    for (const auto& entry : m_pending) {
        for (const std::string& file : entry.second) {
            CCLog("qvplayer: the game ended before frame %u, so no screenshot was written to %s", entry.first,
                  file.c_str());
        }
    }
    return !m_failed;
}

#ifndef QV_CCTOUCHINPUT_H
#define QV_CCTOUCHINPUT_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CCGeometry.h"

class CCEvent;
class CCSet;
class CCTouch;
class CCTouchDispatcher;

// One line of a replay file: at frame `frame`, touch `id` enters `phase` (kCCTouchBegan...) at (x, y) in GL points.
struct InputEvent {
    int frame = 0;
    int phase = 0;
    int id = 0;
    float x = 0;
    float y = 0;
};

// Turns platform touch events into touches and dispatcher calls, once per frame.
//
// Events are queued as they arrive and delivered by dispatchQueued(): runs of consecutive events of one phase become
// one touch set and one dispatcher call, in arrival order. Each live id keeps one CCTouch from its began to its end or
// cancel, so the id and start location stay put. A moved, ended or cancelled of an id that is not down, a began of an
// id already down, and a began beyond kMaxTouches fingers are dropped.
class CCTouchInput {
public:
    static constexpr int kMaxTouches = 10;

    CCTouchInput();
    ~CCTouchInput();
    CCTouchInput(const CCTouchInput&) = delete;
    CCTouchInput& operator=(const CCTouchInput&) = delete;

    // An event in view coordinates (points, origin top-left).
    void queueTouch(int phase, int id, float viewX, float viewY);
    // An event already in GL points (replays); its view location comes from inverting the view-to-GL conversion.
    void queueTouchGL(int phase, int id, float glX, float glY);

    // The view-to-GL conversion, applied when a queued event is delivered. It must be affine (scales, flips and
    // offsets), as every view mapping is, because GL events are converted back through its inverse. The default flips
    // y against the view height.
    void setViewToGL(std::function<CCPoint(const CCPoint&)> convert);
    void setViewHeight(float height) { m_fViewHeight = height; }
    float getViewHeight() const { return m_fViewHeight; }

    // Delivers everything queued so far; events queued meanwhile wait for the next call. A null dispatcher still
    // keeps the touches up to date.
    void dispatchQueued(CCTouchDispatcher* dispatcher);

    // The number of fingers down.
    int liveTouchCount() const { return static_cast<int>(m_liveTouches.size()); }

    // Reads one replay line "FRAME PHASE ID X Y" (PHASE one of began, moved, ended, cancelled). Blank lines and lines
    // starting with # give false quietly; any other line that does not parse gives false and a log line quoting it.
    static bool parseInputLine(const std::string& line, InputEvent* out);
    // The replay line of an event, which parseInputLine reads back exactly; empty for a phase out of range.
    static std::string formatInputLine(const InputEvent& event);

private:
    struct Queued {
        int phase;
        int id;
        CCPoint point;
        bool isGL;
    };

    // The touch the event belongs to, with one reference for the caller, or null when the event is dropped. An end
    // or cancel frees its id at once.
    CCTouch* takeTouch(const Queued& queued);
    void deliver(CCTouchDispatcher* dispatcher, int phase, CCSet* group);
    void updateTouch(CCTouch* touch, const Queued& queued) const;
    CCPoint viewToGL(const CCPoint& view) const;
    CCPoint glToView(const CCPoint& gl) const;

    std::vector<Queued> m_queue;
    std::map<int, CCTouch*> m_liveTouches;
    std::function<CCPoint(const CCPoint&)> m_viewToGL;
    float m_fViewHeight = 0;
    CCEvent* m_pEvent;
};

#endif

/*
 * Collects touch events in a queue and, at each dispatch, groups them into sets for the touch
 * dispatcher. takeTouch finds the live touch of an event or drops the event, updateTouch gives the
 * touch its new location in both coordinate systems, and deliver hands over a finished set. Touch
 * objects persist between dispatches, so a set must be delivered before a touch in it is updated
 * again. The replay line parser is separate and shares no state with the queue.
 */
#include "CCTouchInput.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "CCEvent.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

namespace {

bool isPhase(int phase) { return phase >= kCCTouchBegan && phase <= kCCTouchCancelled; }

bool parseCount(const std::string& token, int* out)
{
    // strtol reports an out-of-range number through errno and never clears it, so an older error
    // must be reset first.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(token.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 0 || value > INT_MAX) return false;
    *out = static_cast<int>(value);
    return true;
}

bool parseCoordinate(const std::string& token, float* out)
{
    errno = 0;
    char* end = nullptr;
    float value = std::strtof(token.c_str(), &end);
    // strtof reads "inf" and "nan" without an error, hence the finite check.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

bool parsePhase(const std::string& token, int* out)
{
    // A name's index is its phase value, so the order must match the enum.
    static const char* const names[] = {"began", "moved", "ended", "cancelled"};
    for (int phase = kCCTouchBegan; phase <= kCCTouchCancelled; ++phase) {
        if (token == names[phase]) {
            *out = phase;
            return true;
        }
    }
    return false;
}

bool parseTokens(const std::vector<std::string>& tokens, InputEvent* out)
{
    // Parsing into a local leaves the caller's event unchanged when a later token fails.
    InputEvent event;
    if (tokens.size() != 5 || !parseCount(tokens[0], &event.frame) || !parsePhase(tokens[1], &event.phase) ||
        !parseCount(tokens[2], &event.id) || !parseCoordinate(tokens[3], &event.x) ||
        !parseCoordinate(tokens[4], &event.y)) {
        return false;
    }
    *out = event;
    return true;
}

std::string withoutTrailingSpace(const std::string& line)
{
    size_t end = line.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

}  // namespace

CCTouchInput::CCTouchInput() : m_pEvent(new CCEvent()) {}

CCTouchInput::~CCTouchInput()
{
    for (auto& live : m_liveTouches) live.second->release();
    m_pEvent->release();
}

void CCTouchInput::queueTouch(int phase, int id, float viewX, float viewY)
{
    if (!isPhase(phase)) {
        CCLog("CCTouchInput: unknown touch phase %d", phase);
        return;
    }
    m_queue.push_back(Queued{phase, id, CCPoint(viewX, viewY), false});
}

void CCTouchInput::queueTouchGL(int phase, int id, float glX, float glY)
{
    if (!isPhase(phase)) {
        CCLog("CCTouchInput: unknown touch phase %d", phase);
        return;
    }
    m_queue.push_back(Queued{phase, id, CCPoint(glX, glY), true});
}

void CCTouchInput::setViewToGL(std::function<CCPoint(const CCPoint&)> convert) { m_viewToGL = std::move(convert); }

void CCTouchInput::dispatchQueued(CCTouchDispatcher* dispatcher)
{
    if (m_queue.empty()) return;  // a frame without touches allocates nothing
    std::vector<Queued> queue;
    // Emptying m_queue before any callback runs lets a callback queue more events without
    // disturbing the loop below.
    queue.swap(m_queue);
    CCSet* group = new CCSet();
    int groupPhase = kCCTouchBegan;
    for (const Queued& queued : queue) {
        CCTouch* touch = takeTouch(queued);
        // A dropped event does not split a set: began 1, moved 9 with 9 not down, began 2 still
        // gives one set of two.
        if (!touch) continue;
        // A touch appears once per set, so a second event of the same finger starts the next set.
        if (queued.phase != groupPhase || group->containsObject(touch)) {
            // Began 1, began 2, moved 1, moved 1 gives the sets {1, 2}, {1} and {1}. If the first
            // event is not a began, the group is still empty here and deliver skips it.
            deliver(dispatcher, groupPhase, group);
            group->release();
            group = new CCSet();
        }
        groupPhase = queued.phase;
        updateTouch(touch, queued);
        group->addObject(touch);
        // The set holds its own reference, which keeps an ended touch alive until it is delivered.
        touch->release();
    }
    deliver(dispatcher, groupPhase, group);
    group->release();
}

CCTouch* CCTouchInput::takeTouch(const Queued& queued)
{
    auto live = m_liveTouches.find(queued.id);
    if (queued.phase == kCCTouchBegan) {
        if (live != m_liveTouches.end()) return nullptr;
        // A finger refused here never enters the map, so its moves and end are dropped too.
        if (liveTouchCount() >= kMaxTouches) {
            CCLog("CCTouchInput: %d touches are down already, touch %d ignored", kMaxTouches, queued.id);
            return nullptr;
        }
        CCTouch* touch = new CCTouch();
        // One reference belongs to the map, this second one to the caller.
        touch->retain();
        m_liveTouches[queued.id] = touch;
        return touch;
    }
    if (live == m_liveTouches.end()) return nullptr;
    CCTouch* touch = live->second;
    if (queued.phase == kCCTouchMoved) {
        touch->retain();
    } else {
        // The map's reference passes to the caller, and the id is free for a began later in the same queue.
        m_liveTouches.erase(live);
    }
    return touch;
}

void CCTouchInput::deliver(CCTouchDispatcher* dispatcher, int phase, CCSet* group)
{
    if (!dispatcher || group->count() == 0) return;
    switch (phase) {
    case kCCTouchBegan: dispatcher->touchesBegan(group, m_pEvent); break;
    case kCCTouchMoved: dispatcher->touchesMoved(group, m_pEvent); break;
    case kCCTouchEnded: dispatcher->touchesEnded(group, m_pEvent); break;
    default: dispatcher->touchesCancelled(group, m_pEvent); break;
    }
}

CCPoint CCTouchInput::viewToGL(const CCPoint& view) const
{
    return m_viewToGL ? m_viewToGL(view) : CCPoint(view.x, m_fViewHeight - view.y);
}

CCPoint CCTouchInput::glToView(const CCPoint& gl) const
{
    // The conversion is affine, so three samples give its matrix and offset.
    CCPoint origin = viewToGL(CCPoint(0, 0));
    CCPoint ex = viewToGL(CCPoint(1, 0)) - origin;
    CCPoint ey = viewToGL(CCPoint(0, 1)) - origin;
    // Cramer's rule solves for the view point. With the default flip and a view height of 320,
    // origin is (0, 320), ex (1, 0), ey (0, -1) and det -1; GL (100, 20) gives d = (100, -300) and
    // so view (100, 300).
    float det = ex.x * ey.y - ey.x * ex.y;
    if (std::fabs(det) < 1e-12f) {
        CCLog("CCTouchInput: the view-to-GL conversion cannot be inverted");
        return gl;
    }
    CCPoint d = gl - origin;
    return CCPoint((d.x * ey.y - ey.x * d.y) / det, (ex.x * d.y - d.x * ex.y) / det);
}

void CCTouchInput::updateTouch(CCTouch* touch, const Queued& queued) const
{
    CCPoint view = queued.isGL ? glToView(queued.point) : queued.point;
    CCPoint gl = queued.isGL ? queued.point : viewToGL(queued.point);
    touch->setTouchInfo(queued.id, view.x, view.y, gl.x, gl.y);
}

bool CCTouchInput::parseInputLine(const std::string& line, InputEvent* out)
{
    CCAssert(out, "out");
    std::istringstream stream(line);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;) tokens.push_back(token);
    // Only a # at the start of the first token makes a comment; one further along makes the line
    // malformed.
    if (tokens.empty() || tokens[0][0] == '#') return false;
    if (parseTokens(tokens, out)) return true;
    CCLog("CCTouchInput: malformed input line \"%s\"", withoutTrailingSpace(line).c_str());
    return false;
}

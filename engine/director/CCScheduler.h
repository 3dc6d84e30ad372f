#ifndef QV_CCSCHEDULER_H
#define QV_CCSCHEDULER_H

#include <functional>
#include <unordered_map>
#include <vector>

#include "CCObject.h"

enum { kCCRepeatForever = 0xfffffffe };
enum { kCCPrioritySystem = -2147483647 - 1, kCCPriorityNonSystemMin = kCCPrioritySystem + 1 };

// Calls targets back as time passes.
//
// Each frame, update(dt) first runs the per-frame updates in priority order (lower first, equal priorities in the
// order they were scheduled), then the interval selectors in the order they were scheduled. An interval selector fires
// at most once per frame: when its accumulated time reaches the interval it fires with that time as its delta and
// starts again from zero. Targets are not retained; a target must unschedule itself before it dies (nodes do).
//
// Scheduling, unscheduling, pausing and resuming are safe from inside any callback, including a callback that
// unschedules itself or destroys its own target: removals take effect at once (a removed callback is not called again,
// even later in the same frame) and selectors scheduled during a tick first fire on the next one.
class CCScheduler : public CCObject {
public:
    CCScheduler();
    ~CCScheduler() override;

    void update(float dt) override;

    float getTimeScale() const { return m_fTimeScale; }
    void setTimeScale(float scale) { m_fTimeScale = scale; }

    // Re-scheduling a selector that is already scheduled only updates its interval.
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat, float delay,
                          bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused);
    // Calls target->update(dt) every frame. Scheduling it again is ignored.
    void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, CCObject* target);
    void unscheduleUpdateForTarget(const CCObject* target);
    void unscheduleAllForTarget(CCObject* target);
    void unscheduleAll();
    bool isScheduledForTarget(SEL_SCHEDULE selector, CCObject* target) const;

    // A plain function at an interval, for the script host. Returns an id for unscheduleFunction.
    unsigned int scheduleFunction(std::function<void(float)> function, float interval);
    void unscheduleFunction(unsigned int id);

    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);
    bool isTargetPaused(CCObject* target) const;

private:
    struct Timer {
        SEL_SCHEDULE selector = nullptr;
        std::function<void(float)> function;
        unsigned int functionId = 0;
        float interval = 0;
        float elapsed = -1;  // -1 until an interval timer's first tick
        float delay = 0;
        unsigned int repeat = kCCRepeatForever;
        unsigned int timesExecuted = 0;
        bool useDelay = false;
        bool removed = false;
        bool armed = false;  // false until the tick after it was scheduled
    };
    struct TargetEntry {
        CCObject* target = nullptr;
        std::vector<Timer> timers;
        bool paused = false;
        bool hasUpdate = false;
        bool updateRemoved = false;
        int priority = 0;
        unsigned long updateOrder = 0;
    };

    TargetEntry* entryFor(CCObject* target, bool paused);
    TargetEntry* findEntry(const CCObject* target) const;
    bool fireTimer(TargetEntry* entry, size_t index, float dt);  // true when the timer is done
    void runUpdates(float dt);
    void runTimers(float dt);
    void purge();

    std::unordered_map<const CCObject*, TargetEntry*> m_entries;
    std::vector<TargetEntry*> m_order;          // scheduling order of targets
    std::vector<TargetEntry*> m_updateOrder;    // sorted by (priority, scheduling order)
    std::vector<TargetEntry*> m_updateSnapshot;  // the order runUpdates walks
    CCObject m_functionTarget;                  // owner of plain-function timers
    float m_fTimeScale = 1;
    unsigned long m_updateCounter = 0;
    unsigned int m_nextFunctionId = 0;
    size_t m_removedFunctions = 0;              // function timers removed since the last purge
    bool m_bUpdating = false;
    bool m_bNeedsPurge = false;
};

#endif

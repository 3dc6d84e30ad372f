/*
 * Runs time-based callbacks. Each target gets one record holding its selector timers and an
 * optional per-frame update, and update() scales the frame time, then runs updates before timers.
 * A hash map finds the records, while m_order owns them and fixes the order in which timers fire.
 * Unscheduling marks work as removed and purge() erases it later; during a tick that waits until
 * both loops have ended, so callbacks can change the schedule freely. Plain functions are timers
 * too, all kept in the record of m_functionTarget.
 */
#include "CCScheduler.h"

#include <algorithm>

CCScheduler::CCScheduler() {}

CCScheduler::~CCScheduler()
{
    // m_order owns the entries. The map and the update lists hold the same pointers, so deleting
    // through them as well would free an entry twice.
    for (TargetEntry* entry : m_order) delete entry;
}

CCScheduler::TargetEntry* CCScheduler::findEntry(const CCObject* target) const
{
    auto it = m_entries.find(target);
    return it == m_entries.end() ? nullptr : it->second;
}

CCScheduler::TargetEntry* CCScheduler::entryFor(CCObject* target, bool paused)
{
    // An existing entry keeps its paused state; the argument counts only when the entry is
    // created. A target paused earlier stays paused when more is scheduled on it.
    if (TargetEntry* entry = findEntry(target)) return entry;
    TargetEntry* entry = new TargetEntry();
    entry->target = target;
    entry->paused = paused;
    m_entries[target] = entry;
    m_order.push_back(entry);
    return entry;
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused)
{
    scheduleSelector(selector, target, interval, kCCRepeatForever, 0, paused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat,
                                   float delay, bool paused)
{
    CCAssert(selector && target, "Argument selector/target must be non-nil");
    TargetEntry* entry = entryFor(target, paused);
    for (Timer& timer : entry->timers) {
        // A timer marked as removed does not match, so a selector unscheduled and scheduled again
        // within one tick gets a fresh timer with its own repeat and delay.
        if (!timer.removed && timer.selector == selector) {
            timer.interval = interval;
            return;
        }
    }
    Timer timer;
    timer.selector = selector;
    timer.interval = interval;
    timer.repeat = repeat;
    timer.delay = delay;
    timer.useDelay = delay > 0;
    // runTimers() may still be walking this vector when a callback schedules something. An unarmed
    // timer is skipped there until update() arms it after the loops.
    timer.armed = !m_bUpdating;
    entry->timers.push_back(timer);
}

unsigned int CCScheduler::scheduleFunction(std::function<void(float)> function, float interval)
{
    TargetEntry* entry = entryFor(&m_functionTarget, false);
    Timer timer;
    timer.function = std::move(function);
    // Ids count up from 1, which keeps the vector sorted for the binary search in
    // unscheduleFunction().
    timer.functionId = ++m_nextFunctionId;
    timer.interval = interval;
    timer.armed = !m_bUpdating;
    entry->timers.push_back(timer);
    return timer.functionId;
}

void CCScheduler::unscheduleFunction(unsigned int id)
{
    TargetEntry* entry = findEntry(&m_functionTarget);
    if (!entry) return;
    // Function timers are appended in id order and purging keeps that order.
    auto timer = std::lower_bound(entry->timers.begin(), entry->timers.end(), id,
                                  [](const Timer& t, unsigned int wanted) { return t.functionId < wanted; });
    if (timer == entry->timers.end() || timer->functionId != id || timer->removed) return;
    timer->removed = true;
    // What the function holds goes now; its slot goes with the next purge, which runs here only once half the
    // function timers are removed, so unscheduling many of them stays linear.
    if (!m_bUpdating) timer->function = nullptr;
    m_bNeedsPurge = true;
    // With 10 function timers the fifth removal gives 5 * 2 = 10 and waits; the sixth gives 12 and
    // purges. During a tick the count is left alone, because update() ends with a purge.
    if (!m_bUpdating && ++m_removedFunctions * 2 > entry->timers.size()) purge();
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused)
{
    CCAssert(target, "Argument target must be non-nil");
    TargetEntry* entry = entryFor(target, paused);
    if (entry->hasUpdate && !entry->updateRemoved) return;
    if (entry->hasUpdate) {
        // Scheduled again after being removed during this tick: take it back out of the order first.
        m_updateOrder.erase(std::remove(m_updateOrder.begin(), m_updateOrder.end(), entry), m_updateOrder.end());
    }
    entry->hasUpdate = true;
    entry->updateRemoved = false;
    entry->priority = priority;
    entry->updateOrder = ++m_updateCounter;
    // upper_bound stops behind equal priorities: with -1, 0, 0, 5 in the list, a new 0 goes just
    // before the 5.
    auto pos = std::upper_bound(m_updateOrder.begin(), m_updateOrder.end(), entry,
                                [](const TargetEntry* a, const TargetEntry* b) { return a->priority < b->priority; });
    m_updateOrder.insert(pos, entry);
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE selector, CCObject* target)
{
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (Timer& timer : entry->timers) {
        // The loop goes on after a match, since a removed timer and its live successor can share a
        // selector until the next purge.
        if (timer.selector == selector) timer.removed = true;
    }
    m_bNeedsPurge = true;
    if (!m_bUpdating) purge();
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* target)
{
    TargetEntry* entry = findEntry(target);
    if (!entry || !entry->hasUpdate) return;
    entry->updateRemoved = true;
    m_bNeedsPurge = true;
    if (!m_bUpdating) purge();
}

void CCScheduler::unscheduleAllForTarget(CCObject* target)
{
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (Timer& timer : entry->timers) timer.removed = true;
    if (entry->hasUpdate) entry->updateRemoved = true;
    m_bNeedsPurge = true;
    if (!m_bUpdating) purge();
}

void CCScheduler::unscheduleAll()
{
    for (TargetEntry* entry : m_order) {
        for (Timer& timer : entry->timers) timer.removed = true;
        if (entry->hasUpdate) entry->updateRemoved = true;
    }
    m_bNeedsPurge = true;
    if (!m_bUpdating) purge();
}

bool CCScheduler::isScheduledForTarget(SEL_SCHEDULE selector, CCObject* target) const
{
    TargetEntry* entry = findEntry(target);
    if (!entry) return false;
    for (const Timer& timer : entry->timers) {
        if (!timer.removed && timer.selector == selector) return true;
    }
    return false;
}

void CCScheduler::pauseTarget(CCObject* target)
{
    // The paused flag lives in the entry, so pausing a target that has nothing scheduled leaves no
    // trace.
    if (TargetEntry* entry = findEntry(target)) entry->paused = true;
}

void CCScheduler::resumeTarget(CCObject* target)
{
    if (TargetEntry* entry = findEntry(target)) entry->paused = false;
}

bool CCScheduler::isTargetPaused(CCObject* target) const
{
    TargetEntry* entry = findEntry(target);
    return entry && entry->paused;
}

void CCScheduler::update(float dt)
{
    m_bUpdating = true;
    if (m_fTimeScale != 1.0f) dt *= m_fTimeScale;
    runUpdates(dt);
    runTimers(dt);
    m_bUpdating = false;
    // Timers added by this tick's callbacks become eligible only here, after both loops are done.
    for (TargetEntry* entry : m_order) {
        for (Timer& timer : entry->timers) timer.armed = true;
    }
    purge();
}

void CCScheduler::runUpdates(float dt)
{
    // Entries are deleted only by purge(), so the pointers stay valid while callbacks reschedule. The copy reuses
    // its storage from frame to frame.
    m_updateSnapshot.assign(m_updateOrder.begin(), m_updateOrder.end());
    for (TargetEntry* entry : m_updateSnapshot) {
        // The flags are read right before each call, so an update that pauses or unschedules a
        // later target still stops it in this frame.
        if (entry->hasUpdate && !entry->updateRemoved && !entry->paused) entry->target->update(dt);
    }
}

void CCScheduler::runTimers(float dt)
{
    // Both loops use indexes and read the size again on each pass, because a callback may append
    // to either vector. Nothing is erased before the purge, so index i still names the same timer
    // after fireTimer() returns.
    for (size_t e = 0; e < m_order.size(); ++e) {
        TargetEntry* entry = m_order[e];
        for (size_t i = 0; i < entry->timers.size(); ++i) {
            // Checked before each timer, so a callback that pauses its own target stops the rest
            // of them. A paused timer gains no elapsed time and goes on from where it stood.
            if (entry->paused) break;
            if (entry->timers[i].removed || !entry->timers[i].armed) continue;
            if (fireTimer(entry, i, dt)) {
                entry->timers[i].removed = true;
                m_bNeedsPurge = true;
            }
        }
    }
}

bool CCScheduler::fireTimer(TargetEntry* entry, size_t index, float dt)
{
    Timer* timer = &entry->timers[index];
    float elapsed = dt;
    if (timer->interval > 0 || timer->useDelay) {
        // Interval timers start counting on their first tick, so time from before they were scheduled never counts.
        if (timer->elapsed < 0) {
            timer->elapsed = 0;
            return false;
        }
        timer->elapsed += dt;
        // The delay replaces the interval for the first run only. With interval 0.5 and ticks of
        // 0.2, the first tick sets 0, the next ones give 0.2, 0.4 and 0.6, and the timer fires
        // with 0.6; the extra 0.1 is not carried over.
        if (timer->elapsed < (timer->useDelay ? timer->delay : timer->interval)) return false;
        elapsed = timer->elapsed;
        timer->elapsed = 0;
        timer->useDelay = false;
    }
    // repeat counts the runs after the first: with repeat 2 the count is 0, 1 and 2 at the three
    // runs, and the third is the last.
    bool lastRun = timer->repeat != kCCRepeatForever && timer->timesExecuted >= timer->repeat;
    ++timer->timesExecuted;
    CCObject* target = entry->target;
    SEL_SCHEDULE selector = timer->selector;
    // The copy keeps the callable alive while it runs, even if the vector moves its timers to new
    // storage.
    std::function<void(float)> function = timer->function;
    // The callback may add timers (reallocating the vector) or remove this one: don't touch *timer afterwards.
    if (selector) (target->*selector)(elapsed);
    else function(elapsed);
    return lastRun;
}

void CCScheduler::purge()
{
    if (!m_bNeedsPurge) return;
    m_bNeedsPurge = false;
    m_removedFunctions = 0;
    for (TargetEntry* entry : m_order) {
        entry->timers.erase(std::remove_if(entry->timers.begin(), entry->timers.end(),
                                           [](const Timer& t) { return t.removed; }),
                            entry->timers.end());
        if (entry->hasUpdate && entry->updateRemoved) {
            entry->hasUpdate = false;
            entry->updateRemoved = false;
            m_updateOrder.erase(std::remove(m_updateOrder.begin(), m_updateOrder.end(), entry), m_updateOrder.end());
        }
    }
    // A partition keeps the dead pointers intact at the tail so they can be deleted, which
    // remove_if would not promise. Being stable, it also keeps the firing order of the rest.
    auto dead = std::stable_partition(m_order.begin(), m_order.end(),
                                      [](const TargetEntry* e) { return !e->timers.empty() || e->hasUpdate; });
    for (auto it = dead; it != m_order.end(); ++it) {
        // The map key is read from the entry, so this has to come before the delete.
        m_entries.erase((*it)->target);
        delete *it;
    }
    m_order.erase(dead, m_order.end());
}

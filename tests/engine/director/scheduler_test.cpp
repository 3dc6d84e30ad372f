/*
 * Steps a scheduler by hand and compares a journal of callbacks with the expected order and times.
 * Three targets write to the same journal, so one list shows the order between them as well as how
 * often each ran. Flags on a target make it change the schedule from inside its own callback,
 * which is where the order of removal and insertion matters. The last tests schedule plain
 * functions by id and check when their captures are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CCScheduler.h"

namespace {

// A scheduler target that journals its callbacks and can be told to act inside them.
class Target : public CCObject {
public:
    Target(std::vector<std::string>* journal, const char* name, CCScheduler* scheduler)
        : journal(journal), name(name), scheduler(scheduler)
    {
    }
    // Times are journalled as whole milliseconds, rounded by adding a half before the cast: 0.016
    // s gives 16.5, cut to 16. This keeps float noise out of the string comparison.
    void update(float dt) override { journal->push_back(name + " update " + std::to_string(int(dt * 1000 + 0.5f))); }
    void tick(float dt)
    {
        // The entry is written before any of the actions below, so a tick that unschedules its own
        // target still shows.
        journal->push_back(name + " tick " + std::to_string(int(dt * 1000 + 0.5f)));
        if (unscheduleSelf) scheduler->unscheduleSelector(schedule_selector(Target::tick), this);
        if (victim) scheduler->unscheduleAllForTarget(victim);
        if (addLater) scheduler->scheduleSelector(schedule_selector(Target::other), this, 0, false);
    }
    void other(float) { journal->push_back(name + " other"); }

    // Shared between the targets and not owned; it must outlive them.
    std::vector<std::string>* journal;
    std::string name;
    CCScheduler* scheduler;
    bool unscheduleSelf = false;
    bool addLater = false;
    // When set, each tick removes everything scheduled for this target, including a callback still
    // due in the same frame.
    Target* victim = nullptr;
};

class SchedulerTest : public ::testing::Test {
protected:
    CCScheduler scheduler;
    std::vector<std::string> journal;
    Target a{&journal, "a", &scheduler}, b{&journal, "b", &scheduler}, c{&journal, "c", &scheduler};
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrderBeforeSelectors)
{
    // Scheduled first but expected last: update callbacks run before selectors, whatever the order
    // of the calls.
    scheduler.scheduleSelector(schedule_selector(Target::tick), &a, 0, false);
    scheduler.scheduleUpdateForTarget(&b, 5, false);
    // Lower numbers run earlier, so -1 goes before the two at 5, which keep their scheduling
    // order. Had the later -9 for the same target counted, "a" would have come first.
    scheduler.scheduleUpdateForTarget(&c, -1, false);
    scheduler.scheduleUpdateForTarget(&a, 5, false);
    scheduler.scheduleUpdateForTarget(&a, -9, false);  // already scheduled: ignored
    scheduler.update(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c update 16", "b update 16", "a update 16", "a tick 16"}));
}

TEST_F(SchedulerTest, IntervalSelectorFiresAtMostOncePerFrame)
{
    scheduler.scheduleSelector(schedule_selector(Target::tick), &a, 0.1f, false);
    scheduler.update(0.05f);  // starts counting
    scheduler.update(0.05f);
    // The time is now 0.05 + 0.30 = 0.35 s, journalled as 350. The surplus over the interval is
    // dropped, so the next fire needs a fresh 0.05 + 0.05 = 0.10 s.
    scheduler.update(0.30f);  // one fire with the accumulated time, not three
    scheduler.update(0.05f);
    scheduler.update(0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a tick 350", "a tick 100"}));
}

TEST_F(SchedulerTest, RepeatAndDelay)
{
    // Interval 0, repeat 2, delay 0.2 s. The first update starts the count, the third reaches 0.2
    // s and fires, the fourth and fifth are the two repeats, and the last three find nothing left
    // to do.
    scheduler.scheduleSelector(schedule_selector(Target::tick), &a, 0, 2, 0.2f, false);
    for (int i = 0; i < 8; ++i) scheduler.update(0.1f);
    // The delay passes first; then it fires repeat + 1 times.
    EXPECT_EQ(journal, (std::vector<std::string>{"a tick 200", "a tick 100", "a tick 100"}));
}

TEST_F(SchedulerTest, UnschedulingInsideCallbacksTakesEffectAtOnce)
{
    // "a" removes itself while its own callback runs, and "b" removes "c", which is next in line
    // in the same frame. So "c" must never tick, and the second frame has "b" alone, whose
    // repeated removal of "c" does nothing.
    a.unscheduleSelf = true;
    b.victim = &c;
    scheduler.scheduleSelector(schedule_selector(Target::tick), &a, 0, false);
    scheduler.scheduleSelector(schedule_selector(Target::tick), &b, 0, false);
    scheduler.scheduleSelector(schedule_selector(Target::tick), &c, 0, false);
    scheduler.update(0.01f);
    scheduler.update(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a tick 10", "b tick 10", "b tick 10"}));
    EXPECT_FALSE(scheduler.isScheduledForTarget(schedule_selector(Target::tick), &a));
}

TEST_F(SchedulerTest, SelectorScheduledDuringATickFiresFromTheNextOne)
{
    a.addLater = true;
    scheduler.scheduleSelector(schedule_selector(Target::tick), &a, 0, false);
    scheduler.update(0.01f);
    // Switched off so that the second frame does not schedule the selector again; "other" is then
    // due from the first frame's request, after the tick that was there before it.
    a.addLater = false;
    scheduler.update(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a tick 10", "a tick 10", "a other"}));
}

TEST_F(SchedulerTest, PausedTargetsAreSkippedUntilResumed)
{
    // Both kinds of callback are scheduled as paused, so one resume has to wake the selector and
    // the update together.
    scheduler.scheduleSelector(schedule_selector(Target::tick), &a, 0, true);
    scheduler.scheduleUpdateForTarget(&a, 0, true);
    scheduler.update(0.01f);
    EXPECT_TRUE(journal.empty());
    scheduler.resumeTarget(&a);
    scheduler.update(0.01f);
    scheduler.pauseTarget(&a);
    scheduler.update(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a update 10", "a tick 10"}));
}

TEST_F(SchedulerTest, FunctionTimers)
{
    int calls = 0;
    // A function has no target object, so the returned id is the one handle for removing it.
    unsigned int id = scheduler.scheduleFunction([&](float) { ++calls; }, 0);
    scheduler.update(0.01f);
    scheduler.unscheduleFunction(id);
    scheduler.update(0.01f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UnscheduledFunctionsStopAndLetGoOfWhatTheyHoldInAnyOrder)
{
    const int count = 10;
    std::vector<int> calls(count, 0);
    auto held = std::make_shared<int>(0);
    std::vector<unsigned int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(scheduler.scheduleFunction([&calls, i, held](float) { ++calls[i]; }, 0));
    }
    // From here on only the scheduled functions keep the shared value alive.
    held.reset();
    scheduler.update(0.01f);
    // Neither ascending nor descending, and including the first and the last, so that removing one
    // entry must not disturb the ids of the others.
    for (int i : {7, 2, 9, 0, 5}) scheduler.unscheduleFunction(ids[i]);
    // An id already removed and one that was never given out are both ignored.
    scheduler.unscheduleFunction(ids[2]);
    scheduler.unscheduleFunction(12345);
    scheduler.update(0.01f);
    for (int i = 0; i < count; ++i) {
        // The removed functions ran in the first update only; the other five ran in both.
        const bool removed = i == 7 || i == 2 || i == 9 || i == 0 || i == 5;
        EXPECT_EQ(calls[i], removed ? 1 : 2) << i;
    }
    std::weak_ptr<int> watch;
    {
        auto value = std::make_shared<int>(1);
        watch = value;
        // The block's own pointer ends with the block, leaving the copy inside the function as the
        // last owner.
        ids.push_back(scheduler.scheduleFunction([value](float) {}, 0));
    }
    // No update comes between this and the check, so the function cannot wait for the next frame
    // to be destroyed.
    scheduler.unscheduleFunction(ids.back());
    EXPECT_TRUE(watch.expired()) << "the function is destroyed when it is unscheduled, not at the next purge";
}

}  // namespace

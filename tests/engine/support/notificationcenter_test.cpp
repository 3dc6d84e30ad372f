/*
 * Checks which observers a posted notification reaches and in what order, even when callbacks
 * change the observer list or post again. Native listeners append their label to a journal, and a
 * fake script engine records the calls made for script handlers, so each expectation is a
 * comparison of lists. The notification centre and the script engine manager are shared by the
 * whole process, so the fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CCNotificationCenter.h"
#include "StubScriptEngine.h"

namespace {

// Records what it received; an optional action runs inside the callback.
struct Listener : CCObject {
    // Inside the initialisers the parameters hide the members of the same name, so
    // label(std::move(label)) moves the argument into the member. The journal may be null; then
    // only the received objects are recorded.
    explicit Listener(std::string label, std::vector<std::string>* journal) : label(std::move(label)), journal(journal)
    {
    }
    void onNotify(CCObject* object)
    {
        received.push_back(object);
        if (journal) journal->push_back(label);
        // Runs after the recording, so whatever a nested post adds to the journal comes behind
        // this listener's own label.
        if (action) action();
    }
    std::string label;
    std::vector<std::string>* journal;
    // Compared by address only and never dereferenced; null stands for a post without an object.
    std::vector<CCObject*> received;
    std::function<void()> action;
};

// Stands in for the script host: records script observer calls and released handlers.
struct FakeScriptEngine : StubScriptEngine {
    int executeNotificationEvent(int handler, const char* name) override
    {
        // The name is copied into a std::string, so the record doesn't depend on how long the
        // caller's pointer lives.
        calls.push_back({handler, name});
        return 0;
    }
    std::vector<std::pair<int, std::string>> calls;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    // Starts from a fresh centre, whatever was registered earlier in the process.
    void SetUp() override { CCNotificationCenter::purgeNotificationCenter(); }
    void TearDown() override
    {
        // The centre goes first: purging it releases the remaining script handlers through the
        // engine, which must still be installed then.
        CCNotificationCenter::purgeNotificationCenter();
        CCScriptEngineManager::sharedManager()->removeScriptEngine();
    }
    void observe(Listener& l, const char* name, CCObject* filter = nullptr)
    {
        // A null filter accepts posts from any sender.
        center()->addObserver(&l, callfuncO_selector(Listener::onNotify), name, filter);
    }
    // The centre is looked up on each use and not cached, since a purge discards the current
    // instance.
    static CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

    std::vector<std::string> journal;
};

TEST_F(NotificationCenterTest, NativeObserversReceiveTheirNamesOnly)
{
    Listener a("a", &journal), b("b", &journal);
    observe(a, "APP_ENTER_BACKGROUND");
    observe(a, "APP_ENTER_BACKGROUND");  // a repeat is ignored
    observe(b, "APP_ENTER_FOREGROUND");
    center()->postNotification("APP_ENTER_BACKGROUND");
    center()->postNotification("APP_WILL_TERMINATE");
    // A single "a" proves three things: the repeated registration didn't double the call, the name
    // nobody observes reached no one, and b wasn't called for another name.
    EXPECT_EQ(journal, std::vector<std::string>{"a"});

    center()->removeObserver(&a, "APP_ENTER_BACKGROUND");
    center()->postNotification("APP_ENTER_BACKGROUND");
    center()->postNotification("APP_ENTER_FOREGROUND");
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(NotificationCenterTest, ObjectFilterAndDeliveredObject)
{
    CCObject sender, other;
    Listener any("any", nullptr), filtered("filtered", nullptr);
    observe(any, "changed");
    observe(filtered, "changed", &sender);

    center()->postNotification("changed", &sender);
    center()->postNotification("changed", &other);
    center()->postNotification("changed");

    // An unfiltered observer sees the object exactly as posted, null included.
    EXPECT_EQ(any.received, (std::vector<CCObject*>{&sender, &other, nullptr}));
    // A post without an object reaches a filtered observer, which then gets its own filter object.
    EXPECT_EQ(filtered.received, (std::vector<CCObject*>{&sender, &sender}));
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalledInIt)
{
    Listener first("first", &journal), second("second", &journal), third("third", &journal);
    observe(first, "tick");
    observe(second, "tick");
    observe(third, "tick");
    // The removal happens before second's turn in the same post, so second must be skipped while
    // third, behind it, must still be reached.
    first.action = [&] { center()->removeObserver(&second, "tick"); };
    // An observer removing itself and everything else it observes, mid-post.
    third.action = [&] { center()->removeAllObservers(&third); };

    center()->postNotification("tick");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
    // Third has removed itself, so only first is left. Its action removes second once more, which
    // must do no harm when there is nothing to remove.
    center()->postNotification("tick");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third", "first"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostWaitsForTheNextOne)
{
    Listener adder("adder", &journal), late("late", &journal);
    observe(adder, "tick");
    adder.action = [&] { observe(late, "tick"); };
    center()->postNotification("tick");
    EXPECT_EQ(journal, std::vector<std::string>{"adder"});
    // The adder's action registers late again here. The repeat is ignored, so late, now present
    // from the start of the post, is called just once.
    center()->postNotification("tick");
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST_F(NotificationCenterTest, NestedPostsAreDelivered)
{
    Listener outer("outer", &journal), inner("inner", &journal);
    observe(outer, "outer");
    observe(inner, "inner");
    // The inner post starts while the outer one is still being delivered, so the centre has to
    // allow re-entry.
    outer.action = [&] { center()->postNotification("inner"); };
    center()->postNotification("outer");
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(NotificationCenterTest, RemoveAllObserversCountsNativeAndScriptEntries)
{
    FakeScriptEngine* engine = new FakeScriptEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    Listener a("a", &journal), b("b", &journal);
    observe(a, "one");
    observe(a, "two");
    center()->registerScriptObserver(&a, 7, "one");
    observe(b, "one");

    // Two native entries and the script entry of the same target make 3. The second call finds
    // nothing and returns 0, and b's entry for "one" is left in place.
    EXPECT_EQ(center()->removeAllObservers(&a), 3);
    EXPECT_EQ(center()->removeAllObservers(&a), 0);
    // Removing a script entry hands its handler back to the engine, exactly once.
    EXPECT_EQ(engine->released, std::vector<int>{7});
    center()->postNotification("one");
    center()->postNotification("two");
    EXPECT_EQ(journal, std::vector<std::string>{"b"});
    EXPECT_TRUE(engine->calls.empty());
}

TEST_F(NotificationCenterTest, ScriptObserversGoThroughTheScriptEngine)
{
    CCObject owner;
    // No script engine installed yet: the post is dropped quietly.
    center()->registerScriptObserver(&owner, 3, "event_come_to_foreground");
    center()->postNotification("event_come_to_foreground");

    FakeScriptEngine* engine = new FakeScriptEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    center()->registerScriptObserver(nullptr, 4, "event_come_to_foreground");
    center()->postNotification("event_come_to_foreground");
    // Handler 3 was registered before there was an engine and is kept, so it runs now. The earlier
    // post isn't replayed. Handler 4 has no target and counts as a separate entry.
    EXPECT_EQ(engine->calls, (std::vector<std::pair<int, std::string>>{{3, "event_come_to_foreground"},
                                                                      {4, "event_come_to_foreground"}}));

    // Re-registering replaces the handler and releases the old one; unregistering releases the last.
    center()->registerScriptObserver(&owner, 5, "event_come_to_foreground");
    center()->unregisterScriptObserver(nullptr, "event_come_to_foreground");
    // 3 goes when 5 takes its place for the same target and name, and 4 goes with the
    // unregistering of the null target.
    EXPECT_EQ(engine->released, (std::vector<int>{3, 4}));
    engine->calls.clear();
    center()->postNotification("event_come_to_foreground");
    EXPECT_EQ(engine->calls, (std::vector<std::pair<int, std::string>>{{5, "event_come_to_foreground"}}));

    // A native removal leaves the script observer of the same target alone.
    center()->removeObserver(&owner, "event_come_to_foreground");
    EXPECT_EQ(engine->released, (std::vector<int>{3, 4}));
    // Handler 5 is still registered and is released only by this purge.
    CCNotificationCenter::purgeNotificationCenter();
    EXPECT_EQ(engine->released, (std::vector<int>{3, 4, 5}));
}

}  // namespace

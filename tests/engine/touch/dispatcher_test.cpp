/*
 * Pins down who hears about a touch, in what order and until when. Fixture helpers build
 * delegates, touches and sets, the dispatcher is driven through began, moved and ended, and the
 * text the delegates leave in a common journal is compared with the expected sequence. Targeted
 * delegates get touches one by one and may claim them, while standard delegates get those not
 * swallowed as one set. Several tests change registrations from inside a callback. take() empties
 * the journal, so an expectation covers what happened since the last call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CCAutoreleasePool.h"
#include "CCTargetedTouchHandler.h"
#include "CCTouchDispatcher.h"
#include "FakeTouchDelegate.h"
#include "TestSupport.h"

namespace {

using Journal = std::vector<std::string>;

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dispatcher = CCTouchDispatcher::create();
        dispatcher->retain();
    }
    void TearDown() override
    {
        // The dispatcher goes first and gives up its hold on the delegates; the fixture's
        // references follow, and popping the pool last disposes of the autoreleased objects.
        dispatcher->release();
        for (FakeTouchDelegate* d : delegates) d->release();
        for (CCTouch* t : touches) t->release();
        CCPoolManager::sharedPoolManager()->pop();
    }

    FakeTouchDelegate* delegate(const std::string& name)
    {
        // The fixture keeps the creating reference until TearDown, so the returned pointer stays
        // valid after the dispatcher has dropped the delegate.
        delegates.push_back(new FakeTouchDelegate(name, &journal));
        return delegates.back();
    }
    CCTouch* touch(int id)
    {
        CCTouch* t = new CCTouch();
        t->setTouchInfo(id, 0, 0, 0, 0);
        touches.push_back(t);
        return t;
    }
    static CCSet* setOf(std::initializer_list<CCTouch*> members)
    {
        CCSet* set = CCSet::create();
        for (CCTouch* t : members) set->addObject(t);
        return set;
    }
    void began(std::initializer_list<CCTouch*> t) { dispatcher->touchesBegan(setOf(t), nullptr); }
    void moved(std::initializer_list<CCTouch*> t) { dispatcher->touchesMoved(setOf(t), nullptr); }
    void ended(std::initializer_list<CCTouch*> t) { dispatcher->touchesEnded(setOf(t), nullptr); }
    Journal take()
    {
        Journal out;
        out.swap(journal);
        return out;
    }

    CCTouchDispatcher* dispatcher = nullptr;
    Journal journal;
    std::vector<FakeTouchDelegate*> delegates;
    std::vector<CCTouch*> touches;
};

TEST_F(TouchDispatcherTest, ServesLowerPrioritiesFirstTiesInRegistrationOrderTargetedBeforeStandard)
{
    // S has the lowest number and still comes last, because targeted delegates are served first.
    // Among those the order is -3, 0, 5, 5, with A before C as it was added earlier.
    dispatcher->addStandardDelegate(delegate("S"), -100);
    dispatcher->addTargetedDelegate(delegate("A"), 5, false);
    dispatcher->addTargetedDelegate(delegate("B"), -3, false);
    dispatcher->addTargetedDelegate(delegate("C"), 5, false);
    dispatcher->addTargetedDelegate(delegate("D"), 0, false);
    began({touch(1)});
    EXPECT_EQ(take(), (Journal{"B began 1", "D began 1", "A began 1", "C began 1", "S began 1"}));
}

TEST_F(TouchDispatcherTest, SetPriorityReordersTheNextDispatchAndTiesStayInRegistrationOrder)
{
    FakeTouchDelegate* a = delegate("A");
    FakeTouchDelegate* b = delegate("B");
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(b, 0, false);
    dispatcher->setPriority(1, a);
    ASSERT_NE(dispatcher->findHandler(a), nullptr);
    EXPECT_EQ(dispatcher->findHandler(a)->getPriority(), 1);
    began({touch(1)});
    EXPECT_EQ(take(), (Journal{"B began 1", "A began 1"}));

    // Back to the shared priority: registration order decides again, not the order of the priority changes.
    dispatcher->setPriority(0, a);
    began({touch(2)});
    EXPECT_EQ(take(), (Journal{"A began 2", "B began 2"}));

    // Setting a priority must not register a delegate that was never added.
    dispatcher->setPriority(7, delegate("unregistered"));
    EXPECT_EQ(dispatcher->findHandler(delegates.back()), nullptr);
}

// T sits above L and claims the touch. If it swallows, L and S are kept from the begin, move and
// end alike; if not, S is served last despite its priority of -5.
TEST_F(TouchDispatcherTest, SwallowingClaimantHidesTheWholeTouchFromLowerDelegates)
{
    struct Case {
        bool swallows;
        Journal expected;
    };
    const Case cases[] = {
        {true, {"T began 1", "T moved 1", "T ended 1"}},
        {false,
         {"T began 1", "L began 1", "S began 1", "T moved 1", "L moved 1", "S moved 1", "T ended 1", "L ended 1",
          "S ended 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swallows ? "swallowing" : "not swallowing");
        dispatcher->removeAllDelegates();
        FakeTouchDelegate* top = delegate("T");
        FakeTouchDelegate* lower = delegate("L");
        top->claimAll = lower->claimAll = true;
        dispatcher->addTargetedDelegate(top, 0, c.swallows);
        dispatcher->addTargetedDelegate(lower, 1, false);
        dispatcher->addStandardDelegate(delegate("S"), -5);
        CCTouch* t = touch(1);
        began({t});
        moved({t});
        ended({t});
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(TouchDispatcherTest, MovesAndEndsReachOnlyClaimantsUntilTheEnd)
{
    FakeTouchDelegate* declines = delegate("N");
    FakeTouchDelegate* claims = delegate("Y");
    claims->claimAll = true;
    dispatcher->addTargetedDelegate(declines, 0, false);
    dispatcher->addTargetedDelegate(claims, 1, false);
    CCTouch* t = touch(4);
    began({t});
    moved({t});
    ended({t});
    // The touch has ended, so this stray move finds no claimant left and adds nothing to the
    // journal.
    moved({t});
    EXPECT_EQ(take(), (Journal{"N began 4", "Y began 4", "Y moved 4", "Y ended 4"}));
    EXPECT_EQ(static_cast<CCTargetedTouchHandler*>(dispatcher->findHandler(claims))->getClaimedTouches()->count(),
              0u);
}

TEST_F(TouchDispatcherTest, StandardDelegatesGetTheTouchesNoSwallowingDelegateTook)
{
    FakeTouchDelegate* window = delegate("W");
    // W claims and swallows touch 1 but declines 2 and 3, so S gets those two in a single set. In
    // the move W gets 1 and S gets 3.
    window->claimIds = {1};
    dispatcher->addTargetedDelegate(window, 0, true);
    dispatcher->addStandardDelegate(delegate("S"), 0);
    CCTouch* one = touch(1);
    CCTouch* two = touch(2);
    CCTouch* three = touch(3);
    began({one, two, three});
    moved({three, one});
    EXPECT_EQ(take(), (Journal{"W began 1", "W began 2", "W began 3", "S began 2,3", "W moved 1", "S moved 3"}));
}

TEST_F(TouchDispatcherTest, SwallowedTouchStaysHiddenWhenItsClaimantLeaves)
{
    FakeTouchDelegate* window = delegate("W");
    window->claimAll = true;
    dispatcher->addTargetedDelegate(window, 0, true);
    dispatcher->addStandardDelegate(delegate("S"), 0);
    CCTouch* t = touch(1);
    began({t});
    // W is gone, yet the move and the end stay hidden from S, which never saw this touch begin.
    // The end closes the matter: the same touch beginning again does reach S.
    dispatcher->removeDelegate(window);
    moved({t});
    ended({t});
    began({t});
    EXPECT_EQ(take(), (Journal{"W began 1", "S began 1"}));
}

TEST_F(TouchDispatcherTest, ClaimantsKeepTheirTouchAfterPrioritiesChange)
{
    FakeTouchDelegate* a = delegate("A");
    FakeTouchDelegate* b = delegate("B");
    a->claimAll = b->claimAll = true;
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(b, 1, true);
    CCTouch* t = touch(1);
    began({t});
    // A drops below B after claiming, so the end is delivered in the new order, B then A, and A's
    // claim is kept although B swallows.
    dispatcher->setPriority(2, a);
    ended({t});
    EXPECT_EQ(take(), (Journal{"A began 1", "B began 1", "B ended 1", "A ended 1"}));
}

// A's hook fires during its first begin, after "A began 1" is noted and before it returns true. In
// the first case A has claimed the touch and still gets no end; in the second B is never called;
// in the third even S, due later in the same dispatch, is skipped.
TEST_F(TouchDispatcherTest, RemovalDuringDispatchStopsCallbacksAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(CCTouchDispatcher*, FakeTouchDelegate* a, FakeTouchDelegate* b)> hookOfA;
        Journal expected;
    };
    const Case cases[] = {
        {"A removes itself",
         [](CCTouchDispatcher* d, FakeTouchDelegate* a, FakeTouchDelegate*) { d->removeDelegate(a); },
         {"A began 1", "B began 1", "S began 1", "S ended 1", "B began 2", "S began 2"}},
        {"A removes B before B is called",
         [](CCTouchDispatcher* d, FakeTouchDelegate*, FakeTouchDelegate* b) { d->removeDelegate(b); },
         {"A began 1", "S began 1", "A ended 1", "S ended 1", "A began 2", "S began 2"}},
        {"A removes everyone",
         [](CCTouchDispatcher* d, FakeTouchDelegate*, FakeTouchDelegate*) { d->removeAllDelegates(); },
         {"A began 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher->removeAllDelegates();
        FakeTouchDelegate* a = delegate("A");
        FakeTouchDelegate* b = delegate("B");
        // A claims every touch, so its removal must also cut it off from the end of a touch it answered true for.
        a->claimAll = true;
        // c is captured by reference, which works because the hook is used up inside this same
        // iteration.
        a->hook = [this, a, b, &c] { c.hookOfA(dispatcher, a, b); };
        dispatcher->addTargetedDelegate(a, 0, false);
        dispatcher->addTargetedDelegate(b, 1, false);
        dispatcher->addStandardDelegate(delegate("S"), 0);
        CCTouch* first = touch(1);
        began({first});
        ended({first});
        began({touch(2)});
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(TouchDispatcherTest, DelegateAddedDuringDispatchSeesOnlyLaterTouches)
{
    FakeTouchDelegate* a = delegate("A");
    FakeTouchDelegate* late = delegate("L");
    // L would claim anything offered, so the missing entries for touch 2 and for the move show it
    // was never asked.
    late->claimAll = true;
    a->hook = [this, late] { dispatcher->addTargetedDelegate(late, 1, false); };
    dispatcher->addTargetedDelegate(a, 0, false);
    CCTouch* first = touch(1);
    CCTouch* second = touch(2);
    began({first, second});
    moved({first});
    began({touch(3)});
    EXPECT_EQ(take(), (Journal{"A began 1", "A began 2", "A began 3", "L began 3"}));
}

TEST_F(TouchDispatcherTest, PriorityChangedDuringDispatchOrdersTheNextDispatch)
{
    FakeTouchDelegate* a = delegate("A");
    FakeTouchDelegate* b = delegate("B");
    a->hook = [this, b] { dispatcher->setPriority(-1, b); };
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(b, 1, false);
    // Both touches are in one dispatch, so the second is still served A before B although the hook
    // has already set -1.
    began({touch(1), touch(2)});
    EXPECT_EQ(dispatcher->findHandler(b)->getPriority(), -1);
    began({touch(3)});
    EXPECT_EQ(take(), (Journal{"A began 1", "B began 1", "A began 2", "B began 2", "B began 3", "A began 3"}));
}

TEST_F(TouchDispatcherTest, RegistrationRetainsTheDelegateUntilRemoved)
{
    bool destroyed = false;
    // Made without delegate(), whose extra reference would keep the object alive through the whole
    // test.
    FakeTouchDelegate* node = new FakeTouchDelegate("N", &journal);
    node->watchDestruction(&destroyed);
    dispatcher->addTargetedDelegate(node, 0, false);
    node->release();
    EXPECT_FALSE(destroyed);
    dispatcher->removeDelegate(node);
    // Draining the pool first lets go of references whose release was deferred.
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchDispatcherTest, DelegateRemovingItselfLivesUntilTheDispatchEnds)
{
    bool destroyed = false;
    // Starts as true so that a hook that never ran fails the test.
    bool destroyedDuringCallback = true;
    FakeTouchDelegate* node = new FakeTouchDelegate("N", &journal);
    node->watchDestruction(&destroyed);
    node->hook = [&] {
        dispatcher->removeDelegate(node);
        destroyedDuringCallback = destroyed;
    };
    dispatcher->addStandardDelegate(node, 0);
    node->release();
    began({touch(1)});
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_FALSE(destroyedDuringCallback);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(dispatcher->findHandler(node), nullptr);
}

TEST_F(TouchDispatcherTest, RejectsASecondRegistrationAndDropsTouchesWhileDispatchIsOff)
{
    LogCapture log;
    FakeTouchDelegate* a = delegate("A");
    dispatcher->addTargetedDelegate(a, 0, false);
    // A is already registered as targeted, so adding it as standard must fail; a double
    // registration would show as a second "A began 2".
    dispatcher->addStandardDelegate(a, -1);
    EXPECT_TRUE(log.contains("CCTouchDispatcher: the delegate is already registered"));
    dispatcher->setDispatchEvents(false);
    // This touch is dropped and not held back: nothing about it appears once dispatch is on again.
    began({touch(1)});
    dispatcher->setDispatchEvents(true);
    began({touch(2)});
    EXPECT_EQ(take(), (Journal{"A began 2"}));
}

}  // namespace

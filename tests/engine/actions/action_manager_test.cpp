/*
 * Steps a CCActionManager by hand, frame by frame, and checks what its actions experience: the
 * times given to update, the number of starts and stops, and how many actions remain on a target.
 * Probe actions record these, so the usual pattern is to run a probe on a node, feed chosen frame
 * lengths, then compare the record. Other tests change the manager from inside an action's own
 * callbacks, or take a node through entering, exiting, cleanup and a change of manager. The last
 * test goes through the shared director's scheduler instead.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "CCActionComposite.h"
#include "CCActionMove.h"
#include "CCDirector.h"
#include "CCScheduler.h"

namespace {

struct TimingCase {
    const char* name;
    float duration;
    std::vector<float> dts;
    std::vector<float> expectedTimes;  // what update(t) sees, one per frame
    size_t doneAfter;                  // frames until the manager drops the action
};

class ActionTimingTest : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTest, FirstFrameIsZeroAndTimeIsClamped)
{
    const TimingCase& c = GetParam();
    ProbeAction* probe = ProbeAction::create(c.duration);
    run(probe);
    size_t frame = 0;
    for (float dt : c.dts) {
        manager->update(dt);
        ++frame;
        // The count is checked only while the action should still be running. Frames after
        // doneAfter are spare and must add nothing: "quarters" feeds six frames, but its record
        // stays at five times.
        if (frame < c.doneAfter) {
            EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u) << "frame " << frame;
        }
    }
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    // The sizes must match before the loop, which reads both vectors with one index, so a mismatch
    // ends the test here.
    ASSERT_EQ(probe->times.size(), c.expectedTimes.size());
    for (size_t i = 0; i < c.expectedTimes.size(); ++i) EXPECT_FLOAT_EQ(probe->times[i], c.expectedTimes[i]) << i;
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->stops, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, ActionTimingTest,
    ::testing::Values(
        TimingCase{"quarters", 1, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {0, 0.25f, 0.5f, 0.75f, 1}, 5},
        TimingCase{"overshoot_clamped", 0.5f, {0.4f, 0.4f, 0.4f}, {0, 0.8f, 1}, 3},
        TimingCase{"zero_duration", 0, {0.1f, 0.1f}, {1}, 1},
        TimingCase{"first_dt_ignored", 1, {5, 0.5f, 0.5f}, {0, 0.5f, 1}, 3}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

class ActionManagerTest : public ActionTest {
protected:
    // Set only after the killer is already running; the killer's callback reads the member when it
    // fires, so it sees the node made later.
    CCNode* m_victimNode = nullptr;
};

TEST_F(ActionManagerTest, ActionMayStopItselfInsideItsUpdate)
{
    ProbeAction* self = ProbeAction::create(1, [](ProbeAction* a, float t) {
        if (t >= 0.5f) a->getTarget()->stopAction(a);
    });
    ProbeAction* other = ProbeAction::create(1);
    run(self);
    run(other);
    // Six frames of 0.25 offer the times 0, 0.25, 0.5, 0.75 and 1, plus one spare. The first probe
    // stops itself in the third frame, while the other one takes all five.
    frames(6, 0.25f);
    EXPECT_EQ(self->times, (std::vector<float>{0, 0.25f, 0.5f}));
    EXPECT_EQ(self->stops, 1);
    EXPECT_EQ(other->times.size(), 5u) << "the other action on the same node runs on";
    EXPECT_EQ(other->stops, 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionManagerTest, ActionsStartedOnOtherNodesInsideUpdateStepFromTheNextFrame)
{
    CCNode* other = newNode();
    ProbeAction* child = ProbeAction::create(1);
    // The time is 0 in the starter's first frame whatever its dt, so the child is added while the
    // manager is in the middle of that pass.
    ProbeAction* starter = ProbeAction::create(1, [&](ProbeAction*, float t) {
        if (t == 0) run(child, other);
    });
    run(starter);
    manager->update(0.5f);
    EXPECT_EQ(child->starts, 1);
    EXPECT_TRUE(child->times.empty()) << "added during this update";
    // This is the child's own first frame, so it reports 0 although dt is 0.5.
    manager->update(0.5f);
    EXPECT_EQ(child->times, std::vector<float>{0});
}

TEST_F(ActionManagerTest, RemovingEveryActionOfAnyTargetDuringUpdateIsSafe)
{
    // The killer's node got its action first, so the killer steps first: it removes the victim's actions before they
    // step, then its own, from inside its own update.
    ProbeAction* killer = ProbeAction::create(1, [&](ProbeAction* self, float) {
        CCNode* other = m_victimNode;
        other->stopAllActions();
        self->getTarget()->stopAllActions();
    });
    run(killer);
    m_victimNode = newNode();
    ProbeAction* victim = ProbeAction::create(1);
    ProbeAction* laterOnSameNode = ProbeAction::create(1);
    run(victim, m_victimNode);
    run(laterOnSameNode, m_victimNode);
    // Everything is gone after the first frame; the other two show that no removed action is
    // stepped or stopped again.
    frames(3, 0.1f);
    EXPECT_EQ(killer->times.size(), 1u);
    EXPECT_EQ(killer->stops, 1);
    EXPECT_TRUE(victim->times.empty());
    EXPECT_TRUE(laterOnSameNode->times.empty());
    EXPECT_EQ(victim->stops, 1);
    EXPECT_EQ(laterOnSameNode->stops, 1);
}

// An action whose start runs actions on another node and whose stop stops them (a lightning bolt driving its
// flashes), stopped from outside an update while the manager holds its only reference.
class DriverAction : public ProbeAction {
public:
    // Must be set before the action is run, because both startWithTarget and stop use it.
    CCNode* other = nullptr;
    // Not retained by this class, so code that reads it after stop needs a reference of its own.
    ProbeAction* driven = nullptr;
    void startWithTarget(CCNode* target) override
    {
        ProbeAction::startWithTarget(target);
        driven = ProbeAction::create(1);
        other->runAction(driven);
    }
    void stop() override
    {
        other->stopAllActions();
        ProbeAction::stop();
    }
};

TEST_F(ActionManagerTest, StartMayRunAndStopMayStopActionsOnOtherNodes)
{
    CCNode* other = newNode();
    // Actions run through a node that has not entered stay paused, so the node enters here and
    // exits at the end of the test.
    other->onEnter();
    DriverAction* driver = new DriverAction();
    driver->initWithDuration(1);
    driver->other = other;
    run(driver);
    driver->release();  // the manager holds the only reference now
    ASSERT_EQ(manager->numberOfRunningActionsInTarget(other), 1u);
    ProbeAction* driven = driver->driven;
    // The driver's stop removes this action from its node, and its stop count is read afterwards,
    // so it has to be kept alive.
    driven->retain();
    frames(2, 0.1f);
    // This can drop the last reference to the driver, so nothing below may touch it.
    node->stopAction(driver);
    EXPECT_EQ(driven->stops, 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(other), 0u);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    driven->release();
    other->onExit();
}

TEST_F(ActionManagerTest, PauseAndResumeTarget)
{
    ProbeAction* probe = ProbeAction::create(1);
    run(probe);
    manager->update(0.25f);
    manager->pauseTarget(node);
    frames(3, 0.25f);
    EXPECT_EQ(probe->times.size(), 1u);
    manager->resumeTarget(node);
    // The 0.75 that passed while paused must not count: this step reports 0.25, not 1.
    manager->update(0.25f);
    EXPECT_EQ(probe->times, (std::vector<float>{0, 0.25f}));
}

TEST_F(ActionManagerTest, NodeRunsPausedUntilItEntersAndCleanupStopsActions)
{
    ProbeAction* probe = ProbeAction::create(1);
    node->runAction(probe);
    manager->update(0.1f);
    EXPECT_TRUE(probe->times.empty()) << "not running yet";
    node->onEnter();
    manager->update(0.1f);
    EXPECT_EQ(probe->times.size(), 1u);
    node->onExit();
    node->cleanup();
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TagsAndNullArguments)
{
    ProbeAction* a = ProbeAction::create(1);
    a->setTag(7);
    node->runAction(a);
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    EXPECT_EQ(node->getActionByTag(kCCActionTagInvalid), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    // Already running: refused, here and on another node.
    node->runAction(a);
    newNode()->runAction(a);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(a->getTarget(), node);
    node->stopActionByTag(7);
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ManagerKeepsTargetAliveUntilItsLastActionEnds)
{
    CCNode* loose = new CCNode();
    loose->setActionManager(manager);
    loose->runAction(ProbeAction::create(0.5f));
    loose->onEnter();
    loose->release();  // only the manager holds it now
    // The first frame reports 0 and the second 1, which ends the action and the manager's hold on
    // the node. From then on the pointer serves only as the key to look up.
    frames(3, 0.5f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(loose), 0u);
}

TEST_F(ActionManagerTest, SettingAnotherManagerStopsActionsOnTheOldOne)
{
    ProbeAction* probe = ProbeAction::create(1);
    run(probe);
    CCActionManager* other = new CCActionManager();
    node->setActionManager(other);
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    // The node goes back to the fixture's manager before the test gives up its reference to the
    // other one.
    node->setActionManager(manager);
    other->release();
}

TEST(DirectorActionManager, DirectorSchedulesItsManagerBeforeOtherUpdates)
{
    CCDirector* director = CCDirector::sharedDirector();
    CCNode* node = CCNode::create();
    EXPECT_EQ(node->getActionManager(), director->getActionManager());
    node->onEnter();
    node->runAction(CCMoveBy::create(1, CCPoint(10, 0)));
    director->getScheduler()->update(0.5f);
    // The first half second only starts the move, so this one covers half of the 10 points.
    director->getScheduler()->update(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    node->onExit();
    node->cleanup();
    // Popped last, because the node came from create and the two calls above still need it alive.
    CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace

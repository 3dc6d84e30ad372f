/*
 * Supplies what action tests need to drive actions without a running engine: an action that
 * records its starts, stops and update times, a receiver that logs call-func calls, and a fixture
 * with its own action manager. Tests hand actions to run and then advance time with frames or
 * manager->update, so each time step is exact and repeatable.
 */
#ifndef QV_ACTIONTESTSUPPORT_H
#define QV_ACTIONTESTSUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCNode.h"

// An interval action that records what the manager does to it; an optional hook runs inside update(t).
class ProbeAction : public CCActionInterval {
public:
    // The result is autoreleased: a test may read its records until the pool is popped in
    // TearDown, without releasing it.
    static ProbeAction* create(float duration, std::function<void(ProbeAction*, float)> hook = {})
    {
        ProbeAction* action = new ProbeAction();
        action->initWithDuration(duration);
        action->m_hook = std::move(hook);
        action->autorelease();
        return action;
    }
    // The copy is not autoreleased, so the caller owns it. It shares duration and hook but starts
    // with empty records.
    ProbeAction* copy() const override
    {
        ProbeAction* action = new ProbeAction();
        action->initWithDuration(m_fDuration);
        action->m_hook = m_hook;
        return action;
    }
    void startWithTarget(CCNode* target) override
    {
        CCActionInterval::startWithTarget(target);
        ++starts;
    }
    void stop() override
    {
        ++stops;
        CCActionInterval::stop();
    }
    void update(float t) override
    {
        times.push_back(t);
        // The time is stored before the hook runs, so a hook that stops the action still leaves
        // this update on record.
        if (m_hook) m_hook(this, t);
    }

    std::vector<float> times;
    int starts = 0;
    int stops = 0;

private:
    std::function<void(ProbeAction*, float)> m_hook;
};

// Counts member-function calls of call-func actions, in order.
class CallRecorder : public CCObject {
public:
    void call() { calls.push_back(0); }
    void callN(CCNode* node) { nodes.push_back(node); calls.push_back(1); }
    // data must point to an int that is still alive when the action fires, not only when it is
    // created.
    void callND(CCNode* node, void* data) { nodes.push_back(node); calls.push_back(*static_cast<int*>(data)); }
    std::vector<int> calls;
    std::vector<CCNode*> nodes;
};

// A private manager and a node that runs on it; frames are stepped by hand.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = new CCActionManager();
        node = newNode();
    }
    void TearDown() override
    {
        // Nodes go before the manager they point to, and the pool is popped last to let go of the
        // autoreleased objects.
        for (CCNode* n : m_nodes) {
            n->stopAllActions();
            n->release();
        }
        manager->release();
        CCPoolManager::sharedPoolManager()->pop();
    }
    CCNode* newNode()
    {
        CCNode* n = new CCNode();
        n->setActionManager(manager);
        m_nodes.push_back(n);
        return n;
    }
    void run(CCAction* action, CCNode* target = nullptr) { manager->addAction(action, target ? target : node, false); }
    void frames(int count, float dt)
    {
        for (int i = 0; i < count; ++i) manager->update(dt);
    }

    CCActionManager* manager = nullptr;
    CCNode* node = nullptr;

private:
    std::vector<CCNode*> m_nodes;
};

#endif

/*
 * Times CCActionManager::update on its own: the nodes and their endless actions are built before
 * the timed loop and taken down after it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCActionManager.h"
#include "CCActionMove.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCNode.h"

// One frame of the action manager with 10,000 nodes, each running a repeating sequence of four eased moves: the cost
// of stepping actions per frame, without drawing. Reported per frame.
static void BM_TenThousandNodesRunningEasedMoveSequences(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    CCActionManager* manager = new CCActionManager();
    std::vector<CCNode*> all;
    all.reserve(nodes);
    for (int i = 0; i < nodes; ++i) {
        CCNode* node = new CCNode();
        // The nodes use this benchmark's own manager, so stopAllActions at the end reaches the
        // actions added here.
        node->setActionManager(manager);
        // Rows of 100: node 1234 starts at (34, 12).
        node->setPosition(static_cast<float>(i % 100), static_cast<float>(i / 100));
        CCArray* steps = CCArray::create();
        // The four steps last 0.5 + 0.4 + 0.3 + 0.6 = 1.8 s, about 108 updates of 1/60 s per
        // round.
        steps->addObject(CCEaseSineInOut::create(CCMoveBy::create(0.5f, CCPoint(40, 0))));
        steps->addObject(CCEaseOut::create(CCMoveBy::create(0.4f, CCPoint(0, 30)), 2));
        // This absolute move stops the positions from drifting: each round passes (5, 5) and ends
        // at (-5, 25).
        steps->addObject(CCEaseBackIn::create(CCMoveTo::create(0.3f, CCPoint(5, 5))));
        steps->addObject(CCEaseExponentialOut::create(CCMoveBy::create(0.6f, CCPoint(-10, 20))));
        manager->addAction(CCRepeatForever::create(CCSequence::createWithArray(steps)), node, false);
        all.push_back(node);
    }
    // Empties the autorelease pool before timing, so the objects from create() live on only where
    // something has retained them.
    CCPoolManager::sharedPoolManager()->pop();
    for (auto _ : state) manager->update(1.0f / 60);
    state.counters["nodes"] = nodes;
    for (CCNode* node : all) {
        node->stopAllActions();
        node->release();
    }
    manager->release();
}
BENCHMARK(BM_TenThousandNodesRunningEasedMoveSequences)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

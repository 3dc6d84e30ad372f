/*
 * Times a whole search plus the reading of its route on one fixed map; the obstacles and end
 * points are set once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "CCPointArray.h"
#include "sources/plugin/AStar/AStar.h"

// A 256 x 256 map with 25% random obstacles, searched corner to corner; the argument is the direction count.
static void BM_AStarCornerToCorner256(benchmark::State& state)
{
    AStar star;
    star.SetMapSize(256, 256);
    // The fixed seed gives the 4 and 8 direction runs the same map, so their times can be
    // compared.
    std::mt19937 random(9);
    std::bernoulli_distribution blocked(0.25);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (blocked(random)) star.SetObstacle(ccp(x, y));
        }
    }
    // The random fill may have blocked either corner, so both end cells are opened again.
    star.CancleObstacle(ccp(0, 0));
    star.CancleObstacle(ccp(255, 255));
    star.SetStart(ccp(0, 0));
    star.SetTarget(ccp(255, 255));
    star.SetDiagonalEnable(state.range(0) == 8);
    CCPointArray* route = new CCPointArray();
    for (auto _ : state) {
        bool found = star.ComputeRoute() && star.GetRoute(route);
        benchmark::DoNotOptimize(found);
    }
    // Counts the points in the route object, which the iterations reuse.
    state.counters["route"] = route->count();
    route->release();
}
BENCHMARK(BM_AStarCornerToCorner256)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Scheduling n plain functions (the script host's scheduled handlers) and unscheduling them all, in scheduling order
// and in reverse, for n = 1000 to 100000: the time per function should stay flat as n grows.

#include <benchmark/benchmark.h>

#include <vector>

#include "CCScheduler.h"

namespace {

void scheduleAndUnschedule(benchmark::State& state, bool reverse)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CCScheduler scheduler;
        std::vector<unsigned int> ids;
        ids.reserve(count);
        for (int i = 0; i < count; ++i) ids.push_back(scheduler.scheduleFunction([](float) {}, 0));
        if (reverse) {
            for (auto id = ids.rbegin(); id != ids.rend(); ++id) scheduler.unscheduleFunction(*id);
        } else {
            for (unsigned int id : ids) scheduler.unscheduleFunction(id);
        }
        scheduler.update(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_UnscheduleInOrder(benchmark::State& state) { scheduleAndUnschedule(state, false); }
void BM_UnscheduleInReverse(benchmark::State& state) { scheduleAndUnschedule(state, true); }

BENCHMARK(BM_UnscheduleInOrder)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnscheduleInReverse)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

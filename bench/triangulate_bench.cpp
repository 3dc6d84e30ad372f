// Ear-clipping triangulation of concave star outlines of 100, 1,000 and 10,000 vertices. bench/peer/earcut_peer.py
// triangulates the same outlines (same formula) with Debian's python3-mapbox-earcut for the comparison; both report
// milliseconds per outline.

#include <benchmark/benchmark.h>

#include <cmath>

#include "CCPointArray.h"
#include "sources/plugin/PRKit/Triangulate.h"

// A simple, concave outline: radii wobble around a circle, one vertex per equal angle step, counter-clockwise.
static CCPointArray* starOutline(int n)
{
    CCPointArray* outline = new CCPointArray();
    for (int i = 0; i < n; ++i) {
        double a = 2.0 * M_PI * i / n;
        double r = 1000.0 * (1.0 + 0.3 * std::sin(17.0 * a) + 0.1 * std::cos(5.0 * a) + 0.05 * (i % 2));
        outline->addControlPoint(ccp(float(r * std::cos(a)), float(r * std::sin(a))));
    }
    return outline;
}

static void BM_TriangulateStar(benchmark::State& state)
{
    CCPointArray* outline = starOutline(int(state.range(0)));
    CCPointArray* result = new CCPointArray();
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        result->release();
        result = new CCPointArray();
        state.ResumeTiming();
        ok = Triangulate::Process(outline, result);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["ok"] = ok;
    state.counters["triangles"] = result->count() / 3;
    result->release();
    outline->release();
}
BENCHMARK(BM_TriangulateStar)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

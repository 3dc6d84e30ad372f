// Ear-clipping triangulation of three outline families at 100, 1,000 and 10,000 vertices: a concave star, a circle
// and a random star (radii drawn from a fixed linear congruential sequence). bench/peer/earcut_peer.py triangulates
// the same outlines (same formulas, same sequence) with Debian's python3-mapbox-earcut for the comparison; both
// report milliseconds per outline. The growth exponent is log10(t(10,000) / t(1,000)).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "CCPointArray.h"
#include "sources/plugin/PRKit/Triangulate.h"

namespace {

enum Shape { kStar, kCircle, kRandomStar };

// One vertex per equal angle step, counter-clockwise, so every family is a simple polygon.
CCPointArray* outline(Shape shape, int n)
{
    CCPointArray* points = new CCPointArray();
    uint32_t seed = 12345;
    for (int i = 0; i < n; ++i) {
        double a = 2.0 * M_PI * i / n;
        double r = 1000.0;
        if (shape == kStar) r *= 1.0 + 0.3 * std::sin(17.0 * a) + 0.1 * std::cos(5.0 * a) + 0.05 * (i % 2);
        if (shape == kRandomStar) {
            seed = seed * 1103515245u + 12345u;
            r *= 0.5 + 0.5 * double(seed >> 8) / double(1u << 24);
        }
        points->addControlPoint(ccp(float(r * std::cos(a)), float(r * std::sin(a))));
    }
    return points;
}

// The result array is sized for the triangles up front, as PRRatcliffTriangulator sizes it.
void triangulate(benchmark::State& state, Shape shape)
{
    const int n = int(state.range(0));
    CCPointArray* contour = outline(shape, n);
    CCPointArray* result = new CCPointArray();
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        result->release();
        result = new CCPointArray();
        result->initWithCapacity(unsigned(3 * (n - 2)));
        state.ResumeTiming();
        ok = Triangulate::Process(contour, result);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["ok"] = ok;
    state.counters["triangles"] = result->count() / 3;
    result->release();
    contour->release();
}

void BM_TriangulateStar(benchmark::State& state) { triangulate(state, kStar); }
void BM_TriangulateCircle(benchmark::State& state) { triangulate(state, kCircle); }
void BM_TriangulateRandomStar(benchmark::State& state) { triangulate(state, kRandomStar); }

}  // namespace

BENCHMARK(BM_TriangulateStar)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulateCircle)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulateRandomStar)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

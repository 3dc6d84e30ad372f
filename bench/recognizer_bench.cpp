/*
 * Times matching a stroke with templates loaded beforehand, and separately the loading itself,
 * which builds a new recognizer in every iteration.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "gesture/GeometricRecognizer.h"
#include "gesture/SampleGestures.h"

using namespace FingerRecognizer;

// One touch stroke of about 60 samples (a wobbly circle) matched against the 27 built-in templates.
static void BM_RecognizeStrokeAgainstAllTemplates(benchmark::State& state)
{
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    // The fixed seed gives the same stroke on every run, so timings stay comparable.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> jitter(-3, 3);
    Path2D stroke;
    for (const Point2D& p : SampleGestures::getGestureCircle()) {
        // Doubles and shifts each point, then moves it by up to 3 per axis: (50, 50) lands near
        // (300, 400).
        stroke.emplace_back(200 + 2 * p.x + jitter(random), 300 + 2 * p.y + jitter(random));
    }
    for (auto _ : state) {
        RecognitionResult result = recognizer.recognize(stroke);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_RecognizeStrokeAgainstAllTemplates);

static void BM_LoadTemplates(benchmark::State& state)
{
    for (auto _ : state) {
        GeometricRecognizer recognizer;
        recognizer.loadTemplates();
        benchmark::DoNotOptimize(recognizer.templates().data());
    }
}
BENCHMARK(BM_LoadTemplates);

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>

#include <string>

#include "CCAutoreleasePool.h"
#include "CCBDocument.h"
#include "CCBReader.h"
#include "CCNode.h"
#include "CCNodeLoader.h"
#include "CCNodeLoaderLibrary.h"

// A screen-sized scene file: n nodes under one root, each with eight properties and a two-key position timeline.
static std::string sceneOf(int nodes)
{
    std::string text = "scene 1\nsequence 0 \"intro\" 1 autoplay\nnode CCNode {\n  size contentSize 960 640 0\n";
    for (int i = 0; i < nodes; ++i) {
        text += "  node CCNode {\n    integer tag " + std::to_string(i) +
                "\n    position position 10 20 4\n    size contentSize 40 30 0\n    point anchorPoint 0.5 0.5\n"
                "    scale scale 1 1 0\n    degrees rotation 15\n    check visible true\n"
                "    check ignoreAnchorPointForPosition false\n"
                "    anim 0 position {\n      key 0 out 2 0 0\n      key 1 linear 100 50\n    }\n  }\n";
    }
    return text + "}\n";
}

// Parsing alone: text to a checked document.
static void BM_ParseSceneFile(benchmark::State& state)
{
    const std::string text = sceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(CCBDocument::parse(text, &error));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["nodes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ParseSceneFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A whole read: parse, build every node through its loader, record the timelines and start the auto-play sequence.
static void BM_ReadSceneFile(benchmark::State& state)
{
    const std::string text = sceneOf(static_cast<int>(state.range(0)));
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::create();
    library->retain();
    library->registerCCNodeLoader("CCNode", CCNodeLoader::loader());
    for (auto _ : state) {
        CCPoolManager::sharedPoolManager()->push();
        CCBReader* reader = new CCBReader(library);
        benchmark::DoNotOptimize(reader->readNodeGraphFromString(text));
        reader->release();
        CCPoolManager::sharedPoolManager()->pop();
    }
    library->release();
    state.counters["nodes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReadSceneFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

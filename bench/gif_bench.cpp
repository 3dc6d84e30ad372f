// A 200-frame animated GIF (240 x 160, written by ImageMagick with its frame optimiser, so sub-frames, transparency
// and disposal as real files have them) decoded and composited by GIFMovie, against ImageMagick's own coalesce of the
// same file. ImageMagick runs as a process; its start-up alone is measured too, so that it can be taken off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CCLog.h"
#include "sources/plugin/Gif/Bitmap.h"
#include "sources/plugin/Gif/GIFMovie.h"

namespace {

const int kFrames = 200;

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// A temporary folder of this run, removed at its end.
struct Scratch {
    std::string path;
    Scratch()
    {
        char name[] = "/tmp/qv-gif-bench-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~Scratch()
    {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// The file, made once per run.
const std::string& animation()
{
    static const Scratch scratch;
    static const std::string path = [] {
        if (scratch.path.empty()) return std::string();
        const std::string file = scratch.path + "/ball.gif";
        std::string command = "convert -size 240x160 xc:skyblue -fill navy -draw 'rectangle 0,120 239,159' -delay 4";
        for (int i = 0; i < kFrames; ++i) {
            const int x = 20 + (i * 7) % 200, y = 20 + (i * 13) % 90;
            command += " \\( -clone 0 -fill red -draw 'circle " + std::to_string(x) + "," + std::to_string(y) + " " +
                       std::to_string(x + 14) + "," + std::to_string(y) + "' -fill yellow -draw 'rectangle " +
                       std::to_string(200 - x / 2) + ",100 " + std::to_string(230 - x / 2) + ",130' \\)";
        }
        command += " -delete 0 -layers Optimize -loop 0 '" + file + "'";
        return run(command) ? file : std::string();
    }();
    return path;
}

std::vector<uint8_t> bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every frame in order, from the bytes: decoding plus the incremental compositing that InstantGif does.
void BM_GifMovieDecodeAndComposite(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = bytesOf(animation());
    if (bytes.empty()) return state.SkipWithError("ImageMagick could not make the animation");
    CCLogSetSink([](const std::string&) {});
    uint64_t checksum = 0;
    for (auto _ : state) {
        auto* movie = new GIFMovie();
        if (!movie->initWithData(bytes.data(), bytes.size())) return state.SkipWithError("decoding failed");
        for (int i = 0; i < movie->getGifCount(); ++i) checksum += movie->getGifFrameByIndex(i).m_bm->getRGBA()[0];
        movie->release();
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["frames"] = kFrames;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_GifMovieDecodeAndComposite)->Unit(benchmark::kMillisecond);

// Compositing alone: the frames of a decoded movie, restarting at frame 0 each time.
void BM_GifMovieCompositeOnly(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = bytesOf(animation());
    if (bytes.empty()) return state.SkipWithError("ImageMagick could not make the animation");
    auto* movie = new GIFMovie();
    if (!movie->initWithData(bytes.data(), bytes.size())) return state.SkipWithError("decoding failed");
    uint64_t checksum = 0;
    for (auto _ : state) {
        for (int i = 0; i < movie->getGifCount(); ++i) checksum += movie->getGifFrameByIndex(i).m_bm->getRGBA()[0];
    }
    benchmark::DoNotOptimize(checksum);
    movie->release();
}
BENCHMARK(BM_GifMovieCompositeOnly)->Unit(benchmark::kMillisecond);

// ImageMagick decoding and coalescing the same file into raw RGBA frames.
void BM_ImageMagickCoalesce(benchmark::State& state)
{
    if (animation().empty()) return state.SkipWithError("ImageMagick could not make the animation");
    const std::string command = "convert '" + animation() + "' -coalesce -depth 8 rgba:- > /dev/null";
    for (auto _ : state) {
        if (!run(command)) return state.SkipWithError("convert failed");
    }
}
BENCHMARK(BM_ImageMagickCoalesce)->Unit(benchmark::kMillisecond)->Iterations(5);

// ImageMagick's process start-up with a one-pixel picture, to be taken off the figure above.
void BM_ImageMagickStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        if (!run("convert -size 1x1 xc:red rgba:- > /dev/null")) return state.SkipWithError("convert failed");
    }
}
BENCHMARK(BM_ImageMagickStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

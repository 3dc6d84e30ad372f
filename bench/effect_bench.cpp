// The shader effects' costs:
//  - the texture blur on a 1024 x 1024 RGBA picture at radius 8, against ImageMagick's "convert -blur 0x8" on the same
//    pixels (a process: its start-up and raw-pixel reading and writing alone are measured too, to be taken off);
//  - the frame time of 100 filter sprites (the twenty filters five times each, and the brightness filter alone) against
//    100 plain sprites (which the engine joins into one draw call), drawn
//    headless at 960 x 640 (clear, visit, glFinish). The filters' shaders come from the player's resources
//    (<build>/player/res, beside this program's folder).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "sources/effect/QVSpriteBlur.h"
#include "sources/effect/QVSpriteBrightness.h"
#include "sources/effect/QVSpriteBulge.h"
#include "sources/effect/QVSpriteContrast.h"
#include "sources/effect/QVSpriteEmboos.h"
#include "sources/effect/QVSpriteExposure.h"
#include "sources/effect/QVSpriteHue.h"
#include "sources/effect/QVSpriteInkwell.h"
#include "sources/effect/QVSpriteNostalgia.h"
#include "sources/effect/QVSpritePinch.h"
#include "sources/effect/QVSpriteRGB.h"
#include "sources/effect/QVSpriteRemoveBK.h"
#include "sources/effect/QVSpriteSaturation.h"
#include "sources/effect/QVSpriteSphereRefraction.h"
#include "sources/effect/QVSpriteStretch.h"
#include "sources/effect/QVSpriteSwirl.h"
#include "sources/effect/QVSpriteThreshold.h"
#include "sources/effect/QVSpriteToaster.h"
#include "sources/effect/QVSpriteTransparent.h"
#include "sources/effect/QVSpriteVignette.h"
#include "sources/effect/aide/QVTextureFilterBlur.h"

namespace fs = std::filesystem;

namespace {

const int kSide = 1024;
const int kBlurRadius = 8;

std::vector<unsigned char> picture()
{
    std::mt19937 random(5);
    std::vector<unsigned char> pixels(static_cast<size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * kSide + x) * 4];
            p[0] = static_cast<unsigned char>(x / 4);
            p[1] = static_cast<unsigned char>(y / 4);
            p[2] = static_cast<unsigned char>(random() & 0xFF);
            p[3] = 255;
        }
    }
    return pixels;
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// The picture as a raw RGBA file, written once per run.
const std::string& rawFile()
{
    static const std::string path = [] {
        const std::string file = (fs::temp_directory_path() / "qv-effect-bench.rgba").string();
        const std::vector<unsigned char> pixels = picture();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(pixels.data()),
                                                     static_cast<std::streamsize>(pixels.size()));
        return file;
    }();
    return path;
}

void BM_TextureBlurRadius8(benchmark::State& state)
{
    const std::vector<unsigned char> source = picture();
    std::vector<unsigned char> pixels = source;
    for (auto _ : state) {
        QVTextureFilterBlur::blurInput(pixels.data(), pixels.data(), kCCTexture2DPixelFormat_RGBA8888, kSide, kSide,
                                       CCSize(kSide, kSide), kBlurRadius, CCRectZero);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_TextureBlurRadius8)->Unit(benchmark::kMillisecond);

void BM_ImageMagickBlur0x8(benchmark::State& state)
{
    const std::string command = "convert -size 1024x1024 -depth 8 'rgba:" + rawFile() + "' -blur 0x8 rgba:- > /dev/null";
    for (auto _ : state) {
        if (!run(command)) return state.SkipWithError("convert failed");
    }
}
BENCHMARK(BM_ImageMagickBlur0x8)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same process reading and writing the pixels without blurring them, to be taken off the figure above.
void BM_ImageMagickReadWriteOnly(benchmark::State& state)
{
    const std::string command = "convert -size 1024x1024 -depth 8 'rgba:" + rawFile() + "' rgba:- > /dev/null";
    for (auto _ : state) {
        if (!run(command)) return state.SkipWithError("convert failed");
    }
}
BENCHMARK(BM_ImageMagickReadWriteOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

using Maker = std::function<CCSprite*(CCTexture2D*)>;

template <class T>
Maker filter()
{
    return [](CCTexture2D* texture) -> CCSprite* {
        return ccCreate<T>([texture](T* s) { return s->initWithTexture(texture, CCRect(0, 0, 64, 64)); });
    };
}

const std::vector<Maker>& filters()
{
    static const std::vector<Maker> makers = {
        filter<QVSpriteBrightness>(), filter<QVSpriteContrast>(), filter<QVSpriteExposure>(),
        filter<QVSpriteHue>(), filter<QVSpriteSaturation>(), filter<QVSpriteRGB>(), filter<QVSpriteVignette>(),
        filter<QVSpriteThreshold>(), filter<QVSpriteNostalgia>(), filter<QVSpriteBulge>(), filter<QVSpritePinch>(),
        filter<QVSpriteStretch>(), filter<QVSpriteSwirl>(), filter<QVSpriteSphereRefraction>(),
        [](CCTexture2D* texture) -> CCSprite* {
            auto* blur = ccCreate<QVSpriteBlur>([texture](QVSpriteBlur* s) { return s->initWithTexture(texture); });
            if (blur) blur->setBlurSize(3);
            return blur;
        },
        filter<QVSpriteEmboos>(), filter<QVSpriteInkwell>(), filter<QVSpriteToaster>(), filter<QVSpriteRemoveBK>(),
        filter<QVSpriteTransparent>(),
    };
    return makers;
}

bool openView()
{
    static const bool open = [] {
        if (!openHeadless2DView(960, 640)) return false;
        std::error_code error;
        const fs::path self = fs::read_symlink("/proc/self/exe", error);
        CCFileUtils::sharedFileUtils()->addSearchPath((self.parent_path().parent_path() / "player").string());
        CCLogSetSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
        return true;
    }();
    return open;
}

// 100 sprites of 64 x 64 points spread over the window, made by `make`; one frame per iteration.
void timeSprites(benchmark::State& state, const std::function<CCSprite*(CCTexture2D*, int)>& make)
{
    if (!openView()) return state.SkipWithError("no GL ES 2.0 context");
    std::vector<unsigned char> pixels(64 * 64 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : i * 7);
    auto* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 64, 64, CCSize(64, 64));
    CCNode* root = CCNode::create();
    root->retain();
    for (int i = 0; i < 100; ++i) {
        CCSprite* sprite = make(texture, i);
        if (!sprite) return state.SkipWithError("a sprite could not be made");
        sprite->setPosition(ccp(40 + (i % 10) * 92, 40 + (i / 10) * 60));
        root->addChild(sprite);
    }
    // The software rasteriser compiles each program's variants at its first draws: warm up before timing.
    for (int frame = 0; frame < 5; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        glFinish();
    }
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        glFinish();
    }
    root->release();
    texture->release();
    CCPoolManager::sharedPoolManager()->pop();
}

void BM_PlainSprites100(benchmark::State& state)
{
    timeSprites(state, [](CCTexture2D* texture, int) { return CCSprite::createWithTexture(texture); });
}
BENCHMARK(BM_PlainSprites100)->Unit(benchmark::kMillisecond);

void BM_FilterSprites100(benchmark::State& state)
{
    timeSprites(state, [](CCTexture2D* texture, int i) { return filters()[static_cast<size_t>(i) % filters().size()](texture); });
}
BENCHMARK(BM_FilterSprites100)->Unit(benchmark::kMillisecond);

// The cheapest filter a hundred times: what one draw call per sprite costs, apart from the shaders' work.
void BM_BrightnessSprites100(benchmark::State& state)
{
    timeSprites(state, [](CCTexture2D* texture, int) { return filter<QVSpriteBrightness>()(texture); });
}
BENCHMARK(BM_BrightnessSprites100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

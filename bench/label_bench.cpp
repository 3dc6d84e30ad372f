// A TTF label given a new 100-character text 1,000 times: layout, rendering and texture upload per change, on the
// headless GL view. Two texts alternate so that every set renders; the glyphs come from the font's glyph store after
// the first pass, as they do in a running game.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCLabelTTF.h"

namespace {

std::string hundredCharacters(char first)
{
    std::string text;
    while (text.size() < 100) {
        text.push_back(static_cast<char>(first + text.size() % 26));
        if (text.size() % 8 == 7) text.push_back(' ');
    }
    text.resize(100);
    return text;
}

void BM_LabelTTFSetString1000(benchmark::State& state, bool wrapped)
{
    const std::string texts[2] = {hundredCharacters('a'), hundredCharacters('A')};
    CCLabelTTF* label = wrapped ? CCLabelTTF::create("", "", 20, CCSize(300, 0), kCCTextAlignmentLeft)
                                : CCLabelTTF::create("", "", 20);
    label->retain();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) label->setString(texts[i % 2].c_str());
        benchmark::DoNotOptimize(label->getTexture());
    }
    label->release();
    state.SetLabel("1,000 sets of 100 characters per iteration");
}

}  // namespace

BENCHMARK_CAPTURE(BM_LabelTTFSetString1000, one_line, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabelTTFSetString1000, wrapped_at_300, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("EGL_PLATFORM", "surfaceless", 0);
    if (!CCEGLView::sharedOpenGLView()->initHeadless(256, 256)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}

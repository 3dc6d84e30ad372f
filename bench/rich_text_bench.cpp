// A rich text as a chat page: 200 insertions of 30 characters (every fourth one a link) broken into lines of 40 units
// (about 350 runs) and shown by one reloadData, on the headless GL view (each run renders its own label texture); and
// the tap on a page of 1,000 one-character runs, which searches the tappable areas in order (the worst case taps the
// last one).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCTouch.h"
#include "widget/QVTextRich.h"

using qvframework::widget::QVTextRich;

namespace {

class TapCounter : public CCObject {
public:
    void heard(CCObject*, const char* text) { taps += text ? 1 : 0; }
    int taps = 0;
};

void BM_RichTextChatPage(benchmark::State& state)
{
    const std::string run = "a line of chat, thirty chars. ";
    for (auto _ : state) {
        CCPoolManager::sharedPoolManager()->push();
        QVTextRich* rich = QVTextRich::create();
        rich->setFontSize(18);
        rich->setMaxLineLength(40);
        for (int i = 0; i < 200; ++i) rich->insertElement(run.c_str(), "", 0, ccWHITE, i % 4 == 0 ? "link" : nullptr);
        rich->reloadData();
        benchmark::DoNotOptimize(rich->getContentSize());
        CCPoolManager::sharedPoolManager()->pop();
    }
    state.SetLabel("200 insertions, 6,000 characters per iteration");
}

void BM_RichTextTap(benchmark::State& state)
{
    QVTextRich* rich = QVTextRich::create();
    rich->retain();
    rich->setFontSize(12);
    rich->setMaxLineLength(50);
    for (int i = 0; i < 1000; ++i) rich->insertElement("x", "", 0, ccWHITE, "link");
    rich->reloadData();
    rich->setAnchorPoint(CCPoint(0, 0));
    TapCounter counter;
    rich->setOnTextRichClickListener(&counter, widget_textrichclick_selector(TapCounter::heard));
    const CCRect last = rich->getElementAreas().back().rect;
    CCTouch* touch = CCTouch::create();
    touch->retain();
    touch->setTouchInfo(0, 0, 0, last.getMidX(), last.getMidY());
    for (auto _ : state) rich->onTouchEnded(touch, 0);
    benchmark::DoNotOptimize(counter.taps);
    touch->release();
    rich->release();
    state.SetLabel("one tap on the last of 1,000 runs");
}

}  // namespace

BENCHMARK(BM_RichTextChatPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RichTextTap)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("EGL_PLATFORM", "surfaceless", 0);
    if (!CCEGLView::sharedOpenGLView()->initHeadless(256, 256)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}

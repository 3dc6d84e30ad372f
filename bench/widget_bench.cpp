// A widget window holding 1,000 touch-enabled colour views in a 40 x 25 grid on the headless GL view: the cost of
// one touch (began and ended through the window's hit test) on the topmost widget and on the bottom-most one, which
// the hit test reaches last, and the time of one whole frame of the director (scheduler, touch input, drawing).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCScene.h"
#include "CCTouch.h"
#include "widget/QVColorView.h"
#include "widget/QVWidgetWindow.h"

using namespace qvframework::widget;

namespace {

const int kColumns = 40;
const int kRows = 25;
const float kCell = 20;

QVWidgetWindow* windowOfWidgets()
{
    QVWidgetWindow* window = QVWidgetWindow::create();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            QVColorView* view = QVColorView::create(ccc4(static_cast<GLubyte>(column * 6), static_cast<GLubyte>(row * 10),
                                                         200, 255));
            view->setContentSize(CCSize(kCell - 2, kCell - 2));
            view->setPosition(CCPoint(column * kCell + kCell / 2, row * kCell + kCell / 2));
            view->setTouchEnabled(true);
            window->addChild(view);
        }
    }
    return window;
}

void BM_WindowTouch(benchmark::State& state, bool topmost)
{
    QVWidgetWindow* window = windowOfWidgets();
    window->retain();
    window->onEnter();
    // The children are drawn in order, so the last one is on top and the first one is reached last.
    const CCPoint point = topmost ? CCPoint((kColumns - 0.5f) * kCell, (kRows - 0.5f) * kCell)
                                  : CCPoint(kCell / 2, kCell / 2);
    CCTouch* touch = CCTouch::create();
    touch->retain();
    touch->setTouchInfo(0, point.x, 768 - point.y, point.x, point.y);
    for (auto _ : state) {
        benchmark::DoNotOptimize(window->ccTouchBegan(touch, nullptr));
        window->ccTouchEnded(touch, nullptr);
    }
    touch->release();
    window->onExit();
    window->release();
    state.SetLabel("one began and ended per iteration, 1,000 widgets");
}

void BM_WindowFrame(benchmark::State& state)
{
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* scene = CCScene::create();
    scene->addChild(windowOfWidgets());
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
    director->mainLoop();
    director->mainLoop();
    for (auto _ : state) director->mainLoop();
    state.SetLabel("one director frame drawing 1,000 colour views");
}

}  // namespace

BENCHMARK_CAPTURE(BM_WindowTouch, topmost_widget, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowTouch, bottom_most_widget, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("EGL_PLATFORM", "surfaceless", 0);
    if (!CCEGLView::sharedOpenGLView()->initHeadless(1024, 768)) return 1;
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    director->setFixedDeltaTime(1.0f / 60);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}

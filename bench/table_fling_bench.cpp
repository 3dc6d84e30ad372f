// Frame time while flinging a widget table view of 1,000 rows and one of 100,000 rows, side by side, and the peak
// memory of each. A 44-point row is a cell with a colour background and a text label, refilled on reuse; the table
// (300 x 600 points) sits in a widget window on the headless view. Flicks of 400 points in two frames go up and down
// in turn through the director's touch input, and every frame of the glide that follows is timed (director frame:
// scheduler, touches, drawing, glFinish). Each size runs in its own process, so each peak is its own; the sizes take
// turns for five rounds and each figure is the median over the rounds, which keeps a busy machine's noise out of the
// ratio. Row labels have the same length at both sizes ("Row 000123"), so text costs the same.
//
//     qv_table_fling_bench [FRAMES]      (default 1500 timed frames per size and round)

#include <GLES2/gl2.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchSupport.h"
#include "CCDirector.h"
#include "CCScene.h"
#include "CCTouch.h"
#include "CCTouchInput.h"
#include "widget/QVLabel.h"
#include "widget/QVTableView.h"
#include "widget/QVWidgetWindow.h"

using namespace qvframework::widget;

namespace {

const int kWidth = 960, kHeight = 640;
const float kRowHeight = 44;

class Rows : public CCObject {
public:
    CCObject* cell(CCObject* reusable, unsigned int index)
    {
        QVTableViewCell* cell = static_cast<QVTableViewCell*>(reusable);
        if (!cell) {
            cell = QVTableViewCell::create();
            QVLabel* label = QVLabel::create("", "", 20);
            label->setPosition(CCPoint(150, kRowHeight / 2));
            label->setTag(1);
            cell->addChild(label);
        }
        const GLubyte shade = index % 2 ? 40 : 56;
        cell->setBackgroundColor(ccc4(shade, shade, static_cast<GLubyte>(shade + 30), 255));
        char text[16];
        std::snprintf(text, sizeof text, "Row %06u", index);
        static_cast<QVLabel*>(cell->getChildByTag(1))->setString(text);
        return cell;
    }
};

struct Result {
    double frameMs;
    long peakKb;
};

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void flick(CCDirector* director, float from, float to)
{
    CCTouchInput* input = director->getTouchInput();
    input->queueTouchGL(kCCTouchBegan, 0, 150, from);
    director->mainLoop();
    input->queueTouchGL(kCCTouchMoved, 0, 150, (from + to) / 2);
    director->mainLoop();
    input->queueTouchGL(kCCTouchMoved, 0, 150, to);
    director->mainLoop();
    input->queueTouchGL(kCCTouchEnded, 0, 150, to);
}

Result run(unsigned int rows, int frames)
{
    if (!openHeadless2DView(kWidth, kHeight)) std::exit(1);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    director->setFixedDeltaTime(1.0f / 60);
    CCScene* scene = CCScene::create();
    QVWidgetWindow* window = QVWidgetWindow::create();
    scene->addChild(window);
    Rows source;
    QVTableView* table = QVTableView::create(CCSize(300, 600), CCSize(300, kRowHeight), rows, &source,
                                             static_cast<SEL_DataSourceAdapterHandler>(&Rows::cell));
    table->setDirection(eScrollViewDirectionVertical);
    table->setPosition(CCPoint(160, 320));
    window->addChild(table);
    table->reloadData();
    // From the middle of the list, so that neither size meets an end.
    table->setContentOffset(CCPoint(0, table->getMinOffset().y / 2));
    director->runWithScene(scene);
    director->mainLoop();

    std::vector<double> times;
    bool up = true;
    while (static_cast<int>(times.size()) < frames) {
        flick(director, up ? 40 : 600, up ? 440 : 200);
        up = !up;
        while (static_cast<int>(times.size()) < frames) {
            const auto start = std::chrono::steady_clock::now();
            director->mainLoop();
            glFinish();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (!table->isDecelerating()) break;
        }
    }
    return {median(times), peakKb()};
}

// Runs one size in a child process and reads its result back.
bool runApart(unsigned int rows, int frames, Result* result)
{
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Result measured = run(rows, frames);
        ssize_t written = write(channel[1], &measured, sizeof measured);
        _exit(written == static_cast<ssize_t>(sizeof measured) ? 0 : 1);
    }
    close(channel[1]);
    const bool read_ok = read(channel[0], result, sizeof *result) == static_cast<ssize_t>(sizeof *result);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read_ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1500;
    const int kRounds = 5;
    std::vector<double> smallMs, largeMs, smallKb, largeKb;
    for (int round = 0; round < kRounds; ++round) {
        Result small{}, large{};
        if (!runApart(1000, frames, &small) || !runApart(100000, frames, &large)) {
            std::fprintf(stderr, "a measuring process failed\n");
            return 1;
        }
        smallMs.push_back(small.frameMs);
        largeMs.push_back(large.frameMs);
        smallKb.push_back(static_cast<double>(small.peakKb));
        largeKb.push_back(static_cast<double>(large.peakKb));
    }
    const Result small{median(smallMs), static_cast<long>(median(smallKb))};
    const Result large{median(largeMs), static_cast<long>(median(largeKb))};
    std::printf("%-8s %12s %12s\n", "rows", "frame ms", "peak MB");
    std::printf("%-8d %12.3f %12.1f\n", 1000, small.frameMs, small.peakKb / 1024.0);
    std::printf("%-8d %12.3f %12.1f\n", 100000, large.frameMs, large.peakKb / 1024.0);
    std::printf("frame time ratio (100,000 / 1,000 rows): %.3f\n", large.frameMs / small.frameMs);
    return 0;
}

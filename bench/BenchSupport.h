#ifndef QV_BENCH_BENCHSUPPORT_H
#define QV_BENCH_BENCHSUPPORT_H

// What the frame-timing benchmarks share: a headless view drawn in window points, and the median of their samples.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CCEGLView.h"
#include "CCMatrixStack.h"
#include "ccGLStateCache.h"

// A headless GL ES 2.0 view of width x height points with an orthographic projection over it (origin bottom-left);
// false, with a line on stderr, when no context can be made.
inline bool openHeadless2DView(int width, int height)
{
    setenv("EGL_PLATFORM", "surfaceless", 0);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (!view->initHeadless(width, height)) {
        std::fprintf(stderr, "no headless GL ES 2.0 context\n");
        return false;
    }
    view->setViewPortInPoints(0, 0, width, height);
    ccglMatrixMode(kCCMatrixProjection);
    ccglLoadMatrix(CCMat4::orthographic(0, width, 0, height, -1024, 1024));
    ccglMatrixMode(kCCMatrixModelView);
    ccglLoadIdentity();
    ccGLInvalidateStateCache();
    return true;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

#endif

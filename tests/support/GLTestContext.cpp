/*
 * Keeps one headless GL view for the test process and puts it into a known state before each test.
 * SetUp obtains the context through ensureContext and then runs resetGLState, which tests can call
 * again themselves. The pixel helpers read the frame of whichever context is current. Since view,
 * matrix stacks, caches and draw counter are shared by all tests, a state that a test changes and
 * resetGLState does not cover carries over to the next.
 */
#include "GLTestContext.h"

#include <cstdlib>

#include "CCAutoreleasePool.h"
#include "CCDrawCounter.h"
#include "CCDrawingPrimitives.h"
#include "CCEGLView.h"
#include "CCMatrixStack.h"
#include "CCShaderCache.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"

bool GLTest::ensureContext(int width, int height)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (!view->isHeadless() && !view->initHeadless(width, height)) return false;
    const CCSize& size = view->getFrameSize();
    // Skipped when the size already fits, so consecutive tests of one size reuse the frame as it
    // is.
    if (size.width != width || size.height != height) view->setFrameSize(width, height);
    return true;
}

bool GLTest::recreateContextAndReload()
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // A copy, not a reference, since the size is still needed after end() has shut the view down.
    CCSize size = view->getFrameSize();
    view->end();
    if (!view->initHeadless(static_cast<int>(size.width), static_cast<int>(size.height))) return false;
    // These steps need the new context to be current. The state cache is emptied before the
    // reloads, because it would otherwise take names from the dead context as still bound.
    ccDrawFree();
    ccGLInvalidateStateCache();
    CCShaderCache::sharedShaderCache()->reloadDefaultShaders();
    CCTextureCache::sharedTextureCache()->reloadAllTextures();
    return true;
}

std::vector<uint8_t> GLTest::readPixels(int x, int y, int width, int height)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

ccColor4B GLTest::pixelAt(int x, int y)
{
    std::vector<uint8_t> p = readPixels(x, y, 1, 1);
    return ccc4(p[0], p[1], p[2], p[3]);
}

void GLTest::SetUp()
{
    // A failed assertion leaves only this function, so a derived SetUp must check
    // HasFatalFailure() before it goes on.
    ASSERT_TRUE(ensureContext(viewWidth(), viewHeight())) << "no headless GL ES 2.0 context";
    resetGLState();
}

void GLTest::resetGLState()
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // The scale comes before the viewport, which is given in points and converted with it.
    view->setContentScaleFactor(1);
    float w = static_cast<float>(viewWidth()), h = static_cast<float>(viewHeight());
    view->setViewPortInPoints(0, 0, w, h);
    ccglResetStacks();
    ccglMatrixMode(kCCMatrixProjection);
    ccglLoadMatrix(CCMat4::orthographic(0, w, 0, h, -1024, 1024));
    ccglMatrixMode(kCCMatrixModelView);
    ccGLInvalidateStateCache();
    // glClear honours the scissor box, so the test has to be off before the clear or part of the
    // old frame would survive.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    g_uNumberOfDraws = 0;
}

void GLTest::TearDown() { CCPoolManager::sharedPoolManager()->pop(); }

::testing::AssertionResult colorNear(ccColor4B actual, ccColor4B expected, int tolerance)
{
    const int a[4] = {actual.r, actual.g, actual.b, actual.a};
    const int e[4] = {expected.r, expected.g, expected.b, expected.a};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a[i] - e[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "colour (" << a[0] << ", " << a[1] << ", " << a[2] << ", " << a[3] << ") is not within "
                   << tolerance << " of (" << e[0] << ", " << e[1] << ", " << e[2] << ", " << e[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

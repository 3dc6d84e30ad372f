/*
 * Checks the shared view against real GL state: buffer depths, scissor and viewport conversion,
 * resizing and context generations. The view is a singleton used by both fixtures, so changes made
 * in one test can reach the next unless they are undone.
 */
#include <gtest/gtest.h>

#include "CCEGLView.h"
#include "GLTestContext.h"

namespace {

class ViewTest : public GLTest {
protected:
    void TearDown() override
    {
        // A scissor test left on would clip later clears and draws, and a leftover scale would
        // shift point conversions.
        CCEGLView::sharedOpenGLView()->setContentScaleFactor(1);
        glDisable(GL_SCISSOR_TEST);
        GLTest::TearDown();
    }
};

}  // namespace

TEST_F(ViewTest, HeadlessViewHasStencilDepthAndAlpha)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    EXPECT_TRUE(view->isOpenGLReady());
    EXPECT_TRUE(view->isHeadless());
    EXPECT_EQ(view->getFrameSize(), CCSize(256, 256));
    const GLenum bits[] = {GL_STENCIL_BITS, GL_DEPTH_BITS, GL_ALPHA_BITS};
    const GLint minimum[] = {8, 24, 8};
    for (int i = 0; i < 3; ++i) {
        GLint value = 0;
        glGetIntegerv(bits[i], &value);
        // Drivers may grant more bits than requested, so these are lower bounds.
        EXPECT_GE(value, minimum[i]) << i;
    }
    EXPECT_TRUE(view->pollEvents()) << "a headless view never asks to quit";
}

TEST_F(ViewTest, ScissorIsGivenInPointsAndConvertedWithTheScale)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setContentScaleFactor(2);
    EXPECT_EQ(view->getScaleX(), 2);
    EXPECT_EQ(view->getScaleY(), 2);
    // At scale 2, the point rectangle (10, 5, 20, 30) becomes the pixel box (20, 10, 40, 60), and
    // getScissorRect() converts it back.
    view->setScissorInPoints(10, 5, 20, 30);
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 20);
    EXPECT_EQ(box[1], 10);
    EXPECT_EQ(box[2], 40);
    EXPECT_EQ(box[3], 60);
    EXPECT_EQ(view->getScissorRect(), CCRect(10, 5, 20, 30));

    // Setting the box does not switch the test on.
    EXPECT_FALSE(view->isScissorEnabled());
    glEnable(GL_SCISSOR_TEST);
    EXPECT_TRUE(view->isScissorEnabled()) << "a direct glEnable is seen";

    // Clearing inside the scissor box touches only the pixels of the box.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(colorNear(pixelAt(25, 15), ccc4(255, 0, 0, 255)));
    // The box covers x 20 to 59 and y 10 to 69, so 19 is the last column before it and (60, 70)
    // lies just past its far corner.
    EXPECT_TRUE(colorNear(pixelAt(19, 15), ccc4(0, 0, 0, 0)));
    EXPECT_TRUE(colorNear(pixelAt(60, 70), ccc4(0, 0, 0, 0)));

    view->setViewPortInPoints(0, 0, 64, 32);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 128);
    EXPECT_EQ(viewport[3], 64);
}

// The size overrides exceed 256 in both directions, so the far-corner pixel exists only if the
// surface really grew.
class LargeViewTest : public GLTest {
protected:
    int viewWidth() const override { return 320; }
    int viewHeight() const override { return 300; }
};

TEST_F(LargeViewTest, ResizedHeadlessViewKeepsItsContext)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // Read before the resize below, so the comparison covers that resize alone.
    unsigned int generation = view->getContextGeneration();
    EXPECT_EQ(view->getFrameSize(), CCSize(320, 300));
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(colorNear(pixelAt(319, 299), ccc4(0, 255, 0, 255))) << "the far corner exists";

    view->setFrameSize(256, 256);
    EXPECT_EQ(view->getContextGeneration(), generation) << "a resize is not a new context";
}

TEST_F(ViewTest, EveryInitStartsANewContextGeneration)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    unsigned int before = view->getContextGeneration();
    // Asserted because the checks after it need a working context.
    ASSERT_TRUE(recreateContextAndReload());
    EXPECT_TRUE(view->isOpenGLReady());
    // One recreation must advance the counter by exactly one, so holders of GL objects can detect
    // that their names are stale.
    EXPECT_EQ(view->getContextGeneration(), before + 1);
}

#ifndef QV_GLTESTCONTEXT_H
#define QV_GLTESTCONTEXT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ccTypes.h"

// The fixture for tests that draw with real GL and read the pixels back.
//
// One headless GL ES 2.0 view (EGL pbuffer, Mesa's software rasteriser) serves the whole test process; it is made on
// first use and resized when a test asks for another size. Before each test, SetUp() gives a known state:
//   - the frame is viewWidth() x viewHeight() pixels, the content scale is 1 (points equal pixels);
//   - the viewport covers the frame; the projection is orthographic in points, (0, 0) at the bottom-left and
//     (width, height) at the top-right; the model-view is the identity; the matrix stacks hold nothing pushed;
//   - the GL state cache is reset, blending is on with (GL_ONE, GL_ONE_MINUS_SRC_ALPHA), scissor and depth tests off;
//   - the frame is cleared to transparent black and the draw counter is 0.
// TearDown() drains the autorelease pool.
//
// Pixel coordinates are GL's: (0, 0) is the bottom-left pixel.
//
//     class SpriteDrawTest : public GLTest {};
//     TEST_F(SpriteDrawTest, DrawsRed) {
//         ...draw...
//         EXPECT_TRUE(colorNear(pixelAt(10, 10), ccc4(255, 0, 0, 255)));
//     }
class GLTest : public ::testing::Test {
public:
    // Makes the headless view current at that size. False when no GL ES 2.0 context can be made.
    static bool ensureContext(int width, int height);
    // RGBA bytes, rows from the bottom up as GL returns them.
    static std::vector<uint8_t> readPixels(int x, int y, int width, int height);
    static ccColor4B pixelAt(int x, int y);
    // A context loss as the host causes it: ends the view, makes a new headless context of the same size, then runs
    // the engine's recovery (state cache, stock programs, primitive state, every live texture).
    static bool recreateContextAndReload();

protected:
    virtual int viewWidth() const { return 256; }
    virtual int viewHeight() const { return 256; }

    void SetUp() override;
    void TearDown() override;
    // The state SetUp gives, again (for a test that re-creates the context or changes the size).
    void resetGLState();
};

// Every channel within tolerance; the message shows both colours.
::testing::AssertionResult colorNear(ccColor4B actual, ccColor4B expected, int tolerance = 0);

#endif

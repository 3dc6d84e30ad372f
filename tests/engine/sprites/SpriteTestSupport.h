#ifndef QV_TESTS_SPRITETESTSUPPORT_H
#define QV_TESTS_SPRITETESTSUPPORT_H

#include <vector>

#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "TestTextures.h"

// Quadrant colours of the test texture, as seen upright: red top-left, green top-right, blue bottom-left, white
// bottom-right.
static const ccColor4B kRed = {255, 0, 0, 255};
static const ccColor4B kGreen = {0, 255, 0, 255};
static const ccColor4B kBlue = {0, 0, 255, 255};
static const ccColor4B kWhite = {255, 255, 255, 255};
static const ccColor4B kClear = {0, 0, 0, 0};

// An opaque size x size texture in four quadrants (rows from the top), filtered by nearest texel.
inline CCTexture2D* newQuadrantTexture(unsigned int size = 16)
{
    return newQuadrantTexture(static_cast<int>(size), kRed, kGreen, kBlue, kWhite);
}

// The colours at the centres of the four quadrants of a square drawn with its lower-left corner at (x, y):
// top-left, top-right, bottom-left, bottom-right.
struct Quadrants {
    ccColor4B colors[4];
};

inline Quadrants quadrantsAt(int x, int y, int size)
{
    int q = size / 4;
    return Quadrants{GLTest::pixelAt(x + q, y + 3 * q), GLTest::pixelAt(x + 3 * q, y + 3 * q),
                     GLTest::pixelAt(x + q, y + q), GLTest::pixelAt(x + 3 * q, y + q)};
}

inline ::testing::AssertionResult quadrantsAre(const Quadrants& got, const Quadrants& want, int tolerance = 2)
{
    const char* names[] = {"top-left", "top-right", "bottom-left", "bottom-right"};
    for (int i = 0; i < 4; ++i) {
        ::testing::AssertionResult r = colorNear(got.colors[i], want.colors[i], tolerance);
        if (!r) return r << " (" << names[i] << " quadrant)";
    }
    return ::testing::AssertionSuccess();
}

#endif

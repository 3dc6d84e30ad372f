#ifndef QV_TESTS_NODES_NODESTEST_H
#define QV_TESTS_NODES_NODESTEST_H

#include "CCSprite.h"
#include "GLTestContext.h"
#include "TestDataSearchPath.h"
#include "TestSupport.h"

// Pictures of tests/data/nodes:
//   quadrants.png, 64 x 64, rows from the top: red | green over blue | white, all opaque;
//   digit_strip.png, 8 x 120: ten cells of 8 x 12 stacked from the top, digit d filled with grey 20 * (d + 1);
//   pointer.png, 20 x 10, opaque yellow.
constexpr const char* kQuadrants = "nodes/quadrants.png";
constexpr const char* kDigitStrip = "nodes/digit_strip.png";
constexpr const char* kPointer = "nodes/pointer.png";

const ccColor4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
const ccColor4B kClear{0, 0, 0, 0};

// The headless view with the test pictures on the search path and the log captured.
class NodesGLTest : public GLTest {
protected:
    TestDataSearchPath data;
    LogCapture log;
};

// Twice the signed area of a triangle (positive counter-clockwise).
inline float doubleArea(const CCPoint& a, const CCPoint& b, const CCPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

#endif

/*
 * Builds the stroke templates as point lists in three ways: straight runs with a fixed step,
 * polylines resampled at even distances, and a circle computed from angles. Backward variants go
 * through reversed, so editing a base shape changes its partner as well; the right-to-left line is
 * the exception and has its own start and count. Nothing is cached, so a call builds a fresh list.
 */
#include "gesture/SampleGestures.h"

#include <cmath>

namespace FingerRecognizer {

namespace {

// The start is itself the first point, so the line ends at from + (count - 1) * step: 48 points
// from (0, 47) with step (1, -1) end at (47, 0).
Path2D straightLine(Point2D from, Point2D step, int count)
{
    Path2D points;
    for (int i = 0; i < count; ++i) points.emplace_back(from.x + i * step.x, from.y + i * step.y);
    return points;
}

double segmentLength(const Point2D& a, const Point2D& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// Needs at least two corners and a count of 2 or more, because corners[1] is read and count - 1 is
// a divisor.
Path2D SampleGestures::alongPolyline(const Path2D& corners, int count)
{
    double total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += segmentLength(corners[i - 1], corners[i]);
    Path2D points;
    size_t segment = 1;
    double segmentStart = 0;
    for (int k = 0; k < count; ++k) {
        // Distance of point k from the first corner. The V drawn with 47 points is about 223.6
        // long, so its points lie about 4.86 apart and k = 23 falls on the lower corner at 111.8.
        double at = total * k / (count - 1);
        // Distances only grow with k, so the walk never steps back. The bound on segment keeps the
        // last one current even if rounding puts the distance beyond its end.
        while (segment + 1 < corners.size() &&
               segmentStart + segmentLength(corners[segment - 1], corners[segment]) < at) {
            segmentStart += segmentLength(corners[segment - 1], corners[segment]);
            ++segment;
        }
        const Point2D& a = corners[segment - 1];
        const Point2D& b = corners[segment];
        double length = segmentLength(a, b);
        // Two equal corners in a row give a zero length, and t = 0 then avoids the division. fmin
        // keeps a rounded distance from overshooting the segment's end.
        double t = length > 0 ? std::fmin(1.0, (at - segmentStart) / length) : 0;
        points.emplace_back(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    }
    return points;
}

// Stopping at rend() - 1 leaves out the base's first point: {a, b, c} becomes {c, b}. The base
// must not be empty.
Path2D SampleGestures::reversed(const Path2D& base) { return Path2D(base.rbegin(), base.rend() - 1); }

Path2D SampleGestures::getGestureUpToDownLine() { return straightLine(Point2D(0, 0), Point2D(0, 1), 15); }
Path2D SampleGestures::getGestureDownToUpLine() { return reversed(getGestureUpToDownLine()); }
Path2D SampleGestures::getGestureLeftToRightLine() { return straightLine(Point2D(0, 0), Point2D(1, 0), 31); }
// Runs from x = 29 down to 0, which has the point count and direction of a reversed 31-point line,
// moved by one unit.
Path2D SampleGestures::getGestureRightToLeftLine() { return straightLine(Point2D(29, 0), Point2D(-1, 0), 30); }
Path2D SampleGestures::getGestureLineDownDiagonal_LTR() { return straightLine(Point2D(0, 0), Point2D(1, 1), 28); }
Path2D SampleGestures::getGestureLineDownDiagonal_RTL() { return reversed(getGestureLineDownDiagonal_LTR()); }
Path2D SampleGestures::getGestureLineUpDiagonal_LTR() { return straightLine(Point2D(0, 47), Point2D(1, -1), 48); }
Path2D SampleGestures::getGestureLineUpDiagonal_RTL() { return reversed(getGestureLineUpDiagonal_LTR()); }

Path2D SampleGestures::getGestureTriangle()
{
    return alongPolyline({{50, 0}, {100, 87}, {0, 87}, {50, 0}}, 66);
}
Path2D SampleGestures::getGestureTriangleR() { return reversed(getGestureTriangle()); }

Path2D SampleGestures::getGestureRectangle()
{
    return alongPolyline({{0, 0}, {100, 0}, {100, 70}, {0, 70}, {0, 0}}, 82);
}
Path2D SampleGestures::getGestureRectangleR() { return reversed(getGestureRectangle()); }

Path2D SampleGestures::getGestureCircle()
{
    const int count = 44;
    const double pi = std::acos(-1.0);
    Path2D points;
    for (int k = 0; k < count; ++k) {
        // Starts at -pi / 2, the top (50, 0), and a growing angle turns clockwise because y points
        // down. Dividing by count - 1 brings the last point back to the top and closes the circle.
        double angle = -pi / 2 + 2 * pi * k / (count - 1);
        points.emplace_back(50 + 50 * std::cos(angle), 50 + 50 * std::sin(angle));
    }
    return points;
}
Path2D SampleGestures::getGestureCircleR() { return reversed(getGestureCircle()); }

Path2D SampleGestures::getGestureStar()
{
    // The five points on a circle of radius 50, on screen: top, upper right, lower right, lower left, upper left.
    const Point2D top(50, 0), upperRight(97.55, 34.55), lowerRight(79.39, 90.45), lowerLeft(20.61, 90.45),
        upperLeft(2.45, 34.55);
    // Each stroke skips one point of the circle, which makes the five lines cross as a star
    // instead of tracing a pentagon.
    return alongPolyline({lowerLeft, top, lowerRight, upperLeft, upperRight, lowerLeft}, 109);
}

Path2D SampleGestures::getGestureDown() { return alongPolyline({{0, 0}, {50, 100}, {100, 0}}, 47); }
Path2D SampleGestures::getGestureDownR() { return reversed(getGestureDown()); }
Path2D SampleGestures::getGestureUp() { return alongPolyline({{0, 100}, {50, 0}, {100, 100}}, 68); }
Path2D SampleGestures::getGestureUpR() { return reversed(getGestureUp()); }
Path2D SampleGestures::getGestureLeft() { return alongPolyline({{100, 0}, {0, 50}, {100, 100}}, 68); }
Path2D SampleGestures::getGestureLeftR() { return reversed(getGestureLeft()); }
Path2D SampleGestures::getGestureRight() { return alongPolyline({{0, 0}, {100, 50}, {0, 100}}, 68); }
Path2D SampleGestures::getGestureRightR() { return reversed(getGestureRight()); }

Path2D SampleGestures::getGestureX()
{
    return alongPolyline({{0, 0}, {100, 100}, {100, 0}, {0, 100}}, 51);
}

Path2D SampleGestures::getGestureW()
{
    return alongPolyline({{0, 0}, {25, 100}, {50, 30}, {75, 100}, {100, 0}}, 85);
}

Path2D SampleGestures::getGestureDelete()
{
    return alongPolyline({{0, 0}, {100, 100}, {0, 100}, {100, 0}}, 53);
}

Path2D SampleGestures::getGestureArrow()
{
    // After the shaft reaches its tip at (100, 0), the head runs back to (60, 0), across to (100,
    // 40) and up to the tip again.
    return alongPolyline({{0, 100}, {100, 0}, {60, 0}, {100, 40}, {100, 0}}, 66);
}

}  // namespace FingerRecognizer

/*
 * Classifies a stroke by comparing it point by point with stored templates. Templates and strokes
 * both pass through normalizePath, which gives them the same number of points, size and centre, so
 * that equal indexes can be compared. recognize then asks distanceAtBestAngle for the distance to
 * each template and turns the smallest into a score. The rotation setting affects normalisation as
 * well as the search, and stored templates are not normalised again, so setRotationInvariance has
 * to be called before templates are added.
 */
#include "gesture/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gesture/SampleGestures.h"

namespace FingerRecognizer {

// The half diagonal is that of the m_squareSize square, about 176.8, and the two must change
// together because scores are divided by it. The golden ratio here is the smaller one, about
// 0.618.
GeometricRecognizer::GeometricRecognizer()
    : m_halfDiagonal(0.5 * std::sqrt(250.0 * 250.0 + 250.0 * 250.0)),
      m_angleRange(0.0),
      m_anglePrecision(2.0),
      m_goldenRatio(0.5 * (std::sqrt(5.0) - 1.0)),
      m_numPointsInGesture(128),
      m_squareSize(250),
      m_ignoreRotation(false)
{
    setRotationInvariance(false);
}

void GeometricRecognizer::setRotationInvariance(bool ignoreRotation)
{
    m_ignoreRotation = ignoreRotation;
    m_angleRange = ignoreRotation ? 45.0 : 0.0;
}

// Appends without clearing, so a second call would store and compare each built-in template twice.
void GeometricRecognizer::loadTemplates()
{
    addTemplate(E_INPUT_LEFT_TO_RIGHT_LINE, SampleGestures::getGestureLeftToRightLine());
    addTemplate(E_INPUT_RIGHT_TO_LEFT_LINE, SampleGestures::getGestureRightToLeftLine());
    addTemplate(E_INPUT_UP_TO_DOWN_LINE, SampleGestures::getGestureUpToDownLine());
    addTemplate(E_INPUT_DOWN_TO_UP_LINE, SampleGestures::getGestureDownToUpLine());
    addTemplate(E_INPUT_LINE_DOWN_DIAGONAL_LTR, SampleGestures::getGestureLineDownDiagonal_LTR());
    addTemplate(E_INPUT_LINE_DOWN_DIAGONAL_RTL, SampleGestures::getGestureLineDownDiagonal_RTL());
    addTemplate(E_INPUT_LINE_UP_DIAGONAL_LTR, SampleGestures::getGestureLineUpDiagonal_LTR());
    addTemplate(E_INPUT_LINE_UP_DIAGONAL_RTL, SampleGestures::getGestureLineUpDiagonal_RTL());
    addTemplate(E_INPUT_TRIANGLE, SampleGestures::getGestureTriangle());
    addTemplate(E_INPUT_TRIANGLE_R, SampleGestures::getGestureTriangleR());
    addTemplate(E_INPUT_RECTANGLE, SampleGestures::getGestureRectangle());
    addTemplate(E_INPUT_RECTANGLE_R, SampleGestures::getGestureRectangleR());
    addTemplate(E_INPUT_CIRCLE, SampleGestures::getGestureCircle());
    addTemplate(E_INPUT_CIRCLE_R, SampleGestures::getGestureCircleR());
    addTemplate(E_INPUT_DOWN, SampleGestures::getGestureDown());
    addTemplate(E_INPUT_DOWN_R, SampleGestures::getGestureDownR());
    addTemplate(E_INPUT_UP, SampleGestures::getGestureUp());
    addTemplate(E_INPUT_UP_R, SampleGestures::getGestureUpR());
    addTemplate(E_INPUT_LEFT, SampleGestures::getGestureLeft());
    addTemplate(E_INPUT_LEFT_R, SampleGestures::getGestureLeftR());
    addTemplate(E_INPUT_RIGHT, SampleGestures::getGestureRight());
    addTemplate(E_INPUT_RIGHT_R, SampleGestures::getGestureRightR());
    addTemplate(E_INPUT_STAR, SampleGestures::getGestureStar());
    addTemplate(E_INPUT_X, SampleGestures::getGestureX());
    addTemplate(E_INPUT_W, SampleGestures::getGestureW());
    addTemplate(E_INPUT_DELETE, SampleGestures::getGestureDelete());
    addTemplate(E_INPUT_ARROW, SampleGestures::getGestureArrow());
}

int GeometricRecognizer::addTemplate(E_INPUT_KIND kind, Path2D points)
{
    m_templates.emplace_back(kind, normalizePath(std::move(points)));
    return 0;
}

RecognitionResult GeometricRecognizer::recognize(Path2D points) const
{
    if (m_templates.empty()) return RecognitionResult(E_INPUT_NO_MATCH, 0.0);
    // A stroke without length resamples into 0/0; it is refused here rather than letting the NaN points collapse to
    // (0, 0) in scaleToSquare and match whatever template lies nearest the origin.
    double length = pathLength(points);
    // Written as a negation so that NaN, which fails every comparison, is refused too. Empty and
    // one-point strokes have length 0 and also end here.
    if (!(length > 0) || !std::isfinite(length)) return RecognitionResult(E_INPUT_NO_MATCH, 1.0);

    Path2D stroke = normalizePath(std::move(points));
    double best = std::numeric_limits<double>::max();
    const GestureTemplate* nearest = nullptr;
    for (const GestureTemplate& candidate : m_templates) {
        double distance = distanceAtBestAngle(stroke, candidate);
        // Starting from the largest finite double, an infinite or NaN distance never wins; if no
        // template gives a usable distance, nearest stays null.
        if (distance < best) {
            best = distance;
            nearest = &candidate;
        }
    }
    if (!nearest) return RecognitionResult(E_INPUT_NO_MATCH, 1.0);
    // A mean distance of 17.68 scores about 0.9, and one above 176.8 scores below zero.
    return RecognitionResult(nearest->kind, 1.0 - best / m_halfDiagonal);
}

Path2D GeometricRecognizer::normalizePath(Path2D points) const
{
    // The order matters: turning changes the bounding box, so it precedes scaling, and scaling
    // moves the centroid, so centring comes last.
    points = resample(std::move(points));
    if (m_ignoreRotation) points = rotateToZero(std::move(points));
    points = scaleToSquare(std::move(points));
    return translateToOrigin(std::move(points));
}

// Walks the segments keeping the last emitted point as the start of the current one; this is the same arithmetic as
// inserting each new point into the input list before the segment's end.
Path2D GeometricRecognizer::resample(Path2D points) const
{
    if (points.size() < 2) return points;
    const size_t wanted = static_cast<size_t>(m_numPointsInGesture);
    // 128 points enclose 127 gaps, so a stroke 254 long gets a point every 2 units.
    const double interval = pathLength(points) / (m_numPointsInGesture - 1);
    double walked = 0;
    Path2D output;
    output.reserve(wanted);
    output.push_back(points.front());
    Point2D previous = points.front();
    for (size_t i = 1; i < points.size() && output.size() < wanted; ++i) {
        const Point2D& current = points[i];
        double d = getDistance(previous, current);
        // One segment can yield several points. With an interval of 2 and a segment of length 5,
        // points fall at 2 and 4 and the remaining 1 is carried in walked, so the next segment's
        // first point lies 1 unit in. The test d > 0 keeps repeated input points out of the
        // division.
        while (walked + d >= interval && d > 0 && output.size() < wanted) {
            double t = (interval - walked) / d;
            Point2D q(previous.x + t * (current.x - previous.x), previous.y + t * (current.y - previous.y));
            output.push_back(q);
            previous = q;
            walked = 0;
            d = getDistance(previous, current);
        }
        walked += d;
        previous = current;
    }
    // Rounding can leave the last point unemitted; every path must have the same count for pathDistance.
    while (output.size() < wanted) output.push_back(points.back());
    return output;
}

Path2D GeometricRecognizer::translateToOrigin(Path2D points) const
{
    Point2D c = centroid(points);
    for (Point2D& p : points) {
        p.x -= c.x;
        p.y -= c.y;
    }
    return points;
}

// Each axis has its own factor, so proportions are lost: a box of 100 x 20 is scaled by 2.5 and
// 12.5. Only an extent of exactly 0 is flattened, which also avoids dividing by it. The result is
// not yet centred.
Path2D GeometricRecognizer::scaleToSquare(Path2D points) const
{
    Rectangle box = boundingBox(points);
    double scaleX = box.width == 0 ? 0 : m_squareSize / box.width;
    double scaleY = box.height == 0 ? 0 : m_squareSize / box.height;
    for (Point2D& p : points) {
        p.x = box.width == 0 ? 0 : p.x * scaleX;
        p.y = box.height == 0 ? 0 : p.y * scaleY;
    }
    return points;
}

// Turns the path about its own centroid, which therefore stays in place. With y growing downwards,
// a positive angle turns clockwise on the screen.
Path2D GeometricRecognizer::rotateBy(Path2D points, double rotation) const
{
    Point2D c = centroid(points);
    double cosine = std::cos(rotation);
    double sine = std::sin(rotation);
    for (Point2D& p : points) {
        double dx = p.x - c.x;
        double dy = p.y - c.y;
        p = Point2D(c.x + dx * cosine - dy * sine, c.y + dx * sine + dy * cosine);
    }
    return points;
}

Path2D GeometricRecognizer::rotateToZero(Path2D points) const
{
    if (points.empty()) return points;
    Point2D c = centroid(points);
    // This is the direction from the first point to the centroid. Turning back by it leaves the
    // centroid level with the first point and to its right: for a start at (0, 0) and a centroid
    // at (3, 3) the path turns by -pi/4.
    double rotation = std::atan2(c.y - points.front().y, c.x - points.front().x);
    return rotateBy(std::move(points), -rotation);
}

// Points are paired by index, which makes drawing direction count. A normalised horizontal line
// against the same line drawn backwards averages about 126, a score near 0.29.
double GeometricRecognizer::pathDistance(const Path2D& a, const Path2D& b) const
{
    size_t count = std::min(a.size(), b.size());
    if (count == 0) return std::numeric_limits<double>::infinity();
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += getDistance(a[i], b[i]);
    return sum / count;
}

// The path is a copy, so the caller can try another angle on the unturned stroke.
double GeometricRecognizer::distanceAtAngle(Path2D points, const GestureTemplate& aTemplate, double rotation) const
{
    return pathDistance(rotateBy(std::move(points), rotation), aTemplate.points);
}

double GeometricRecognizer::distanceAtBestAngle(Path2D points, const GestureTemplate& aTemplate) const
{
    const double phi = m_goldenRatio;
    double a = -m_angleRange;
    double b = m_angleRange;
    // x1 and x2 divide the range at 0.382 and 0.618 of its width: for -45 to 45 they are about
    // -10.6 and 10.6.
    double x1 = phi * a + (1 - phi) * b;
    double f1 = distanceAtAngle(points, aTemplate, x1);
    double x2 = (1 - phi) * a + phi * b;
    double f2 = distanceAtAngle(points, aTemplate, x2);
    // Each pass drops the outer part beside the worse inner point. The remaining inner point
    // already sits at the right ratio of the smaller range, so only one new distance is computed.
    // A range of 90 needs eight passes to get below 2; a range of 0 skips the loop, both distances
    // having been taken at angle 0.
    while (std::fabs(b - a) > m_anglePrecision) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = phi * a + (1 - phi) * b;
            f1 = distanceAtAngle(points, aTemplate, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1 - phi) * a + phi * b;
            f2 = distanceAtAngle(points, aTemplate, x2);
        }
    }
    return f2 < f1 ? f2 : f1;
}

// The plain mean of the points, so closely spaced points weigh more; resampling evens this out
// beforehand. An empty path gives (0, 0) instead of a division by zero.
Point2D GeometricRecognizer::centroid(const Path2D& points)
{
    if (points.empty()) return Point2D();
    double sumX = 0, sumY = 0;
    for (const Point2D& p : points) {
        sumX += p.x;
        sumY += p.y;
    }
    return Point2D(sumX / points.size(), sumY / points.size());
}

GeometricRecognizer::Rectangle GeometricRecognizer::boundingBox(const Path2D& points)
{
    Rectangle box;
    if (points.empty()) return box;
    // Starting from the first point rather than 0 keeps the origin out of the box when the path
    // lies away from it.
    double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (const Point2D& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    box.x = minX;
    box.y = minY;
    box.width = maxX - minX;
    box.height = maxY - minY;
    return box;
}

// Paths of fewer than two points have length 0, which recognize relies on to refuse them.
double GeometricRecognizer::pathLength(const Path2D& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += getDistance(points[i - 1], points[i]);
    return length;
}

double GeometricRecognizer::getDistance(const Point2D& p1, const Point2D& p2)
{
    double dx = p2.x - p1.x;
    double dy = p2.y - p1.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace FingerRecognizer

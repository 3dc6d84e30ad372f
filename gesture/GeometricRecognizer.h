#ifndef QV_GESTURE_GEOMETRICRECOGNIZER_H
#define QV_GESTURE_GEOMETRICRECOGNIZER_H

#include "gesture/GeometricRecognizerTypes.h"

namespace FingerRecognizer {

// Classifies one finger stroke by its nearest template.
//
// Strokes and templates are normalised the same way: resampled to 128 evenly spaced points, each axis scaled on its
// own into a 250 x 250 square (an axis without extent collapses to 0) and centred on the centroid. The score is the
// mean point-to-point distance turned into 1 - distance / half diagonal. With the default rotation range of 0 the
// search over angles collapses to angle 0, so matching is sensitive to rotation and to drawing direction.
//
// Templates are normalised once when added; recognize() does not change the recognizer.
class GeometricRecognizer {
public:
    GeometricRecognizer();

    // On: strokes are first rotated so that the first point lies at angle 0 from the centroid and the search covers
    // +-45 (radians, as every angle here). Nothing in the program switches it on.
    void setRotationInvariance(bool ignoreRotation);

    // Adds the built-in templates of SampleGestures, in their fixed order (earlier ones win ties).
    void loadTemplates();
    // Normalises the path and appends it. Always 0.
    int addTemplate(E_INPUT_KIND kind, Path2D points);
    const std::vector<GestureTemplate>& templates() const { return m_templates; }

    // Kind 33 with score 0.0 without templates; kind 33 with score 1.0 for a stroke of no length (or of coordinates
    // that are not finite), which has no direction to compare; otherwise the nearest template, the first one on ties.
    RecognitionResult recognize(Path2D points) const;

    // The geometry of the matcher. Every operation takes its path by value and returns a new one.
    Path2D normalizePath(Path2D points) const;
    // Exactly pointsPerStroke points, evenly spaced along the path (a path of fewer than two points is returned as it
    // is).
    Path2D resample(Path2D points) const;
    Path2D translateToOrigin(Path2D points) const;
    Path2D scaleToSquare(Path2D points) const;
    Path2D rotateBy(Path2D points, double rotation) const;
    Path2D rotateToZero(Path2D points) const;

    // The mean of distance(a[i], b[i]) over the points both paths have; +infinity when either is empty.
    double pathDistance(const Path2D& a, const Path2D& b) const;
    double distanceAtAngle(Path2D points, const GestureTemplate& aTemplate, double rotation) const;
    // Golden-section search over [-angle range, +angle range] down to the angle precision.
    double distanceAtBestAngle(Path2D points, const GestureTemplate& aTemplate) const;

    static Point2D centroid(const Path2D& points);
    // x = min x, y = min y, width = max x - min x, height = max y - min y.
    struct Rectangle {
        double x = 0, y = 0, width = 0, height = 0;
    };
    static Rectangle boundingBox(const Path2D& points);
    static double pathLength(const Path2D& points);
    static double getDistance(const Point2D& p1, const Point2D& p2);

private:
    double m_halfDiagonal;
    double m_angleRange;
    double m_anglePrecision;
    double m_goldenRatio;
    int m_numPointsInGesture;
    int m_squareSize;
    bool m_ignoreRotation;
    std::vector<GestureTemplate> m_templates;
};

}  // namespace FingerRecognizer

#endif

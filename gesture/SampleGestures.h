#ifndef QV_GESTURE_SAMPLEGESTURES_H
#define QV_GESTURE_SAMPLEGESTURES_H

#include "gesture/GeometricRecognizerTypes.h"

namespace FingerRecognizer {

// The built-in stroke templates, in raw drawing coordinates of the touch view (y grows downwards). Scale and position
// are irrelevant because templates are normalised like strokes; point counts and drawing direction are part of each
// template. An "R" (or RTL, or DownToUp) template is its base drawn backwards: the base's points from the last down to
// the second, so a base of n points gives n - 1.
class SampleGestures {
public:
    static Path2D getGestureUpToDownLine();           // 15 points, (0, 0) ... (0, 14)
    static Path2D getGestureDownToUpLine();           // 14
    static Path2D getGestureLeftToRightLine();        // 31
    static Path2D getGestureRightToLeftLine();        // 30
    static Path2D getGestureLineDownDiagonal_LTR();   // 28, "\" from the top left
    static Path2D getGestureLineDownDiagonal_RTL();   // 27
    static Path2D getGestureLineUpDiagonal_LTR();     // 48, "/" from the bottom left
    static Path2D getGestureLineUpDiagonal_RTL();     // 47
    static Path2D getGestureTriangle();               // 66, from the apex, clockwise on screen, closed
    static Path2D getGestureTriangleR();              // 65
    static Path2D getGestureRectangle();              // 82, from the top left, clockwise on screen, closed
    static Path2D getGestureRectangleR();             // 81
    static Path2D getGestureCircle();                 // 44, from the top, clockwise on screen, closed
    static Path2D getGestureCircleR();                // 43
    static Path2D getGestureStar();                   // 109, a five-pointed star from its lower left point
    static Path2D getGestureDown();                   // 47, a "V"
    static Path2D getGestureDownR();                  // 46
    static Path2D getGestureUp();                     // 68, a caret pointing up
    static Path2D getGestureUpR();                    // 67
    static Path2D getGestureLeft();                   // 68, "<" from its upper end
    static Path2D getGestureLeftR();                  // 67
    static Path2D getGestureRight();                  // 68, ">" from its upper end
    static Path2D getGestureRightR();                 // 67
    static Path2D getGestureX();                      // 51, "\" then up the right side then "/"
    static Path2D getGestureW();                      // 85
    static Path2D getGestureDelete();                 // 53, "\" then back along the bottom then "/"
    static Path2D getGestureArrow();                  // 66, a shaft to the upper right and a closed head

private:
    // count points evenly spaced by length along the corners' polyline, both ends included.
    static Path2D alongPolyline(const Path2D& corners, int count);
    static Path2D reversed(const Path2D& base);
};

}  // namespace FingerRecognizer

#endif

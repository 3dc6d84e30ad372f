#ifndef QV_GESTURE_GEOMETRICRECOGNIZERTYPES_H
#define QV_GESTURE_GEOMETRICRECOGNIZERTYPES_H

#include <vector>

namespace FingerRecognizer {

// A stroke point in the touch view's coordinates (y grows downwards).
struct Point2D {
    double x = 0;
    double y = 0;

    Point2D() = default;
    Point2D(double px, double py) : x(px), y(py) {}
};

typedef std::vector<Point2D> Path2D;

// What the player did. 0 and 1 are taps (decided by the gesture layer), 2 to 32 are stroke shapes and 33 means that
// nothing could be matched. 16, 17, 19 and 30 have no template and are never produced.
enum E_INPUT_KIND {
    E_INPUT_SINGLE_TAP = 0,
    E_INPUT_DOUBLE_TAP = 1,
    E_INPUT_UP_TO_DOWN_LINE = 2,
    E_INPUT_DOWN_TO_UP_LINE = 3,
    E_INPUT_LEFT_TO_RIGHT_LINE = 4,
    E_INPUT_RIGHT_TO_LEFT_LINE = 5,
    E_INPUT_LINE_DOWN_DIAGONAL_LTR = 6,
    E_INPUT_LINE_DOWN_DIAGONAL_RTL = 7,
    E_INPUT_LINE_UP_DIAGONAL_LTR = 8,
    E_INPUT_LINE_UP_DIAGONAL_RTL = 9,
    E_INPUT_TRIANGLE = 10,
    E_INPUT_TRIANGLE_R = 11,
    E_INPUT_RECTANGLE = 12,
    E_INPUT_RECTANGLE_R = 13,
    E_INPUT_CIRCLE = 14,
    E_INPUT_CIRCLE_R = 15,
    E_INPUT_STAR = 18,
    E_INPUT_DOWN = 20,
    E_INPUT_DOWN_R = 21,
    E_INPUT_UP = 22,
    E_INPUT_UP_R = 23,
    E_INPUT_LEFT = 24,
    E_INPUT_LEFT_R = 25,
    E_INPUT_RIGHT = 26,
    E_INPUT_RIGHT_R = 27,
    E_INPUT_X = 28,
    E_INPUT_W = 29,
    E_INPUT_DELETE = 31,
    E_INPUT_ARROW = 32,
    E_INPUT_NO_MATCH = 33
};

// A template as the recognizer keeps it: its path is already normalised.
struct GestureTemplate {
    E_INPUT_KIND kind = E_INPUT_NO_MATCH;
    Path2D points;

    GestureTemplate() = default;
    GestureTemplate(E_INPUT_KIND k, const Path2D& p) : kind(k), points(p) {}
};

// The outcome of one recognition: the nearest template's kind and 1 - distance / half diagonal (1.0 is a perfect
// match; there is no lower bound).
struct RecognitionResult {
    E_INPUT_KIND kind = E_INPUT_NO_MATCH;
    double score = 0;

    RecognitionResult() = default;
    RecognitionResult(E_INPUT_KIND k, double s) : kind(k), score(s) {}
};

}  // namespace FingerRecognizer

#endif

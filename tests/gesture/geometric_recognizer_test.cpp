/*
 * Checks a stroke recognizer against its built-in templates. It is fed the templates' own points,
 * distorted copies and degenerate strokes, and judged by the kind and score it returns; other
 * tests call single steps such as resampling, scaling and normalising directly. kBuiltIns ties
 * each kind to the function that makes its points, and drawnByHand turns such points into
 * repeatable, imperfect strokes. The tests share no recognizer, so templates added in one do not
 * reach another. Coordinates have y growing downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "gesture/GeometricRecognizer.h"
#include "gesture/SampleGestures.h"

using namespace FingerRecognizer;

namespace {

// The count is that of the raw points, before a stroke is resampled to 128.
struct BuiltIn {
    E_INPUT_KIND kind;
    Path2D (*points)();
    size_t count;
};

// One row for each loaded template, 27 in all. A test compares the recognizer's number of
// templates with the length of this table, so a new template needs a row here. A reversed shape
// has one point fewer than its base, as 15 and 14 in the first two rows.
const BuiltIn kBuiltIns[] = {
    {E_INPUT_UP_TO_DOWN_LINE, SampleGestures::getGestureUpToDownLine, 15},
    {E_INPUT_DOWN_TO_UP_LINE, SampleGestures::getGestureDownToUpLine, 14},
    {E_INPUT_LEFT_TO_RIGHT_LINE, SampleGestures::getGestureLeftToRightLine, 31},
    {E_INPUT_RIGHT_TO_LEFT_LINE, SampleGestures::getGestureRightToLeftLine, 30},
    {E_INPUT_LINE_DOWN_DIAGONAL_LTR, SampleGestures::getGestureLineDownDiagonal_LTR, 28},
    {E_INPUT_LINE_DOWN_DIAGONAL_RTL, SampleGestures::getGestureLineDownDiagonal_RTL, 27},
    {E_INPUT_LINE_UP_DIAGONAL_LTR, SampleGestures::getGestureLineUpDiagonal_LTR, 48},
    {E_INPUT_LINE_UP_DIAGONAL_RTL, SampleGestures::getGestureLineUpDiagonal_RTL, 47},
    {E_INPUT_TRIANGLE, SampleGestures::getGestureTriangle, 66},
    {E_INPUT_TRIANGLE_R, SampleGestures::getGestureTriangleR, 65},
    {E_INPUT_RECTANGLE, SampleGestures::getGestureRectangle, 82},
    {E_INPUT_RECTANGLE_R, SampleGestures::getGestureRectangleR, 81},
    {E_INPUT_CIRCLE, SampleGestures::getGestureCircle, 44},
    {E_INPUT_CIRCLE_R, SampleGestures::getGestureCircleR, 43},
    {E_INPUT_STAR, SampleGestures::getGestureStar, 109},
    {E_INPUT_DOWN, SampleGestures::getGestureDown, 47},
    {E_INPUT_DOWN_R, SampleGestures::getGestureDownR, 46},
    {E_INPUT_UP, SampleGestures::getGestureUp, 68},
    {E_INPUT_UP_R, SampleGestures::getGestureUpR, 67},
    {E_INPUT_LEFT, SampleGestures::getGestureLeft, 68},
    {E_INPUT_LEFT_R, SampleGestures::getGestureLeftR, 67},
    {E_INPUT_RIGHT, SampleGestures::getGestureRight, 68},
    {E_INPUT_RIGHT_R, SampleGestures::getGestureRightR, 67},
    {E_INPUT_X, SampleGestures::getGestureX, 51},
    {E_INPUT_W, SampleGestures::getGestureW, 85},
    {E_INPUT_DELETE, SampleGestures::getGestureDelete, 53},
    {E_INPUT_ARROW, SampleGestures::getGestureArrow, 66},
};

// A player's version of a template: drawn three times larger with a different aspect, somewhere else on the screen,
// with twice the point density and a hand jitter of 2% of the shape's extent on each axis.
Path2D drawnByHand(const Path2D& points, unsigned seed)
{
    // Measured before any distortion, so the jitter is in proportion to the template's own size.
    GeometricRecognizer::Rectangle box = GeometricRecognizer::boundingBox(points);
    // The same seed gives the same stroke on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-0.02, 0.02);
    Path2D dense;
    for (size_t i = 0; i < points.size(); ++i) {
        // A midpoint before each point but the first turns n points into 2n - 1, so 15 become 29,
        // and both ends stay where they were.
        if (i > 0) {
            dense.emplace_back((points[i - 1].x + points[i].x) / 2, (points[i - 1].y + points[i].y) / 2);
        }
        dense.push_back(points[i]);
    }
    for (Point2D& p : dense) {
        // In a shape 100 wide the jitter reaches 2 units, 6 after scaling. A vertical line has a
        // box of width 0, so its x gets no jitter at all; it must not, because the recognizer
        // would stretch the smallest wobble to the full square.
        p.x = 300 + 3.0 * (p.x + jitter(random) * box.width);
        p.y = 120 + 2.2 * (p.y + jitter(random) * box.height);
    }
    return dense;
}

GeometricRecognizer loadedRecognizer()
{
    GeometricRecognizer recognizer;
    // Until this call the recognizer has no templates and matches nothing.
    recognizer.loadTemplates();
    return recognizer;
}

}  // namespace

TEST(SampleGesturesTest, PointCountsAndReversedTemplates)
{
    for (const BuiltIn& builtIn : kBuiltIns) {
        SCOPED_TRACE(builtIn.kind);
        EXPECT_EQ(builtIn.points().size(), builtIn.count);
    }
    Path2D down = SampleGestures::getGestureUpToDownLine();
    for (size_t i = 0; i < down.size(); ++i) {
        // The line runs along x = 0 from y = 0 to y = 14.
        EXPECT_EQ(down[i].x, 0);
        EXPECT_EQ(down[i].y, static_cast<double>(i));
    }
    // A reversed template starts at the base's last point and stops at its second.
    Path2D base = SampleGestures::getGestureTriangle();
    Path2D back = SampleGestures::getGestureTriangleR();
    // A base of 66 points gives 65: back[0] is base[65] and back[64] is base[1], so base[0] is
    // left out. Asserting the size first keeps the index in the loop within the base.
    ASSERT_EQ(back.size(), base.size() - 1);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].x, base[base.size() - 1 - i].x);
        EXPECT_EQ(back[i].y, base[base.size() - 1 - i].y);
    }
}

TEST(GeometricRecognizerTest, EveryTemplateMatchesItsOwnPointsPerfectly)
{
    GeometricRecognizer recognizer = loadedRecognizer();
    // With equal sizes, the loop below also rules out a template that the table does not know.
    ASSERT_EQ(recognizer.templates().size(), std::size(kBuiltIns));
    for (const BuiltIn& builtIn : kBuiltIns) {
        SCOPED_TRACE(builtIn.kind);
        RecognitionResult result = recognizer.recognize(builtIn.points());
        EXPECT_EQ(result.kind, builtIn.kind);
        EXPECT_DOUBLE_EQ(result.score, 1.0);
    }
}

TEST(GeometricRecognizerTest, EveryTemplateMatchesAHandDrawnCopy)
{
    GeometricRecognizer recognizer = loadedRecognizer();
    // Five seeds over 27 shapes make 135 strokes.
    for (unsigned seed = 1; seed <= 5; ++seed) {
        for (const BuiltIn& builtIn : kBuiltIns) {
            SCOPED_TRACE(testing::Message() << "kind " << builtIn.kind << " seed " << seed);
            RecognitionResult result = recognizer.recognize(drawnByHand(builtIn.points(), seed));
            EXPECT_EQ(result.kind, builtIn.kind);
            // A score below 1.0 shows that the distortion reached the comparison; the lower bound
            // limits what it may cost.
            EXPECT_LT(result.score, 1.0);
            EXPECT_GT(result.score, 0.8);
        }
    }
}

TEST(GeometricRecognizerTest, StrokesWithNothingToCompare)
{
    GeometricRecognizer empty;
    RecognitionResult noTemplates = empty.recognize(SampleGestures::getGestureCircle());
    EXPECT_EQ(noTemplates.kind, E_INPUT_NO_MATCH);
    EXPECT_EQ(noTemplates.score, 0.0);

    GeometricRecognizer recognizer = loadedRecognizer();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In turn: no points, one point, no length, a coordinate that is not a number and an infinite
    // one. None has a finite length above zero that could be divided into steps.
    const Path2D degenerate[] = {
        {},
        {{5, 5}},
        {{5, 5}, {5, 5}, {5, 5}},
        {{0, 0}, {nan, 3}, {4, 4}},
        {{0, 0}, {std::numeric_limits<double>::infinity(), 0}},
    };
    for (const Path2D& stroke : degenerate) {
        SCOPED_TRACE(stroke.size());
        RecognitionResult result = recognizer.recognize(stroke);
        EXPECT_EQ(result.kind, E_INPUT_NO_MATCH);
        // No match comes with a full score here but with 0 when there are no templates, so a
        // caller has to look at the kind before the score.
        EXPECT_EQ(result.score, 1.0);
    }
}

// Each axis is scaled on its own, so only a perfectly straight axis-aligned stroke is sure to match a straight line:
// a few pixels of sideways wobble are stretched to the full square.
TEST(GeometricRecognizerTest, StraightStrokesFollowTheirDirection)
{
    GeometricRecognizer recognizer = loadedRecognizer();
    // Six of the eight strokes have just two points, which is enough because a stroke is resampled
    // before it is compared.
    struct Case {
        Path2D stroke;
        E_INPUT_KIND kind;
    } cases[] = {
        {{{200, 100}, {200, 180}, {200, 260}, {200, 400}}, E_INPUT_UP_TO_DOWN_LINE},
        {{{200, 400}, {200, 260}, {200, 180}, {200, 100}}, E_INPUT_DOWN_TO_UP_LINE},
        {{{10, 300}, {500, 300}}, E_INPUT_LEFT_TO_RIGHT_LINE},
        {{{500, 300}, {10, 300}}, E_INPUT_RIGHT_TO_LEFT_LINE},
        {{{10, 10}, {300, 290}}, E_INPUT_LINE_DOWN_DIAGONAL_LTR},
        {{{300, 290}, {10, 10}}, E_INPUT_LINE_DOWN_DIAGONAL_RTL},
        {{{10, 290}, {300, 10}}, E_INPUT_LINE_UP_DIAGONAL_LTR},
        {{{300, 10}, {10, 290}}, E_INPUT_LINE_UP_DIAGONAL_RTL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The diagonals are 290 by 280; scaling each axis on its own makes them fill the square,
        // so they need not lie at exactly 45 degrees.
        EXPECT_EQ(recognizer.recognize(c.stroke).kind, c.kind);
    }
}

TEST(GeometricRecognizerTest, PerfectlyVerticalStrokeKeepsOnlyItsLength)
{
    GeometricRecognizer recognizer;
    // Three unevenly spaced points, 390 long in all, become 128 evenly spaced ones.
    Path2D normalised = recognizer.normalizePath({{40, 10}, {40, 90}, {40, 400}});
    ASSERT_EQ(normalised.size(), 128u);
    // With no extent in x there is nothing to divide by, and each x has to come out as 0 rather
    // than as the result of a division by zero.
    for (const Point2D& p : normalised) EXPECT_EQ(p.x, 0);
    GeometricRecognizer::Rectangle box = GeometricRecognizer::boundingBox(normalised);
    // The length of 390 is scaled to 250 and centred on the origin, so y runs from -125 to 125.
    EXPECT_NEAR(box.height, 250, 1e-9);
    EXPECT_NEAR(box.y, -125, 1e-9);

    recognizer.loadTemplates();
    RecognitionResult result = recognizer.recognize({{40, 10}, {40, 90}, {40, 400}});
    EXPECT_EQ(result.kind, E_INPUT_UP_TO_DOWN_LINE);
    EXPECT_NEAR(result.score, 1.0, 1e-12);
}

TEST(GeometricRecognizerTest, EqualDistancesGoToTheTemplateAddedFirst)
{
    // A copy doubled in size normalises to exactly the same points, so both templates are at the same distance.
    Path2D shape = SampleGestures::getGestureStar();
    Path2D doubled = shape;
    // Doubling a floating-point number is exact, so no rounding can separate the two templates.
    for (Point2D& p : doubled) p = Point2D(2 * p.x, 2 * p.y);
    Path2D stroke = drawnByHand(shape, 7);
    for (bool starFirst : {true, false}) {
        GeometricRecognizer recognizer;
        // Both templates hold the star's points and the kinds are mere labels. Running both orders
        // shows that the place in the list decides, not the value of the kind.
        recognizer.addTemplate(starFirst ? E_INPUT_STAR : E_INPUT_ARROW, shape);
        recognizer.addTemplate(starFirst ? E_INPUT_ARROW : E_INPUT_STAR, doubled);
        EXPECT_EQ(recognizer.recognize(stroke).kind, starFirst ? E_INPUT_STAR : E_INPUT_ARROW);
    }
}

TEST(GeometricRecognizerTest, ResampleGivesEvenlySpacedPointsWithBothEnds)
{
    GeometricRecognizer recognizer;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-500, 500);
    for (int trial = 0; trial < 50; ++trial) {
        Path2D path;
        // The counts run from 2 to 41; the last ten trials use 2 to 11 again with other
        // coordinates.
        int count = 2 + trial % 40;
        for (int i = 0; i < count; ++i) {
            path.emplace_back(coordinate(random), coordinate(random));
            // Doubling the first point and each third one after it puts segments of zero length
            // into the path, one of them at its very start.
            if (i % 3 == 0) path.push_back(path.back());  // repeated touch samples
        }
        Path2D resampled = recognizer.resample(path);
        ASSERT_EQ(resampled.size(), 128u);
        // The first point has to be the original exactly, while the last is allowed a small
        // rounding error.
        EXPECT_EQ(resampled.front().x, path.front().x);
        EXPECT_NEAR(resampled.back().x, path.back().x, 1e-6);
        EXPECT_NEAR(resampled.back().y, path.back().y, 1e-6);
        // 128 points have 127 gaps between them.
        double spacing = GeometricRecognizer::pathLength(path) / 127;
        for (size_t i = 1; i < resampled.size(); ++i) {
            // Chords of a bent path are shorter than the spacing walked along it, never longer.
            EXPECT_LE(GeometricRecognizer::getDistance(resampled[i - 1], resampled[i]), spacing * (1 + 1e-9));
        }
    }
}

TEST(GeometricRecognizerTest, ScaleToSquareScalesEachAxisOnItsOwn)
{
    GeometricRecognizer recognizer;
    Path2D scaled = recognizer.scaleToSquare({{10, 4}, {20, 5}, {60, 6}});
    // x spans 50 and is multiplied by 250 / 50 = 5, so 10 becomes 50 and 60 becomes 300; y spans 2
    // and is multiplied by 125, so 5 becomes 625. This step scales only and does not move the path
    // to the origin.
    EXPECT_DOUBLE_EQ(scaled[0].x, 50);
    EXPECT_DOUBLE_EQ(scaled[2].x, 300);
    EXPECT_DOUBLE_EQ(scaled[1].y, 625);
    // An axis without extent is set to 0; the common y of 7 is not kept.
    Path2D flat = recognizer.scaleToSquare({{10, 7}, {60, 7}});
    EXPECT_EQ(flat[0].y, 0);
    EXPECT_EQ(flat[1].y, 0);
}

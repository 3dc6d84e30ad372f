/*
 * Pins the results of free functions for plane geometry, integer powers, number texts and random
 * values. Most tests run a table of inputs against expected values worked out by hand, and the
 * tests share no state, so their order does not matter. Degenerate input gets as much attention as
 * ordinary input: zero vectors, parallel lines, flat triangles and points inside a circle each
 * have a fixed answer that callers can test for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sources/plugin/EffectNodes/ensMath.h"

using namespace ens;

TEST(EnsMath, AnglesFromCosineAndSine)
{
    // The sign of the sine picks the half turn, and a sine of 0 counts as the lower half, so (1,
    // 0) gives 360 and not 0. Cosines outside -1..1 act as if clamped: 2 with a positive sine
    // gives 0, and -3 gives 180.
    struct Case {
        float cosA, sinA, degrees;
    } cases[] = {{1, 0, 360}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {2, 0.5f, 0}, {-3, -0.1f, 180}};
    for (const Case& c : cases) {
        EXPECT_NEAR(calculateAngleFromCosAndSin(c.cosA, c.sinA), c.degrees, 1e-3) << c.cosA << ", " << c.sinA;
    }
}

TEST(EnsMath, CosineAndSineBetweenVectorsWithZeroLengthsAsNoTurn)
{
    const CCPoint quarter = calculateCosASinAOfVec1ToVec2(CCPoint(2, 0), CCPoint(0, 5));
    EXPECT_NEAR(quarter.x, 0, 1e-6);
    EXPECT_NEAR(quarter.y, 1, 1e-6);
    // The result holds the cosine in x and the sine in y. A clockwise turn has a negative sine:
    // the cross product is 1 * -1 - 1 * 1 = -2, over lengths whose product is 2.
    const CCPoint clockwise = calculateCosASinAOfVec1ToVec2(CCPoint(1, 1), CCPoint(1, -1));
    EXPECT_NEAR(clockwise.y, -1, 1e-6);
    // A zero vector has no direction and dividing by its length would give NaN, so the answer is
    // the angle 0.
    const CCPoint none = calculateCosASinAOfVec1ToVec2(CCPoint(0, 0), CCPoint(3, 4));
    EXPECT_EQ(none.x, 1);
    EXPECT_EQ(none.y, 0);
}

TEST(EnsMath, IntegerPowers)
{
    struct Case {
        float a;
        int n;
        float expected;
    } cases[] = {{2, 0, 1}, {2, 1, 2}, {2, 10, 1024}, {-3, 3, -27}, {0.5f, 2, 0.25f}, {0, 5, 0}, {0, 0, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(nPow(c.a, c.n), c.expected) << c.a << "^" << c.n;
}

TEST(EnsMath, LinesMeetOrAreParallel)
{
    // Each line is a point and a direction, not two points: (t, t) and (10 - s, s) meet at t = s =
    // 5.
    const CCPoint x = getIntersectPointOfTwoLine(CCPoint(0, 0), CCPoint(1, 1), CCPoint(10, 0), CCPoint(-1, 1));
    EXPECT_NEAR(x.x, 5, 1e-5);
    EXPECT_NEAR(x.y, 5, 1e-5);
    // Opposite directions are parallel too; infinity in both coordinates marks that there is no
    // meeting point.
    const CCPoint parallel = getIntersectPointOfTwoLine(CCPoint(0, 0), CCPoint(1, 0), CCPoint(0, 3), CCPoint(-2, 0));
    EXPECT_EQ(parallel.x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(parallel.y, std::numeric_limits<float>::infinity());
}

TEST(EnsMath, IncircleAndTangents)
{
    // The 3-4-5 triangle has an incircle of radius 1 centred at (1, 1).
    EXPECT_NEAR(calculateIncircleR2(CCPoint(0, 0), CCPoint(4, 0), CCPoint(0, 3)), 1, 1e-5);
    const CCPoint centre = calculateIncircleCenter(CCPoint(0, 0), CCPoint(4, 0), CCPoint(0, 3));
    EXPECT_NEAR(centre.x, 1, 1e-5);
    EXPECT_NEAR(centre.y, 1, 1e-5);
    // Three points on one line enclose no area, so the result is exactly 0.
    EXPECT_EQ(calculateIncircleR2(CCPoint(0, 0), CCPoint(1, 0), CCPoint(2, 0)), 0);

    CCPoint t1, t2;
    // The tangent points lie at x = r * r / d = 1 / 2 and y = +-sqrt(1 - 1 / 4).
    ASSERT_TRUE(calculateTangentPointsOfPointToCircle(CCPoint(0, 0), 1, CCPoint(2, 0), &t1, &t2));
    EXPECT_NEAR(t1.x, 0.5f, 1e-5);
    // Counter-clockwise of the direction towards the centre (-1, 0) first.
    EXPECT_NEAR(t1.y, -std::sqrt(3.f) / 2, 1e-5);
    EXPECT_NEAR(t2.y, std::sqrt(3.f) / 2, 1e-5);
    // (3, 4) is exactly 5 from the centre, so it is its own tangent point; (1, 1) lies inside,
    // where no tangent exists.
    ASSERT_TRUE(calculateTangentPointsOfPointToCircle(CCPoint(0, 0), 5, CCPoint(3, 4), &t1, &t2));
    EXPECT_NEAR(t1.getDistance(CCPoint(3, 4)), 0, 1e-4);
    EXPECT_FALSE(calculateTangentPointsOfPointToCircle(CCPoint(0, 0), 5, CCPoint(1, 1), &t1, &t2));
}

TEST(EnsMath, Polygons)
{
    const std::vector<CCPoint> square = makeRegularPolygon(10, 4);
    const CCPoint expected[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    ASSERT_EQ(square.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(square[i].fuzzyEquals(expected[i], 1e-4f)) << i;
    // The arguments are half sizes: (2, 1) makes a rectangle 4 wide and 2 high, counter-clockwise
    // from the top left.
    const std::vector<CCPoint> rect = makeRectPolygon(2, 1);
    const CCPoint corners[] = {{-2, 1}, {-2, -1}, {2, -1}, {2, 1}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rect[i], corners[i]) << i;
}

TEST(EnsMath, ValueTexts)
{
    // The digit count is an upper limit: trailing zeros go, and a value that rounds to zero loses
    // its minus sign.
    struct Case {
        float x;
        int digits;
        const char* text;
    } cases[] = {{0, 3, "0"}, {12, 2, "12"}, {-2.5f, 2, "-2.5"}, {3.14159f, 2, "3.14"}, {-0.001f, 2, "0"},
                 {1.25f, 0, "1"}};
    for (const Case& c : cases) EXPECT_EQ(valueToStr(c.x, c.digits), c.text) << c.x;
    EXPECT_EQ(numberToStr(-42), "-42");
}

TEST(EnsMath, RandomValuesStayBelowOne)
{
    // The largest 31-bit integer and those near it would give exactly 1 when divided by 2^31 - 1, or round to 1 in
    // single precision; a range then yields its excluded end.
    for (long r : {0L, 1L, 2147483647L, 2147483646L, 2147483600L}) {
        const float v = random01FromInteger(r);
        EXPECT_GE(v, 0.0f) << r;
        EXPECT_LT(v, 1.0f) << r;
    }
    for (int i = 0; i < 1000; ++i) {
        const float v = randomInRange(-3, 3);
        EXPECT_GE(v, -3.0f);
        EXPECT_LT(v, 3.0f);
    }
    // One draw each is enough, because no draw may succeed at 0 or fail at 1.
    EXPECT_FALSE(catchProbability(0));
    EXPECT_TRUE(catchProbability(1));
}

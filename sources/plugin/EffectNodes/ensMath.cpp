/*
 * Plane geometry, number formatting and random helpers for the effects. The functions keep no
 * state of their own; the random ones all draw from the C library's lrand48 sequence through
 * randomInteger. Angles go in and out in degrees and become radians only inside, and positive
 * angles turn counter-clockwise. Several functions test for zero lengths first and return a fixed
 * result instead of dividing.
 */
#include "sources/plugin/EffectNodes/ensMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "CCLog.h"

namespace ens {

namespace {
const float kPi = 3.14159265358979f;
}

float calculateAngleFromCosAndSin(float cosA, float sinA)
{
    // acos covers only 0 to 180, so the sine picks the half: cosine 0 with sine -1 gives 270. A
    // sine of 0 counts as the lower half, so (1, 0) gives 360 rather than 0. The clamp keeps
    // rounding from pushing acos out of its domain.
    const float degrees = std::acos(std::max(-1.0f, std::min(1.0f, cosA))) * 180.0f / kPi;
    return sinA <= 0 ? 360.0f - degrees : degrees;
}

CCPoint calculateCosASinAOfVec1ToVec2(const CCPoint& a, const CCPoint& b)
{
    const float lengths = a.getLength() * b.getLength();
    // A zero vector has no direction and counts as no turn: cosine 1, sine 0.
    if (lengths == 0) return CCPoint(1, 0);
    const float cosA = std::max(-1.0f, std::min(1.0f, a.dot(b) / lengths));
    const float cross = a.cross(b);
    const float sign = cross > 0 ? 1.0f : (cross < 0 ? -1.0f : 0.0f);
    return CCPoint(cosA, sign * std::sqrt(std::max(0.0f, 1 - cosA * cosA)));
}

float nPow(float a, int n)
{
    if (a == 0 && n == 0) {
        CCLog("nPow: 0 to the power 0 (!(a==0&&n==0))");
        return 1;
    }
    float result = 1;
    float base = a;
    // Goes through the bits of n, squaring base each time: n = 5 multiplies in a and a^4.
    for (int e = n; e > 0; e >>= 1) {
        if (e & 1) result *= base;
        base *= base;
    }
    return result;
}

CCPoint getIntersectPointOfTwoLine(const CCPoint& p, const CCPoint& u, const CCPoint& q, const CCPoint& v)
{
    const float cross = u.cross(v);
    if (cross == 0) {
        const float inf = std::numeric_limits<float>::infinity();
        return CCPoint(inf, inf);
    }
    // Solves for the point of the first line that lies on the second: p = (0, 0), u = (1, 0), q =
    // (5, -2), v = (0, 1) gives t = 5 and the point (5, 0).
    const float t = (q - p).cross(v) / cross;
    return p + u * t;
}

float calculateIncircleR2(const CCPoint& a, const CCPoint& b, const CCPoint& c)
{
    const float la = b.getDistance(c), lb = a.getDistance(c), lc = a.getDistance(b);
    const float s = la + lb + lc;
    if (s == 0) return 0;
    // The squared radius from the side lengths: sides 3, 4 and 5 give 576 / 576 = 1. Rounding can
    // take a flat triangle slightly below 0, hence the clamp.
    const float r2 = s * (lb + lc - la) * (la + lc - lb) * (la + lb - lc) / ((2 * s) * (2 * s));
    return std::max(0.0f, r2);
}

CCPoint calculateIncircleCenter(const CCPoint& a, const CCPoint& b, const CCPoint& c)
{
    const float la = b.getDistance(c), lb = a.getDistance(c), lc = a.getDistance(b);
    const float s = la + lb + lc;
    if (s == 0) return a;
    // Each corner is weighted by the length of the side opposite it.
    return (a * la + b * lb + c * lc) / s;
}

CCPoint getRightNormal(const CCPoint& v) { return CCPoint(v.y, -v.x); }

CCPoint getRightVector(const CCPoint& p1, const CCPoint& p2) { return getRightNormal(p2 - p1); }

float calculateTriangleArea(const CCPoint& a, const CCPoint& b, const CCPoint& c)
{
    return std::fabs((b - a).cross(c - a)) * 0.5f;
}

bool calculateTangentPointsOfPointToCircle(const CCPoint& centre, float r, const CCPoint& p, CCPoint* first,
                                           CCPoint* second)
{
    const float distance = p.getDistance(centre);
    // No tangent exists from inside the circle; both outputs are then left untouched.
    if (distance < r) return false;
    if (distance == 0) {
        *first = *second = p;
        return true;
    }
    // The angle at p between the centre and a tangent point: r = 3 at distance 5 gives 36.87
    // degrees and a tangent length of 4.
    const float halfAngle = std::asin(std::min(1.0f, r / distance)) * 180.0f / kPi;
    const float tangentLength = distance * std::cos(halfAngle * kPi / 180.0f);
    const CCPoint u = (centre - p) / distance;
    *first = p + rotateVector2(u, halfAngle) * tangentLength;
    *second = p + rotateVector2(u, -halfAngle) * tangentLength;
    return true;
}

CCPoint unitVector(const CCPoint& v)
{
    const float length = v.getLength();
    return length == 0 ? CCPoint(0, 0) : v / length;
}

CCPoint rotateVector2(const CCPoint& v, float degrees)
{
    const float a = degrees * kPi / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return CCPoint(v.x * c - v.y * s, v.x * s + v.y * c);
}

std::vector<CCPoint> makeRectPolygon(float w, float h)
{
    // w and h are half the size, and the corners run counter-clockwise from the top left.
    return {CCPoint(-w, h), CCPoint(-w, -h), CCPoint(w, -h), CCPoint(w, h)};
}

std::vector<CCPoint> makeRegularPolygon(float r, int n)
{
    std::vector<CCPoint> points;
    // Starts on the positive x axis; an n of 0 or less gives no points.
    for (int k = 0; k < n; ++k) {
        const float theta = k * 360.0f / n * kPi / 180.0f;
        points.emplace_back(r * std::cos(theta), r * std::sin(theta));
    }
    return points;
}

Cpolygon rectPolygon(float w, float h) { return Cpolygon(makeRectPolygon(w, h)); }

Cpolygon regularPolygon(float r, int n) { return Cpolygon(makeRegularPolygon(r, n)); }

Cpolygon tangentPoints(const CCPoint& centre, float r, const CCPoint& p)
{
    CCPoint first, second;
    if (!calculateTangentPointsOfPointToCircle(centre, r, p, &first, &second)) return Cpolygon();
    return Cpolygon({first, second});
}

std::string numberToStr(int n) { return std::to_string(n); }

std::string valueToStr(float x, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::max(0, std::min(digits, 30)), x);
    std::string s = text;
    // Zeros are stripped only after a decimal point, or 100 would become 1. "1.500" becomes "1.5",
    // "2.00" becomes "2", and "-0.00" ends as "0".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

float random01FromInteger(long r)
{
    // Divided by 2^31 rather than 2^31 - 1, and held below 1 where the float rounding would reach it.
    const float value = static_cast<float>(static_cast<double>(r) / 2147483648.0);
    return std::min(value, std::nextafter(1.0f, 0.0f));
}

// lrand48 returns 0 to 2^31 - 1, the range random01FromInteger divides by.
long randomInteger() { return lrand48(); }

float random01() { return random01FromInteger(randomInteger()); }

float randomInRange(float a, float b) { return a + random01() * (b - a); }

// random01 can be 0 but not 1, so a p of 0 never succeeds and a p of 1 always does.
bool catchProbability(float p) { return random01() < p; }

}  // namespace ens

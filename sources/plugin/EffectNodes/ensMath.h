#ifndef QV_PLUGIN_EFFECTNODES_ENSMATH_H
#define QV_PLUGIN_EFFECTNODES_ENSMATH_H

#include <string>
#include <vector>

#include "CCGeometry.h"
#include "sources/plugin/EffectNodes/ensRecords.h"

// Geometry and random helpers shared by the effect node collection. Angles are in degrees unless a name says radians;
// points are in whatever space the caller works in.
namespace ens {

// Degrees in [0, 360) of the direction whose cosine and sine are given; sin <= 0 counts as the lower half.
float calculateAngleFromCosAndSin(float cosA, float sinA);
// (cos, sin) of the signed angle from a to b. A zero-length vector gives (1, 0): no turn.
CCPoint calculateCosASinAOfVec1ToVec2(const CCPoint& a, const CCPoint& b);
// a to the power n >= 0. 0 to the power 0 is refused with a log line and gives 1; a negative n gives 1 as well.
float nPow(float a, int n);
// Where the line through p along u meets the line through q along v; (+inf, +inf) for parallel directions.
CCPoint getIntersectPointOfTwoLine(const CCPoint& p, const CCPoint& u, const CCPoint& q, const CCPoint& v);
// The squared radius of the triangle's incircle, never negative.
float calculateIncircleR2(const CCPoint& a, const CCPoint& b, const CCPoint& c);
// The centre of the triangle's incircle.
CCPoint calculateIncircleCenter(const CCPoint& a, const CCPoint& b, const CCPoint& c);
CCPoint getRightNormal(const CCPoint& v);
CCPoint getRightVector(const CCPoint& p1, const CCPoint& p2);
float calculateTriangleArea(const CCPoint& a, const CCPoint& b, const CCPoint& c);
// The two points where the tangents from p touch the circle: the first along the direction p -> centre turned
// counter-clockwise by the tangent's half angle, the second turned clockwise. A point on the circle gives itself twice; false (outputs untouched) for a point inside it.
bool calculateTangentPointsOfPointToCircle(const CCPoint& centre, float r, const CCPoint& p, CCPoint* first,
                                           CCPoint* second);
// The unit vector along v, or (0, 0) for a zero vector.
CCPoint unitVector(const CCPoint& v);
CCPoint rotateVector2(const CCPoint& v, float degrees);

std::vector<CCPoint> makeRectPolygon(float w, float h);
std::vector<CCPoint> makeRegularPolygon(float r, int n);
// The same outlines as polygons, the form scripts get under the names above.
Cpolygon rectPolygon(float w, float h);
Cpolygon regularPolygon(float r, int n);
// The script form of the tangent points: both points in that order, or none when p lies inside the circle.
Cpolygon tangentPoints(const CCPoint& centre, float r, const CCPoint& p);

std::string numberToStr(int n);
// x with `digits` fractional digits, trailing zeros dropped ("1.5", "-2", "0").
std::string valueToStr(float x, int digits);

// A value in [0, 1): never 1, so a range [a, b) never yields b.
float random01();
// The mapping random01 uses, for a non-negative 31-bit integer.
float random01FromInteger(long r);
float randomInRange(float a, float b);
bool catchProbability(float p);
// A non-negative 31-bit random integer.
long randomInteger();

}  // namespace ens

#endif

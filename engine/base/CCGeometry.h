/*
 * Provides small point, size and rectangle values that are copied freely and own nothing.
 * Arithmetic returns new values, apart from the compound assignments on points. Rectangles derive
 * their edges from origin and size on each call, so changing either field takes effect at once.
 */
#ifndef QV_CCGEOMETRY_H
#define QV_CCGEOMETRY_H

#include <cmath>

// Plain value types in points; y grows upwards.
struct CCPoint {
    float x = 0, y = 0;

    CCPoint() = default;
    CCPoint(float px, float py) : x(px), y(py) {}

    // Exact float comparison; use fuzzyEquals() for computed positions.
    bool equals(const CCPoint& o) const { return x == o.x && y == o.y; }
    // Tests each axis separately, not the distance: with variance 1, (0, 0) and (1, 1) match
    // although they are about 1.41 apart.
    bool fuzzyEquals(const CCPoint& o, float variance) const
    {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
    bool operator==(const CCPoint& o) const { return equals(o); }
    bool operator!=(const CCPoint& o) const { return !equals(o); }
    CCPoint operator+(const CCPoint& o) const { return CCPoint(x + o.x, y + o.y); }
    CCPoint operator-(const CCPoint& o) const { return CCPoint(x - o.x, y - o.y); }
    CCPoint operator-() const { return CCPoint(-x, -y); }
    CCPoint operator*(float s) const { return CCPoint(x * s, y * s); }
    CCPoint operator/(float s) const { return CCPoint(x / s, y / s); }
    CCPoint& operator+=(const CCPoint& o) { x += o.x; y += o.y; return *this; }
    CCPoint& operator-=(const CCPoint& o) { x -= o.x; y -= o.y; return *this; }

    float getLength() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing lengths, provided the other side is squared
    // too.
    float getLengthSq() const { return x * x + y * y; }
    float getDistance(const CCPoint& o) const { return (*this - o).getLength(); }
    float dot(const CCPoint& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector: (1, 0) with (0, 1) gives 1, and
    // swapping them gives -1.
    float cross(const CCPoint& o) const { return x * o.y - y * o.x; }
    // Radians from -pi to pi, measured from the positive x axis.
    float getAngle() const { return std::atan2(y, x); }
    CCPoint normalize() const
    {
        float len = getLength();
        // A zero vector has no direction, so it yields the unit x vector instead of dividing by
        // zero.
        return len == 0 ? CCPoint(1, 0) : *this / len;
    }
    CCPoint rotateByAngle(const CCPoint& pivot, float angle) const;
    // Alpha is not clamped: from (0, 0) to (10, 0), 0.25 gives x = 2.5 and 1.5 overshoots to 15.
    CCPoint lerp(const CCPoint& other, float alpha) const { return *this * (1.f - alpha) + other * alpha; }
};

struct CCSize {
    float width = 0, height = 0;

    CCSize() = default;
    CCSize(float w, float h) : width(w), height(h) {}

    bool equals(const CCSize& o) const { return width == o.width && height == o.height; }
    bool operator==(const CCSize& o) const { return equals(o); }
    bool operator!=(const CCSize& o) const { return !equals(o); }
    CCSize operator*(float s) const { return CCSize(width * s, height * s); }
    CCSize operator/(float s) const { return CCSize(width / s, height / s); }
};

// The origin is the lower left corner as long as width and height are not negative; the min and
// max getters do not reorder the edges.
struct CCRect {
    CCPoint origin;
    CCSize size;

    CCRect() = default;
    CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    bool equals(const CCRect& o) const { return origin.equals(o.origin) && size.equals(o.size); }
    bool operator==(const CCRect& o) const { return equals(o); }
    bool operator!=(const CCRect& o) const { return !equals(o); }
    // Edges count as inside.
    bool containsPoint(const CCPoint& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap on either axis. Touching edges count as an intersection: x ranges 0 to 10
    // and 10 to 20 meet at 10.
    bool intersectsRect(const CCRect& o) const
    {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    CCRect unionWithRect(const CCRect& o) const;
};

inline CCPoint ccp(float x, float y) { return CCPoint(x, y); }
inline float ccpDistance(const CCPoint& a, const CCPoint& b) { return a.getDistance(b); }

extern const CCPoint CCPointZero;
extern const CCSize CCSizeZero;
extern const CCRect CCRectZero;

// The casts let integer and double expressions be passed without conversion warnings.
#define CCPointMake(x, y) CCPoint((float)(x), (float)(y))
#define CCSizeMake(w, h) CCSize((float)(w), (float)(h))
#define CCRectMake(x, y, w, h) CCRect((float)(x), (float)(y), (float)(w), (float)(h))

#endif

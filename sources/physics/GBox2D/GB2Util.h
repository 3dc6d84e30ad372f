#ifndef QV_GBOX2D_GB2UTIL_H
#define QV_GBOX2D_GB2UTIL_H

#include <string>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

class CCString;
class b2PolygonShape;
class b2World;

namespace gbox2d {

// Small geometry helpers for scripts. Lengths are metres.
class GB2Util {
public:
    // The box center -/+ (half, half); the one-argument form is a 1 mm box for point queries.
    static b2AABB newAABB(const b2Vec2& center, float half = 0.001f);
    // A zero-filled world manifold for b2Contact::GetWorldManifold.
    static b2WorldManifold newWorldManifold();
    // The text of an engine string, or null.
    static const char* CCStringToChar(CCString* text);

    // Pushes every body an explosion at center reaches (GB2QueryCallbackExplosion) away from the centre: the linear
    // impulse (radius - distance) x power along the unit offset of the body's centre of mass, at that centre. A body
    // whose centre lies beyond the radius while a fixture overlaps the circle is pulled in; one at the centre gets
    // nothing. It changes velocities only, so contact and query handlers may explode too.
    static void explose(b2World* world, const b2Vec2& center, float radius, float power);

    // The pieces between delimiters: "a||b" gives a, an empty piece and b; an empty delimiter gives the whole text.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    // One vertex per "|"-separated "x,y" piece; a piece without both numbers gives (0, 0); empty text gives none.
    static std::vector<b2Vec2> vertices(const std::string& text);
    // Sets the polygon from the first count vertices of the text (all of them when count is larger). False, with a
    // log line and the shape unchanged, unless that makes 3 to b2_maxPolygonVertices points forming a polygon.
    static bool setVerticesForPolygonShape(b2PolygonShape* shape, const std::string& text, int count);
};

}  // namespace gbox2d

#endif

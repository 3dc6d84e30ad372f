/*
 * Builds zeroed or ready-made Box2D values, applies explosion impulses and turns vertex text into
 * polygons. Text passes through vertices, then a count check and GB2ShapeCache::polygonProblem,
 * before it reaches a shape. The helpers keep no state between calls.
 */
#include "sources/physics/GBox2D/GB2Util.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <memory>

#include "CCLog.h"
#include "CCString.h"
#include "bindings/BridgeUtils.h"
#include "sources/physics/GBox2D/GB2QueryCallbackExplosion.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"

namespace gbox2d {

b2AABB GB2Util::newAABB(const b2Vec2& center, float half)
{
    b2AABB box;
    box.lowerBound = center - b2Vec2(half, half);
    box.upperBound = center + b2Vec2(half, half);
    return box;
}

// Box2D leaves the manifold unwritten when a contact has no points, so the zeros keep such a
// result readable.
b2WorldManifold GB2Util::newWorldManifold()
{
    b2WorldManifold manifold;
    manifold.normal.SetZero();
    for (int i = 0; i < b2_maxManifoldPoints; ++i) {
        manifold.points[i].SetZero();
        manifold.separations[i] = 0.0f;
    }
    return manifold;
}

const char* GB2Util::CCStringToChar(CCString* text)
{
    return text ? text->getCString() : nullptr;
}

void GB2Util::explose(b2World* world, const b2Vec2& center, float radius, float power)
{
    if (!world) return;
    GB2QueryCallbackExplosion collector(center, radius);
    // The query covers the square around the circle; the bodies are gathered first and pushed
    // after it ends.
    world->QueryAABB(&collector, newAABB(center, radius));
    for (b2Body* body : collector.bodies()) {
        const b2Vec2 centre = body->GetWorldCenter();
        b2Vec2 direction = centre - center;
        float distance = direction.Length();
        // Too short to normalise: the offset stays nearly zero, and so does the impulse.
        if (distance < b2_epsilon) {
            distance = 0.0f;
        } else {
            direction *= 1.0f / distance;
        }
        // With radius 5 and power 2, a centre 3 m away gets an impulse of 4, and one 7 m away gets
        // -4, towards the explosion. The true wakes a sleeping body.
        body->ApplyLinearImpulse((radius - distance) * power * direction, centre, true);
    }
}

std::vector<std::string> GB2Util::split(const std::string& text, const std::string& delimiter)
{
    return BridgeUtils::split(text, delimiter);
}

std::vector<b2Vec2> GB2Util::vertices(const std::string& text)
{
    if (text.empty()) return {};
    // The parsed array carries no length, so the pieces are counted separately: "0,0|1,0|1,1"
    // gives 3. The array is owned here and freed after the copy.
    const size_t count = BridgeUtils::split(text, "|").size();
    std::unique_ptr<b2Vec2[]> parsed(BridgeUtils::arrb2Vec2(text.c_str()));
    return std::vector<b2Vec2>(parsed.get(), parsed.get() + count);
}

bool GB2Util::setVerticesForPolygonShape(b2PolygonShape* shape, const std::string& text, int count)
{
    std::vector<b2Vec2> points = vertices(text);
    if (!shape || points.empty()) return false;
    // A count of 10 with four vertices uses 4; a negative count falls to the check below.
    const int n = std::min(count, static_cast<int>(points.size()));
    if (n < 3 || n > b2_maxPolygonVertices) {
        CCLog("GB2Util::setVerticesForPolygonShape: a polygon needs 3 to %d points, %d given; shape unchanged",
              b2_maxPolygonVertices, n);
        return false;
    }
    if (const char* problem = GB2ShapeCache::polygonProblem(points.data(), n)) {
        CCLog("GB2Util::setVerticesForPolygonShape: the points make no polygon (%s); shape unchanged", problem);
        return false;
    }
    shape->Set(points.data(), n);
    return true;
}

}  // namespace gbox2d

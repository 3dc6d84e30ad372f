/*
 * Advances the slice state of a sprite each time a ray hits its body. The state lives in the
 * sprite, not in this callback, so it carries over from one cast to the next.
 */
#include "sources/physics/GBox2D/GB2RayCastCallbackPRKit.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "sources/physics/GBox2D/GB2SpritePRKit.h"

namespace gbox2d {

namespace {

constexpr float kOnLine = 1e-5f;
constexpr double kSliceLifetime = 1000.0;

// Whether point lies on the line of edge (vertex edge to edge + 1, wrapping).
bool onEdgeLine(const b2PolygonShape& polygon, int edge, const b2Vec2& point)
{
    const b2Vec2& a = polygon.m_vertices[edge];
    const b2Vec2& b = polygon.m_vertices[(edge + 1) % polygon.m_count];
    // This cross product is the edge length times the distance of point from the line, so the
    // tolerance tightens on long edges: for a 2 m edge, 1e-5 allows 5e-6 m.
    return std::fabs((a.y - point.y) * (a.x - b.x) - (a.y - b.y) * (a.x - point.x)) <= kOnLine;
}

// The first edge whose line holds point, or -1.
int edgeHolding(const b2PolygonShape& polygon, const b2Vec2& point)
{
    for (int i = 0; i < polygon.m_count; ++i) {
        // A corner lies on two edge lines; the lower index wins.
        if (onEdgeLine(polygon, i, point)) return i;
    }
    return -1;
}

}  // namespace

double GB2RayCastCallbackPRKit::millisecondNow()
{
    return GB2SpritePRKit::millisecondNow();
}

float GB2RayCastCallbackPRKit::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                             float fraction)
{
    (void)normal;
    (void)fraction;
    b2Body* body = fixture->GetBody();
    GB2SpritePRKit* sprite = GB2SpritePRKit::spriteForBody(body);
    if (!sprite) return 1.0f;
    // Body-local points keep their place on the piece if the body moves between two hits.
    const b2Vec2 local = body->GetLocalPoint(point);
    if (!sprite->getSliceEntered()) {
        sprite->setSliceEntered(true);
        sprite->setEntryPoint(local);
        sprite->setSliceEntryTime(millisecondNow() + kSliceLifetime);
        return 1.0f;
    }
    if (sprite->getSliceExited()) return 1.0f;
    sprite->setExitPoint(local);
    const b2Vec2 entry = sprite->getEntryPoint();
    const b2Vec2 centroid = sprite->getCentroid();
    // A negative product puts the points on opposite sides: with centroid x 0, entry x -1 and exit
    // x 0.5 give -0.5, and the slice is complete.
    if ((entry.x - centroid.x) * (local.x - centroid.x) < 0 || (entry.y - centroid.y) * (local.y - centroid.y) < 0) {
        sprite->setSliceExited(true);
        return 1.0f;
    }
    const b2PolygonShape* polygon = fixture->GetType() == b2Shape::e_polygon
                                        ? static_cast<const b2PolygonShape*>(fixture->GetShape())
                                        : nullptr;
    // A shape that is not a polygon gives -1 and so counts as exited below.
    const int edge = polygon ? edgeHolding(*polygon, entry) : -1;
    if (edge >= 0 && onEdgeLine(*polygon, edge, local)) {
        sprite->setEntryPoint(local);
        sprite->setSliceEntryTime(millisecondNow() + kSliceLifetime);
    } else {
        sprite->setSliceExited(true);
    }
    return 1.0f;
}

}  // namespace gbox2d

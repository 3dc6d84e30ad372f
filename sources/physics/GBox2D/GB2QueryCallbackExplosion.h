#ifndef QV_GBOX2D_GB2QUERYCALLBACKEXPLOSION_H
#define QV_GBOX2D_GB2QUERYCALLBACKEXPLOSION_H

#include <set>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

class VoidArray;
class b2Body;

namespace gbox2d {

// Collects the bodies an explosion reaches: query the circle's bounding box with this callback, and every dynamic
// body with a solid (non-sensor) fixture overlapping the circle (centre and radius in metres) is collected once. The
// query always goes on to the end. The bodies are kept ordered by address; they stay the world's.
class GB2QueryCallbackExplosion : public b2QueryCallback {
public:
    GB2QueryCallbackExplosion(const b2Vec2& center, float radius) : m_center(center), m_radius(radius) {}

    bool ReportFixture(b2Fixture* fixture) override;
    bool IsContain(b2Body* body) const { return m_bodies.count(body) != 0; }
    const std::set<b2Body*>& bodies() const { return m_bodies; }
    // The collected bodies in set order, in a new autoreleased array (which never frees them).
    VoidArray* getQueryResults() const;

private:
    std::set<b2Body*> m_bodies;
    b2Vec2 m_center;
    float m_radius;
};

}  // namespace gbox2d

#endif

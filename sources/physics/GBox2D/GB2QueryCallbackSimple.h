#ifndef QV_GBOX2D_GB2QUERYCALLBACKSIMPLE_H
#define QV_GBOX2D_GB2QUERYCALLBACKSIMPLE_H

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

namespace gbox2d {

// Point picking (the fixture under a finger): query a small box around m_point (GB2Util::newAABB(point)) with this
// callback; the first fixture of a dynamic body whose shape contains m_point (metres, world) is kept in m_fixture and
// ends the query. Static and kinematic bodies are never picked; m_fixture stays null when nothing is.
class GB2QueryCallbackSimple : public b2QueryCallback {
public:
    explicit GB2QueryCallbackSimple(const b2Vec2& point) : m_point(point) {}

    bool ReportFixture(b2Fixture* fixture) override;
    b2Fixture* getFixture() const { return m_fixture; }

    b2Vec2 m_point;
    b2Fixture* m_fixture = nullptr;
};

}  // namespace gbox2d

#endif

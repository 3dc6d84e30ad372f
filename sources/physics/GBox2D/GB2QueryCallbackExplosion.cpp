/*
 * Gathers the bodies inside a blast circle during a Box2D box query. Cheap tests on body type,
 * sensor flag and earlier hits come first, then an exact overlap test for the children of the
 * shape; getQueryResults copies the set out afterwards.
 */
#include "sources/physics/GBox2D/GB2QueryCallbackExplosion.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include "sources/plugin/VoidArray/VoidArray.h"

namespace gbox2d {

bool GB2QueryCallbackExplosion::ReportFixture(b2Fixture* fixture)
{
    b2Body* body = fixture->GetBody();
    if (body->GetType() != b2_dynamicBody || fixture->IsSensor() || IsContain(body)) return true;
    b2CircleShape circle;
    circle.m_radius = m_radius;
    circle.m_p = m_center;
    // m_center is already in world coordinates, so the circle needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    const b2Shape* shape = fixture->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
        if (b2TestOverlap(shape, child, &circle, 0, body->GetTransform(), identity)) {
            m_bodies.insert(body);
            break;
        }
    }
    return true;
}

VoidArray* GB2QueryCallbackExplosion::getQueryResults() const
{
    VoidArray* results = VoidArray::create(static_cast<unsigned int>(m_bodies.size()));
    for (b2Body* body : m_bodies) results->add(body);
    return results;
}

}  // namespace gbox2d

/*
 * Picks a fixture with an exact point test, because a box query also reports shapes that merely
 * come near the point.
 */
#include "sources/physics/GBox2D/GB2QueryCallbackSimple.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace gbox2d {

bool GB2QueryCallbackSimple::ReportFixture(b2Fixture* fixture)
{
    if (fixture->GetBody()->GetType() != b2_dynamicBody || !fixture->TestPoint(m_point)) return true;
    m_fixture = fixture;
    return false;
}

}  // namespace gbox2d

/*
 * Turns the number a script handler returns into the fraction Box2D steers the ray by.
 */
#include "sources/physics/GBox2D/GB2RayCastCallback.h"

#include "sources/physics/GBox2D/GB2ScriptCall.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gbox2d {

float GB2RayCastCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                        float fraction)
{
    if (m_handler == 0) return 1.0f;
    GB2WorldLock::Scope locked;
    const double answer = GB2ScriptCall::callForNumber(m_handler, [&](lua_State* L) {
        return GB2ScriptCall::pushRayCastHit(L, fixture, point, normal, fraction);
    });
    // A negative answer, NaN or anything from 1 up falls through to 1, so Box2D never receives its
    // special value -1.
    if (answer == 0.0) return 0.0f;
    if (answer > 0.0 && answer < 1.0) return static_cast<float>(answer);
    return 1.0f;
}

}  // namespace gbox2d

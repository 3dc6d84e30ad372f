#include "sources/physics/GBox2D/GB2RayCastCallback.h"

#include <box2d/b2_math.h>
#include <lua.hpp>

#include "sources/physics/GBox2D/GB2ScriptCall.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gbox2d {

float GB2RayCastCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                        float fraction)
{
    if (m_handler == 0) return 1.0f;
    GB2WorldLock::Scope locked;
    const double answer = GB2ScriptCall::callForNumber(m_handler, [&](lua_State* L) {
        GB2ScriptCall::pushUserType(L, fixture, "b2Fixture");
        GB2ScriptCall::pushOwnedCopy(L, point, "b2Vec2");
        GB2ScriptCall::pushOwnedCopy(L, normal, "b2Vec2");
        lua_pushnumber(L, fraction);
        return 4;
    });
    if (answer == 0.0) return 0.0f;
    if (answer > 0.0 && answer < 1.0) return static_cast<float>(answer);
    return 1.0f;
}

}  // namespace gbox2d

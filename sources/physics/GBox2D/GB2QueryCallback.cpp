/*
 * Passes a reported fixture to the script handler and ends the query whatever the handler returns,
 * even when none is registered.
 */
#include "sources/physics/GBox2D/GB2QueryCallback.h"

#include "sources/physics/GBox2D/GB2ScriptCall.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gbox2d {

bool GB2QueryCallback::ReportFixture(b2Fixture* fixture)
{
    GB2WorldLock::Scope locked;
    GB2ScriptCall::call(m_handler, [&](lua_State* L) {
        GB2ScriptCall::pushUserType(L, fixture, "b2Fixture");
        return 1;
    });
    return false;
}

}  // namespace gbox2d

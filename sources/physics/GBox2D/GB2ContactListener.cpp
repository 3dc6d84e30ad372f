/*
 * Turns the four Box2D contact events into one script call through callHandler, which differs per
 * event only in the type number and an optional third argument. Nothing is queued: the script runs
 * inside the Box2D callback, so its changes to the contact take effect at once.
 */
#include "sources/physics/GBox2D/GB2ContactListener.h"

#include <lua.hpp>

#include "sources/physics/GBox2D/GB2ScriptCall.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"
#include "sources/physics/GBox2D/LuaGBox2D.h"

namespace gbox2d {

void GB2ContactListener::BeginContact(b2Contact* contact)
{
    callHandler(GB2_CONTACTTYPE_BEGIN_CONTACT, contact, nullptr, nullptr);
}

void GB2ContactListener::EndContact(b2Contact* contact)
{
    callHandler(GB2_CONTACTTYPE_END_CONTACT, contact, nullptr, nullptr);
}

void GB2ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    callHandler(GB2_CONTACTTYPE_PRE_SOLVE, contact, oldManifold, "b2Manifold");
}

void GB2ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse)
{
    callHandler(GB2_CONTACTTYPE_POST_SOLVE, contact, impulse, "b2ContactImpulse");
}

void GB2ContactListener::callHandler(int type, b2Contact* contact, const void* extra, const char* extraType)
{
    if (m_scriptHandler == 0) return;
    // Lives until the function returns, so the lock scope spans the whole script call.
    GB2WorldLock::Scope lock;
    GB2ScriptCall::call(m_scriptHandler, [&](lua_State* L) {
        lua_pushinteger(L, type);
        GB2ScriptCall::pushUserType(L, contact, "b2Contact");
        // The type name, not the pointer, decides the argument count: begin and end pass two, the
        // solve events three.
        if (!extraType) return 2;
        GB2ScriptCall::pushUserType(L, const_cast<void*>(extra), extraType);
        return 3;
    });
}

}  // namespace gbox2d

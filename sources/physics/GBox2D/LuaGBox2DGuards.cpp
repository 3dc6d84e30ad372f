/*
 * Stands between script calls and the physics classes as free functions that take the object as
 * self. Functions that can refuse a call also take the Lua state, raise a Lua error there and
 * forward to the member function only after their checks. Handler registrations go through
 * functionHandler, which turns a Lua function into the integer the engine classes take. Changes to
 * bodies, fixtures and joints first pass refuseWhileLocked.
 */
#include "sources/physics/GBox2D/LuaGBox2DGuards.h"

#include <cstdlib>
#include <vector>

#include "CCLuaStack.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gb2script {

namespace {

// The abort keeps the [[noreturn]] promise, which lets callers use a checked value right after the
// test.
[[noreturn]] void fail(lua_State* L, const char* function, const char* reason)
{
    luaL_error(L, "error in function '%s': %s", function, reason);
    abort();  // luaL_error does not return
}

// Only a real function passes: nil is refused, and so is a table that is callable through a
// metatable. The type is tested before registering, so a bad argument leaves no handler behind.
int functionHandler(lua_State* L, lua_Object index, const char* function)
{
    if (lua_type(L, index) != LUA_TFUNCTION) fail(L, function, "a function was expected");
    return CCLuaStack::registerScriptHandler(L, index);
}

// Uses GB2WorldLock rather than the world's own flag, so calls from contact handlers raised
// outside a step are refused as well.
void refuseWhileLocked(lua_State* L, const b2World* world, const char* function)
{
    if (gbox2d::GB2WorldLock::isLocked(world)) {
        fail(L, function, "the world is locked inside its step (a contact handler); do this after the step");
    }
}

// Box2D keeps user data as an integer wide enough for a pointer; this and setPointer convert
// between the two without loss.
template <class Data>
void* pointerOf(Data& data)
{
    return reinterpret_cast<void*>(data.pointer);
}

template <class Data>
void setPointer(Data& data, void* pointer)
{
    data.pointer = reinterpret_cast<uintptr_t>(pointer);
}

}  // namespace

// The function is checked while the argument is evaluated, so after an error the engine still has
// its previous handler. The other registrations below work the same way.
void registerScriptHandlerStep(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerStep(functionHandler(L, function, "registerScriptHandlerStep"));
}

void registerScriptHandlerStepNode(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerStepNode(functionHandler(L, function, "registerScriptHandlerStepNode"));
}

void registerScriptHandlerTouch(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerTouch(functionHandler(L, function, "registerScriptHandlerTouch"));
}

void registerScriptHandlerContact(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerContact(functionHandler(L, function, "registerScriptHandlerContact"));
}

void registerScriptHandlerQuery(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerQuery(functionHandler(L, function, "registerScriptHandlerQuery"));
}

void registerScriptHandlerRayCast(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerRayCast(functionHandler(L, function, "registerScriptHandlerRayCast"));
}

void registerScriptHandler(GB2ContactListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(functionHandler(L, function, "registerScriptHandler"));
}

// The number returned to the script is the registry's own result, not the handler made from the
// function.
int registerCollisionLua(GB2CollisionRegistry* self, lua_State* L, const char* key, lua_Object function)
{
    return self->registerCollisionLua(key, functionHandler(L, function, "registerCollisionLua"));
}

void registerScriptHandlerUpdate(GB2Node* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerUpdate(functionHandler(L, function, "registerScriptHandlerUpdate"));
}

void registerScriptHandlerContact(GB2Node* self, lua_State* L, int type, const char* otherName, lua_Object function)
{
    self->registerScriptHandlerContact(type, otherName, functionHandler(L, function, "registerScriptHandlerContact"));
}

void* GetUserData(b2Body* self) { return pointerOf(self->GetUserData()); }
// GetUserData returns a reference, so writing through it changes the field inside the body.
void SetUserData(b2Body* self, void* data) { setPointer(self->GetUserData(), data); }
void* GetUserData(b2Fixture* self) { return pointerOf(self->GetUserData()); }
void SetUserData(b2Fixture* self, void* data) { setPointer(self->GetUserData(), data); }
void* GetUserData(b2Joint* self) { return pointerOf(self->GetUserData()); }
void SetUserData(b2Joint* self, void* data) { setPointer(self->GetUserData(), data); }

// The script calls have no wake argument. Passing true wakes a sleeping body, which would
// otherwise ignore the force; the torque and impulse calls do the same.
void ApplyForce(b2Body* self, const b2Vec2& force, const b2Vec2& point) { self->ApplyForce(force, point, true); }
void ApplyForceToCenter(b2Body* self, const b2Vec2& force) { self->ApplyForceToCenter(force, true); }
void ApplyTorque(b2Body* self, float torque) { self->ApplyTorque(torque, true); }

void ApplyLinearImpulse(b2Body* self, const b2Vec2& impulse, const b2Vec2& point)
{
    self->ApplyLinearImpulse(impulse, point, true);
}

void ApplyAngularImpulse(b2Body* self, float impulse) { self->ApplyAngularImpulse(impulse, true); }

b2Body* CreateBody(b2World* self, lua_State* L, const b2BodyDef* def)
{
    refuseWhileLocked(L, self, "CreateBody");
    return self->CreateBody(def);
}

void DestroyBody(b2World* self, lua_State* L, b2Body* body)
{
    refuseWhileLocked(L, self, "DestroyBody");
    // A body with a node has to be destroyed through that node, or the node would keep a pointer
    // to freed memory.
    if (gbox2d::GB2Node::nodeForBody(body)) fail(L, "DestroyBody", "the body belongs to a GB2Node: use destroyBody");
    // Box2D also destroys the joints and fixtures attached to the body, so script references to
    // those end here too.
    self->DestroyBody(body);
}

b2Joint* CreateJoint(b2World* self, lua_State* L, const b2JointDef* def)
{
    refuseWhileLocked(L, self, "CreateJoint");
    // Tested before the call because Box2D reads both bodies while it makes the joint.
    if (!def->bodyA || !def->bodyB) fail(L, "CreateJoint", "the joint definition needs bodyA and bodyB");
    return self->CreateJoint(def);
}

void DestroyJoint(b2World* self, lua_State* L, b2Joint* joint)
{
    refuseWhileLocked(L, self, "DestroyJoint");
    self->DestroyJoint(joint);
}

b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2FixtureDef* def)
{
    // A body has no lock of its own; the one that counts is that of its world.
    refuseWhileLocked(L, self->GetWorld(), "CreateFixture");
    if (!def->shape) fail(L, "CreateFixture", "the fixture definition has no shape");
    return self->CreateFixture(def);
}

b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2Shape* shape, float density)
{
    refuseWhileLocked(L, self->GetWorld(), "CreateFixture");
    return self->CreateFixture(shape, density);
}

void DestroyFixture(b2Body* self, lua_State* L, b2Fixture* fixture)
{
    refuseWhileLocked(L, self->GetWorld(), "DestroyFixture");
    // Box2D looks for the fixture in this body's own list, so one from another body must not get
    // there.
    if (fixture->GetBody() != self) fail(L, "DestroyFixture", "the fixture belongs to another body");
    self->DestroyFixture(fixture);
}

void SetTransform(b2Body* self, lua_State* L, const b2Vec2& position, float angle)
{
    refuseWhileLocked(L, self->GetWorld(), "SetTransform");
    self->SetTransform(position, angle);
}

void SetType(b2Body* self, lua_State* L, b2BodyType type)
{
    refuseWhileLocked(L, self->GetWorld(), "SetType");
    self->SetType(type);
}

// Scripts use the older name; in this Box2D the call is SetEnabled. It needs the lock check
// because it adds or removes the body's broad-phase proxies and can end contacts.
void SetActive(b2Body* self, lua_State* L, bool flag)
{
    refuseWhileLocked(L, self->GetWorld(), "SetActive");
    self->SetEnabled(flag);
}

int GetVertexCount(b2PolygonShape* self) { return self->m_count; }

// Indices start at 0, unlike Lua tables: a triangle accepts 0, 1 and 2.
b2Vec2 GetVertex(b2PolygonShape* self, lua_State* L, int index)
{
    if (index < 0 || index >= self->m_count) fail(L, "GetVertex", "the vertex index is out of range");
    return self->m_vertices[index];
}

void Set(b2PolygonShape* self, lua_State* L, const b2Vec2* points, int count)
{
    // The pointer and the count are tested first, because the checks after this read count points
    // from the array.
    if (!points || count < 3 || count > b2_maxPolygonVertices) {
        fail(L, "Set", "a polygon needs 3 to 8 points");
    }
    // Box2D turns points that make no polygon into a 1 x 1 box; a script gets an error instead.
    if (const char* problem = gbox2d::GB2ShapeCache::polygonProblem(points, count)) fail(L, "Set", problem);
    self->Set(points, count);
}

// SetTwoSided gives an edge that collides from both sides, which is what a call with just two
// points can describe.
void Set(b2EdgeShape* self, const b2Vec2& v1, const b2Vec2& v2) { self->SetTwoSided(v1, v2); }

void DrawDebugData(b2World* self) { self->DebugDraw(); }

}  // namespace gb2script

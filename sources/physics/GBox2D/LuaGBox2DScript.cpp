/*
 * Checks script arguments before they reach Box2D and the node classes, so a refused value becomes
 * a Lua error in the calling script. World, body and fixture changes start with refuseWhileLocked,
 * then test their values and forward last, which means a refused call has changed nothing. Node
 * calls that use the body go through needBody, and shape cache calls through needShape. Tables of
 * points are read in two passes, first checked and counted, then copied.
 */
#include "sources/physics/GBox2D/LuaGBox2DScript.h"

#include <cmath>
#include <vector>

#include "CCLuaStack.h"
#include "CCToluaBridge.h"
#include "sources/physics/GBox2D/GB2SpritePRKit.h"
#include "sources/physics/GBox2D/LuaBox2DClassicScript.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gb2script {

namespace {

// Every refusal of this file: "error in function '<function>': <reason>".
[[noreturn]] void fail(lua_State* L, const char* function, const char* reason)
{
    CCLuaStack::raiseCallError(L, function, reason);
}

// Shared by refuseWhileLocked and by qv_tolua_beforeDelete at the end, so both refusals read the
// same.
const char* const kLockedWorld = "the world is locked (its step, a contact handler or a query is running); do this after it";

void refuseWhileLocked(lua_State* L, const b2World* world, const char* function)
{
    if (gbox2d::GB2WorldLock::isLocked(world)) fail(L, function, kLockedWorld);
}

// Box2D asserts on, or turns into NaN, values far beyond any game world; a script gets an error naming the value.
const float kLargestLength = 1e6f;     // metres, for positions, vertices and radii
// Also the upper limit that checkShape applies to the density of a new fixture.
const float kLargestDensity = 1e9f;    // kilograms per square metre

// Infinity and NaN fail the first test. The limit itself passes on both sides, so 1e6 and -1e6 are
// accepted as lengths.
bool isBounded(float value, float largest) { return std::isfinite(value) && std::fabs(value) <= largest; }

bool isBounded(const b2Vec2& point) { return isBounded(point.x, kLargestLength) && isBounded(point.y, kLargestLength); }

// True for a count of 0, so callers have to test for missing points themselves.
bool pointsBounded(const b2Vec2* points, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!isBounded(points[i])) return false;
    }
    return true;
}

// Returns null for a usable shape, otherwise the text for the error. The type reported by the
// shape decides each cast, and an unknown type is refused rather than passed on.
const char* shapeProblem(const b2Shape* shape)
{
    if (!shape) return "a shape was expected";
    // Tested for every type, since the radius belongs to the base class.
    if (!isBounded(shape->m_radius, kLargestLength) || shape->m_radius < 0) {
        return "the shape's radius must be between 0 and 1e6";
    }
    switch (shape->GetType()) {
    case b2Shape::e_circle:
        return isBounded(static_cast<const b2CircleShape*>(shape)->m_p) ? nullptr
                                                                         : "the circle's centre is beyond 1e6";
    case b2Shape::e_edge: {
        const b2EdgeShape* edge = static_cast<const b2EdgeShape*>(shape);
        // The outer two are the neighbour points of a one-sided edge; they are tested for
        // two-sided edges as well.
        const b2Vec2 points[] = { edge->m_vertex0, edge->m_vertex1, edge->m_vertex2, edge->m_vertex3 };
        return pointsBounded(points, 4) ? nullptr : "an edge vertex is beyond 1e6";
    }
    case b2Shape::e_polygon: {
        const b2PolygonShape* polygon = static_cast<const b2PolygonShape*>(shape);
        return pointsBounded(polygon->m_vertices, polygon->m_count) ? nullptr : "a polygon vertex is beyond 1e6";
    }
    case b2Shape::e_chain: {
        const b2ChainShape* chain = static_cast<const b2ChainShape*>(shape);
        // A chain shape has no vertices until CreateLoop or CreateChain has run on it. This test
        // comes before the points are read.
        if (!chain->m_vertices || chain->m_count < 2) return "the chain has no points";
        return pointsBounded(chain->m_vertices, chain->m_count) ? nullptr : "a chain vertex is beyond 1e6";
    }
    default:
        return "the shape type is unknown";
    }
}

// Common to both CreateFixture forms. The shape is judged before the density, and function is the
// script call named in the error.
void checkShape(lua_State* L, const b2Shape* shape, float density, const char* function)
{
    if (const char* problem = shapeProblem(shape)) fail(L, function, problem);
    if (!isBounded(density, kLargestDensity) || density < 0) {
        fail(L, function, "the density must be between 0 and 1e9");
    }
}

// The angle, in radians, is held to the same limit of 1e6 as the coordinates.
void checkPlacement(lua_State* L, const b2Vec2& position, float angle, const char* function)
{
    if (!isBounded(position) || !isBounded(angle, kLargestLength)) {
        fail(L, function, "the position is beyond 1e6 or the angle is not a finite number");
    }
}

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

// The world goes through takeOwned before the engine receives it, and setWorldContactListener
// treats its listener the same way; keep that order in both.
void setWorld(GB2Engine* self, b2World* world)
{
    qvtolua::takeOwned(world);
    self->setWorld(world);
}

void setWorldContactListener(GB2Engine* self, GB2WorldContactListener* listener)
{
    qvtolua::takeOwned(listener);
    self->setWorldContactListener(listener);
}

// checkScriptHandler runs while the argument is evaluated. If it raises an error, the engine call
// is not reached and the earlier handler stays. The registrations below follow the same pattern.
void registerScriptHandlerStep(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerStep(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerStep"));
}

void registerScriptHandlerStepNode(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerStepNode(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerStepNode"));
}

void registerScriptHandlerTouch(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerTouch(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerTouch"));
}

void registerScriptHandlerContact(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerContact(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerContact"));
}

void registerScriptHandlerQuery(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerQuery(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerQuery"));
}

void registerScriptHandlerRayCast(GB2Engine* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerRayCast(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerRayCast"));
}

void registerScriptHandler(GB2ContactListener* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandler"));
}

int registerCollisionLua(GB2CollisionRegistry* self, lua_State* L, const char* key, lua_Object function)
{
    return self->registerCollisionLua(key, CCLuaStack::checkScriptHandler(L, function, "registerCollisionLua"));
}

void registerScriptHandlerUpdate(GB2Node* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandlerUpdate(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerUpdate"));
}

void registerScriptHandlerContact(GB2Node* self, lua_State* L, int type, const char* otherName, lua_Object function)
{
    const int handler = CCLuaStack::checkScriptHandler(L, function, "registerScriptHandlerContact");
    self->registerScriptHandlerContact(type, otherName, handler);
}

void setBody(GB2Node* self, lua_State* L, b2Body* body)
{
    // setBodyRefusal returns null when the body is acceptable, otherwise the reason. Asking first
    // keeps the node unchanged on an error.
    if (const char* refusal = self->setBodyRefusal(body)) fail(L, "setBody", refusal);
    self->setBody(body);
}

namespace {

// The texts of the checks these calls would stop on, as every failed check reached from a script reads.
void needBody(GB2Node* self, lua_State* L, const char* function)
{
    // A node can exist without a body. The wrappers from setBodyType to setFixedRotation call this
    // before they forward, getters included, since without a body there is no value to return.
    if (!self->getBody()) luaL_error(L, "failed check \"_body\" in %s: the node has no body", function);
}

void needShape(GB2ShapeCache* self, lua_State* L, const std::string& name, const char* function)
{
    // Asked before the cache is used, so an unknown name ends the call before a body or an anchor
    // point is involved.
    if (!self->hasShape(name)) {
        luaL_error(L, "failed check \"pos != shapeObjects.end()\" in %s: shape '%s'", function, name.c_str());
    }
}

}  // namespace

void setBodyType(GB2Node* self, lua_State* L, b2BodyType type)
{
    needBody(self, L, "setBodyType");
    self->setBodyType(type);
}

// Works on the body the node already has; it does not serve to give a node its first one. The
// dynamic, static and kinematic forms below have the same precondition.
void setBodyAndType(GB2Node* self, lua_State* L, const char* shapeName, b2BodyType type, const b2Vec2& position)
{
    needBody(self, L, "setBodyAndType");
    self->setBodyAndType(shapeName, type, position);
}

void setDynamicBody(GB2Node* self, lua_State* L, const char* shapeName, const b2Vec2& position)
{
    needBody(self, L, "setDynamicBody");
    self->setDynamicBody(shapeName, position);
}

void setStaticBody(GB2Node* self, lua_State* L, const char* shapeName, const b2Vec2& position)
{
    needBody(self, L, "setStaticBody");
    self->setStaticBody(shapeName, position);
}

void setKinematicBody(GB2Node* self, lua_State* L, const char* shapeName, const b2Vec2& position)
{
    needBody(self, L, "setKinematicBody");
    self->setKinematicBody(shapeName, position);
}

void setCCPosition(GB2Node* self, lua_State* L, const CCPoint& position)
{
    needBody(self, L, "setCCPosition");
    self->setCCPosition(position);
}

void setPhysicsPosition(GB2Node* self, lua_State* L, const b2Vec2& position)
{
    needBody(self, L, "setPhysicsPosition");
    self->setPhysicsPosition(position);
}

b2Vec2 physicsPosition(GB2Node* self, lua_State* L)
{
    needBody(self, L, "physicsPosition");
    return self->physicsPosition();
}

void setTransform(GB2Node* self, lua_State* L, const b2Vec2& position, float angle)
{
    needBody(self, L, "setTransform");
    self->setTransform(position, angle);
}

float angle(GB2Node* self, lua_State* L)
{
    needBody(self, L, "angle");
    return self->angle();
}

b2Vec2 worldCenter(GB2Node* self, lua_State* L)
{
    needBody(self, L, "worldCenter");
    return self->worldCenter();
}

float mass(GB2Node* self, lua_State* L)
{
    needBody(self, L, "mass");
    return self->mass();
}

void applyLinearImpulse(GB2Node* self, lua_State* L, const b2Vec2& impulse, const b2Vec2& point)
{
    needBody(self, L, "applyLinearImpulse");
    self->applyLinearImpulse(impulse, point);
}

void applyForce(GB2Node* self, lua_State* L, const b2Vec2& force, const b2Vec2& point)
{
    needBody(self, L, "applyForce");
    self->applyForce(force, point);
}

void setLinearVelocity(GB2Node* self, lua_State* L, const b2Vec2& velocity)
{
    needBody(self, L, "setLinearVelocity");
    self->setLinearVelocity(velocity);
}

void setActive(GB2Node* self, lua_State* L, bool active)
{
    needBody(self, L, "setActive");
    self->setActive(active);
}

void setBullet(GB2Node* self, lua_State* L, bool bullet)
{
    needBody(self, L, "setBullet");
    self->setBullet(bullet);
}

void setFixedRotation(GB2Node* self, lua_State* L, bool fixed)
{
    needBody(self, L, "setFixedRotation");
    self->setFixedRotation(fixed);
}

// The name is looked up first, so a misspelt shape name leaves the body without new fixtures.
void addFixturesToBody(GB2ShapeCache* self, lua_State* L, b2Body* body, const std::string name)
{
    needShape(self, L, name, "addFixturesToBody");
    self->addFixturesToBody(body, name);
}

CCPoint anchorPointForShape(GB2ShapeCache* self, lua_State* L, const std::string name)
{
    needShape(self, L, name, "anchorPointForShape");
    return self->anchorPointForShape(name);
}

void* GetUserData(b2Body* self) { return self->GetUserData(); }
// The assignment goes through the reference that GetUserData returns and so changes the body's own
// field. Fixtures and joints work alike.
void SetUserData(b2Body* self, void* data) { self->GetUserData() = data; }
void* GetUserData(b2Fixture* self) { return self->GetUserData(); }
void SetUserData(b2Fixture* self, void* data) { self->GetUserData() = data; }
void* GetUserData(b2Joint* self) { return self->GetUserData(); }
void SetUserData(b2Joint* self, void* data) { self->GetUserData() = data; }

// The final true wakes a sleeping body, on which the force would otherwise have no effect. Scripts
// have no argument for this, here or in the torque and impulse calls.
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
    // Box2D checks these by stopping the program.
    if (!def->position.IsValid() || !def->linearVelocity.IsValid() || !b2IsValid(def->angle) ||
        !b2IsValid(def->angularVelocity)) {
        fail(L, "CreateBody", "the body definition has a position, angle or velocity that is not a finite number");
    }
    // The negated comparisons catch negative values and NaN, and b2IsValid catches infinity.
    if (!(def->linearDamping >= 0.0f) || !(def->angularDamping >= 0.0f) || !b2IsValid(def->linearDamping) ||
        !b2IsValid(def->angularDamping)) {
        fail(L, "CreateBody", "the body definition's damping must be a finite number of 0 or more");
    }
    // Narrower than the finite test above: a position of 2e6 is a valid number but is refused
    // here.
    checkPlacement(L, def->position, def->angle, "CreateBody");
    return self->CreateBody(def);
}

void DestroyBody(b2World* self, lua_State* L, b2Body* body)
{
    refuseWhileLocked(L, self, "DestroyBody");
    // Destroying a node's body from here would leave the node pointing at freed memory.
    if (gbox2d::GB2Node::nodeForBody(body)) fail(L, "DestroyBody", "the body belongs to a GB2Node: use destroyBody");
    // Has to come before DestroyBody, while the pointer still names a live body.
    gbox2d::GB2SpritePRKit::forgetBody(body);
    self->DestroyBody(body);
}

b2Joint* CreateJoint(b2World* self, lua_State* L, const b2JointDef* def)
{
    refuseWhileLocked(L, self, "CreateJoint");
    // Both bodies must exist before createJoint, which reads their masses to convert springs.
    if (!def->bodyA || !def->bodyB) fail(L, "CreateJoint", "the joint definition needs bodyA and bodyB");
    // The 2 is the stack index of the definition, after self at 1. createJoint checks the script
    // type of the object at that index against the joint type, so the index must follow any change
    // in the argument order.
    return createJoint(self, L, 2, def);
}

void Step(b2World* self, lua_State* L, float timeStep, int velocityIterations, int positionIterations)
{
    // A contact handler that calls Step would start a second step inside the running one; the lock
    // turns that into an error.
    refuseWhileLocked(L, self, "Step");
    self->Step(timeStep, velocityIterations, positionIterations);
}

void DestroyJoint(b2World* self, lua_State* L, b2Joint* joint)
{
    refuseWhileLocked(L, self, "DestroyJoint");
    self->DestroyJoint(joint);
}

b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2FixtureDef* def)
{
    refuseWhileLocked(L, self->GetWorld(), "CreateFixture");
    // Gives a missing shape its own message; checkShape would report it in more general words.
    if (!def->shape) fail(L, "CreateFixture", "the fixture definition has no shape");
    checkShape(L, def->shape, def->density, "CreateFixture");
    // These two need only be finite. No range is applied to them, unlike the density.
    if (!std::isfinite(def->friction) || !std::isfinite(def->restitution)) {
        fail(L, "CreateFixture", "the friction and restitution must be finite numbers");
    }
    return self->CreateFixture(def);
}

b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2Shape* shape, float density)
{
    refuseWhileLocked(L, self->GetWorld(), "CreateFixture");
    // A null shape is caught in here as well, by the first test of shapeProblem.
    checkShape(L, shape, density, "CreateFixture");
    return self->CreateFixture(shape, density);
}

void DestroyFixture(b2Body* self, lua_State* L, b2Fixture* fixture)
{
    refuseWhileLocked(L, self->GetWorld(), "DestroyFixture");
    // Box2D searches this body's own fixture list, where a fixture of another body is not found.
    if (fixture->GetBody() != self) fail(L, "DestroyFixture", "the fixture belongs to another body");
    self->DestroyFixture(fixture);
}

void SetTransform(b2Body* self, lua_State* L, const b2Vec2& position, float angle)
{
    // Moving a body updates its broad-phase proxies, which must not happen while Box2D is walking
    // its contacts.
    refuseWhileLocked(L, self->GetWorld(), "SetTransform");
    checkPlacement(L, position, angle, "SetTransform");
    self->SetTransform(position, angle);
}

void SetType(b2Body* self, lua_State* L, b2BodyType type)
{
    // A change of type destroys the body's contacts, so it falls under the lock like the calls
    // that destroy fixtures.
    refuseWhileLocked(L, self->GetWorld(), "SetType");
    self->SetType(type);
}

// Forwards to SetEnabled, this Box2D's name for the older SetActive. Disabling a body ends its
// contacts, and that can call contact handlers before this returns.
void SetActive(b2Body* self, lua_State* L, bool flag)
{
    refuseWhileLocked(L, self->GetWorld(), "SetActive");
    self->SetEnabled(flag);
}

void SetMassData(b2Body* self, lua_State* L, const b2MassData* data)
{
    refuseWhileLocked(L, self->GetWorld(), "SetMassData");
    // Box2D uses the given inertia only under these conditions, so other data passes without the
    // test below.
    const bool rotates = data->I > 0.0f && !self->IsFixedRotation() && self->GetType() == b2_dynamicBody;
    // Box2D replaces a mass of 0 or less by 1, and the test has to use the same mass.
    const float mass = data->mass > 0.0f ? data->mass : 1.0f;
    // The inertia is given about the body origin, and Box2D subtracts the part that comes from the
    // offset of the centre. With mass 2 and centre (1, 0) that part is 2: an inertia of 2.5 leaves
    // 0.5 and passes, while 2 leaves 0 and is refused.
    if (rotates && !(data->I - mass * b2Dot(data->center, data->center) > 0.0f)) {
        fail(L, "SetMassData", "the rotational inertia must exceed mass x |center|^2");
    }
    self->SetMassData(data);
}

int GetVertexCount(b2PolygonShape* self) { return self->m_count; }

b2Vec2 GetVertex(b2PolygonShape* self, lua_State* L, int index)
{
    // Indices start at 0, so the last valid one is m_count - 1.
    if (index < 0 || index >= self->m_count) fail(L, "GetVertex", "the vertex index is out of range");
    return self->m_vertices[index];
}

void Set(b2PolygonShape* self, lua_State* L, const b2Vec2* points, int count)
{
    if (!points || count < 3 || count > b2_maxPolygonVertices) {
        fail(L, "Set", "a polygon needs 3 to 9 points");
    }
    // Comes before polygonProblem so that its geometry works only on finite numbers of ordinary
    // size.
    if (!pointsBounded(points, count)) fail(L, "Set", "a polygon vertex is beyond 1e6");
    // Box2D turns points that make no polygon into a 1 x 1 box; a script gets an error instead.
    if (const char* problem = gbox2d::GB2ShapeCache::polygonProblem(points, count)) fail(L, "Set", problem);
    // The shape is written only here, so after an error it still has its former points.
    self->Set(points, count);
}

// Gives null when the entry is not a b2Vec2. The pointer outlives the lua_pop because the table
// still refers to the point; it must not be kept once the table may change. Index counts from 1,
// as in Lua.
const b2Vec2* pointAt(lua_State* L, lua_Object table, int index)
{
    lua_rawgeti(L, table, index);
    tolua_Error error;
    const b2Vec2* point = tolua_isusertype(L, -1, "b2Vec2", 0, &error)
                              ? static_cast<const b2Vec2*>(tolua_tousertype(L, -1, nullptr))
                              : nullptr;
    lua_pop(L, 1);
    return point;
}

namespace {

// Checks every entry of a table of points before anything is allocated (a script error unwinds past this frame), and
// gives their number. Consecutive points closer than Box2D's weld distance are refused for chains.
int checkedPointCount(lua_State* L, lua_Object table, const char* function, bool distinct)
{
    if (!lua_istable(L, table)) fail(L, function, "a table of b2Vec2 was expected");
    // An empty table gives 0 here, which each caller refuses through its own minimum.
    const int count = static_cast<int>(lua_objlen(L, table));
    const b2Vec2* previous = nullptr;
    for (int i = 1; i <= count; ++i) {
        const b2Vec2* point = pointAt(L, table, i);
        if (!point) fail(L, function, "every point must be a b2Vec2");
        // Compares squares to avoid a square root. With a slop of 0.005, points 0.004 apart are
        // refused. Polygons pass distinct as false and leave the judgement to polygonProblem.
        if (distinct && previous && b2DistanceSquared(*previous, *point) <= b2_linearSlop * b2_linearSlop) {
            fail(L, function, "two consecutive points are at the same place");
        }
        previous = point;
    }
    return count;
}

// Only for a table that checkedPointCount has accepted with the same count, since the pointers are
// used without a test. Entry 1 of the table goes to out[0].
void readPoints(lua_State* L, lua_Object table, b2Vec2* out, int count)
{
    for (int i = 0; i < count; ++i) out[i] = *pointAt(L, table, i + 1);
}

}  // namespace

void Set(b2PolygonShape* self, lua_State* L, lua_Object points)
{
    const int count = checkedPointCount(L, points, "Set", false);
    // Must stay ahead of readPoints: the array below has a fixed size, and a longer table would
    // write past its end.
    if (count < 3 || count > b2_maxPolygonVertices) fail(L, "Set", "a polygon needs 3 to 9 points");
    // A plain array holds no heap memory, so the call below may still raise a script error without
    // losing any.
    b2Vec2 list[b2_maxPolygonVertices];
    readPoints(L, points, list, count);
    Set(self, L, list, count);
}

void Set(b2EdgeShape* self, const b2Vec2& v1, const b2Vec2& v2) { self->SetTwoSided(v1, v2); }

void CreateLoop(b2ChainShape* self, lua_State* L, lua_Object points)
{
    const int count = checkedPointCount(L, points, "CreateLoop", true);
    if (count < 3) fail(L, "CreateLoop", "a loop needs 3 points or more");
    // Box2D accepts points for a chain shape only once. This and the count test come before the
    // vector is built, because a script error would not free its memory.
    if (self->m_count > 0) fail(L, "CreateLoop", "the chain is already made");
    std::vector<b2Vec2> list(static_cast<size_t>(count));
    readPoints(L, points, list.data(), count);
    // Box2D joins the last point to the first by itself, so scripts do not repeat the first point.
    // The 1e6 limit is applied later, when checkShape sees the chain in CreateFixture.
    self->CreateLoop(list.data(), count);
}

void CreateChain(b2ChainShape* self, lua_State* L, lua_Object points)
{
    const int count = checkedPointCount(L, points, "CreateChain", true);
    // Two points are also what the end calculations below need, as they read list[1] and list[n -
    // 2].
    if (count < 2) fail(L, "CreateChain", "a chain needs 2 points or more");
    if (self->m_count > 0) fail(L, "CreateChain", "the chain is already made");
    std::vector<b2Vec2> list(static_cast<size_t>(count));
    readPoints(L, points, list.data(), count);
    const size_t n = list.size();
    // Box2D wants a neighbour point beyond each end. Extending the end segments in a straight line
    // adds no corner there: (0, 0), (2, 0), (2, 1) gives previous (-2, 0) and next (2, 2).
    const b2Vec2 previous = list[0] + (list[0] - list[1]);
    const b2Vec2 next = list[n - 1] + (list[n - 1] - list[n - 2]);
    self->CreateChain(list.data(), count, previous, next);
}

void DrawDebugData(b2World* self) { self->DebugDraw(); }

namespace {

// Children count from 0. A chain made by CreateChain from 4 points has 3 edges, so 0, 1 and 2 are
// valid.
void needIndex(lua_State* L, const char* function, int index, int count)
{
    if (index < 0 || index >= count) fail(L, function, "the child index is out of range");
}

// The negated comparison refuses NaN along with negative numbers, and b2IsValid refuses infinity.
void needNonNegative(lua_State* L, const char* function, float value)
{
    if (!(value >= 0.0f) || !b2IsValid(value)) fail(L, function, "the value must be a finite number of 0 or more");
}

// Equal limits pass and fix the joint at one value; a NaN on either side fails. The function name
// is fixed because both callers are called SetLimits.
void needOrdered(lua_State* L, float lower, float upper)
{
    if (!(lower <= upper)) fail(L, "SetLimits", "the lower limit is above the upper one");
}

}  // namespace

// The result is written into the edge the script passes in, which stays unchanged when the index
// is refused.
void GetChildEdge(b2ChainShape* self, lua_State* L, b2EdgeShape* edge, int index)
{
    needIndex(L, "GetChildEdge", index, self->GetChildCount());
    self->GetChildEdge(edge, index);
}

// Returns a reference to the box kept inside the fixture, so it is valid only as long as the
// fixture is.
const b2AABB& GetAABB(b2Fixture* self, lua_State* L, int childIndex)
{
    // The count comes from the shape: 1 for a circle, edge or polygon, and one per edge for a
    // chain.
    needIndex(L, "GetAABB", childIndex, self->GetShape()->GetChildCount());
    return self->GetAABB(childIndex);
}

void SetDensity(b2Fixture* self, lua_State* L, float density)
{
    needNonNegative(L, "SetDensity", density);
    // Box2D does not change the body's mass here; that follows when the mass data is next reset.
    self->SetDensity(density);
}

void SetLimits(b2RevoluteJoint* self, lua_State* L, float lower, float upper)
{
    needOrdered(L, lower, upper);
    self->SetLimits(lower, upper);
}

void SetLimits(b2PrismaticJoint* self, lua_State* L, float lower, float upper)
{
    needOrdered(L, lower, upper);
    self->SetLimits(lower, upper);
}

// A force of 0 is allowed and leaves the joint without linear friction.
void SetMaxForce(b2FrictionJoint* self, lua_State* L, float force)
{
    needNonNegative(L, "SetMaxForce", force);
    self->SetMaxForce(force);
}

void SetMaxTorque(b2FrictionJoint* self, lua_State* L, float torque)
{
    needNonNegative(L, "SetMaxTorque", torque);
    self->SetMaxTorque(torque);
}

}  // namespace gb2script

// Returns the reason why the world may not be deleted, or null when it may. It sits outside the
// namespace, unlike the script functions above.
const char* qv_tolua_beforeDelete(b2World* world)
{
    if (gbox2d::GB2WorldLock::isLocked(world)) return gb2script::kLockedWorld;
    // Reached only for an unlocked world, so a refused deletion leaves the engine's link to the
    // world as it was.
    gbox2d::GB2Engine::forgetWorld(world);
    return nullptr;
}

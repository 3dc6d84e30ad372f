#ifndef QV_GBOX2D_LUAGBOX2DSCRIPT_H
#define QV_GBOX2D_LUAGBOX2DSCRIPT_H

// What the physics binding modules (LuaGBox2D.pkg, LuaBox2D.pkg) compile against: the headers they name, and the
// script-facing forms of calls that take a script function or that Box2D 2.2.1 spelled differently.
//
// Handler registrations take a script function and store a new handler for it (a plain integer: the physics layer
// never releases it, unregistering stores 0). Anything but a function raises a script error naming the operation.
// Script errors unwind with lua_error, past the caller: every check runs before anything with a destructor exists.

#include <box2d/box2d.h>
#include <lua.hpp>
#include <tolua++.h>

#include "CCAction.h"
#include "CCNode.h"
#include "CCSpriteFrame.h"
#include "CCTouch.h"
#include "bindings/LuaReleaseOnDelete.h"
#include "sources/physics/GBox2D/GB2Collision.h"
#include "sources/physics/GBox2D/GB2CollisionRegistry.h"
#include "sources/physics/GBox2D/GB2ContactCallbackBase.h"
#include "sources/physics/GBox2D/GB2ContactListener.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2Object.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"
#include "sources/physics/GBox2D/GB2Sprite.h"
#include "sources/physics/GBox2D/GB2WorldContactListener.h"
#include "sources/physics/GBox2D/LuaGBox2D.h"

namespace gb2script {

using gbox2d::GB2CollisionRegistry;
using gbox2d::GB2ContactListener;
using gbox2d::GB2Engine;
using gbox2d::GB2Node;
using gbox2d::GB2ShapeCache;
using gbox2d::GB2WorldContactListener;

// The engine deletes the world it is given (deleteWorld) and the listener it replaces: a script that made one hands it
// over, and its own delete of it is refused from then on instead of destroying it a second time.
void setWorld(GB2Engine* self, b2World* world);
void setWorldContactListener(GB2Engine* self, GB2WorldContactListener* listener);
void registerScriptHandlerStep(GB2Engine* self, lua_State* L, lua_Object function);
void registerScriptHandlerStepNode(GB2Engine* self, lua_State* L, lua_Object function);
void registerScriptHandlerTouch(GB2Engine* self, lua_State* L, lua_Object function);
void registerScriptHandlerContact(GB2Engine* self, lua_State* L, lua_Object function);
void registerScriptHandlerQuery(GB2Engine* self, lua_State* L, lua_Object function);
void registerScriptHandlerRayCast(GB2Engine* self, lua_State* L, lua_Object function);
void registerScriptHandler(GB2ContactListener* self, lua_State* L, lua_Object function);
int registerCollisionLua(GB2CollisionRegistry* self, lua_State* L, const char* key, lua_Object function);
void registerScriptHandlerUpdate(GB2Node* self, lua_State* L, lua_Object function);
void registerScriptHandlerContact(GB2Node* self, lua_State* L, int type, const char* otherName, lua_Object function);
// GB2Node::setBody with its refusal as a script error.
void setBody(GB2Node* self, lua_State* L, b2Body* body);
// The node operations that need a body, and the shape cache's operations that need a cached name: called without
// one from a script, a script error naming the operation rather than the check that stops the program.
void setBodyType(GB2Node* self, lua_State* L, b2BodyType type);
void setBodyAndType(GB2Node* self, lua_State* L, const char* shapeName, b2BodyType type, const b2Vec2& position);
void setDynamicBody(GB2Node* self, lua_State* L, const char* shapeName, const b2Vec2& position);
void setStaticBody(GB2Node* self, lua_State* L, const char* shapeName, const b2Vec2& position);
void setKinematicBody(GB2Node* self, lua_State* L, const char* shapeName, const b2Vec2& position);
void setCCPosition(GB2Node* self, lua_State* L, const CCPoint& position);
void setPhysicsPosition(GB2Node* self, lua_State* L, const b2Vec2& position);
b2Vec2 physicsPosition(GB2Node* self, lua_State* L);
void setTransform(GB2Node* self, lua_State* L, const b2Vec2& position, float angle);
float angle(GB2Node* self, lua_State* L);
b2Vec2 worldCenter(GB2Node* self, lua_State* L);
float mass(GB2Node* self, lua_State* L);
void applyLinearImpulse(GB2Node* self, lua_State* L, const b2Vec2& impulse, const b2Vec2& point);
void applyForce(GB2Node* self, lua_State* L, const b2Vec2& force, const b2Vec2& point);
void setLinearVelocity(GB2Node* self, lua_State* L, const b2Vec2& velocity);
void setActive(GB2Node* self, lua_State* L, bool active);
void setBullet(GB2Node* self, lua_State* L, bool bullet);
void setFixedRotation(GB2Node* self, lua_State* L, bool fixed);
void addFixturesToBody(GB2ShapeCache* self, lua_State* L, b2Body* body, const std::string name);
CCPoint anchorPointForShape(GB2ShapeCache* self, lua_State* L, const std::string name);

// Box2D under its 2.2.1 names: user data as a plain pointer, the implicit wake of forces and impulses, the enabled
// flag named active, the polygon's vertex accessors, the two-sided edge, the debug drawing call.
void* GetUserData(b2Body* self);
void SetUserData(b2Body* self, void* data);
void* GetUserData(b2Fixture* self);
void SetUserData(b2Fixture* self, void* data);
void* GetUserData(b2Joint* self);
void SetUserData(b2Joint* self, void* data);
void ApplyForce(b2Body* self, const b2Vec2& force, const b2Vec2& point);
void ApplyForceToCenter(b2Body* self, const b2Vec2& force);
void ApplyTorque(b2Body* self, float torque);
void ApplyLinearImpulse(b2Body* self, const b2Vec2& impulse, const b2Vec2& point);
void ApplyAngularImpulse(b2Body* self, float impulse);
// Refused with a script error inside the world step, where Box2D would stop the program.
b2Body* CreateBody(b2World* self, lua_State* L, const b2BodyDef* def);
void DestroyBody(b2World* self, lua_State* L, b2Body* body);
b2Joint* CreateJoint(b2World* self, lua_State* L, const b2JointDef* def);
void Step(b2World* self, lua_State* L, float timeStep, int velocityIterations, int positionIterations);
void DestroyJoint(b2World* self, lua_State* L, b2Joint* joint);
b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2FixtureDef* def);
b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2Shape* shape, float density);
void DestroyFixture(b2Body* self, lua_State* L, b2Fixture* fixture);
void SetTransform(b2Body* self, lua_State* L, const b2Vec2& position, float angle);
void SetType(b2Body* self, lua_State* L, b2BodyType type);
void SetActive(b2Body* self, lua_State* L, bool flag);
// Also refuses a rotational inertia about the centre of mass that is not positive (I below mass x |center|^2).
void SetMassData(b2Body* self, lua_State* L, const b2MassData* data);
int GetVertexCount(b2PolygonShape* self);
// Vertex index from 0; out of range raises a script error.
b2Vec2 GetVertex(b2PolygonShape* self, lua_State* L, int index);
// Raises a script error for fewer than 3 or more than 9 points, or points that make no polygon.
void Set(b2PolygonShape* self, lua_State* L, const b2Vec2* points, int count);
// The same from a table of b2Vec2 values, whose length is the count.
void Set(b2PolygonShape* self, lua_State* L, lua_Object points);
void Set(b2EdgeShape* self, const b2Vec2& v1, const b2Vec2& v2);
// Chains from a table of b2Vec2 values: a loop needs 3 points, a chain 2 and gets ghost vertices continuing its end
// segments. Chains are one-sided in this Box2D: they collide from the right of their direction only.
void CreateLoop(b2ChainShape* self, lua_State* L, lua_Object points);
void CreateChain(b2ChainShape* self, lua_State* L, lua_Object points);
void DrawDebugData(b2World* self);
// Values Box2D checks by stopping the program, refused with a script error: an edge or bounding box index beyond the
// shape's children, a density or friction force or torque that is negative or not a number, limits that cross.
void GetChildEdge(b2ChainShape* self, lua_State* L, b2EdgeShape* edge, int index);
const b2AABB& GetAABB(b2Fixture* self, lua_State* L, int childIndex);
void SetDensity(b2Fixture* self, lua_State* L, float density);
void SetLimits(b2RevoluteJoint* self, lua_State* L, float lower, float upper);
void SetLimits(b2PrismaticJoint* self, lua_State* L, float lower, float upper);
void SetMaxForce(b2FrictionJoint* self, lua_State* L, float force);
void SetMaxTorque(b2FrictionJoint* self, lua_State* L, float torque);

// The entry at index of a table of points when it is a b2Vec2, else null.
const b2Vec2* pointAt(lua_State* L, lua_Object table, int index);

}  // namespace gb2script

// A script's delete, or the collection, of a world a script made (b2World:new): the delete is refused while the world
// is locked; otherwise its nodes, textured sprites, debug layers and the engine let go of it first
// (GB2Engine::forgetWorld). The binding bridge finds this overload by the argument's type.
const char* qv_tolua_beforeDelete(b2World* world);

// The generated code calls the guards by their script names, unqualified.
using namespace gbox2d;
using namespace gb2script;

#endif

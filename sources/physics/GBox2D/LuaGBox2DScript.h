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
void DestroyJoint(b2World* self, lua_State* L, b2Joint* joint);
b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2FixtureDef* def);
b2Fixture* CreateFixture(b2Body* self, lua_State* L, const b2Shape* shape, float density);
void DestroyFixture(b2Body* self, lua_State* L, b2Fixture* fixture);
void SetTransform(b2Body* self, lua_State* L, const b2Vec2& position, float angle);
void SetType(b2Body* self, lua_State* L, b2BodyType type);
void SetActive(b2Body* self, lua_State* L, bool flag);
int GetVertexCount(b2PolygonShape* self);
// Vertex index from 0; out of range raises a script error.
b2Vec2 GetVertex(b2PolygonShape* self, lua_State* L, int index);
// Raises a script error for fewer than 3 or more than 8 points, or points that make no polygon.
void Set(b2PolygonShape* self, lua_State* L, const b2Vec2* points, int count);
// The same from a table of b2Vec2 values, whose length is the count.
void Set(b2PolygonShape* self, lua_State* L, lua_Object points);
void Set(b2EdgeShape* self, const b2Vec2& v1, const b2Vec2& v2);
// Chains from a table of b2Vec2 values: a loop needs 3 points, a chain 2 and gets ghost vertices continuing its end
// segments. Chains are one-sided in this Box2D: they collide from the right of their direction only.
void CreateLoop(b2ChainShape* self, lua_State* L, lua_Object points);
void CreateChain(b2ChainShape* self, lua_State* L, lua_Object points);
void DrawDebugData(b2World* self);

}  // namespace gb2script

// The generated code calls the guards by their script names, unqualified.
using namespace gbox2d;
using namespace gb2script;

#endif

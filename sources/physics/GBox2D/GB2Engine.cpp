/*
 * Runs the physics world inside the game loop and passes its events to script handlers. The
 * director's scheduler calls update, which steps the world, calls the step handler and, in Default
 * mode, walks the nodes to run their own handlers, refresh them and delete those marked. Deletions
 * asked for while the world is locked are refused with a log line or put off to that walk. Before
 * deleteWorld destroys a world, forgetWorld makes its other holders drop it.
 */
#include "sources/physics/GBox2D/GB2Engine.h"

#include <cmath>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <lua.hpp>

#include "CCDirector.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "CCTouch.h"
#include "sources/physics/GBox2D/GB2DebugDrawLayer.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2ScriptCall.h"
#include "sources/physics/GBox2D/GB2SpritePRKit.h"
#include "sources/physics/GBox2D/GB2WorldContactListener.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gbox2d {

namespace {

GB2Engine*& sharedSlot()
{
    static GB2Engine* engine = nullptr;
    return engine;
}

const char* touchName(int type)
{
    switch (type) {
    case 0: return "began";
    case 1: return "moved";
    case 2: return "ended";
    case 3: return "cancelled";
    default: return nullptr;
    }
}

// The nodes of the world's bodies in body-list order, each retained so that a handler deleting nodes (or the whole
// world) cannot free one under the walk.
void warnMasslessBodies(b2World* world)
{
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || body->GetMass() > 0) continue;
        if (GB2Node* node = GB2Node::nodeForBody(body)) node->warnIfMassless();
    }
}

// Each node returned carries one extra retain that the caller must release, as stepNodes does at
// its end. Bodies without a node are left out.
std::vector<GB2Node*> retainedNodesOf(b2World* world)
{
    std::vector<GB2Node*> nodes;
    nodes.reserve(static_cast<size_t>(world->GetBodyCount()));
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (GB2Node* node = GB2Node::nodeForBody(body)) {
            node->retain();
            nodes.push_back(node);
        }
    }
    return nodes;
}

}  // namespace

GB2Engine* GB2Engine::sharedInstance()
{
    GB2Engine*& engine = sharedSlot();
    if (!engine) {
        // The slot is still empty while create runs, so code reached from init must not call
        // sharedInstance: it would start building a second engine. The retain below outlasts the
        // autorelease done in create.
        engine = create();
        engine->retain();
    } else {
        engine->followDirectorScheduler();
    }
    return engine;
}

void GB2Engine::followDirectorScheduler()
{
    CCScheduler* current = CCDirector::sharedDirector()->getScheduler();
    if (current == m_scheduler) return;
    m_scheduler->unscheduleUpdateForTarget(this);
    CC_ASSIGN_RETAINED(m_scheduler, current);
    m_scheduler->scheduleUpdateForTarget(this, 0, false);
}

void GB2Engine::purgeSharedInstance()
{
    GB2Engine*& engine = sharedSlot();
    if (!engine) return;
    GB2Engine* old = engine;
    // Emptied first, so that a call to sharedInstance during the teardown does not get the engine
    // that is going away.
    engine = nullptr;
    old->deleteWorld();
    old->release();
}

GB2Engine* GB2Engine::create()
{
    auto* engine = new GB2Engine();
    if (!engine->init()) {
        delete engine;
        return nullptr;
    }
    engine->autorelease();
    return engine;
}

bool GB2Engine::init()
{
    b2World* world = new b2World(b2Vec2(0.0f, -10.0f));
    world->SetAllowSleeping(true);
    m_ptmRatio = 32.0f;
    m_velocityIterations = 8;
    m_positionIterations = 3;
    setHandleMode(GB2HandleMode_Custom);
    setWorld(world);
    m_scheduler = CCDirector::sharedDirector()->getScheduler();
    m_scheduler->retain();
    m_scheduler->scheduleUpdateForTarget(this, 0, false);
    return true;
}

GB2Engine::~GB2Engine()
{
    if (m_scheduler) {
        m_scheduler->unscheduleUpdateForTarget(this);
        m_scheduler->release();
    }
    deleteWorld();
    delete m_worldContactListener;
}

void GB2Engine::setPtmRatio(float ratio)
{
    // The negated comparison also catches NaN, and isfinite catches infinity. A refused value
    // leaves the old ratio in force.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) {
        CCLog("GB2Engine::setPtmRatio: the pixel-to-metre ratio must be a positive number, %g refused", ratio);
        return;
    }
    m_ptmRatio = ratio;
}

// Takes ownership of the listener even when it refuses: the rejected one is deleted here. Passing
// the current one again changes nothing.
void GB2Engine::setWorldContactListener(GB2WorldContactListener* listener)
{
    if (listener == m_worldContactListener) return;
    b2World* world = getWorld();
    if (GB2WorldLock::isLocked(world)) {
        CCLog("GB2Engine::setWorldContactListener: refused inside the world step (the listener is in use)");
        delete listener;
        return;
    }
    // A listener that other code installed on the world is left alone. When ours is installed, the
    // world gets the new one before the old is deleted.
    if (world && world->GetContactManager().m_contactListener == m_worldContactListener) {
        world->SetContactListener(listener);
    }
    delete m_worldContactListener;
    m_worldContactListener = listener;
}

void GB2Engine::setGravity(const b2Vec2& gravity)
{
    if (b2World* world = getWorld()) world->SetGravity(gravity);
}

b2Vec2 GB2Engine::getGravity()
{
    b2World* world = getWorld();
    return world ? world->GetGravity() : b2Vec2(0.0f, 0.0f);
}

void GB2Engine::setSleep(bool allowSleeping)
{
    if (b2World* world = getWorld()) world->SetAllowSleeping(allowSleeping);
}

void GB2Engine::setHandleMode(GB2HandleMode mode)
{
    m_handleMode = mode;
    if (mode != GB2HandleMode_Default) return;
    // The listener holds no state, so a second Default keeps the one that may be dispatching right now.
    if (!getWorldContactListener()) setWorldContactListener(new GB2WorldContactListener());
    if (b2World* world = getWorld()) world->SetContactListener(getWorldContactListener());
}

void GB2Engine::update(float dt)
{
    b2World* world = getWorld();
    if (!world) return;
    warnMasslessBodies(world);
    world->Step(dt, getVelocityIterations(), getPositionIterations());
    callScriptHandlerStep(dt);
    if (getHandleMode() != GB2HandleMode_Default) return;
    // The Step handler may have replaced or removed the world.
    world = getWorld();
    if (world) stepNodes(world, dt);
}

void GB2Engine::stepNodes(b2World* world, float dt)
{
    std::vector<GB2Node*> nodes = retainedNodesOf(world);
    std::vector<GB2Node*> toDelete;
    for (GB2Node* node : nodes) {
        // An earlier node's handler may have deleted this one; the retain keeps the object valid,
        // but its body is gone.
        if (!node->getBody()) continue;
        if (int handler = node->getScriptHandlerUpdate()) {
            // callScriptHandlerStepNode reads its handler from this engine-wide slot, so the
            // node's own handler is lent to it for one call.
            setScriptHandlerStepNode(handler);
            callScriptHandlerStepNode(dt, node);
            setScriptHandlerStepNode(0);
            if (!node->getBody()) continue;
        }
        if (node->getNeedUpdate()) node->updateCCFromPhysics(dt);
        if (node->getDeleteLater()) toDelete.push_back(node);
    }
    // Deletion waits until the walk is over, and the releases come last because they may free the
    // nodes. A node marked by another's handler after its own turn stays until the next walk.
    for (GB2Node* node : toDelete) node->deleteNow();
    for (GB2Node* node : nodes) node->release();
}

void GB2Engine::deleteAllObjects() { deleteNodesOf(getWorld()); }

void GB2Engine::deleteNodesOf(b2World* world)
{
    if (!world) return;
    const bool locked = GB2WorldLock::isLocked(world);
    b2Body* body = world->GetBodyList();
    while (body) {
        // The next body is read first, as detaching the node may destroy this one. Box2D does not
        // allow that in a locked world, so there the node is just marked, for stepNodes to delete
        // later.
        b2Body* next = body->GetNext();
        if (GB2Node* node = GB2Node::nodeForBody(body)) {
            if (locked) {
                node->setDeleteLater(true);
            } else {
                node->detachFromWorld();
            }
        }
        body = next;
    }
}

// Nodes go first, while their bodies can still be walked. The world itself is not deleted here;
// that is left to the caller.
void GB2Engine::forgetWorld(b2World* world)
{
    deleteNodesOf(world);
    GB2Node::forgetBodiesOf(world);
    GB2SpritePRKit::forgetWorld(world);
    GB2DebugDrawLayer::forgetWorld(world);
    GB2Engine* engine = sharedSlot();
    if (engine && engine->m_world == world) engine->m_world = nullptr;
}

void GB2Engine::deleteWorld()
{
    b2World* world = getWorld();
    if (!world) return;
    if (GB2WorldLock::isLocked(world)) {
        CCLog("GB2Engine::deleteWorld: refused inside the world step (a contact handler); call it after the step");
        return;
    }
    forgetWorld(world);
    // forgetWorld reaches only the engine in the shared slot, which purgeSharedInstance has
    // already emptied, so the pointer is cleared here too.
    m_world = nullptr;
    delete world;
    delete m_worldContactListener;
    m_worldContactListener = nullptr;
}

void GB2Engine::callScriptHandlerStep(float dt)
{
    GB2ScriptCall::call(getScriptHandlerStep(), [&](lua_State* L) {
        lua_pushnumber(L, dt);
        return 1;
    });
}

void GB2Engine::callScriptHandlerStepNode(float dt, GB2Node* node)
{
    GB2ScriptCall::call(getScriptHandlerStepNode(), [&](lua_State* L) {
        lua_pushnumber(L, dt);
        GB2ScriptCall::pushObject(L, node, "GB2Node");
        return 2;
    });
}

// Type 2, for instance, pushes "ended", then x and y, then the previous x and y: five values. An
// unknown type or a missing touch returns 0 without calling the script.
int GB2Engine::callScriptHandlerTouch(int type, CCTouch* touch, CCEvent* event)
{
    (void)event;
    const char* name = touchName(type);
    if (!name || !touch) return 0;
    const CCPoint location = touch->getLocation();
    const CCPoint previous = touch->getPreviousLocation();
    return GB2ScriptCall::call(getScriptHandlerTouch(), [&](lua_State* L) {
        lua_pushstring(L, name);
        lua_pushnumber(L, location.x);
        lua_pushnumber(L, location.y);
        lua_pushnumber(L, previous.x);
        lua_pushnumber(L, previous.y);
        return 5;
    });
}

void GB2Engine::callScriptHandlerContact(int type, b2Contact* contact, const b2Manifold* manifold,
                                         const b2ContactImpulse* impulse)
{
    // The range test relies on the contact event numbers running without a gap from begin to
    // post-solve. Begin and end push two values, the solve events a third.
    if (type < GB2Event_ContactBegin || type > GB2Event_ContactPostSolve) return;
    GB2ScriptCall::call(getScriptHandlerContact(), [&](lua_State* L) {
        lua_pushinteger(L, type);
        GB2ScriptCall::pushUserType(L, contact, "b2Contact");
        if (type == GB2Event_ContactPreSolve) {
            GB2ScriptCall::pushUserType(L, const_cast<b2Manifold*>(manifold), "b2Manifold");
            return 3;
        }
        if (type == GB2Event_ContactPostSolve) {
            GB2ScriptCall::pushUserType(L, const_cast<b2ContactImpulse*>(impulse), "b2ContactImpulse");
            return 3;
        }
        return 2;
    });
}

void GB2Engine::callScriptHandlerQuery(b2Fixture* fixture)
{
    GB2ScriptCall::call(getScriptHandlerQuery(), [&](lua_State* L) {
        GB2ScriptCall::pushUserType(L, fixture, "b2Fixture");
        return 1;
    });
}

float GB2Engine::callScriptHandlerRayCast(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                          float fraction)
{
    const int handler = getScriptHandlerRayCast();
    // Without a handler the answer is -1, which tells a Box2D ray cast to pass over this fixture
    // and go on. A handler's answer comes back as an integer; there 0 ends the cast and 1 lets it
    // continue.
    if (handler == 0) return -1.0f;
    const int result = GB2ScriptCall::call(handler, [&](lua_State* L) {
        return GB2ScriptCall::pushRayCastHit(L, fixture, point, normal, fraction);
    });
    return static_cast<float>(result);
}

}  // namespace gbox2d

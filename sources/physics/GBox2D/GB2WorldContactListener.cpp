/*
 * Turns Box2D's four contact callbacks into script handler calls. Each callback hands its kind to
 * notifyObjects, which looks up the nodes on both bodies and calls the registry once from each
 * side. The collision object given to scripts is bound to the contact only while those handlers
 * run.
 */
#include "sources/physics/GBox2D/GB2WorldContactListener.h"

#include <deque>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "sources/physics/GBox2D/GB2Collision.h"
#include "sources/physics/GBox2D/GB2CollisionRegistry.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2WorldLock.h"

namespace gbox2d {

void GB2WorldContactListener::BeginContact(b2Contact* contact)
{
    notifyObjects(contact, "begin");
}

void GB2WorldContactListener::EndContact(b2Contact* contact)
{
    notifyObjects(contact, "end");
}

void GB2WorldContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    (void)oldManifold;
    notifyObjects(contact, "pre");
}

void GB2WorldContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse)
{
    (void)impulse;
    notifyObjects(contact, "post");
}

void GB2WorldContactListener::notifyObjects(b2Contact* contact, const char* kind)
{
    GB2CollisionRegistry* registry = GB2CollisionRegistry::sharedInstance();
    // Leaves before any node lookup when the registry reports no script handlers for this kind.
    if (!contact || !registry->mayHaveScriptHandlers(kind)) return;
    GB2Node* a = GB2Node::nodeForBody(contact->GetFixtureA()->GetBody());
    GB2Node* b = GB2Node::nodeForBody(contact->GetFixtureB()->GetBody());
    if (!a || !b) return;
    // Collisions are never freed, one per nesting depth: a script that keeps one past its handler finds it without a
    // contact instead of reaching freed memory.
    static std::deque<GB2Collision> collisions;
    static size_t depth = 0;
    // A std::deque keeps references to its elements valid when it grows at the end, so an outer
    // call's collision survives a nested one adding a slot.
    if (collisions.size() <= depth) collisions.emplace_back();
    GB2Collision& collision = collisions[depth];
    collision.setContact(contact);
    // Raised before the handlers run: a contact reported from inside one uses slot 1 while the
    // outer call still holds slot 0.
    ++depth;
    {
        GB2WorldLock::Scope lock;
        registry->callCollisionLua(a, b, &collision, kind);
        registry->callCollisionLua(b, a, &collision, kind);
    }
    --depth;
    collision.setContact(nullptr);
}

}  // namespace gbox2d

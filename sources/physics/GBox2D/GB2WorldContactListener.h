#ifndef QV_GBOX2D_GB2WORLDCONTACTLISTENER_H
#define QV_GBOX2D_GB2WORLDCONTACTLISTENER_H

#include <box2d/b2_world_callbacks.h>

namespace gbox2d {

// Routes every contact of the world to the per-pair script handlers of GB2CollisionRegistry. For a contact between
// nodes A and B it dispatches (A, B) and then (B, A) with the same collision, so each side sees its own name first.
// Contacts with a body that carries no node dispatch nothing. Native callbacks of the registry are reached only
// through GB2CollisionRegistry::callCollision.
class GB2WorldContactListener : public b2ContactListener {
public:
    ~GB2WorldContactListener() override = default;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // kind is "begin", "end", "pre" or "post".
    void notifyObjects(b2Contact* contact, const char* kind);

};

}  // namespace gbox2d

#endif

#ifndef QV_GBOX2D_GB2CONTACTLISTENER_H
#define QV_GBOX2D_GB2CONTACTLISTENER_H

#include <box2d/b2_world_callbacks.h>

namespace gbox2d {

// A contact listener for scripts that want every contact of a world in one handler (installed with the world's
// SetContactListener). The handler is called with the GB2ContactType number first, then the contact as "b2Contact",
// then, for pre-solve, the old manifold as "b2Manifold" and, for post-solve, the impulse as "b2ContactImpulse".
// The handler runs while the world is locked: it must not create or destroy bodies.
class GB2ContactListener : public b2ContactListener {
public:
    ~GB2ContactListener() override = default;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // The handler is a plain integer: replacing or unregistering it does not release the script function.
    void registerScriptHandler(int handler) { m_scriptHandler = handler; }
    void unregisterScriptHandler() { m_scriptHandler = 0; }
    int getScriptHandler() const { return m_scriptHandler; }

private:
    void callHandler(int type, b2Contact* contact, const void* extra, const char* extraType);

    int m_scriptHandler = 0;
};

}  // namespace gbox2d

#endif

#ifndef QV_GBOX2D_GB2WORLDLOCK_H
#define QV_GBOX2D_GB2WORLDLOCK_H

class b2World;

namespace gbox2d {

// Whether bodies and fixtures may be created or destroyed now. Box2D locks the world during its step, and it also
// reports ending contacts outside the step (from DestroyBody, DestroyFixture, SetEnabled) in the middle of its own
// list walks. Contact handlers run inside a Scope, so for the physics layer the world is locked in every contact
// handler, wherever Box2D called it from.
class GB2WorldLock {
public:
    static bool isLocked(const b2World* world);

    class Scope {
    public:
        Scope() { ++s_depth; }
        ~Scope() { --s_depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    static int s_depth;
};

}  // namespace gbox2d

#endif

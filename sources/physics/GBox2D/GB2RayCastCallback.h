#ifndef QV_GBOX2D_GB2RAYCASTCALLBACK_H
#define QV_GBOX2D_GB2RAYCASTCALLBACK_H

#include <box2d/b2_world_callbacks.h>

#include "sources/physics/GBox2D/GB2ScriptHandlerSlot.h"

namespace gbox2d {

// A ray-cast callback for scripts (world:RayCast(callback, p1, p2)): every fixture the ray hits goes to the script
// handler with the fixture ("b2Fixture"), the hit point and normal ("b2Vec2", metres) and the fraction along the ray.
// The handler's number steers the ray: 0 (or nothing, or false) ends the cast, a fraction strictly between 0 and 1
// clips the ray there (so only nearer hits follow: returning the fraction given finds the closest hit), anything else
// lets the ray go on unclipped. Without a handler the ray goes on.
//
// The world stays locked while the handler runs, as for GB2QueryCallback.
//
// Box2D's callback is the first base: scripts hand the object to Box2D by its own address.
class GB2RayCastCallback : public b2RayCastCallback, public GB2ScriptHandlerSlot {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;
};

}  // namespace gbox2d

#endif

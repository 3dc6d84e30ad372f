#ifndef QV_GBOX2D_GB2QUERYCALLBACK_H
#define QV_GBOX2D_GB2QUERYCALLBACK_H

#include <box2d/b2_world_callbacks.h>

#include "sources/physics/GBox2D/GB2ScriptHandlerSlot.h"

namespace gbox2d {

// A query callback for scripts (world:QueryAABB(callback, box)): the first fixture Box2D reports goes to the script
// handler as "b2Fixture", and the query ends there. The handler is a plain integer (0 = none); the script owns the
// callback (new / delete).
//
// The world stays locked while the handler runs: it may read and push bodies but not create or destroy bodies,
// fixtures or joints, nor move bodies (Box2D is walking its tree), as in a contact handler.
//
// Box2D's callback is the first base: scripts hand the object to Box2D by its own address.
class GB2QueryCallback : public b2QueryCallback, public GB2ScriptHandlerSlot {
public:
    bool ReportFixture(b2Fixture* fixture) override;
};

}  // namespace gbox2d

#endif

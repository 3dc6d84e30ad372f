#ifndef QV_GBOX2D_LUAGBOX2D_H
#define QV_GBOX2D_LUAGBOX2D_H

#include <box2d/b2_math.h>

#include "CCGeometry.h"

// Constants and free functions that the physics binding module publishes to scripts. The numbers of every enumerator
// are part of the script interface: scripts compare against them, so they never change.
namespace gbox2d {

enum GB2EventType {
    GB2Event_Step = 0,
    GB2Event_StepForNode = 1,
    GB2Event_TouchForNodeBegan = 2,
    GB2Event_TouchForNodeMoved = 3,
    GB2Event_TouchForNodeEnded = 4,
    GB2Event_TouchForNodeCancelled = 5,
    GB2Event_ContactBegin = 6,
    GB2Event_ContactEnd = 7,
    GB2Event_ContactPreSolve = 8,
    GB2Event_ContactPostSolve = 9,
    GB2Event_Query = 10,
    GB2Event_RayCast = 11,
};

// Custom: the engine only steps the world and calls the Step handler. Default: it also syncs nodes, runs their
// update handlers and performs deferred deletion.
enum GB2HandleMode {
    GB2HandleMode_Custom = 0,
    GB2HandleMode_Default = 1,
};

// The first argument GB2ContactListener passes to its script handler.
enum GB2ContactType {
    GB2_CONTACTTYPE_BEGIN_CONTACT = 0,
    GB2_CONTACTTYPE_END_CONTACT = 1,
    GB2_CONTACTTYPE_PRE_SOLVE = 2,
    GB2_CONTACTTYPE_POST_SOLVE = 3,
};

// For scripts only: the native side never reads it.
enum { GB2_HIGHRES_PHYSICS_SHAPES = 1 };

// low + (high - low) * rand01() (the engine's one generator, CCRandom.h), so the result lies in [low, high).
float randomValueBetween(float low, float high);

// Box2D metres to points and back, through the shared engine's pixel-to-metre ratio.
CCPoint CCPointFromb2Vec2(const b2Vec2& v);
b2Vec2 b2Vec2FromCCPoint(const CCPoint& p);

}  // namespace gbox2d

#endif

#ifndef QV_GBOX2D_GB2RAYCASTCALLBACKPRKIT_H
#define QV_GBOX2D_GB2RAYCASTCALLBACKPRKIT_H

#include <box2d/b2_world_callbacks.h>

namespace gbox2d {

// Records a swipe through textured polygon bodies (GB2SpritePRKit): scripts cast the swipe as a ray both ways with
// this callback, and every sprite the ray crosses notes its entry and exit points (metres, body-local).
//
// The first crossing of a piece enters its slice (deadline now + 1000 ms). A later one sets the exit point; the slice
// has exited when entry and exit lie on opposite sides of the centroid in x or y, or on different edges of the
// polygon (within 1e-5); a swipe that grazes one edge only moves the entry there and renews the deadline. The ray
// always goes on; bodies without a sprite are ignored.
class GB2RayCastCallbackPRKit : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;
    // GB2SpritePRKit::millisecondNow.
    static double millisecondNow();
};

}  // namespace gbox2d

#endif

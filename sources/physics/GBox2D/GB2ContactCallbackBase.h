#ifndef QV_GBOX2D_GB2CONTACTCALLBACKBASE_H
#define QV_GBOX2D_GB2CONTACTCALLBACKBASE_H

namespace gbox2d {

class GB2Collision;
class GB2Node;

// A native per-pair contact handler, registered in GB2CollisionRegistry under a contact key. The registry does not own
// it: whoever registers it unregisters it before destroying it.
class GB2ContactCallbackBase {
public:
    virtual ~GB2ContactCallbackBase() = default;
    // a is the node whose name comes first in the key. The collision lives only for this call.
    virtual void collide(GB2Node* a, GB2Node* b, GB2Collision* collision) = 0;
};

}  // namespace gbox2d

#endif

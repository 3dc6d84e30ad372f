#ifndef QV_GBOX2D_GB2OBJECT_H
#define QV_GBOX2D_GB2OBJECT_H

namespace gbox2d {

// Something in the physics world that has a name; contact keys are built from these names.
class GB2Object {
public:
    virtual ~GB2Object() = default;
    virtual const char* nameForObject() = 0;
};

}  // namespace gbox2d

#endif

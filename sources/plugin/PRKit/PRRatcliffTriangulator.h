#ifndef QV_PLUGIN_PRKIT_PRRATCLIFFTRIANGULATOR_H
#define QV_PLUGIN_PRKIT_PRRATCLIFFTRIANGULATOR_H

#include "sources/plugin/PRKit/PRTriangulator.h"

// The default triangulator: ear clipping (Triangulate). For an outline that is not a simple polygon it logs the
// failure and returns the triangles clipped before the clipping gave up.
class PRRatcliffTriangulator : public PRTriangulator {
public:
    CREATE_FUNC(PRRatcliffTriangulator);

    // Always an array (empty for fewer than 3 vertices or a null argument).
    CCPointArray* triangulateVertices(CCPointArray* vertices) override;
};

#endif

#ifndef QV_PLUGIN_PRKIT_PRTRIANGULATOR_H
#define QV_PLUGIN_PRKIT_PRTRIANGULATOR_H

#include "CCObject.h"

class CCPointArray;

// Turns a polygon outline into triangles for a filled polygon. Subclasses choose the method; the base makes none.
class PRTriangulator : public CCObject {
public:
    CREATE_FUNC(PRTriangulator);
    bool init() { return true; }

    // A new autoreleased array of triangle corners, three per triangle, or null when there are none to give; callers
    // treat null as zero triangles.
    virtual CCPointArray* triangulateVertices(CCPointArray* vertices);
};

#endif

/*
 * Adapts the ear clipper to the triangulator interface: it sizes the output array, lets the
 * clipper fill it and logs a failure.
 */
#include "sources/plugin/PRKit/PRRatcliffTriangulator.h"

#include "CCLog.h"
#include "CCPointArray.h"
#include "sources/plugin/PRKit/Triangulate.h"

CCPointArray* PRRatcliffTriangulator::triangulateVertices(CCPointArray* vertices)
{
    unsigned int count = vertices ? vertices->count() : 0;
    // Six vertices reserve 12 corners. The test keeps the unsigned subtraction from wrapping below
    // two.
    CCPointArray* corners = CCPointArray::create(count > 2 ? 3 * (count - 2) : 0);
    if (count >= 3 && !Triangulate::Process(vertices, corners)) {
        CCLog("PRRatcliffTriangulator: the outline of %u points is not a simple polygon, %u triangles kept", count,
              corners->count() / 3);
    }
    return corners;
}

#ifndef QV_PLUGIN_PRKIT_TRIANGULATE_H
#define QV_PLUGIN_PRKIT_TRIANGULATE_H

#include <string>

class CCPointArray;

// Ear-clipping triangulation of a simple polygon given by its outline, in either winding.
//
// Triangles come out counter-clockwise (y up), three corners each, n - 2 of them for an outline of n vertices. An
// outline that is not a simple polygon (self-intersecting, collinear, with repeated vertices or coordinates that are
// not numbers) makes the clipping run out of ears: Process then reports false after at most 2n fruitless corner
// tests per remaining vertex, and the triangles clipped so far stay in the result.
class Triangulate {
public:
    // Appends the corners to result (which is not emptied). False for fewer than 3 vertices or an outline that is not
    // a simple polygon.
    static bool Process(CCPointArray* contour, CCPointArray* result);
    // The text form: vertices "x1,y1|x2,y2|..." in, corners "%.3f,%.3f" joined with "|" out (partial on failure,
    // empty for fewer than 3 vertices). An empty piece is skipped; a missing or unreadable number reads as 0.
    static std::string Process(const std::string& contour);

    // Signed shoelace area: positive for a counter-clockwise outline (y up).
    static float Area(CCPointArray* contour);
    // True when P lies inside the counter-clockwise triangle ABC or on its edges. Inline, since the clipping calls it
    // for every candidate vertex of every ear.
    static bool InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px, float Py);
};

inline bool Triangulate::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px, float Py)
{
    float cCrossBP = (Cx - Bx) * (Py - By) - (Cy - By) * (Px - Bx);
    float aCrossCP = (Ax - Cx) * (Py - Cy) - (Ay - Cy) * (Px - Cx);
    float bCrossAP = (Bx - Ax) * (Py - Ay) - (By - Ay) * (Px - Ax);
    return cCrossBP >= 0.0f && aCrossCP >= 0.0f && bCrossAP >= 0.0f;
}

#endif

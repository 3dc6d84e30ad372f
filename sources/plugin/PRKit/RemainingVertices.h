#ifndef QV_PLUGIN_PRKIT_REMAININGVERTICES_H
#define QV_PLUGIN_PRKIT_REMAININGVERTICES_H

#include <vector>

#include "sources/plugin/PRKit/Vector2d.h"

// The vertices of an outline still to be clipped, as a ring in outline order and as a uniform grid of cells, so that
// the search for a vertex inside a candidate ear only looks at the cells that can hold one.
//
// The grid answers exactly what testing every remaining vertex with Triangulate::InsideTriangle would answer: a cell
// is skipped only when no point in it can pass that float test, with a margin bounding the rounding of the test.
// Vertices whose coordinates are not finite or so large that the test could overflow sit in a list that is always
// tested, and a corner too flat for the margin to be bounded falls back to testing every remaining vertex. The
// vertices are referred to by their position in the outline given to the constructor, which they are copied from.
class RemainingVertices {
public:
    explicit RemainingVertices(const std::vector<Vector2d>& outline);

    int count() const { return m_count; }
    int next(int vertex) const { return m_next[vertex]; }
    const Vector2d& at(int vertex) const { return m_points[vertex]; }
    // Takes the vertex out of the ring and its cell.
    void remove(int vertex);
    // True when a remaining vertex other than the corners u, v and w lies inside the counter-clockwise triangle they
    // form (as Triangulate::InsideTriangle decides it). turn is the corner's computed cross product, at least 1e-10.
    bool anyInside(int u, int v, int w, float turn) const;

private:
    bool anyInRing(int u, int v, int w) const;
    bool anyInList(int head, int u, int v, int w) const;
    bool inside(int p, int u, int v, int w) const;
    void buildGrid();
    int column(double x) const;
    int row(double y) const;

    std::vector<Vector2d> m_points;
    std::vector<int> m_next;
    std::vector<int> m_previous;
    int m_count;

    // Cells hold intrusive doubly linked lists; the last list (index m_columns * m_rows) is the always-tested one.
    std::vector<int> m_cellHead;
    std::vector<int> m_cellNext;
    std::vector<int> m_cellPrevious;
    std::vector<int> m_cellOf;
    std::vector<bool> m_wild;
    double m_originX = 0;
    double m_originY = 0;
    double m_inverseCellSize = 0;
    int m_columns = 0;
    int m_rows = 0;
};

#endif

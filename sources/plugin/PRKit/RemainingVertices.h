#ifndef QV_PLUGIN_PRKIT_REMAININGVERTICES_H
#define QV_PLUGIN_PRKIT_REMAININGVERTICES_H

#include <vector>

#include "sources/plugin/PRKit/Vector2d.h"

// The vertices of an outline still to be clipped, as a ring in outline order and as uniform grids of cells, so that
// the search for a vertex inside a candidate ear only looks at the cells that can hold one.
//
// The grids answer exactly what testing every remaining vertex with Triangulate::InsideTriangle would answer: a cell
// is skipped only when no point in it can pass that float test, with a margin bounding the rounding of the test.
// Vertices whose coordinates are not finite or so large that the test could overflow sit in a list that is always
// tested, and a corner too flat for the margin to be bounded falls back to testing every remaining vertex. The
// vertices are referred to by their position in the outline given to the constructor, which takes it over.
//
// The coarse grid has about one cell per vertex. Outlines whose vertices crowd along curves (a circle: each coarse
// cell holds a long run of them) also get a fine grid with many cells per vertex, used for ears whose box covers only
// a few fine cells; the coarse one serves the large ears, whose box would cover too many fine cells. An ear whose box
// spans several coarse cells both ways searches, row by row, only the cells its triangle reaches.
class RemainingVertices {
public:
    explicit RemainingVertices(std::vector<Vector2d> outline);

    int count() const { return m_count; }
    int next(int vertex) const { return m_ring[vertex].next; }
    const Vector2d& at(int vertex) const { return m_points[vertex]; }
    // Takes the vertex out of the ring and its cells.
    void remove(int vertex);
    // True when a remaining vertex other than the corners u, v and w lies inside the counter-clockwise triangle they
    // form (as Triangulate::InsideTriangle decides it). turn is the corner's computed cross product, at least 1e-10.
    bool anyInside(int u, int v, int w, float turn) const;

private:
    struct Neighbours {
        int next;
        int previous;
    };
    // A vertex's place in the intrusive doubly linked list of its cell.
    struct CellLinks {
        int next;
        int previous;
        int cell;
    };
    // Square cells over the bounds of the tame vertices; the list after the last cell holds the wild vertices.
    struct Grid {
        double originX = 0;
        double originY = 0;
        double inverseCellSize = 0;
        int columns = 0;
        int rows = 0;
        std::vector<int> heads;
        std::vector<CellLinks> links;

        int wildList() const { return columns * rows; }
        // A coordinate in cell units.
        double gridX(double x) const { return (x - originX) * inverseCellSize; }
        double gridY(double y) const { return (y - originY) * inverseCellSize; }
        // Clamped before the conversion, so truncation is the floor; monotonic in the coordinate, which is what lets
        // a range of coordinates map onto a range of cells.
        int column(double x) const { return clamped(gridX(x), columns); }
        int row(double y) const { return clamped(gridY(y), rows); }
        static int clamped(double index, int count)
        {
            return !(index > 0) ? 0 : index >= count - 1 ? count - 1 : int(index);
        }
    };
    struct Bounds {
        double minX;
        double minY;
        double maxX;
        double maxY;
    };
    // The cells of a grid that a box covers.
    struct CellRange {
        int column0;
        int column1;
        int row0;
        int row1;

        double count() const { return double(column1 - column0 + 1) * (row1 - row0 + 1); }
    };

    // Fills the grid with about cellsPerVertex cells per tame vertex; returns how many cells hold a vertex.
    int fill(Grid& grid, double cellsPerVertex, int tame, const Bounds& bounds) const;
    static void unlink(Grid& grid, int vertex);
    bool anyInRing(int u, int v, int w) const;
    static CellRange cover(const Grid& grid, const Bounds& box)
    {
        return CellRange{grid.column(box.minX), grid.column(box.maxX), grid.row(box.minY), grid.row(box.maxY)};
    }
    bool anyInCells(const Grid& grid, const CellRange& cells, int u, int v, int w) const;
    // As anyInCells, but in each row only the cells that the triangle widened by margin reaches.
    bool anyInTriangleRows(const Grid& grid, const CellRange& cells, double margin, int u, int v, int w) const;
    bool anyInList(const Grid& grid, int head, int u, int v, int w) const;
    bool isWild(int vertex) const { return m_coarse.links[vertex].cell == m_coarse.wildList(); }

    std::vector<Vector2d> m_points;
    std::vector<Neighbours> m_ring;
    int m_count;
    Grid m_coarse;
    Grid m_fine;
    bool m_hasFine = false;
};

#endif

#include "sources/plugin/PRKit/RemainingVertices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "sources/plugin/PRKit/Triangulate.h"

namespace {

// Beyond this magnitude the products of the inside test could overflow, so such vertices are always tested.
const double kTameLimit = 1e18;
// Bound on the relative rounding of one float cross product of differences (three roundings, generously widened).
const double kCrossRounding = 4e-7;
// Bound on the absolute error of one cross product from products that underflow.
const double kUnderflow = 1e-44;
// The fine grid is built when the coarse cells that hold a vertex hold this many on average: then an ear's box,
// usually a cell or two, would test a whole run of vertices along the curve.
const double kCrowdedCell = 12;
const double kFineCellsPerVertex = 16;
// Ears whose box covers at most this many fine cells search the fine grid.
const int kFineCellsPerEar = 4;
// Ears whose box spans at least this many cells across and down search only the cells their triangle reaches.
const int kWideEar = 4;
// Relative bound on the rounding of a coordinate taken to grid units and of an edge's x found at a given y (a few
// double roundings, with room to spare).
const double kGridRounding = 1e-6;

bool isTame(const Vector2d& p)
{
    return std::fabs(p.GetX()) <= kTameLimit && std::fabs(p.GetY()) <= kTameLimit;
}

double l1Length(const Vector2d& a, const Vector2d& b)
{
    return std::fabs(double(b.GetX()) - a.GetX()) + std::fabs(double(b.GetY()) - a.GetY());
}

// At least 1 / value and less than twice that, for a positive normal value (0 for any other value): the power of two
// just above the reciprocal, read off the exponent, so that no division's latency sits on every ear's path.
double reciprocalBound(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    uint64_t exponent = bits >> 52;
    if (exponent == 0 || exponent >= 2046) return 0;
    bits = (2046 - exponent) << 52;
    double bound;
    std::memcpy(&bound, &bits, sizeof bound);
    return bound;
}

// A point in grid units.
struct GridPoint {
    double x;
    double y;
};

// Widens [low, high] to the x the segment PQ takes while its y lies in [y0, y1].
void widenBySegment(const GridPoint& P, const GridPoint& Q, double y0, double y1, double& low, double& high)
{
    const GridPoint& a = P.y <= Q.y ? P : Q;
    const GridPoint& b = P.y <= Q.y ? Q : P;
    double from = std::max(a.y, y0), to = std::min(b.y, y1);
    if (from > to) return;
    double slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
    double x0 = b.y > a.y ? a.x + (from - a.y) * slope : a.x;
    double x1 = b.y > a.y ? a.x + (to - a.y) * slope : b.x;
    low = std::min({low, x0, x1});
    high = std::max({high, x0, x1});
}

}  // namespace

RemainingVertices::RemainingVertices(std::vector<Vector2d> outline)
    : m_points(std::move(outline)), m_ring(m_points.size()), m_count(int(m_points.size()))
{
    for (int i = 0; i < m_count; ++i) {
        m_ring[i].next = i + 1 < m_count ? i + 1 : 0;
        m_ring[i].previous = i > 0 ? i - 1 : m_count - 1;
    }
    Bounds bounds{0, 0, 0, 0};
    int tame = 0;
    for (const Vector2d& p : m_points) {
        if (!isTame(p)) continue;
        if (tame++ == 0) bounds = Bounds{p.GetX(), p.GetY(), p.GetX(), p.GetY()};
        bounds.minX = std::min(bounds.minX, double(p.GetX()));
        bounds.maxX = std::max(bounds.maxX, double(p.GetX()));
        bounds.minY = std::min(bounds.minY, double(p.GetY()));
        bounds.maxY = std::max(bounds.maxY, double(p.GetY()));
    }
    int occupied = fill(m_coarse, 1, tame, bounds);
    m_hasFine = tame >= kCrowdedCell * occupied;
    if (m_hasFine) fill(m_fine, kFineCellsPerVertex, tame, bounds);
}

int RemainingVertices::fill(Grid& grid, double cellsPerVertex, int tame, const Bounds& bounds) const
{
    double width = bounds.maxX - bounds.minX, height = bounds.maxY - bounds.minY;
    double cells = cellsPerVertex * std::max(tame, 1);
    double cell = std::max(width, height) / cells;
    if (width > 0 && height > 0) cell = std::max(cell, std::sqrt(width * height / cells));
    if (!(cell > 0)) cell = 1;
    grid.originX = bounds.minX;
    grid.originY = bounds.minY;
    grid.inverseCellSize = 1.0 / cell;
    grid.columns = std::max(1, int(std::min(cells, width / cell + 1)));
    grid.rows = std::max(1, int(std::min(cells, height / cell + 1)));

    const int wildList = grid.wildList();
    grid.heads.assign(size_t(wildList) + 1, -1);
    grid.links.resize(m_points.size());
    int occupied = 0;
    for (int i = m_count - 1; i >= 0; --i) {
        const Vector2d& p = m_points[i];
        int list = isTame(p) ? grid.row(p.GetY()) * grid.columns + grid.column(p.GetX()) : wildList;
        CellLinks& links = grid.links[i];
        links.cell = list;
        links.previous = -1;
        links.next = grid.heads[list];
        if (links.next >= 0) {
            grid.links[links.next].previous = i;
        } else if (list != wildList) {
            ++occupied;
        }
        grid.heads[list] = i;
    }
    return occupied;
}

void RemainingVertices::unlink(Grid& grid, int vertex)
{
    const CellLinks& links = grid.links[vertex];
    if (links.previous >= 0) {
        grid.links[links.previous].next = links.next;
    } else {
        grid.heads[links.cell] = links.next;
    }
    if (links.next >= 0) grid.links[links.next].previous = links.previous;
}

void RemainingVertices::remove(int vertex)
{
    const Neighbours& ring = m_ring[vertex];
    m_ring[ring.previous].next = ring.next;
    m_ring[ring.next].previous = ring.previous;
    --m_count;
    unlink(m_coarse, vertex);
    if (m_hasFine) unlink(m_fine, vertex);
}

bool RemainingVertices::anyInRing(int u, int v, int w) const
{
    const Vector2d& A = m_points[u];
    const Vector2d& B = m_points[v];
    const Vector2d& C = m_points[w];
    for (int p = m_ring[w].next; p != u; p = m_ring[p].next) {
        const Vector2d& P = m_points[p];
        if (Triangulate::InsideTriangle(A.GetX(), A.GetY(), B.GetX(), B.GetY(), C.GetX(), C.GetY(), P.GetX(),
                                        P.GetY())) {
            return true;
        }
    }
    return false;
}

bool RemainingVertices::anyInList(const Grid& grid, int head, int u, int v, int w) const
{
    const Vector2d& A = m_points[u];
    const Vector2d& B = m_points[v];
    const Vector2d& C = m_points[w];
    for (int p = head; p >= 0; p = grid.links[p].next) {
        if (p == u || p == v || p == w) continue;
        const Vector2d& P = m_points[p];
        if (Triangulate::InsideTriangle(A.GetX(), A.GetY(), B.GetX(), B.GetY(), C.GetX(), C.GetY(), P.GetX(),
                                        P.GetY())) {
            return true;
        }
    }
    return false;
}

bool RemainingVertices::anyInCells(const Grid& grid, const CellRange& cells, int u, int v, int w) const
{
    for (int r = cells.row0; r <= cells.row1; ++r) {
        const int* heads = &grid.heads[size_t(r) * grid.columns];
        for (int c = cells.column0; c <= cells.column1; ++c) {
            if (anyInList(grid, heads[c], u, v, w)) return true;
        }
    }
    return false;
}

// The rows' bands and the triangle are compared in grid units, where a point's row and column are the floors of its
// coordinates; both sides are widened by margin plus the rounding of the conversion, so a cell is skipped only when
// no point within margin of the triangle can map into it.
bool RemainingVertices::anyInTriangleRows(const Grid& grid, const CellRange& cells, double margin, int u, int v,
                                          int w) const
{
    auto toGrid = [&grid](const Vector2d& p) {
        return GridPoint{grid.gridX(p.GetX()), grid.gridY(p.GetY())};
    };
    const GridPoint A = toGrid(m_points[u]), B = toGrid(m_points[v]), C = toGrid(m_points[w]);
    double largest = std::max({std::fabs(A.x), std::fabs(A.y), std::fabs(B.x), std::fabs(B.y), std::fabs(C.x),
                               std::fabs(C.y)});
    double widen = margin * grid.inverseCellSize * (1 + kGridRounding) + kGridRounding * (1 + largest);
    for (int r = cells.row0; r <= cells.row1; ++r) {
        // The first and last rows also hold the points clamped into them.
        double y0 = r == 0 ? -HUGE_VAL : r - widen, y1 = r == grid.rows - 1 ? HUGE_VAL : r + 1 + widen;
        double low = HUGE_VAL, high = -HUGE_VAL;
        widenBySegment(A, B, y0, y1, low, high);
        widenBySegment(B, C, y0, y1, low, high);
        widenBySegment(C, A, y0, y1, low, high);
        if (low > high) continue;
        int c0 = std::max(cells.column0, Grid::clamped(low - widen, grid.columns));
        int c1 = std::min(cells.column1, Grid::clamped(high + widen, grid.columns));
        const int* heads = &grid.heads[size_t(r) * grid.columns];
        for (int c = c0; c <= c1; ++c) {
            if (anyInList(grid, heads[c], u, v, w)) return true;
        }
    }
    return false;
}

// A point passes the float inside test only when each exact cross product is at least minus its rounding error;
// the three exact ones sum to the exact turn T, so the point's barycentric weights are each at least -e/T and it
// lies within the triangle's bounds widened by margin = 2 (k S^2 + 3 e0 S / T), where S is the larger side of the
// bounds and k = kCrossRounding * (sum of the edges' L1 lengths) / T, provided k S stays small. (Writing the point as
// Q + s (Q - R) with Q and R in the triangle and s the sum of its weights' deficits, it lies within s S <= margin of
// the triangle itself in x and in y, which is what lets a wide ear skip the cells of its bounds beside it.)
bool RemainingVertices::anyInside(int u, int v, int w, float turn) const
{
    const Vector2d& A = m_points[u];
    const Vector2d& B = m_points[v];
    const Vector2d& C = m_points[w];
    if (isWild(u) || isWild(v) || isWild(w)) return anyInRing(u, v, w);

    double minX = std::min({double(A.GetX()), double(B.GetX()), double(C.GetX())});
    double maxX = std::max({double(A.GetX()), double(B.GetX()), double(C.GetX())});
    double minY = std::min({double(A.GetY()), double(B.GetY()), double(C.GetY())});
    double maxY = std::max({double(A.GetY()), double(B.GetY()), double(C.GetY())});
    double side = std::max(maxX - minX, maxY - minY);
    double products = std::fabs((double(B.GetX()) - A.GetX()) * (double(C.GetY()) - A.GetY())) +
                      std::fabs((double(B.GetY()) - A.GetY()) * (double(C.GetX()) - A.GetX()));
    double exactTurn = double(turn) * (1 - 1e-6) - kCrossRounding * products - kUnderflow;
    if (!(exactTurn > 0)) return anyInRing(u, v, w);
    // k S times T, so that the flatness check needs no division; the margin takes 1 / T at most twice too large.
    double kSideTimesTurn = kCrossRounding * (l1Length(A, B) + l1Length(B, C) + l1Length(C, A)) * side;
    double inverseTurn = reciprocalBound(exactTurn);
    if (!(kSideTimesTurn < 0.25 * exactTurn) || !(inverseTurn > 0)) return anyInRing(u, v, w);
    double margin = 2 * side * (kSideTimesTurn + 3 * kUnderflow) * inverseTurn;
    const Bounds box{minX - margin, minY - margin, maxX + margin, maxY + margin};

    bool found;
    CellRange fine = m_hasFine ? cover(m_fine, box) : CellRange{0, -1, 0, -1};
    if (m_hasFine && fine.count() <= kFineCellsPerEar) {
        found = anyInCells(m_fine, fine, u, v, w);
    } else {
        CellRange coarse = cover(m_coarse, box);
        if (coarse.count() > m_count) return anyInRing(u, v, w);
        bool wide = coarse.column1 - coarse.column0 + 1 >= kWideEar && coarse.row1 - coarse.row0 + 1 >= kWideEar;
        found = wide ? anyInTriangleRows(m_coarse, coarse, margin, u, v, w) : anyInCells(m_coarse, coarse, u, v, w);
    }
    return found || anyInList(m_coarse, m_coarse.heads[m_coarse.wildList()], u, v, w);
}

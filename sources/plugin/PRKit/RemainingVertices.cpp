#include "sources/plugin/PRKit/RemainingVertices.h"

#include <algorithm>
#include <cmath>

#include "sources/plugin/PRKit/Triangulate.h"

namespace {

// Beyond this magnitude the products of the inside test could overflow, so such vertices are always tested.
const double kTameLimit = 1e18;
// Bound on the relative rounding of one float cross product of differences (three roundings, generously widened).
const double kCrossRounding = 4e-7;
// Bound on the absolute error of one cross product from products that underflow.
const double kUnderflow = 1e-44;

bool isTame(const Vector2d& p)
{
    return std::fabs(p.GetX()) <= kTameLimit && std::fabs(p.GetY()) <= kTameLimit;
}

double l1Length(const Vector2d& a, const Vector2d& b)
{
    return std::fabs(double(b.GetX()) - a.GetX()) + std::fabs(double(b.GetY()) - a.GetY());
}

}  // namespace

RemainingVertices::RemainingVertices(const std::vector<Vector2d>& outline)
    : m_points(outline), m_next(outline.size()), m_previous(outline.size()), m_count(int(outline.size()))
{
    for (int i = 0; i < m_count; ++i) {
        m_next[i] = i + 1 < m_count ? i + 1 : 0;
        m_previous[i] = i > 0 ? i - 1 : m_count - 1;
    }
    buildGrid();
}

void RemainingVertices::buildGrid()
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    int tame = 0;
    m_wild.assign(m_points.size(), false);
    for (size_t i = 0; i < m_points.size(); ++i) {
        const Vector2d& p = m_points[i];
        if (!isTame(p)) {
            m_wild[i] = true;
            continue;
        }
        if (tame++ == 0) {
            minX = maxX = p.GetX();
            minY = maxY = p.GetY();
        }
        minX = std::min(minX, double(p.GetX()));
        maxX = std::max(maxX, double(p.GetX()));
        minY = std::min(minY, double(p.GetY()));
        maxY = std::max(maxY, double(p.GetY()));
    }
    // About one vertex per cell: square cells over the vertices' bounds.
    double width = maxX - minX, height = maxY - minY;
    double cell = std::max(width, height) / std::max(tame, 1);
    if (width > 0 && height > 0) cell = std::max(cell, std::sqrt(width * height / std::max(tame, 1)));
    if (!(cell > 0)) cell = 1;
    m_originX = minX;
    m_originY = minY;
    m_inverseCellSize = 1.0 / cell;
    m_columns = std::max(1, std::min(tame, int(width / cell) + 1));
    m_rows = std::max(1, std::min(tame, int(height / cell) + 1));

    const int wildList = m_columns * m_rows;
    m_cellHead.assign(size_t(wildList) + 1, -1);
    m_cellNext.assign(m_points.size(), -1);
    m_cellPrevious.assign(m_points.size(), -1);
    m_cellOf.assign(m_points.size(), wildList);
    for (int i = m_count - 1; i >= 0; --i) {
        const Vector2d& p = m_points[i];
        int list = m_wild[i] ? wildList : row(p.GetY()) * m_columns + column(p.GetX());
        m_cellOf[i] = list;
        m_cellNext[i] = m_cellHead[list];
        if (m_cellHead[list] >= 0) m_cellPrevious[m_cellHead[list]] = i;
        m_cellHead[list] = i;
    }
}

// Clamped before the conversion, so truncation is the floor; monotonic in the coordinate, which is what lets a
// range of coordinates map onto a range of cells.
int RemainingVertices::column(double x) const
{
    double c = (x - m_originX) * m_inverseCellSize;
    return !(c > 0) ? 0 : c >= m_columns - 1 ? m_columns - 1 : int(c);
}

int RemainingVertices::row(double y) const
{
    double r = (y - m_originY) * m_inverseCellSize;
    return !(r > 0) ? 0 : r >= m_rows - 1 ? m_rows - 1 : int(r);
}

void RemainingVertices::remove(int vertex)
{
    m_next[m_previous[vertex]] = m_next[vertex];
    m_previous[m_next[vertex]] = m_previous[vertex];
    --m_count;

    int list = m_cellOf[vertex];
    if (m_cellPrevious[vertex] >= 0) {
        m_cellNext[m_cellPrevious[vertex]] = m_cellNext[vertex];
    } else {
        m_cellHead[list] = m_cellNext[vertex];
    }
    if (m_cellNext[vertex] >= 0) m_cellPrevious[m_cellNext[vertex]] = m_cellPrevious[vertex];
}

bool RemainingVertices::inside(int p, int u, int v, int w) const
{
    if (p == u || p == v || p == w) return false;
    const Vector2d& A = m_points[u];
    const Vector2d& B = m_points[v];
    const Vector2d& C = m_points[w];
    const Vector2d& P = m_points[p];
    return Triangulate::InsideTriangle(A.GetX(), A.GetY(), B.GetX(), B.GetY(), C.GetX(), C.GetY(), P.GetX(), P.GetY());
}

bool RemainingVertices::anyInRing(int u, int v, int w) const
{
    for (int p = m_next[w]; p != u; p = m_next[p]) {
        if (inside(p, u, v, w)) return true;
    }
    return false;
}

bool RemainingVertices::anyInList(int head, int u, int v, int w) const
{
    for (int p = head; p >= 0; p = m_cellNext[p]) {
        if (inside(p, u, v, w)) return true;
    }
    return false;
}

// A point passes the float inside test only when each exact cross product is at least minus its rounding error;
// the three exact ones sum to the exact turn T, so the point's barycentric weights are each at least -e/T and it
// lies within the triangle's bounds widened by margin = 2 (k S^2 + 3 e0 S / T), where S is the larger side of the
// bounds and k = kCrossRounding * (sum of the edges' L1 lengths) / T, provided k S stays small.
bool RemainingVertices::anyInside(int u, int v, int w, float turn) const
{
    const Vector2d& A = m_points[u];
    const Vector2d& B = m_points[v];
    const Vector2d& C = m_points[w];
    if (m_wild[u] || m_wild[v] || m_wild[w]) return anyInRing(u, v, w);

    double minX = std::min({double(A.GetX()), double(B.GetX()), double(C.GetX())});
    double maxX = std::max({double(A.GetX()), double(B.GetX()), double(C.GetX())});
    double minY = std::min({double(A.GetY()), double(B.GetY()), double(C.GetY())});
    double maxY = std::max({double(A.GetY()), double(B.GetY()), double(C.GetY())});
    double side = std::max(maxX - minX, maxY - minY);
    double products = std::fabs((double(B.GetX()) - A.GetX()) * (double(C.GetY()) - A.GetY())) +
                      std::fabs((double(B.GetY()) - A.GetY()) * (double(C.GetX()) - A.GetX()));
    double exactTurn = double(turn) * (1 - 1e-6) - kCrossRounding * products - kUnderflow;
    if (!(exactTurn > 0)) return anyInRing(u, v, w);
    double k = kCrossRounding * (l1Length(A, B) + l1Length(B, C) + l1Length(C, A)) / exactTurn;
    if (!(k * side < 0.25)) return anyInRing(u, v, w);
    double margin = 2 * (k * side * side + 3 * kUnderflow * side / exactTurn);

    int c0 = column(minX - margin), c1 = column(maxX + margin);
    int r0 = row(minY - margin), r1 = row(maxY + margin);
    if (double(c1 - c0 + 1) * (r1 - r0 + 1) > m_count) return anyInRing(u, v, w);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (anyInList(m_cellHead[size_t(r) * m_columns + c], u, v, w)) return true;
        }
    }
    return anyInList(m_cellHead[size_t(m_columns) * m_rows], u, v, w);
}

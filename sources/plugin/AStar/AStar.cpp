#include "sources/plugin/AStar/AStar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <new>

#include "CCLog.h"
#include "CCPointArray.h"

namespace {

// Integer costs in the ratio 1 to 1.4, close to the square root of 2 for a diagonal.
const int kStraightCost = 10;
const int kDiagonalCost = 14;

}  // namespace

// Offsets and costs share an index. The four straight directions come first, so a direction count
// of 4 cuts off exactly the diagonals.
AStar::AStar()
    : m_rows(0),
      m_cols(0),
      m_directionCount(8),
      m_offsets{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      m_costs{kStraightCost, kStraightCost, kStraightCost, kStraightCost,
              kDiagonalCost, kDiagonalCost, kDiagonalCost, kDiagonalCost},
      m_searchRows(0),
      m_searchCols(0)
{
}

bool AStar::SetMapSize(int rows, int cols)
{
    if (rows <= 0 || cols <= 0) return false;
    const long long cells = static_cast<long long>(rows) * cols;
    // A route visits each cell at most once, so its cost stays below this bound, which must fit the search's ints.
    const long long largestCost = cells * kDiagonalCost + kStraightCost * (static_cast<long long>(rows) + cols);
    if (largestCost > INT_MAX) {
        CCLog("AStar: a map of %d x %d cells is too large for the search's step indices and costs", rows, cols);
        return false;
    }
    std::unique_ptr<unsigned char[]> bitmap(new (std::nothrow) unsigned char[cells / 8 + 1]());
    if (!bitmap) {
        CCLog("AStar: no memory for a map of %d x %d cells", rows, cols);
        return false;
    }
    m_obstacles = std::move(bitmap);
    m_rows = rows;
    m_cols = cols;
    return true;
}

bool AStar::inside(const CCPoint& cell) const
{
    // Tests the untruncated values: -0.5 is outside, though cellOf would turn it into 0.
    return cell.x >= 0 && cell.x < m_cols && cell.y >= 0 && cell.y < m_rows;
}

AStar::Cell AStar::cellOf(const CCPoint& point) const
{
    Cell cell;
    cell.x = static_cast<int>(point.x);
    cell.y = static_cast<int>(point.y);
    return cell;
}

long long AStar::bitIndex(const CCPoint& cell) const
{
    Cell c = cellOf(cell);
    // With 10 columns, cell (3, 2) gives 23, which is bit 7 of byte 2.
    return static_cast<long long>(c.y) * m_cols + c.x;
}

void AStar::SetObstacle(const CCPoint& cell)
{
    // Without a grid no cell is inside, so m_obstacles is set past this check.
    if (!inside(cell)) return;
    long long i = bitIndex(cell);
    m_obstacles[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
}

void AStar::CancleObstacle(const CCPoint& cell)
{
    if (!inside(cell)) return;
    long long i = bitIndex(cell);
    m_obstacles[i / 8] &= static_cast<unsigned char>(~(1u << (i % 8)));
}

bool AStar::IsObstacle(const CCPoint& cell) const
{
    if (!inside(cell)) return true;
    long long i = bitIndex(cell);
    return (m_obstacles[i / 8] >> (i % 8)) & 1u;
}

void AStar::ClearObstacles()
{
    if (m_obstacles) std::fill_n(m_obstacles.get(), static_cast<long long>(m_rows) * m_cols / 8 + 1, 0);
    m_searchRows = 0;
    m_searchCols = 0;
}

// The default ranking: a binary heap of (g + h) << 32 | opening order, so that equal ranks go to the cell opened first.
// A cell whose cost drops is pushed again with a smaller key; its outdated entry surfaces after it was closed.
class AStar::RankedOpen {
public:
    explicit RankedOpen(AStar& star) : m_heap(star.m_heap), m_opened(star.m_opened)
    {
        m_heap.clear();
        m_opened.clear();
    }
    void open(Node& node, const Cell& cell, int rank)
    {
        node.order = static_cast<int>(m_opened.size());
        m_opened.push_back(cell);
        push(rank, node.order);
    }
    void reopen(const Node& node, const Cell&, int rank) { push(rank, node.order); }
    bool pop(Cell& cell)
    {
        if (m_heap.empty()) return false;
        std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<>());
        cell = m_opened[static_cast<size_t>(m_heap.back() & 0xffffffffu)];
        m_heap.pop_back();
        return true;
    }

private:
    void push(int rank, int order)
    {
        m_heap.push_back(static_cast<unsigned long long>(rank) << 32 | static_cast<unsigned>(order));
        std::push_heap(m_heap.begin(), m_heap.end(), std::greater<>());
    }
    std::vector<unsigned long long>& m_heap;
    std::vector<Cell>& m_opened;
};

// The goal-directed ranking. With a consistent estimate the smallest open rank never decreases and every rank pushed
// lies within two diagonal steps (28) above it, so a ring of 32 buckets holds the open list exactly. Equal ranks go
// to the cell pushed last, which tends to be the one nearest the start.
class AStar::BucketOpen {
public:
    explicit BucketOpen(AStar& star) : m_buckets(star.m_buckets)
    {
        for (std::vector<Cell>& bucket : star.m_buckets) bucket.clear();
    }
    void open(Node&, const Cell& cell, int rank) { push(cell, rank); }
    void reopen(const Node&, const Cell& cell, int rank) { push(cell, rank); }
    bool pop(Cell& cell)
    {
        if (m_count == 0) return false;
        while (bucket(m_rank).empty()) ++m_rank;
        std::vector<Cell>& best = bucket(m_rank);
        cell = best.back();
        best.pop_back();
        --m_count;
        return true;
    }

private:
    static constexpr int kRing = 32;
    void push(const Cell& cell, int rank)
    {
        if (m_rank < 0) m_rank = rank;
        bucket(rank).push_back(cell);
        ++m_count;
    }
    std::vector<Cell>& bucket(int rank) { return m_buckets[rank & (kRing - 1)]; }
    std::vector<Cell>* m_buckets;
    int m_count = 0;
    int m_rank = -1;  // the rank of the last cell taken, or -1 before the first push
};

class AStar::TargetDistance {
public:
    explicit TargetDistance(const Cell& target) : m_target(target) {}
    int operator()(const Cell& cell) const
    {
        return kStraightCost * std::abs(m_target.x - cell.x) + kStraightCost * std::abs(m_target.y - cell.y);
    }

private:
    Cell m_target;
};

class AStar::ManhattanToStart {
public:
    explicit ManhattanToStart(const Cell& start) : m_start(start) {}
    int operator()(const Cell& cell) const
    {
        return kStraightCost * (std::abs(m_start.x - cell.x) + std::abs(m_start.y - cell.y));
    }

private:
    Cell m_start;
};

class AStar::OctileToStart {
public:
    explicit OctileToStart(const Cell& start) : m_start(start) {}
    int operator()(const Cell& cell) const
    {
        int dx = std::abs(m_start.x - cell.x), dy = std::abs(m_start.y - cell.y);
        return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
    }

private:
    Cell m_start;
};

void AStar::prepareNodes()
{
    const size_t cells = static_cast<size_t>(m_rows) * static_cast<size_t>(m_cols);
    if (m_nodes.size() != cells) {
        m_nodes.assign(cells, Node{});
        m_serial = 0;
    } else if (m_serial >= 0x7fffffffu) {  // the next marks would wrap around
        for (Node& node : m_nodes) node.mark = 0;
        m_serial = 0;
    }
    ++m_serial;
    m_searchRows = m_rows;
    m_searchCols = m_cols;
}

bool AStar::ComputeRoute()
{
    m_searchRows = 0;
    m_searchCols = 0;
    if (m_rows <= 0 || m_cols <= 0) return false;
    // A start or target off the map would start the search, or end the route, outside the grid.
    if (!inside(m_start) || !inside(m_target)) return false;
    const Cell start = cellOf(m_start);
    const Cell target = cellOf(m_target);
    // The search begins by closing the target, so the start is never opened.
    if (start.x == target.x && start.y == target.y) return false;
    prepareNodes();
    if (!m_goalDirected) {
        RankedOpen open(*this);
        return search(open, TargetDistance(target), start, target);
    }
    BucketOpen open(*this);
    if (m_directionCount == 4) return search(open, ManhattanToStart(start), start, target);
    return search(open, OctileToStart(start), start, target);
}

// Closes the best open cell and opens or improves its free neighbours until the start is first opened.
template <class Open, class Estimate>
bool AStar::search(Open& open, const Estimate& estimate, const Cell& start, const Cell& target)
{
    const unsigned opened = openMark(), closed = opened + 1;
    const int cols = m_cols;
    const unsigned char* obstacles = m_obstacles.get();
    Node* nodes = m_nodes.data();
    int deltas[8];
    for (int i = 0; i < 8; ++i) deltas[i] = m_offsets[i].y * cols + m_offsets[i].x;
    const int startIndex = start.y * cols + start.x;

    Node& first = nodes[target.y * cols + target.x];
    first.g = 0;
    first.mark = opened;
    first.parent = -1;
    open.open(first, target, estimate(target));
    Cell at;
    while (open.pop(at)) {
        const int index = at.y * cols + at.x;
        Node& node = nodes[index];
        if (node.mark == closed) continue;  // an outdated entry of a cell whose cost dropped
        node.mark = closed;
        for (int i = 0; i < m_directionCount; ++i) {
            const Cell next{at.x + m_offsets[i].x, at.y + m_offsets[i].y};
            if (static_cast<unsigned>(next.x) >= static_cast<unsigned>(cols) ||
                static_cast<unsigned>(next.y) >= static_cast<unsigned>(m_rows)) {
                continue;
            }
            const int nextIndex = index + deltas[i];
            if ((obstacles[nextIndex >> 3] >> (nextIndex & 7)) & 1u) continue;
            Node& neighbour = nodes[nextIndex];
            const int g = node.g + m_costs[i];
            if (neighbour.mark == closed) continue;
            if (neighbour.mark == opened) {
                if (g >= neighbour.g) continue;
                neighbour.g = g;
                neighbour.parent = index;
                open.reopen(neighbour, next, g + estimate(next));
                continue;
            }
            neighbour.g = g;
            neighbour.mark = opened;
            neighbour.parent = index;
            open.open(neighbour, next, g + estimate(next));
            if (nextIndex == startIndex) return true;
        }
    }
    return false;
}

bool AStar::GetRoute(CCPointArray* route) const
{
    if (!route) return false;
    route->removeAllControlPoints();
    if (!inside(m_start)) return false;
    const Cell start = cellOf(m_start);
    if (start.x >= m_searchCols || start.y >= m_searchRows) return false;
    int index = start.y * m_searchCols + start.x;
    // Only a cell still open in the last search has a route: the search closed every other cell it reached.
    if (m_nodes[static_cast<size_t>(index)].mark != openMark()) return false;
    // Each parent was closed before its child was opened, so the chain ends at the target.
    for (; index >= 0; index = m_nodes[static_cast<size_t>(index)].parent) {
        route->addControlPoint(ccp(index % m_searchCols, index / m_searchCols));
    }
    return true;
}

#include "sources/plugin/AStar/AStar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <new>

#include "CCLog.h"
#include "CCPointArray.h"

namespace {

const int kStraightCost = 10;
const int kDiagonalCost = 14;

}  // namespace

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
    return static_cast<long long>(c.y) * m_cols + c.x;
}

void AStar::SetObstacle(const CCPoint& cell)
{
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
    m_steps.clear();
    m_closed.clear();
    m_stepOfCell.clear();
    m_searchRows = 0;
    m_searchCols = 0;
}

int AStar::stepAt(const Cell& cell) const
{
    if (cell.x < 0 || cell.x >= m_searchCols || cell.y < 0 || cell.y >= m_searchRows) return -1;
    return m_stepOfCell[static_cast<size_t>(cell.y) * m_searchCols + cell.x];
}

bool AStar::ComputeRoute()
{
    m_steps.clear();
    m_closed.clear();
    m_stepOfCell.clear();
    m_searchRows = 0;
    m_searchCols = 0;
    if (m_rows <= 0 || m_cols <= 0) return false;
    // A start or target off the map would start the search, or end the route, outside the grid.
    if (!inside(m_start) || !inside(m_target)) return false;

    m_searchRows = m_rows;
    m_searchCols = m_cols;
    m_stepOfCell.assign(static_cast<size_t>(m_rows) * m_cols, -1);
    const Cell start = cellOf(m_start);
    const Cell target = cellOf(m_target);

    OpenHeap open;
    m_steps.emplace_back(CCPoint(target.x, target.y), CCPointZero, 0, 0);
    m_closed.push_back(0);
    m_stepOfCell[static_cast<size_t>(target.y) * m_cols + target.x] = 0;
    open.emplace_back(0, 0);

    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        std::pair<int, int> best = open.back();
        open.pop_back();
        int current = best.second;
        const StepData& step = m_steps[current];
        if (m_closed[current] || step._g + step._h != best.first) continue;  // outdated entry
        m_closed[current] = 1;
        Cell at = cellOf(step._coord);
        int g = step._g;
        for (int i = 0; i < m_directionCount; ++i) {
            Cell neighbour;
            neighbour.x = at.x + m_offsets[i].x;
            neighbour.y = at.y + m_offsets[i].y;
            if (evaluate(current, neighbour, g + m_costs[i], start, open)) return true;
        }
    }
    return false;
}

inline bool AStar::blocked(const Cell& cell) const
{
    if (cell.x < 0 || cell.x >= m_cols || cell.y < 0 || cell.y >= m_rows) return true;
    size_t i = static_cast<size_t>(cell.y) * static_cast<size_t>(m_cols) + static_cast<size_t>(cell.x);
    return (m_obstacles[i >> 3] >> (i & 7)) & 1u;
}

bool AStar::evaluate(int currentStep, const Cell& neighbour, int g, const Cell& start, OpenHeap& open)
{
    if (blocked(neighbour)) return false;  // also every cell outside the grid
    int known = m_stepOfCell[static_cast<size_t>(neighbour.y) * m_searchCols + neighbour.x];
    if (known >= 0) {
        StepData& step = m_steps[known];
        if (m_closed[known] || g >= step._g) return false;
        step._g = g;
        step._parentCoord = m_steps[currentStep]._coord;
        open.emplace_back(step._g + step._h, known);
        std::push_heap(open.begin(), open.end(), std::greater<>());
        return false;
    }
    int h = estimate(neighbour, start);
    int index = static_cast<int>(m_steps.size());
    CCPoint parent = m_steps[currentStep]._coord;
    m_steps.emplace_back(CCPoint(neighbour.x, neighbour.y), parent, g, h);
    m_closed.push_back(0);
    m_stepOfCell[static_cast<size_t>(neighbour.y) * m_searchCols + neighbour.x] = index;
    open.emplace_back(g + h, index);
    std::push_heap(open.begin(), open.end(), std::greater<>());
    return neighbour == start;
}

int AStar::estimate(const Cell& cell, const Cell& start) const
{
    if (!m_goalDirected) {
        const Cell target = cellOf(m_steps.front()._coord);
        return kStraightCost * std::abs(target.x - cell.x) + kStraightCost * std::abs(target.y - cell.y);
    }
    int dx = std::abs(start.x - cell.x), dy = std::abs(start.y - cell.y);
    if (m_directionCount == 4) return kStraightCost * (dx + dy);
    return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
}

bool AStar::GetRoute(CCPointArray* route) const
{
    if (!route) return false;
    route->removeAllControlPoints();
    if (!inside(m_start)) return false;
    int step = stepAt(cellOf(m_start));
    if (step < 0 || m_closed[step]) return false;
    // A step's parent was closed while the step was still open, so each link goes to an earlier closed step and the
    // chain ends at the search's first step, the target.
    while (step != 0) {
        route->addControlPoint(m_steps[step]._coord);
        int parent = stepAt(cellOf(m_steps[step]._parentCoord));
        if (parent < 0 || !m_closed[parent]) {
            route->removeAllControlPoints();
            return false;
        }
        step = parent;
    }
    route->addControlPoint(m_steps.front()._coord);
    return true;
}

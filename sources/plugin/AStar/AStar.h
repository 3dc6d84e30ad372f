#ifndef QV_PLUGIN_ASTAR_ASTAR_H
#define QV_PLUGIN_ASTAR_ASTAR_H

#include <memory>
#include <vector>

#include "CCGeometry.h"

class CCPointArray;

// Best-first route search on a grid of rows x cols cells with blocked cells, over 4 or 8 neighbours with the step
// costs 10 (straight) and 14 (diagonal). A plain class that scripts create with new.
//
// A cell is a point: x is the column, y the row; a cell is inside when 0 <= x < cols and 0 <= y < rows, and
// fractional coordinates are truncated. The search runs from the target towards the start, ranking open cells by
// g + h, where h is the Manhattan distance (times 10) from the target; ties go to the cell that was opened first.
// Diagonal steps may pass between two blocked orthogonal neighbours. Grid and obstacles persist across searches;
// GetRoute reads the result of the last ComputeRoute.
//
// SetGoalDirected(true) ranks open cells by their distance to the start instead (10 times the Manhattan distance
// for 4 directions, the octile distance with costs 10 and 14 for 8). That estimate is consistent and exact on the
// start's neighbours, so the search still ends when it first reaches the start, with a shortest route, and opens far
// fewer cells; equal ranks go to the cell ranked last, so among equally short routes it may pick another than the
// default search. The default (false) is the search described above, exactly.
//
// Memory: the obstacle bitmap (one bit per cell) and, once a search ran, 16 bytes per cell of the searched grid
// plus the open list, all kept for the next search. Not thread-safe; one search at a time per object.
class AStar {
public:
    AStar();

    // False, keeping the old grid, when either size is <= 0, when the search's int step indices and route costs could
    // overflow on a map that large (above about 150 million cells), or when its bitmap cannot be allocated; otherwise
    // a new grid without obstacles. The results of the last search are kept.
    bool SetMapSize(int rows, int cols);
    int GetRow() const { return m_rows; }
    int GetCol() const { return m_cols; }

    // Cells outside the grid are ignored, and count as obstacles.
    void SetObstacle(const CCPoint& cell);
    void CancleObstacle(const CCPoint& cell);
    bool IsObstacle(const CCPoint& cell) const;
    // Removes every obstacle and forgets the last search.
    void ClearObstacles();

    void SetStart(const CCPoint& cell) { m_start = cell; }
    void SetTarget(const CCPoint& cell) { m_target = cell; }
    CCPoint GetStart() const { return m_start; }
    CCPoint GetTarget() const { return m_target; }
    // 8 directions when true (the default), 4 when false.
    void SetDiagonalEnable(bool enable) { m_directionCount = enable ? 8 : 4; }
    // Rank by the distance to the start (true) or the Manhattan distance from the target (false, the default).
    void SetGoalDirected(bool enable) { m_goalDirected = enable; }
    bool IsGoalDirected() const { return m_goalDirected; }

    // True when the start can be reached from the target. False without a grid, when start or target lies outside
    // it, when start and target are the same cell, or when obstacles separate them.
    bool ComputeRoute();
    // Empties route and fills it with the cells from the start to the target the last search began at, both
    // included. False, with route left empty, when the last search did not open the current start.
    bool GetRoute(CCPointArray* route) const;

private:
    struct Cell {
        int x = 0, y = 0;
    };
    // The state of one cell of the grid searched last, indexed by y * cols + x; reused across searches.
    struct Node {
        int g;          // cost of the best route found so far from the target
        unsigned mark;  // openMark() of the search that opened the cell, plus 1 once it was closed
        int parent;     // index of the cell the step came from, -1 for the target
        int order;      // opening order in the default search, which breaks its ties
    };
    class RankedOpen;
    class BucketOpen;
    class TargetDistance;
    class ManhattanToStart;
    class OctileToStart;

    bool inside(const CCPoint& cell) const;
    long long bitIndex(const CCPoint& cell) const;
    Cell cellOf(const CCPoint& point) const;
    // Starts a new search serial over a node array sized for the current grid.
    void prepareNodes();
    unsigned openMark() const { return 2 * m_serial; }
    template <class Open, class Estimate>
    bool search(Open& open, const Estimate& estimate, const Cell& start, const Cell& target);

    std::unique_ptr<unsigned char[]> m_obstacles;
    int m_rows;
    int m_cols;
    CCPoint m_target;
    CCPoint m_start;
    int m_directionCount;
    bool m_goalDirected = false;
    Cell m_offsets[8];
    int m_costs[8];

    // The last search ran on a grid of m_searchRows x m_searchCols (0 x 0 when there is none) with serial m_serial.
    std::vector<Node> m_nodes;
    unsigned m_serial = 0;
    int m_searchRows;
    int m_searchCols;
    // Open-list storage kept between searches: the default's heap of (rank, opening order) keys and the cells in
    // opening order, and the goal-directed search's buckets.
    std::vector<unsigned long long> m_heap;
    std::vector<Cell> m_opened;
    std::vector<Cell> m_buckets[32];
};

#endif

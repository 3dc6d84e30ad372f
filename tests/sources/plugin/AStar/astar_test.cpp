/*
 * Checks a grid route finder against slower, independent code written here. Random maps go both
 * into an AStar object and into a Map; ReferenceSearch then predicts the exact default route,
 * while shortestCost and routeCost judge the goal-directed route by cost alone. The other tests
 * use small fixed grids, refused sizes, cells outside the grid and the clearing of obstacles. A
 * test that reads a route sets the map size first, since a new size drops the obstacles, then the
 * obstacles and ends, calls ComputeRoute, and collects the cells through routeOf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCPointArray.h"
#include "sources/plugin/AStar/AStar.h"

namespace {

struct Cell {
    int x, y;
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

struct Map {
    int rows, cols;
    // Stored row by row, so cell (x, y) is entry y * cols + x: with 5 columns, (3, 2) is entry 13.
    std::vector<bool> blocked;
    bool isBlocked(int x, int y) const
    {
        // The range tests must come first: the short circuit keeps a cell outside the grid from
        // indexing the vector.
        return x < 0 || x >= cols || y < 0 || y >= rows || blocked[static_cast<size_t>(y) * cols + x];
    }
};

// The search exactly as it is described: two plain lists, linear scans, the first best step wins.
struct ReferenceSearch {
    struct Step {
        // The search grows outwards from the target, so parent is the next cell on the way back to
        // it.
        Cell coord, parent;
        int g, h;
    };
    // run does not empty these lists, so each search needs a new object.
    std::vector<Step> open, closed;

    static const Step* find(const std::vector<Step>& list, Cell c)
    {
        for (const Step& s : list) {
            if (s.coord == c) return &s;
        }
        return nullptr;
    }

    // Following the parents from the start yields the route in start-to-target order, with nothing
    // to reverse. The search ends when the start is first opened, not when it is picked as the
    // best step, so the route need not be a shortest one. A start equal to the target gives false,
    // because that cell is closed at once and never opened again.
    bool run(const Map& map, Cell start, Cell target, int directions, std::vector<Cell>& route)
    {
        // The order of the offsets settles ties and so shapes the expected route. Straight steps
        // come first, so directions = 4 leaves out just the diagonals.
        static const Cell offsets[8] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        static const int costs[8] = {10, 10, 10, 10, 14, 14, 14, 14};
        // The target is opened without asking isBlocked, so a route can end on a blocked target,
        // whereas a blocked start is never opened.
        open.push_back({target, {0, 0}, 0, 0});
        while (!open.empty()) {
            size_t best = 0;
            for (size_t i = 1; i < open.size(); ++i) {
                // Strictly less keeps the earliest entry among equals; the erase below preserves
                // the order of the others, so this stays true on later rounds.
                if (open[i].g + open[i].h < open[best].g + open[best].h) best = i;
            }
            // A copy, because the erase and the later push_back would invalidate a reference into
            // the list.
            Step current = open[best];
            open.erase(open.begin() + best);
            closed.push_back(current);
            for (int i = 0; i < directions; ++i) {
                Cell n{current.coord.x + offsets[i].x, current.coord.y + offsets[i].y};
                int g = current.g + costs[i];
                if (map.isBlocked(n.x, n.y) || find(closed, n)) continue;
                if (Step* known = const_cast<Step*>(find(open, n))) {
                    // h depends on the cell alone, so a cheaper way in changes only g and the
                    // parent.
                    if (g < known->g) {
                        known->g = g;
                        known->parent = current.coord;
                    }
                    continue;
                }
                open.push_back({n, current.coord, g, 10 * std::abs(target.x - n.x) + 10 * std::abs(target.y - n.y)});
                if (n == start) {
                    const Step* step = find(open, start);
                    // A cell is closed before its neighbours are opened, so each parent is found
                    // in closed. The target's own parent is a placeholder, so the walk has to stop
                    // there.
                    for (;;) {
                        route.push_back(step->coord);
                        step = find(closed, step->parent);
                        if (step->coord == target) break;
                    }
                    route.push_back(target);
                    return true;
                }
            }
        }
        return false;
    }
};

// An empty result means that GetRoute reported no route.
std::vector<Cell> routeOf(const AStar& star)
{
    CCPointArray* array = CCPointArray::create(0);
    std::vector<Cell> cells;
    if (star.GetRoute(array)) {
        for (const CCPoint& p : array->getControlPoints()) {
            cells.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
        }
    }
    // No main loop runs here to drain the autorelease pool. The array goes with it, so the points
    // must have been copied by now.
    CCPoolManager::sharedPoolManager()->pop();
    return cells;
}

// The cost of a shortest route from start to target (Dijkstra over the same steps), or -1 without one.
int shortestCost(const Map& map, Cell start, Cell target, int directions)
{
    static const Cell offsets[8] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // -1 marks a cell whose final cost is not known yet.
    std::vector<int> cost(map.blocked.size(), -1);
    std::vector<std::pair<int, Cell>> open{{0, start}};
    // The standard heap keeps the largest element on top; the reversed comparison brings up the
    // cheapest.
    auto later = [](const std::pair<int, Cell>& a, const std::pair<int, Cell>& b) { return a.first > b.first; };
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        auto [g, at] = open.back();
        open.pop_back();
        int& known = cost[static_cast<size_t>(at.y) * map.cols + at.x];
        // A cell can be queued several times, once per neighbour that reached it. The first to
        // come out is the cheapest, and the rest are dropped here.
        if (known >= 0) continue;
        known = g;
        if (at == target) return g;
        for (int i = 0; i < directions; ++i) {
            Cell n{at.x + offsets[i].x, at.y + offsets[i].y};
            if (map.isBlocked(n.x, n.y)) continue;
            open.push_back({g + (i < 4 ? 10 : 14), n});
            std::push_heap(open.begin(), open.end(), later);
        }
    }
    return -1;
}

// The cost of a route from its first cell to its last, or -1 when a step is not to a free neighbour.
int routeCost(const Map& map, const std::vector<Cell>& route, int directions)
{
    // Starting from 1, the loop neither charges nor checks the first cell; a route of one cell
    // costs 0.
    int cost = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        int dx = std::abs(route[i].x - route[i - 1].x), dy = std::abs(route[i].y - route[i - 1].y);
        bool diagonal = dx == 1 && dy == 1;
        // dx + dy == 0 refuses a cell repeated in place. A valid route (0, 0), (1, 1), (2, 1)
        // costs 14 + 10 = 24.
        if (dx > 1 || dy > 1 || dx + dy == 0 || (diagonal && directions == 4)) return -1;
        if (map.isBlocked(route[i].x, route[i].y)) return -1;
        cost += diagonal ? 14 : 10;
    }
    return cost;
}

// EXPECT rather than ASSERT, since a fatal assertion returns without a value and does not compile
// in a function that returns one.
AStar openGrid(int rows, int cols)
{
    AStar star;
    EXPECT_TRUE(star.SetMapSize(rows, cols));
    return star;
}

}  // namespace

TEST(AStarTest, RoutesMatchTheListSearchOnRandomMaps)
{
    // The fixed seed makes a failing trial number reproducible.
    std::mt19937 random(2024);
    for (int trial = 0; trial < 400; ++trial) {
        Map map;
        map.rows = 1 + random() % 24;
        map.cols = 1 + random() % 24;
        double density = (random() % 45) / 100.0;
        std::bernoulli_distribution blocked(density);
        AStar star = openGrid(map.rows, map.cols);
        for (int y = 0; y < map.rows; ++y) {
            for (int x = 0; x < map.cols; ++x) {
                bool b = blocked(random);
                // Pushed in the same row order in which isBlocked reads.
                map.blocked.push_back(b);
                if (b) star.SetObstacle(ccp(x, y));
            }
        }
        // Nothing keeps the ends off blocked cells or apart from each other, so failing searches
        // are covered as well.
        Cell start{static_cast<int>(random() % map.cols), static_cast<int>(random() % map.rows)};
        Cell target{static_cast<int>(random() % map.cols), static_cast<int>(random() % map.rows)};
        int directions = trial % 2 ? 8 : 4;
        star.SetDiagonalEnable(directions == 8);
        star.SetStart(ccp(start.x, start.y));
        star.SetTarget(ccp(target.x, target.y));

        ReferenceSearch reference;
        std::vector<Cell> expected;
        bool found = reference.run(map, start, target, directions, expected);
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        ASSERT_EQ(star.ComputeRoute(), found);
        std::vector<Cell> route = routeOf(star);
        ASSERT_EQ(route.size(), expected.size());
        EXPECT_TRUE(route == expected);

        // The goal-directed search finds a shortest route whenever there is one, and turning it off again gives
        // the default route back.
        star.SetGoalDirected(true);
        ASSERT_EQ(star.ComputeRoute(), found);
        std::vector<Cell> directed = routeOf(star);
        if (found) {
            ASSERT_FALSE(directed.empty());
            EXPECT_TRUE(directed.front() == start && directed.back() == target);
            // Several routes can be equally short, so costs are compared and not cells. With a
            // blocked target both functions return -1 and still agree.
            EXPECT_EQ(routeCost(map, directed, directions), shortestCost(map, start, target, directions));
        }
        star.SetGoalDirected(false);
        ASSERT_EQ(star.ComputeRoute(), found);
        EXPECT_TRUE(routeOf(star) == expected);
    }
}

// The search keeps its per-cell state between searches and grids; one object reused across maps of changing sizes
// must route exactly as a fresh one does, in both rankings.
TEST(AStarTest, AReusedSearchRoutesAsAFreshOne)
{
    std::mt19937 random(77);
    AStar reused;
    for (int trial = 0; trial < 60; ++trial) {
        const int rows = 1 + random() % 20, cols = 1 + random() % 20;
        std::bernoulli_distribution blocked(0.3);
        AStar fresh = openGrid(rows, cols);
        // Only this map's blocked cells are set below, so the resize itself must drop those of the
        // previous trial.
        ASSERT_TRUE(reused.SetMapSize(rows, cols));
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < cols; ++x) {
                if (!blocked(random)) continue;
                fresh.SetObstacle(ccp(x, y));
                reused.SetObstacle(ccp(x, y));
            }
        }
        const CCPoint start = ccp(random() % cols, random() % rows), target = ccp(random() % cols, random() % rows);
        // Six consecutive trials cover all four combinations of the two switches.
        const bool diagonal = trial % 2, goalDirected = trial % 3 == 0;
        for (AStar* star : {&fresh, &reused}) {
            star->SetStart(start);
            star->SetTarget(target);
            star->SetDiagonalEnable(diagonal);
            star->SetGoalDirected(goalDirected);
        }
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        ASSERT_EQ(reused.ComputeRoute(), fresh.ComputeRoute());
        EXPECT_TRUE(routeOf(reused) == routeOf(fresh));
    }
}

// Diagonal steps are on without being asked for. From (0, 0) to (4, 4) that takes 4 steps and 5
// cells; with straight steps alone it takes 4 + 4 steps, hence 9 cells.
TEST(AStarTest, OpenGridRouteRunsFromStartToTarget)
{
    AStar star = openGrid(5, 5);
    star.SetStart(ccp(0, 0));
    star.SetTarget(ccp(4, 4));
    ASSERT_TRUE(star.ComputeRoute());
    std::vector<Cell> route = routeOf(star);
    ASSERT_EQ(route.size(), 5u);  // the diagonal
    EXPECT_TRUE(route.front() == (Cell{0, 0}));
    EXPECT_TRUE(route.back() == (Cell{4, 4}));

    star.SetDiagonalEnable(false);
    ASSERT_TRUE(star.ComputeRoute());
    route = routeOf(star);
    ASSERT_EQ(route.size(), 9u);
    for (size_t i = 1; i < route.size(); ++i) {
        EXPECT_EQ(std::abs(route[i].x - route[i - 1].x) + std::abs(route[i].y - route[i - 1].y), 1);
    }
}

// Both cells beside the diagonal are blocked, yet the step from (0, 0) to (1, 1) is allowed.
// Without diagonals those two cells were the only ways out, so the search fails.
TEST(AStarTest, DiagonalStepsSlipBetweenBlockedCorners)
{
    AStar star = openGrid(2, 2);
    star.SetObstacle(ccp(1, 0));
    star.SetObstacle(ccp(0, 1));
    star.SetStart(ccp(0, 0));
    star.SetTarget(ccp(1, 1));
    EXPECT_TRUE(star.ComputeRoute());
    EXPECT_EQ(routeOf(star).size(), 2u);
    star.SetDiagonalEnable(false);
    EXPECT_FALSE(star.ComputeRoute());
}

TEST(AStarTest, UnreachableOrDegenerateSearchesFail)
{
    AStar star = openGrid(6, 6);
    star.SetStart(ccp(2, 2));
    star.SetTarget(ccp(2, 2));
    EXPECT_FALSE(star.ComputeRoute());
    EXPECT_TRUE(routeOf(star).empty());

    // The target walled in.
    for (const CCPoint& wall : {ccp(4, 3), ccp(5, 3), ccp(4, 4), ccp(4, 5)}) star.SetObstacle(wall);
    // The walls leave a pocket of just (5, 5) and (5, 4), which stays closed to diagonal steps
    // too.
    star.SetTarget(ccp(5, 5));
    EXPECT_FALSE(star.ComputeRoute());
    EXPECT_TRUE(routeOf(star).empty());

    // Ends outside the grid.
    star.ClearObstacles();
    star.SetTarget(ccp(-1, 0));
    EXPECT_FALSE(star.ComputeRoute());
    star.SetTarget(ccp(0, 0));
    // Valid columns are 0 to 5, so 6 is the first one outside; the target is back inside, which
    // leaves the start as the sole cause.
    star.SetStart(ccp(6, 1));
    EXPECT_FALSE(star.ComputeRoute());
    EXPECT_TRUE(routeOf(star).empty());

    AStar noGrid;
    EXPECT_FALSE(noGrid.ComputeRoute());
}

TEST(AStarTest, CellsOutsideTheGridAreBlockedAndNeverWritten)
{
    AStar star = openGrid(5, 5);
    // Unchecked, (5, 0) would land on (0, 1) and (-1, 1) on (4, 0).
    for (const CCPoint& outside : {ccp(5, 0), ccp(-1, 1), ccp(0, 5), ccp(2, -1), ccp(1e9f, 1e9f)}) {
        EXPECT_TRUE(star.IsObstacle(outside));
        // Must have no effect: the loop below looks for a stray write in each of the 25 cells. 1e9
        // fits an int, but multiplied by 5 columns it no longer fits 32 bits.
        star.SetObstacle(outside);
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_FALSE(star.IsObstacle(ccp(x, y)));
    }
    star.SetObstacle(ccp(3, 2));
    EXPECT_TRUE(star.IsObstacle(ccp(3, 2)));
    star.CancleObstacle(ccp(3, 2));
    EXPECT_FALSE(star.IsObstacle(ccp(3, 2)));
}

TEST(AStarTest, BadMapSizesKeepTheOldGrid)
{
    AStar star = openGrid(4, 7);
    // The last cell of the 4 x 7 grid, entry 3 * 7 + 6 = 27, so a grid that shrank or was cleared
    // would show.
    star.SetObstacle(ccp(6, 3));
    struct Size {
        int rows, cols;
    };
    // 65536 x 65536 is 2^32, which wraps to 0 in 32 bits and could pass for a small size. 12400 x
    // 12400 does not wrap but is refused for being too large.
    for (Size bad : {Size{0, 5}, Size{5, 0}, Size{-3, 4}, Size{65536, 65536}, Size{12400, 12400}}) {
        SCOPED_TRACE(testing::Message() << bad.rows << " x " << bad.cols);
        EXPECT_FALSE(star.SetMapSize(bad.rows, bad.cols));
        EXPECT_EQ(star.GetRow(), 4);
        EXPECT_EQ(star.GetCol(), 7);
        EXPECT_TRUE(star.IsObstacle(ccp(6, 3)));
    }
    EXPECT_TRUE(star.SetMapSize(5000, 5000));
    EXPECT_FALSE(star.IsObstacle(ccp(6, 3)));
}

// The corner is entry 99,999,999, past the point where a float can tell neighbouring whole numbers
// apart, so the cell beside it is checked too.
TEST(AStarTest, LargeMapsKeepTheirFarCornerCells)
{
    AStar star;
    ASSERT_TRUE(star.SetMapSize(10000, 10000));
    star.SetObstacle(ccp(9999, 9999));
    EXPECT_TRUE(star.IsObstacle(ccp(9999, 9999)));
    EXPECT_FALSE(star.IsObstacle(ccp(9998, 9999)));
}

TEST(AStarTest, ClearObstaclesForgetsTheLastSearch)
{
    AStar star = openGrid(3, 3);
    star.SetObstacle(ccp(1, 1));
    star.SetStart(ccp(0, 0));
    star.SetTarget(ccp(2, 2));
    ASSERT_TRUE(star.ComputeRoute());
    ASSERT_FALSE(routeOf(star).empty());
    star.ClearObstacles();
    EXPECT_FALSE(star.IsObstacle(ccp(1, 1)));
    // No new ComputeRoute ran, so this shows that clearing discards the stored route along with
    // the obstacles.
    EXPECT_TRUE(routeOf(star).empty());
}

// A* on a 512 x 512 grid with 30% random obstacles: ours against the graph library's astar_search on the same grid,
// with the same step costs (10 straight, 14 diagonal) and the same end cells. AStar512Walls adds seven walls across
// the map with a gap at alternate ends, so the searches must wind through it and open much of the map whatever
// their ranking; AStar512 is the plain random map.
//
// Our default search runs from the target to the start with the heuristic measured from the target, as the route
// contract demands; graph_library_same gives the peer that same heuristic. ours_goal is our goal-directed option,
// ranking by the distance to the start (Manhattan for 4 directions, octile for 8); graph_library is the peer's
// textbook search towards the goal with those same distances, which are consistent for these costs. The goal-directed
// searches return shortest routes, so their route costs are reported beside the times and must agree. Our default
// ends when it first reaches the start, so its route may be longer than the peer's (as on AStar512Walls with 8
// directions).

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cstdlib>
#include <random>
#include <vector>

#include "CCPointArray.h"
#include "sources/plugin/AStar/AStar.h"

namespace {

constexpr int kSide = 512;
const int kDx[8] = {0, 0, -1, 1, -1, 1, -1, 1};
const int kDy[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
const int kCost[8] = {10, 10, 10, 10, 14, 14, 14, 14};

enum MapKind { kRandom, kWalls };

struct Grid {
    std::vector<char> blocked;
    // The first seed whose map joins the two corners by straight steps, so that both searches have work to finish.
    explicit Grid(MapKind kind) : blocked(kSide * kSide)
    {
        for (unsigned seed = 30;; ++seed) {
            std::mt19937 random(seed);
            std::bernoulli_distribution coin(0.30);
            for (char& cell : blocked) cell = coin(random);
            if (kind == kWalls) addWalls();
            blocked.front() = blocked.back() = 0;
            if (cornersJoined()) return;
        }
    }
    // Rows 64, 128, ... 448 blocked but for 8 cells at the left end of odd walls and the right end of even ones.
    void addWalls()
    {
        for (int wall = 1; wall < 8; ++wall) {
            const int gapStart = wall % 2 ? 0 : kSide - 8;
            for (int x = 0; x < kSide; ++x) {
                blocked[wall * 64 * kSide + x] = x < gapStart || x >= gapStart + 8;
                if (x >= gapStart && x < gapStart + 8) blocked[(wall * 64 + 1) * kSide + x] = 0;
                if (x >= gapStart && x < gapStart + 8) blocked[(wall * 64 - 1) * kSide + x] = 0;
            }
        }
    }
    bool open(int x, int y) const { return x >= 0 && y >= 0 && x < kSide && y < kSide && !blocked[y * kSide + x]; }
    bool cornersJoined() const
    {
        std::vector<char> seen(blocked.size());
        std::vector<int> queue{0};
        seen[0] = 1;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            int x = queue[i] % kSide, y = queue[i] / kSide;
            for (int d = 0; d < 4; ++d) {
                int nx = x + kDx[d], ny = y + kDy[d];
                if (open(nx, ny) && !seen[ny * kSide + nx]) {
                    seen[ny * kSide + nx] = 1;
                    queue.push_back(ny * kSide + nx);
                }
            }
        }
        return seen.back();
    }
};

const Grid& grid(MapKind kind)
{
    static const Grid random(kRandom), walls(kWalls);
    return kind == kWalls ? walls : random;
}


int routeCost(CCPointArray* route)
{
    int cost = 0;
    for (unsigned i = 1; i < route->count(); ++i) {
        CCPoint a = route->getControlPointAtIndex(i - 1), b = route->getControlPointAtIndex(i);
        cost += (a.x != b.x && a.y != b.y) ? 14 : 10;
    }
    return cost;
}

void ours(benchmark::State& state, bool goalDirected, MapKind kind)
{
    AStar star;
    star.SetMapSize(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (!grid(kind).open(x, y)) star.SetObstacle(ccp(x, y));
        }
    }
    star.SetStart(ccp(0, 0));
    star.SetTarget(ccp(kSide - 1, kSide - 1));
    star.SetDiagonalEnable(state.range(0) == 8);
    star.SetGoalDirected(goalDirected);
    CCPointArray* route = new CCPointArray();
    for (auto _ : state) {
        bool found = star.ComputeRoute() && star.GetRoute(route);
        benchmark::DoNotOptimize(found);
    }
    state.counters["cost"] = routeCost(route);
    route->release();
}

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, int>>;

Graph buildGraph(int directions, MapKind kind)
{
    Graph g(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (!grid(kind).open(x, y)) continue;
            for (int d = 0; d < directions; ++d) {
                int nx = x + kDx[d], ny = y + kDy[d];
                if (grid(kind).open(nx, ny)) boost::add_edge(y * kSide + x, ny * kSide + nx, kCost[d], g);
            }
        }
    }
    return g;
}

// The distance from a vertex to the given cell: octile with diagonal steps, else 10 times the Manhattan distance.
struct Distance : boost::astar_heuristic<Graph, int> {
    int cell;
    bool diagonal;
    Distance(int toCell, bool diagonalSteps) : cell(toCell), diagonal(diagonalSteps) {}
    int operator()(std::size_t v) const
    {
        int dx = std::abs(int(v % kSide) - cell % kSide), dy = std::abs(int(v / kSide) - cell / kSide);
        if (!diagonal) return 10 * (dx + dy);
        return 10 * (dx + dy) - 6 * std::min(dx, dy);
    }
};

struct FoundGoal {};
struct GoalVisitor : boost::default_astar_visitor {
    std::size_t goal;
    explicit GoalVisitor(std::size_t g) : goal(g) {}
    void examine_vertex(std::size_t v, const Graph&)
    {
        if (v == goal) throw FoundGoal();
    }
};

// sameHeuristic: our default's estimate, 10 times the Manhattan distance from the search origin.
void peer(benchmark::State& state, bool sameHeuristic, MapKind kind)
{
    const int directions = int(state.range(0));
    const Graph g = buildGraph(directions, kind);
    const std::size_t from = kSide * kSide - 1, to = 0;
    std::vector<std::size_t> parent(boost::num_vertices(g));
    std::vector<int> distance(boost::num_vertices(g));
    for (auto _ : state) {
        try {
            Distance heuristic = sameHeuristic ? Distance(int(from), false) : Distance(int(to), directions == 8);
            boost::astar_search(g, from, heuristic,
                                boost::predecessor_map(parent.data()).distance_map(distance.data())
                                    .visitor(GoalVisitor(to)));
        } catch (const FoundGoal&) {
        }
        benchmark::DoNotOptimize(distance[to]);
    }
    state.counters["cost"] = distance[to];
}

}  // namespace

#define QV_ASTAR_CASES(map, kind)                                                                               \
    BENCHMARK_CAPTURE(ours, default, false, kind)->Name(map "/ours")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(peer, same, true, kind)                                                                      \
        ->Name(map "/graph_library_same")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);                          \
    BENCHMARK_CAPTURE(ours, goal, true, kind)->Name(map "/ours_goal")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(peer, goal, false, kind)->Name(map "/graph_library")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)

QV_ASTAR_CASES("AStar512", kRandom);
QV_ASTAR_CASES("AStar512Walls", kWalls);

BENCHMARK_MAIN();

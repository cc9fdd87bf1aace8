/*
 * Keeps waypoints and two-way links by index, and finds the shortest walk between two of them with
 * Dijkstra's algorithm. Points are only ever appended and a destroyed one keeps its slot, so the
 * indices in links_ stay valid. Positions are read from the objects at each query, so link lengths
 * follow moving waypoints.
 */
#include "engine/fx/WaypointGraph.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

void WaypointGraph::AddPoint(GameObject* point) {
    if (!point) throw std::invalid_argument("WaypointGraph: null waypoint");
    points_.emplace_back(point);
}

GameObject* WaypointGraph::Point(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return points_[static_cast<std::size_t>(index)].get();
}

Vec3 WaypointGraph::Position(int index) const {
    GameObject* p = Point(index);
    if (!p) throw std::out_of_range("WaypointGraph: no waypoint " + std::to_string(index));
    return p->WorldPosition();
}

int WaypointGraph::Nearest(Vec3 position) const {
    int best = -1;
    float bestDist = std::numeric_limits<float>::infinity();
    for (int i = 0; i < Count(); ++i) {
        GameObject* p = Point(i);
        if (!p) continue;
        float d = (p->WorldPosition() - position).Length();
        // Strictly less, so the lower index wins a tie; -1 is left when no waypoint is alive.
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void WaypointGraph::Link(int a, int b) {
    // Both points must be added before their link, and a point can't link to itself.
    if (a < 0 || b < 0 || a >= Count() || b >= Count() || a == b)
        throw std::out_of_range("WaypointGraph: bad link");
    links_.emplace_back(a, b);
}

std::vector<int> WaypointGraph::Neighbours(int index) const {
    std::vector<int> out;
    for (auto [a, b] : links_) {
        if (a == index) out.push_back(b);
        else if (b == index) out.push_back(a);
    }
    return out;
}

}  // namespace engine

#include <algorithm>
#include <queue>

namespace engine {

std::vector<int> WaypointGraph::ShortestPath(int from, int to) const {
    const int n = Count();
    // Also takes the -1 that Nearest returns when it finds nothing.
    if (from < 0 || to < 0 || from >= n || to >= n || !Point(from) || !Point(to)) return {};
    if (from == to) return {from};
    std::vector<std::vector<int>> next(static_cast<size_t>(n));
    for (auto [a, b] : links_) {
        if (!Point(a) || !Point(b)) continue;  // a destroyed waypoint takes its links with it
        next[static_cast<size_t>(a)].push_back(b);
        next[static_cast<size_t>(b)].push_back(a);
    }
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> dist(static_cast<size_t>(n), inf);
    std::vector<int> prev(static_cast<size_t>(n), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[static_cast<size_t>(from)] = 0;
    open.push({0.0f, from});
    while (!open.empty()) {
        auto [d, at] = open.top();
        open.pop();
        // A point is queued again when a shorter way turns up, so an entry longer than its best
        // distance is out of date.
        if (d > dist[static_cast<size_t>(at)]) continue;
        // Lengths can't be negative, so the first current entry taken for `to` is final.
        if (at == to) break;
        const Vec3 here = Position(at);
        for (int nb : next[static_cast<size_t>(at)]) {
            const float nd = d + (Position(nb) - here).Length();
            // With links 0-1 and 1-2 of length 2 and 0-2 of length 5, point 2 first gets 5, then 4
            // through point 1, and the path is 0, 1, 2.
            if (nd < dist[static_cast<size_t>(nb)]) {
                dist[static_cast<size_t>(nb)] = nd;
                prev[static_cast<size_t>(nb)] = at;
                open.push({nd, nb});
            }
        }
    }
    if (dist[static_cast<size_t>(to)] == inf) return {};
    std::vector<int> path;
    // Follows prev back from the end; `from` still has -1, which ends the walk.
    for (int at = to; at != -1; at = prev[static_cast<size_t>(at)]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace engine

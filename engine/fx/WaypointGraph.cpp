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
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void WaypointGraph::Link(int a, int b) {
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

#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// The ordered waypoints of a walkable area, given as scene objects (their world positions are
// read when asked, so moving a waypoint moves the path). Links between waypoints say which ones
// can be walked between in a straight line; agents walk the shortest chain of links.
class WaypointGraph : public Component {
public:
    void AddPoint(GameObject* point);
    int Count() const { return static_cast<int>(points_.size()); }
    GameObject* Point(int index) const;
    // World position of a waypoint; throws std::out_of_range for a bad index or a destroyed point.
    Vec3 Position(int index) const;
    // Index of the waypoint nearest to a world position, -1 when there are none.
    int Nearest(Vec3 position) const;

    void Link(int a, int b);
    std::vector<int> Neighbours(int index) const;
    int LinkCount() const { return static_cast<int>(links_.size()); }

    // The waypoints from `from` to `to`, both included, along the links with the least total
    // length (ties: the lower index first). Empty when either index is bad or `to` can't be
    // reached; {from} when they are the same.
    std::vector<int> ShortestPath(int from, int to) const;

private:
    std::vector<Ref<GameObject>> points_;
    std::vector<std::pair<int, int>> links_;
};

}  // namespace engine

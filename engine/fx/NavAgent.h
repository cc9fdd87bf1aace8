#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class WaypointGraph;

// A walking agent. Without a graph its path is a straight line, ready at once. With a graph the
// path is worked out at the agent's next step (pathPending until then): from the waypoint nearest
// the agent along the shortest chain of links to the waypoint nearest the destination, then on to
// the destination itself (straight when the graph can't join the two). Each step moves the
// object's world position along the path by speed x scaled frame delta, arriving exactly without
// overshooting.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    bool autoBraking = true;  // kept for the callers; paths stop on the spot either way
    float stoppingDistance = 0;
    bool isStopped = false;
    Ref<WaypointGraph> graph;

    bool SetDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return pending_; }
    // Length of the path still to walk (straight to the destination while the path is pending);
    // 0 without a path.
    float remainingDistance() const;
    // The corners still ahead, the destination last (empty while pending or without a path).
    const std::vector<Vec3>& corners() const { return corners_; }
    Vec3 velocity() const { return velocity_; }
    // Moves the object there at once and drops the path.
    void Warp(Vec3 position);
    void ResetPath();

    void Update() override;
    void Advance(float dt);

private:
    void PlanPath();

    Vec3 destination_{};
    Vec3 velocity_{};
    bool hasPath_ = false;
    bool pending_ = false;
    std::vector<Vec3> corners_;
};

}  // namespace engine

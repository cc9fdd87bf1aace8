#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// A walking agent. Paths are straight lines: a new destination is ready at once (pathPending is
// always false) and the agent moves its object's world position toward it by speed x scaled frame
// delta each frame, arriving exactly without overshooting.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    bool autoBraking = true;  // kept for the callers; straight paths stop on the spot either way
    float stoppingDistance = 0;
    bool isStopped = false;

    bool SetDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    // Straight-line distance from the object to the destination; 0 without a path.
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }
    // Moves the object there at once and drops the path.
    void Warp(Vec3 position);
    void ResetPath();

    void Update() override;
    void Advance(float dt);

private:
    Vec3 destination_{};
    Vec3 velocity_{};
    bool hasPath_ = false;
};

}  // namespace engine

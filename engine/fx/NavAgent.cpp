/*
 * Walks an object along a list of corner points, one time step after another. SetDestination
 * records the goal and, when the graph has points, only marks the plan as pending; the next
 * Advance calls PlanPath to turn the shortest chain of waypoints into corners. Advance then drops
 * corners from the front as it reaches them and keeps the last, the destination.
 */
#include "engine/fx/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/WaypointGraph.h"

namespace engine {

bool NavAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    hasPath_ = true;
    corners_.clear();
    pending_ = graph && graph->Count() > 0;
    if (!pending_) corners_.push_back(destination);
    return true;
}

void NavAgent::PlanPath() {
    pending_ = false;
    corners_.clear();
    if (auto* g = graph.get()) {
        const Vec3 here = gameObject().WorldPosition();
        const std::vector<int> path = g->ShortestPath(g->Nearest(here), g->Nearest(destination_));
        for (int index : path) corners_.push_back(g->Position(index));
    }
    // Without a usable waypoint Nearest gives -1 and ShortestPath returns an empty list, so this
    // corner alone makes a straight path.
    corners_.push_back(destination_);
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    Vec3 at = gameObject().WorldPosition();
    if (pending_ || corners_.empty()) return (destination_ - at).Length();
    float total = 0;
    for (const Vec3& corner : corners_) {
        total += (corner - at).Length();
        at = corner;
    }
    return total;
}

void NavAgent::Warp(Vec3 position) {
    gameObject().SetWorldPosition(position);
    ResetPath();
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    pending_ = false;
    corners_.clear();
    destination_ = gameObject().WorldPosition();
    velocity_ = {};
}

void NavAgent::Advance(float dt) {
    // Cleared before the early return below, so a stopped agent reports no velocity.
    velocity_ = {};
    if (pending_) PlanPath();
    if (!hasPath_ || isStopped || !(dt > 0) || speed <= 0) return;
    float step = speed * dt;
    Vec3 here = gameObject().WorldPosition();
    Vec3 dir{};
    // Walk the corners in turn; what is left of the step after a corner goes on to the next.
    while (!corners_.empty()) {
        const bool last = corners_.size() == 1;
        const Vec3 target = corners_.front();
        const Vec3 to = target - here;
        const float dist = to.Length();
        // Only the last corner keeps the stopping distance: 5 away with stoppingDistance 1 leaves
        // 4 to go.
        const float go = last ? dist - stoppingDistance : dist;
        if (dist > 0) dir = to.Normalized();
        if (go <= 0) {
            if (!last) {
                corners_.erase(corners_.begin());
                continue;
            }
            break;
        }
        if (step >= go) {
            here = last && stoppingDistance > 0 ? target - dir * stoppingDistance : target;
            step -= go;
            if (!last) corners_.erase(corners_.begin());
            else break;
        } else {
            here = here + dir * step;
            step = 0;
            break;
        }
    }
    const Vec3 before = gameObject().WorldPosition();
    gameObject().SetWorldPosition(here);
    // Taken from the straight line between both positions, so a step that turns a corner can
    // report less than speed.
    velocity_ = (here - before) * (1 / dt);
}

void NavAgent::Update() { Advance(Time::deltaTime()); }

}  // namespace engine

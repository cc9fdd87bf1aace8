#include "engine/fx/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

bool NavAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    hasPath_ = true;
    return true;
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    return (destination_ - gameObject().WorldPosition()).Length();
}

void NavAgent::Warp(Vec3 position) {
    gameObject().SetWorldPosition(position);
    ResetPath();
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    destination_ = gameObject().WorldPosition();
    velocity_ = {};
}

void NavAgent::Advance(float dt) {
    velocity_ = {};
    if (!hasPath_ || isStopped || !(dt > 0) || speed <= 0) return;
    Vec3 here = gameObject().WorldPosition();
    Vec3 to = destination_ - here;
    float dist = to.Length();
    float go = dist - stoppingDistance;
    if (go <= 0) return;
    float step = speed * dt;
    Vec3 dir = to.Normalized();
    if (step >= go) {
        gameObject().SetWorldPosition(stoppingDistance > 0 ? destination_ - dir * stoppingDistance : destination_);
        velocity_ = dir * (go / dt);
    } else {
        gameObject().SetWorldPosition(here + dir * step);
        velocity_ = dir * speed;
    }
}

void NavAgent::Update() { Advance(Time::deltaTime()); }

}  // namespace engine

/*
 * Ages the trail's points, drops those older than `time`, then adds the object's position once it
 * is far enough from the newest point.
 */
#include "engine/fx/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::Advance(float dt) {
    if (dt > 0)
        for (auto& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age > time; }),
                  points_.end());
    // Checked after the ageing, so an old trail still fades out.
    if (!emitting) return;
    Vec3 here = gameObject().WorldPosition();
    if (points_.empty() || (here - points_.back().position).Length() >= minVertexDistance)
        points_.push_back({here, 0});
}

void TrailRenderer::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine

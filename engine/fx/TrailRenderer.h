#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// The trail an object leaves: world points added as it moves at least minVertexDistance, each
// living `time` seconds of scaled time.
class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    const std::vector<Point>& Points() const { return points_; }

    void LateUpdate() override;
    void Advance(float dt);

private:
    std::vector<Point> points_;
};

}  // namespace engine

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Physics.h"

namespace engine {

// A box in its object's space (so it turns and scales with the object) that rays can hit.
class BoxCollider : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vec3 center{};
    Vec3 size{1, 1, 1};

    // Where the ray enters the box within maxDistance; false when it misses or starts inside.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    // Every live collider, in creation order.
    static const std::vector<BoxCollider*>& All();
};

}  // namespace engine

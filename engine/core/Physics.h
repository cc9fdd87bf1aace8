#pragma once
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class BoxCollider;
class Camera;
class GameObject;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    BoxCollider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

// A component that also derives from this answers taps that land on its object's collider.
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual void OnTapped() = 0;
};

// Ray casts against the box colliders of active objects.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // The nearest active, enabled collider on a layer in `layerMask` that the ray enters within
    // maxDistance. A ray that starts inside a box does not hit that box.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask = kAllLayers);
    // Every such hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask = kAllLayers);
    // Casts from a screen point (pixels, origin bottom-left) through `camera` (the main camera when
    // null) and calls OnTapped on the active Tappable components of the object hit. Returns it.
    static GameObject* Tap(Vec2 screenPoint, Camera* camera = nullptr, int layerMask = kAllLayers);
};

}  // namespace engine

/*
 * Finds the box colliders a ray hits and passes screen taps on to the object in front. RaycastAll
 * filters and sorts, Raycast keeps the first of its hits, and Tap builds a ray from a screen
 * point, calls Raycast and then notifies components.
 */
#include "engine/core/Physics.h"

#include <algorithm>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    // A unit direction lets callers pass one of any length without changing the scale of
    // maxDistance.
    const Ray unit{ray.origin, ray.direction.Normalized()};
    if (unit.direction == Vec3{}) return hits;
    for (BoxCollider* c : BoxCollider::All()) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject().layer;
        // The range test comes first because shifting by a negative or too large count is
        // undefined. Layer 3 tests mask bit 8.
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        RaycastHit h;
        if (c->Raycast(unit, maxDistance, h)) hits.push_back(h);
    }
    // Stable, so hits at equal distance keep the collider list's order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

GameObject* Physics::Tap(Vec2 screenPoint, Camera* camera, int layerMask) {
    if (!camera) camera = Camera::main();
    if (!camera) return nullptr;
    RaycastHit hit;
    if (!Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane, hit, layerMask)) return nullptr;
    GameObject* target = hit.gameObject;
    auto comps = target->components();  // a handler may add or destroy components
    for (auto& c : comps)
        if (auto* t = dynamic_cast<Tappable*>(c.get()); t && c->isActiveAndEnabled()) t->OnTapped();
    // The object is returned even when none of its components is Tappable.
    return target;
}

}  // namespace engine

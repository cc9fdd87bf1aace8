/*
 * Casts rays against a box that follows its game object's transform, and keeps a process-wide list
 * of colliders that the constructor joins and the destructor leaves. Raycast moves the ray into
 * the box's space, narrows an entry and an exit distance over the three axes, and writes to hit
 * only on success.
 */
#include "engine/core/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
std::vector<BoxCollider*>& Registry() {
    static std::vector<BoxCollider*> all;
    return all;
}
float Axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
}  // namespace

BoxCollider::BoxCollider() { Registry().push_back(this); }

BoxCollider::~BoxCollider() { std::erase(Registry(), this); }

const std::vector<BoxCollider*>& BoxCollider::All() { return Registry(); }

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Slab test in the box's own space. The direction is carried over unnormalised, so the ray
    // parameter stays the world distance along a unit world direction.
    const Matrix4x4 toLocal = gameObject().WorldToLocalMatrix();
    const Vec3 o = toLocal.MultiplyPoint(ray.origin);
    const Vec3 d = toLocal.MultiplyVector(ray.direction);
    const Vec3 half = size * 0.5f;
    const Vec3 lo = center - half, hi = center + half;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i), di = Axis(d, i), loi = Axis(lo, i), hii = Axis(hi, i);
        // A ray parallel to these two faces misses if it starts outside them; otherwise the axis
        // sets no limit. This also avoids dividing by almost zero.
        if (std::fabs(di) < 1e-12f) {
            if (oi < loi || oi > hii) return false;
            continue;
        }
        // For faces at -1 and 1, an origin of -5 and a direction of 1, t1 is 4 and t2 is 6.
        float t1 = (loi - oi) / di, t2 = (hii - oi) / di;
        float sign = -1;  // entering through the low face
        // Moving towards lower values meets the high face first, so the distances swap and the
        // normal points the positive way.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        // The ray is inside the box only after its latest entry and before its earliest exit.
        if (tEnter > tExit) return false;
    }
    // A negative entry means the ray starts inside the box or beyond it, and both count as a miss.
    if (enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return false;
    Vec3 nLocal{};
    (enterAxis == 0 ? nLocal.x : enterAxis == 1 ? nLocal.y : nLocal.z) = enterSign;
    // Normals go through the inverse transpose.
    const Vec3 n{toLocal.m[0][0] * nLocal.x + toLocal.m[1][0] * nLocal.y + toLocal.m[2][0] * nLocal.z,
                 toLocal.m[0][1] * nLocal.x + toLocal.m[1][1] * nLocal.y + toLocal.m[2][1] * nLocal.z,
                 toLocal.m[0][2] * nLocal.x + toLocal.m[1][2] * nLocal.y + toLocal.m[2][2] * nLocal.z};
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = n.Normalized();
    hit.collider = const_cast<BoxCollider*>(this);
    hit.gameObject = &gameObject();
    return true;
}

}  // namespace engine

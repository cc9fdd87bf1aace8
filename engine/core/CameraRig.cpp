#include "engine/core/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Degrees in (-180, 180].
float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

void CameraRig::FitToCurrent(float groundY) {
    ReadPose(groundY);
    panMin = {target.x - 10, 0, target.z - 10};
    panMax = {target.x + 10, 0, target.z + 10};
    for (BoxCollider* c : BoxCollider::All()) {
        if (!c->isActiveAndEnabled()) continue;
        const Vec3 at = c->gameObject().TransformPoint(c->center);
        panMin = {std::min(panMin.x, at.x), 0, std::min(panMin.z, at.z)};
        panMax = {std::max(panMax.x, at.x), 0, std::max(panMax.z, at.z)};
    }
    minPitch = std::min(20.0f, pitch);
    maxPitch = std::max(85.0f, pitch);
    minYaw = yaw - 45;
    maxYaw = yaw + 45;
    minDistance = distance * 0.5f;
    maxDistance = distance * 1.6f;
}

void CameraRig::Sync() {
    if (!placed_) return;
    GameObject& obj = gameObject();
    const Vec3 at = obj.WorldPosition();
    if ((at - placedAt_).Length() > 1e-3f || (obj.WorldEulerAngles() - placedEuler_).Length() > 1e-2f) {
        ReadPose(target.y);
        placed_ = false;
        // Where the scene put the view stays reachable.
        panMin = {std::min(panMin.x, target.x), 0, std::min(panMin.z, target.z)};
        panMax = {std::max(panMax.x, target.x), 0, std::max(panMax.z, target.z)};
        pitch = std::clamp(pitch, -89.0f, 89.0f);
        minPitch = std::min(minPitch, pitch), maxPitch = std::max(maxPitch, pitch);
        minDistance = std::min(minDistance, distance), maxDistance = std::max(maxDistance, distance);
        minYaw = std::min(minYaw, yaw), maxYaw = std::max(maxYaw, yaw);
    }
}

void CameraRig::ReadPose(float groundY) {
    GameObject& obj = gameObject();
    const Vec3 eye = obj.WorldPosition();
    const Vec3 forward = obj.Forward();
    float reach = 20;
    if (forward.y < -1e-3f) reach = (eye.y - groundY) / -forward.y;
    target = eye + forward * reach;
    distance = reach;
    const float horizontal = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    pitch = std::atan2(-forward.y, horizontal) / kDegToRad;
    yaw = horizontal > 1e-6f ? std::atan2(forward.x, forward.z) / kDegToRad : Wrap(obj.WorldEulerAngles().y);
    // Keep yaw on the side of the limits it was fitted with, so a turn past 180 does not jump.
    while (yaw < minYaw - 180) yaw += 360;
    while (yaw > maxYaw + 180) yaw -= 360;
}

void CameraRig::Orbit(float dx, float dy) {
    Sync();
    yaw += dx * degreesPerPixel;
    pitch += dy * degreesPerPixel;
    Apply();
}

void CameraRig::Dolly(float factor) {
    Sync();
    if (!(factor > 0) || !std::isfinite(factor)) return;
    distance *= factor;
    Apply();
}

void CameraRig::Pan(float dx, float dy) {
    Sync();
    // A pixel moves the ground about as far as it shows at the target's distance.
    const float unitsPerPixel = distance * 0.0015f;
    const float a = yaw * kDegToRad;
    const Vec3 right{std::cos(a), 0, -std::sin(a)};
    const Vec3 ahead{std::sin(a), 0, std::cos(a)};
    // Dragging the ground left moves the view right; dragging it down moves the view ahead.
    target = target - right * (dx * unitsPerPixel) + ahead * (dy * unitsPerPixel);
    Apply();
}

void CameraRig::Apply() {
    if (!std::isfinite(pitch)) pitch = minPitch;
    if (!std::isfinite(yaw)) yaw = minYaw;
    if (!std::isfinite(distance)) distance = maxDistance;
    pitch = std::clamp(pitch, std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
    if (maxYaw - minYaw < 360) yaw = std::clamp(yaw, minYaw, std::max(minYaw, maxYaw));
    distance = std::clamp(distance, std::min(minDistance, maxDistance), std::max(minDistance, maxDistance));
    target.x = std::clamp(target.x, std::min(panMin.x, panMax.x), std::max(panMin.x, panMax.x));
    target.z = std::clamp(target.z, std::min(panMin.z, panMax.z), std::max(panMin.z, panMax.z));

    GameObject& obj = gameObject();
    const float p = pitch * kDegToRad, y = yaw * kDegToRad;
    const Vec3 forward{std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
    obj.SetWorldEulerAngles({pitch, yaw, 0});
    obj.SetWorldPosition(target - forward * distance);
    placed_ = true;
    placedAt_ = obj.WorldPosition();
    placedEuler_ = obj.WorldEulerAngles();
}

CameraRig& CameraRig::For(GameObject& camera) {
    if (auto* rig = camera.GetComponent<CameraRig>()) return *rig;
    auto* rig = camera.AddComponent<CameraRig>();
    rig->FitToCurrent();
    return *rig;
}

}  // namespace engine

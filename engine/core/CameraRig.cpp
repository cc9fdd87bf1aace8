/*
 * Keeps a camera pose as target, pitch, yaw and distance, and turns it into the object's world
 * position and angles. The drag and zoom methods share one path: Sync takes in a pose set from
 * elsewhere, the method changes its values, and Apply clamps them, places the object and records
 * where it ended up. Timed moves are separate: MoveTo fills channels that Update plays straight
 * into the local transform, and the next Sync notices that the object has moved.
 */
#include "engine/core/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Degrees in (-180, 180].
float Wrap(float degrees) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 270 becomes -90, and
    // -180 becomes 180.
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
        // A collider counts by its centre; its size does not widen the pan area.
        const Vec3 at = c->gameObject().TransformPoint(c->center);
        panMin = {std::min(panMin.x, at.x), 0, std::min(panMin.z, at.z)};
        panMax = {std::max(panMax.x, at.x), 0, std::max(panMax.z, at.z)};
    }
    // A fitted pitch outside 20..85 widens the range instead of being clamped: a pitch of 10 gives
    // 10..85.
    minPitch = std::min(20.0f, pitch);
    maxPitch = std::max(85.0f, pitch);
    minYaw = yaw - 45;
    maxYaw = yaw + 45;
    minDistance = distance * 0.5f;
    maxDistance = distance * 1.6f;
}

void CameraRig::Sync() {
    // Until Apply has recorded a placement there is nothing to compare the object with.
    if (!placed_) return;
    GameObject& obj = gameObject();
    const Vec3 at = obj.WorldPosition();
    // The small tolerances keep rounding in the transform from counting as a move by someone else.
    if ((at - placedAt_).Length() > 1e-3f || (obj.WorldEulerAngles() - placedEuler_).Length() > 1e-2f) {
        // The height of the present target stands in for the ground, so the new target lies on the
        // same plane.
        ReadPose(target.y);
        placed_ = false;
        // Where the scene put the view stays reachable.
        panMin = {std::min(panMin.x, target.x), 0, std::min(panMin.z, target.z)};
        panMax = {std::max(panMax.x, target.x), 0, std::max(panMax.z, target.z)};
        // Held short of straight up or down before the pitch limits are widened to include it.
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
    // Distance along the ray to the ground plane: an eye at height 10 with forward.y = -0.5
    // reaches y = 0 after 20 units. A level or rising view never gets there and keeps the default.
    if (forward.y < -1e-3f) reach = (eye.y - groundY) / -forward.y;
    target = eye + forward * reach;
    distance = reach;
    const float horizontal = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    pitch = std::atan2(-forward.y, horizontal) / kDegToRad;
    // Looking straight down or up leaves no horizontal direction to measure, so yaw comes from the
    // object's own angles.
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
    // Written as a negated test so that NaN is turned away together with zero and negative
    // factors.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    distance *= factor;
    Apply();
}

void CameraRig::Pan(float dx, float dy) {
    Sync();
    // A pixel moves the ground about as far as it shows at the target's distance.
    const float unitsPerPixel = distance * 0.0015f;
    // Ground axes as seen from the current yaw: at 90 degrees ahead is +x and right is -z.
    const float a = yaw * kDegToRad;
    const Vec3 right{std::cos(a), 0, -std::sin(a)};
    const Vec3 ahead{std::sin(a), 0, std::cos(a)};
    // Dragging the ground left moves the view right; dragging it down moves the view ahead.
    target = target - right * (dx * unitsPerPixel) + ahead * (dy * unitsPerPixel);
    Apply();
}

void CameraRig::Apply() {
    // Replaced before clamping, because std::clamp lets NaN through.
    if (!std::isfinite(pitch)) pitch = minPitch;
    if (!std::isfinite(yaw)) yaw = minYaw;
    if (!std::isfinite(distance)) distance = maxDistance;
    // std::clamp needs its low bound first; the min and max pairs keep that true even when the
    // public limits are set the wrong way round.
    pitch = std::clamp(pitch, std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
    if (maxYaw - minYaw < 360) yaw = std::clamp(yaw, minYaw, std::max(minYaw, maxYaw));
    distance = std::clamp(distance, std::min(minDistance, maxDistance), std::max(minDistance, maxDistance));
    target.x = std::clamp(target.x, std::min(panMin.x, panMax.x), std::max(panMin.x, panMax.x));
    target.z = std::clamp(target.z, std::min(panMin.z, panMax.z), std::max(panMin.z, panMax.z));

    GameObject& obj = gameObject();
    const float p = pitch * kDegToRad, y = yaw * kDegToRad;
    const Vec3 forward{std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
    obj.SetWorldEulerAngles({pitch, yaw, 0});
    // Backs off from the target along the view: pitch 50 and distance 20 put the eye about 15.3
    // above it and 12.9 behind.
    obj.SetWorldPosition(target - forward * distance);
    placed_ = true;
    // Read back from the object, not taken from the values just set, so Sync later compares like
    // with like.
    placedAt_ = obj.WorldPosition();
    placedEuler_ = obj.WorldEulerAngles();
}

namespace {

// Fast at first, then slowing: half the time covers 0.75 of the way.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void CameraRig::MoveTo(const Move& move) {
    Transform& t = gameObject().transform;
    auto start = [&](Channel& c, Vec3 from, Vec3 to) {
        // The reset ends a move already running on this channel, even when the new one is instant.
        // A channel left inactive tells the code below to write the value at once.
        c = {};
        if (move.seconds > 0 && std::isfinite(move.seconds)) {
            c.active = true;
            c.from = from, c.to = to, c.seconds = move.seconds;
        }
    };
    if (move.x && std::isfinite(*move.x)) {
        start(x_, {t.localPosition.x, 0, 0}, {*move.x, 0, 0});
        if (!x_.active) t.localPosition.x = *move.x;
    }
    if (move.y && std::isfinite(*move.y)) {
        start(y_, {t.localPosition.y, 0, 0}, {*move.y, 0, 0});
        if (!y_.active) t.localPosition.y = *move.y;
    }
    if (move.z && std::isfinite(*move.z)) {
        start(z_, {t.localPosition.z, 0, 0}, {*move.z, 0, 0});
        if (!z_.active) t.localPosition.z = *move.z;
    }
    if (move.euler && std::isfinite(move.euler->x) && std::isfinite(move.euler->y) && std::isfinite(move.euler->z)) {
        // The short way round on each axis.
        const Vec3 from = t.localEulerAngles;
        // The end angle may leave the usual range: going from 350 to 10, Wrap(-340) is 20, so the
        // channel runs from 350 to 370.
        const Vec3 to{from.x + Wrap(move.euler->x - from.x), from.y + Wrap(move.euler->y - from.y),
                      from.z + Wrap(move.euler->z - from.z)};
        start(euler_, from, to);
        if (!euler_.active) t.localEulerAngles = *move.euler;
    }
}

bool CameraRig::IsMoving() const { return x_.active || y_.active || z_.active || euler_.active; }

void CameraRig::StopMoves() { x_ = y_ = z_ = euler_ = {}; }

void CameraRig::Update() {
    if (!IsMoving()) return;
    const float dt = Time::deltaTime();
    Transform& t = gameObject().transform;
    // Where the channel is now, and whether it has arrived.
    auto step = [dt](Channel& c) {
        c.elapsed += dt;
        // k is exactly 1 once the time is up, so a long frame cannot overshoot the end.
        const float k = c.elapsed >= c.seconds ? 1.0f : OutQuad(c.elapsed / c.seconds);
        const Vec3 at = c.from + (c.to - c.from) * k;
        if (k >= 1) c.active = false;
        return at;
    };
    if (x_.active) t.localPosition.x = step(x_).x;
    if (y_.active) t.localPosition.y = step(y_).x;
    if (z_.active) t.localPosition.z = step(z_).x;
    if (euler_.active) t.localEulerAngles = step(euler_);
}

CameraRig& CameraRig::For(GameObject& camera) {
    if (auto* rig = camera.GetComponent<CameraRig>()) return *rig;
    auto* rig = camera.AddComponent<CameraRig>();
    // Fitting happens just once, when the rig is added; later calls keep the limits as they are.
    rig->FitToCurrent();
    return *rig;
}

}  // namespace engine

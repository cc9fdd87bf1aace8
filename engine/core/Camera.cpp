/*
 * Converts points between world space and screen pixels for a camera posed by its object's world
 * position and angles. A projection goes through camera space, then a -1..1 range across the view,
 * then pixels; the reverse path takes the same steps backwards. Pixel sizes are read from the
 * running engine at the time of the call. Cameras enter and leave a shared list as they are
 * constructed and destroyed, and the main camera is looked up there.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the list exists before the first camera is
// added to it.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() { std::erase(Registry(), this); }

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled() && c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}

// With no engine running the size falls back to 1080 by 1920, which keeps the divisions in
// aspect() and the conversions away from zero.
int Camera::pixelWidth() const {
    Engine* e = Engine::Current();
    return e ? e->screenWidth() : 1080;
}

int Camera::pixelHeight() const {
    Engine* e = Engine::Current();
    return e ? e->screenHeight() : 1920;
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Position and rotation only: a scaled parent does not stretch the view.
    return Matrix4x4::Translate(gameObject().WorldPosition()) * Matrix4x4::Rotate(gameObject().WorldEulerAngles());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Vec3 position = gameObject().WorldPosition(), angles = gameObject().WorldEulerAngles();
    // The comparison is exact, so the smallest change of pose rebuilds the inverse. inverseKept_
    // covers the first call, when no inverse has been computed yet.
    if (!inverseKept_ || !(position == keptPosition_) || !(angles == keptAngles_)) {
        keptInverse_ = (Matrix4x4::Translate(position) * Matrix4x4::Rotate(angles)).Inverse();
        keptPosition_ = position;
        keptAngles_ = angles;
        inverseKept_ = true;
    }
    return keptInverse_;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenPoint(world, worldToCameraMatrix()); }

Vec3 Camera::WorldToScreenPoint(Vec3 world, const Matrix4x4& worldToCamera) const {
    const Vec3 c = worldToCamera.MultiplyPoint(world);
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    float nx, ny;
    if (orthographic) {
        // The half width is the half height times the aspect: at size 5 and aspect 0.5, a point
        // 2.5 to the right gives nx = 1, the right edge.
        nx = c.x / (orthographicSize * aspect());
        ny = c.y / orthographicSize;
    } else {
        const float th = std::tan(fieldOfView * 0.5f * kDegToRad);
        float z = c.z;
        // A point in the camera's own plane would divide by zero, so the divisor is held at 1e-6
        // with its sign kept. The returned z is still the real depth.
        if (std::fabs(z) < 1e-6f) z = z < 0 ? -1e-6f : 1e-6f;
        nx = c.x / (z * th * aspect());
        ny = c.y / (z * th);
    }
    // Maps -1..1 to pixels: on a 1080 wide screen nx = 0 gives 540 and nx = 1 gives 1080.
    return {(nx * 0.5f + 0.5f) * w, (ny * 0.5f + 0.5f) * h, c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float nx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float ny = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, screen.z};
    } else {
        const float th = std::tan(fieldOfView * 0.5f * kDegToRad);
        // The view widens with depth, so the offsets scale with screen.z: at 60 degrees th is
        // about 0.577, and the top edge at depth 10 lies about 5.77 up.
        local = {nx * th * aspect() * screen.z, ny * th * screen.z, screen.z};
    }
    return cameraToWorldMatrix().MultiplyPoint(local);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const float nx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float ny = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    if (orthographic) {
        const Vec3 origin{nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane};
        // Orthographic rays are parallel; the pixel moves the origin and leaves the direction
        // alone.
        return {toWorld.MultiplyPoint(origin), toWorld.MultiplyVector({0, 0, 1}).Normalized()};
    }
    const float th = std::tan(fieldOfView * 0.5f * kDegToRad);
    // With z at 1, multiplying by nearClipPlane puts the origin exactly at that depth, which is
    // why the direction is normalized only afterwards.
    const Vec3 dir{nx * th * aspect(), ny * th, 1};
    return {toWorld.MultiplyPoint(dir * nearClipPlane), toWorld.MultiplyVector(dir).Normalized()};
}

}  // namespace engine

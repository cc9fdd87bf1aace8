#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Physics.h"

namespace engine {

// A view from its object's world position and rotation, looking along the object's forward
// axis, onto the engine's screen. Screen points are pixels with the origin at the bottom left.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    // What the frame shows where nothing of the world or the interface is drawn.
    Color backgroundColor{0.08f, 0.12f, 0.18f, 1};

    // The first active, enabled camera tagged "MainCamera", in creation order.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 cameraToWorldMatrix() const;
    // Inverted once while the camera keeps its place and rotation (the frame's many projections
    // share it).
    Matrix4x4 worldToCameraMatrix() const;

    // x, y in pixels; z the depth in world units in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The same with worldToCameraMatrix() worked out once, for projecting many points a frame.
    Vec3 WorldToScreenPoint(Vec3 world, const Matrix4x4& worldToCamera) const;
    // The world point at pixel (x, y) and depth z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From the near plane through the pixel.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    mutable bool inverseKept_ = false;
    mutable Vec3 keptPosition_, keptAngles_;
    mutable Matrix4x4 keptInverse_;
};

}  // namespace engine

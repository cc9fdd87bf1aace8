#pragma once
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// Moves its object (a camera) around a point on the ground: it looks at `target` from `distance`
// away, tipped `pitch` degrees down from level and turned `yaw` degrees about the vertical. Every
// move is held within the limits, so a player can turn, tilt, zoom and slide the view but never
// lose the village. The default limits are set around the pose the rig is fitted to.
class CameraRig : public Component {
public:
    Vec3 target{};
    float pitch = 50;
    float yaw = 0;
    float distance = 20;

    float minPitch = 20, maxPitch = 85;
    float minYaw = -45, maxYaw = 45;           // a span of 360 or more turns freely
    float minDistance = 5, maxDistance = 40;
    // Where the target may slide to on the ground (x and z; y is left as it is).
    Vec3 panMin{-10, 0, -10}, panMax{10, 0, 10};
    float degreesPerPixel = 0.2f;  // orbit speed of a drag

    // Reads the pose from the object as the scene placed it: target where its forward axis meets
    // the ground plane y = groundY (or 20 units ahead when it looks above the horizon), then limits
    // around it: pitch 20..85, yaw +-45 degrees, distance x0.5..x1.6, and a pan area of 10 units
    // around the target widened to take in every active collider (the tiles), so the whole
    // village can be reached.
    void FitToCurrent(float groundY = 0);
    // Reads the pose again when something else (a scene's own camera move) placed the object
    // since the rig last did, keeping the limits; the moves below call it first.
    void Sync();

    // Drag of (dx, dy) screen pixels, y down: sideways turns, up and down tilts.
    void Orbit(float dxPixels, float dyPixels);
    // Distance times `factor` (below 1 comes closer).
    void Dolly(float factor);
    // Slides the target by a drag of (dx, dy) screen pixels, y down, along the ground as seen.
    void Pan(float dxPixels, float dyPixels);
    // Clamps to the limits and places the object.
    void Apply();

    // A scripted move of the camera object: each given channel (x, y, z of its local position,
    // its local Euler angles) goes to its value, at once when `seconds` is 0 or less, else over
    // `seconds` with ease out-quad (the usual camera move takes 2 s). A new move replaces the
    // channels it names and leaves the others going; rotation turns the short way round.
    struct Move {
        std::optional<float> x{}, y{}, z{};
        std::optional<Vec3> euler{};
        float seconds = 0;
    };
    void MoveTo(const Move& move);
    // A timed move is under way.
    bool IsMoving() const;
    // Ends every timed move where it is.
    void StopMoves();
    void Update() override;

    // The rig of the camera's object, added and fitted on first use.
    static CameraRig& For(GameObject& camera);

private:
    struct Channel {
        bool active = false;
        Vec3 from{}, to{};
        float elapsed = 0, seconds = 0;
    };
    void ReadPose(float groundY);
    Channel x_, y_, z_, euler_;
    bool placed_ = false;
    Vec3 placedAt_{};
    Vec3 placedEuler_{};
};

}  // namespace engine

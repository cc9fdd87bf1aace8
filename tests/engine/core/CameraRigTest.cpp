#include "engine/core/CameraRig.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        cam = GameObject::Create("Main Camera");
        cam->AddComponent<Camera>();
        cam->transform.localPosition = {-10.2f, 19.9f, -12.96f};
        cam->transform.localEulerAngles = {50, 0, 0};
    }
    Engine engine;
    GameObject* cam = nullptr;
};

TEST_F(CameraRigTest, FittingReadsTheScenesPoseAndPlacingItAgainChangesNothing) {
    CameraRig& rig = CameraRig::For(*cam);
    EXPECT_NEAR(rig.pitch, 50, 1e-3);
    EXPECT_NEAR(rig.yaw, 0, 1e-3);
    EXPECT_NEAR(rig.target.y, 0, 1e-3);  // where the view meets the ground
    EXPECT_NEAR(rig.distance, 19.9f / std::sin(50 * 3.14159265f / 180), 1e-2);
    const Vec3 before = cam->WorldPosition();
    rig.Apply();
    ExpectNear(cam->WorldPosition(), before);
    // The object still looks at the target.
    ExpectNear(cam->WorldPosition() + cam->Forward() * rig.distance, rig.target, 1e-2f);
    EXPECT_EQ(&CameraRig::For(*cam), &rig);
}

TEST_F(CameraRigTest, MovesStopAtTheirLimits) {
    CameraRig& rig = CameraRig::For(*cam);
    struct Case {
        const char* what;
        float dx, dy, dolly;
        float pitch, yaw, distanceRatio;
    };
    const float d0 = rig.distance;
    const Case cases[] = {
        {"turn far right", 1e5f, 0, 1, 50, 45, 1},
        {"turn far left", -2e5f, 0, 1, 50, -45, 1},
        {"tilt far down", 0, 1e5f, 1, 85, -45, 1},
        {"tilt far up", 0, -1e5f, 1, 20, -45, 1},
        {"zoom far in", 0, 0, 1e-4f, 20, -45, 0.5f},
        {"zoom far out", 0, 0, 1e4f, 20, -45, 1.6f},
        {"a bad zoom is ignored", 0, 0, -1, 20, -45, 1.6f},
    };
    for (const Case& c : cases) {
        if (c.dx != 0 || c.dy != 0) rig.Orbit(c.dx, c.dy);
        if (c.dolly != 1) rig.Dolly(c.dolly);
        EXPECT_NEAR(rig.pitch, c.pitch, 1e-3) << c.what;
        EXPECT_NEAR(rig.yaw, c.yaw, 1e-3) << c.what;
        EXPECT_NEAR(rig.distance, d0 * c.distanceRatio, 1e-2) << c.what;
        ExpectNear(cam->WorldPosition() + cam->Forward() * rig.distance, rig.target, 1e-2f);
    }
}

TEST_F(CameraRigTest, PanningReachesEveryColliderButNoFurther) {
    // Tiles far to the right of the view: the pan area takes them in.
    auto* tile = GameObject::Create("Tile");
    tile->transform.localPosition = {33.6f, 0, 32.5f};
    tile->AddComponent<BoxCollider>();
    CameraRig& rig = CameraRig::For(*cam);
    EXPECT_NEAR(rig.panMax.x, 33.6f, 1e-3);
    EXPECT_NEAR(rig.panMax.z, 32.5f, 1e-3);
    rig.Pan(-1e6f, 1e6f);  // drag the ground far left and down: the view goes right and ahead
    EXPECT_NEAR(rig.target.x, 33.6f, 1e-3);
    EXPECT_NEAR(rig.target.z, 32.5f, 1e-3);
    rig.Pan(1e6f, -1e6f);
    EXPECT_NEAR(rig.target.x, rig.panMin.x, 1e-3);
    EXPECT_NEAR(rig.target.z, rig.panMin.z, 1e-3);
}

TEST_F(CameraRigTest, ACameraMovedByItsSceneIsFollowedNotSnappedBack) {
    CameraRig& rig = CameraRig::For(*cam);
    rig.Orbit(50, 0);
    // The scene glides the camera elsewhere, looking straight along z from higher up.
    cam->SetWorldPosition({0, 30, -20});
    cam->SetWorldEulerAngles({60, 0, 0});
    rig.Orbit(0, 0);
    ExpectNear(cam->WorldPosition(), {0, 30, -20}, 1e-2f);
    EXPECT_NEAR(rig.pitch, 60, 1e-3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(CameraRigTest, ScriptedMovesGoAtOnceOrEaseOutOverTheirTime) {
    CameraRig& rig = CameraRig::For(*cam);
    // At once: only the named channels change.
    rig.MoveTo({.x = -8.7f, .y = 9, .euler = Vec3{15, 30, 0}});
    ExpectNear(cam->transform.localPosition, {-8.7f, 9, -12.96f});
    ExpectNear(cam->transform.localEulerAngles, {15, 30, 0});
    EXPECT_FALSE(rig.IsMoving());

    // Over 2 s, out-quad: a quarter of the way in time is 7/16 of the way, half is 3/4.
    rig.MoveTo({.x = -12.9f, .seconds = 2});
    EXPECT_TRUE(rig.IsMoving());
    const float from = -8.7f, to = -12.9f;
    const struct {
        float seconds, fraction;
    } marks[] = {{0.5f, 7.0f / 16}, {1.0f, 0.75f}, {2.0f, 1}, {2.5f, 1}};
    float clock = 0;
    for (auto m : marks) {
        for (; clock < m.seconds - 1e-4f; clock += 0.1f) engine.Step(0.1f);
        EXPECT_NEAR(cam->transform.localPosition.x, from + (to - from) * m.fraction, 1e-3) << m.seconds << " s";
        EXPECT_NEAR(cam->transform.localPosition.y, 9, 1e-4);  // not named: untouched
    }
    EXPECT_FALSE(rig.IsMoving());
}

TEST_F(CameraRigTest, ANewMoveReplacesOnlyTheChannelsItNamesAndTurnsTheShortWay) {
    CameraRig& rig = CameraRig::For(*cam);
    cam->transform.localEulerAngles = {50, 170, 0};
    rig.MoveTo({.x = 0, .euler = Vec3{50, -170, 0}, .seconds = 2});
    engine.Step(1);
    // Half the time, three quarters of the 20-degree turn through 180, not of the 340 back.
    EXPECT_NEAR(cam->transform.localEulerAngles.y, 185, 1e-2);
    rig.MoveTo({.x = 5, .seconds = 2});  // x starts again from where it is; the turn goes on
    const float xNow = cam->transform.localPosition.x;
    engine.Step(1);
    EXPECT_NEAR(cam->transform.localEulerAngles.y, 190, 1e-2);
    EXPECT_NEAR(cam->transform.localPosition.x, xNow + (5 - xNow) * 0.75f, 1e-3);
    rig.MoveTo({.y = 3});  // at once, while x still moves
    EXPECT_NEAR(cam->transform.localPosition.y, 3, 1e-4);
    EXPECT_TRUE(rig.IsMoving());
    rig.StopMoves();
    const Vec3 stopped = cam->transform.localPosition;
    engine.Step(1);
    ExpectNear(cam->transform.localPosition, stopped);
    // A move that is not a number is refused, not spread over the pose.
    rig.MoveTo({.x = std::nanf(""), .seconds = 2});
    EXPECT_FALSE(rig.IsMoving());
    ExpectNear(cam->transform.localPosition, stopped);
}

}  // namespace
}  // namespace engine

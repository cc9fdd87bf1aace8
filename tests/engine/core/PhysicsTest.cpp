/*
 * Checks ray casts, screen projection, taps and the transform arithmetic under them. Box and
 * MainCamera place objects with known positions, angles and scales, so the expected distances and
 * pixels can be worked out by hand. Raycast, the camera conversions and Tap are then compared with
 * those numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Physics.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class PhysicsTest : public ::testing::Test {
protected:
    BoxCollider* Box(const char* name, Vec3 pos, Vec3 scale = {1, 1, 1}) {
        auto* o = GameObject::Create(name);
        o->transform.localPosition = pos;
        o->transform.localScale = scale;
        return o->AddComponent<BoxCollider>();
    }
    Camera* MainCamera(Vec3 pos, Vec3 euler) {
        auto* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform.localPosition = pos;
        o->transform.localEulerAngles = euler;
        return o->AddComponent<Camera>();
    }
    Engine engine;
};

TEST_F(PhysicsTest, RaycastHitsTheNearestActiveBox) {
    Box("far", {0, 0, 10});
    BoxCollider* nearBox = Box("near", {0, 0, 5});
    // Nearer than both others, but it spans x 2.5 to 3.5, so a ray along x = 0 passes it by.
    Box("off", {3, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 100, hit));
    EXPECT_EQ(hit.collider, nearBox);
    // A unit box centred at z = 5 has its near face at 4.5, and the normal points back at the
    // ray's origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});

    nearBox->gameObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 100, hit));
    EXPECT_EQ(hit.gameObject->name(), "far");
    // The near face of "far" is at z = 9.5, just past the limit of 9.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 9, hit)) << "beyond max distance";
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, {0, 0, 1}}, 100, hit)) << "starts inside";
}

TEST_F(PhysicsTest, BoxTurnsAndScalesWithItsObject) {
    BoxCollider* box = Box("wide", {0, 0, 5}, {4, 1, 1});
    RaycastHit hit;
    // Scaled by 4, the box spans x -2 to 2, so a ray at x = 1.5 hits. Turned by 90 degrees it
    // spans only -0.5 to 0.5 there and the same ray misses.
    EXPECT_TRUE(Physics::Raycast({{1.5f, 0, 0}, {0, 0, 1}}, 100, hit));
    box->gameObject().transform.localEulerAngles = {0, 90, 0};  // long side now along z
    EXPECT_FALSE(Physics::Raycast({{1.5f, 0, 0}, {0, 0, 1}}, 100, hit));
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 100, hit));
    // The half length of 2 now lies along z, so the near face is at 5 - 2 = 3.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    // The offset is in the object's own space. It lifts the box to y = 10 while the object stays
    // put, and the ray passes underneath.
    box->center = {0, 10, 0};
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 100, hit));
}

TEST_F(PhysicsTest, WorldToScreenPointOfPointsInFrontOfTheCamera) {
    engine.SetScreenSize(1000, 2000);
    Camera* cam = MainCamera({0, 10, -10}, {45, 0, 0});
    ASSERT_EQ(Camera::main(), cam);
    Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    // Ten up, ten back and pitched down by 45 degrees, the camera looks straight at the origin.
    // That lands in the middle of the 1000 x 2000 screen, and z carries the depth, the square root
    // of 200 or about 14.14.
    ExpectNear(centre, {500, 1000, std::sqrt(200.0f)});
    // A point up the screen along the camera's up axis.
    Vec3 up = cam->gameObject().Up();
    Vec3 p = cam->WorldToScreenPoint(up * 1.0f);
    EXPECT_NEAR(p.x, 500, 1e-2f);
    const float th = std::tan(30.0f * 3.14159265f / 180.0f);
    // Half the visible height at that depth is 14.14 * tan(30), about 8.16, which takes a vertical
    // field of view of 60 degrees. One unit up is then 0.5 + 0.5 / 8.16 = 0.561 of the height,
    // about pixel 1122 counted from the bottom.
    EXPECT_NEAR(p.y, (0.5f + 0.5f / (std::sqrt(200.0f) * th)) * 2000, 0.5f);
    // Right of the camera is right on the screen.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 500);
    // Round trip through the ray.
    Ray r = cam->ScreenPointToRay({700, 1300});
    Vec3 back = cam->WorldToScreenPoint(r.GetPoint(5));
    EXPECT_NEAR(back.x, 700, 0.05f);
    EXPECT_NEAR(back.y, 1300, 0.05f);
    ExpectNear(cam->ScreenToWorldPoint({500, 1000, std::sqrt(200.0f)}), {0, 0, 0});
}

TEST_F(PhysicsTest, TapReachesTappableComponentsOfTheHitObject) {
    struct Building : Component, Tappable {
        int taps = 0;
        void OnTapped() override { ++taps; }
    };
    // No screen size is set here, so the test leans on the engine's default, in which (540, 960)
    // must fall on the small box in the middle of the view and (10, 10) beside it.
    MainCamera({0, 0, -10}, {0, 0, 0});
    BoxCollider* box = Box("house", {0, 0, 0});
    auto* b = box->gameObject().AddComponent<Building>();
    EXPECT_EQ(Physics::Tap({540, 960}), &box->gameObject());
    EXPECT_EQ(b->taps, 1);
    EXPECT_EQ(Physics::Tap({10, 10}), nullptr);
    EXPECT_EQ(b->taps, 1);
}

TEST(TransformTest, WorldPositionThroughRotatedScaledParentsAndBack) {
    Engine engine;
    auto* parent = GameObject::Create("p");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localEulerAngles = {0, 90, 0};
    parent->transform.localScale = {2, 2, 2};
    auto* child = GameObject::Create("c", parent);
    child->transform.localPosition = {0, 0, 1};
    // Scale comes first, then rotation, then the parent's position: (0, 0, 1) becomes (0, 0, 2),
    // then (2, 0, 0), then (12, 0, 0).
    ExpectNear(child->WorldPosition(), {12, 0, 0});  // local z turns to world x, doubled
    ExpectNear(child->WorldScale(), {2, 2, 2});
    child->SetWorldPosition({10, 4, 0});
    // The way back undoes those steps: (10, 4, 0) less the parent's position is (0, 4, 0), which
    // the turn about y leaves alone and the scale halves.
    ExpectNear(child->transform.localPosition, {0, 2, 0});

    child->SetParent(nullptr);  // local fields stay by default
    ExpectNear(child->WorldPosition(), {0, 2, 0});
    child->SetParent(parent, true);  // world placement stays
    ExpectNear(child->WorldPosition(), {0, 2, 0});

    auto* cam = GameObject::Create("cam");
    cam->transform.localPosition = {0, 5, -5};
    cam->LookAt({0, 0, 0});
    // The target is 5 down and 5 ahead, a pitch of 45 degrees. Positive x angles look down.
    ExpectNear(cam->transform.localEulerAngles, {45, 0, 0});
    ExpectNear(cam->Forward(), Vec3{0, -1, 1}.Normalized());
}

}  // namespace

/*
 * Checks that a bubble on the canvas stays on the screen position of a point in the world.
 * Follow() is called again after changes to the camera, the screen, the bubble or its holder, and
 * the result is compared with a placement worked out from scratch by Expected(). One ScreenFollow
 * object serves the whole test, so whatever it remembers from earlier calls must not hide a later
 * change.
 */
#include "engine/ui/ScreenFollow.h"

#include <functional>

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

class ScreenFollowTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* obj = GameObject::Create("Camera");
        obj->transform.localPosition = {0, 10, -10};
        obj->transform.localEulerAngles = {45, 0, 0};
        camera = obj->AddComponent<Camera>();
        // Covers the whole canvas and is the bubble's parent, so moving it shifts the bubble on
        // the screen without touching the bubble's own offset.
        holder = Box("Holder", canvasObj, {0, 0}, {1080, 1920});
        bubble = Box("Bubble", holder, {0, 0}, {100, 100});
    }
    // Where a fresh placement puts the bubble.
    Vec2 Expected(Vec3 world) {
        const Vec2 kept = bubble->transform.anchoredPosition;
        const Vec3 screen = camera->WorldToScreenPoint(world);
        SetScreenPosition(*bubble, {screen.x, screen.y});
        const Vec2 placed = bubble->transform.anchoredPosition;
        // Put back, so that Follow() has to do the move itself. If the bubble stayed here, the
        // check would pass even when Follow() did nothing.
        bubble->transform.anchoredPosition = kept;
        return placed;
    }
    Camera* camera = nullptr;
    GameObject* holder = nullptr;
    GameObject* bubble = nullptr;
    ScreenFollow follow;
};

// Each change that moves the point on the screen, or moves the bubble or its holder behind the
// follower's back, places it again.
TEST_F(ScreenFollowTest, PlacesAgainWhenTheCameraThePointTheScreenOrTheObjectMoved) {
    const Vec3 point{2, 0, 3};
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"camera moved", [this] { camera->gameObject().transform.localPosition.x += 1; }},
        {"camera turned", [this] { camera->gameObject().transform.localEulerAngles.y += 5; }},
        {"field of view", [this] { camera->fieldOfView = 40; }},
        {"screen size", [this] { engine.SetScreenSize(540, 960); }},
        {"bubble moved", [this] { bubble->transform.anchoredPosition = {5, 5}; }},
        {"holder moved", [this] { holder->transform.anchoredPosition = {30, -40}; }},
    };
    // The first call places the bubble, so each change below meets a follower that has already
    // done its work.
    ASSERT_TRUE(follow.Follow(*bubble, camera, point));
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        // Changes add up and aren't undone, so the expected place is worked out after each one.
        change.apply();
        const Vec2 expected = Expected(point);
        ASSERT_TRUE(follow.Follow(*bubble, camera, point));
        EXPECT_EQ(bubble->transform.anchoredPosition, expected);
    }
    // A new point is followed at once.
    const Vec2 expected = Expected({-3, 1, 6});
    follow.Follow(*bubble, camera, {-3, 1, 6});
    EXPECT_EQ(bubble->transform.anchoredPosition, expected);
    // The camera is a pointer because there may be none; Follow() then reports false and leaves
    // the bubble's offset alone.
    EXPECT_FALSE(follow.Follow(*bubble, nullptr, point));
    EXPECT_EQ(bubble->transform.anchoredPosition, expected);  // no camera: it stays
}

}  // namespace
}  // namespace engine

// Screen markers over scene objects.
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "buildings/UI_ArrowPosition.h"
#include "buildings/UI_CircleTimer.h"
#include "buildings/UI_SpecialSpot.h"
#include "buildings/UI_SpotBonus.h"
#include "buildings/UI_TileGuide.h"
#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace {

// Gives each test a tagged main camera and a canvas; markers are made under the canvas and
// compared with where the camera projects their scene point.
class MarkerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* cameraObj = engine::GameObject::Create("Main Camera");
        cameraObj->SetTag("MainCamera");
        camera_ = cameraObj->AddComponent<engine::Camera>();
        cameraObj->transform.localPosition = {0, 16, -10};
        // Pitched 50 degrees down from a height of 16, the view meets the ground about 13.4 ahead,
        // near z = 3.4, close to the points the tests use.
        cameraObj->transform.localEulerAngles = {50, 0, 0};
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    template <class T>
    T* Marker(const char* name) {
        return engine::GameObject::Create(name, canvas_)->AddComponent<T>();
    }
    // Where the marker's pivot lands once put on the projection of `world`, in pixels.
    engine::Vec2 Projected(engine::GameObject& probeParent, engine::Vec3 world) {
        // The probe goes through SetScreenPosition itself and its anchored position is read back,
        // so the expected value needs no second copy of the canvas arithmetic. It depends on the
        // camera at the time of the call.
        auto* probe = engine::GameObject::Create("probe", &probeParent);
        const engine::Vec3 screen = camera_->WorldToScreenPoint(world);
        engine::SetScreenPosition(*probe, {screen.x, screen.y});
        return probe->transform.anchoredPosition;
    }
    void Frame() { engine_->Step(1.0f / 30); }

    engine::Camera* camera_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(MarkerTest, TileGuideSitsAboveItsTileAndFreezesWithItsSwitchOff) {
    auto* guide = Marker<UI_TileGuide>("guide");
    guide->tilePos = {3, 0, 4};
    guide->addYpos = 120;
    guide->switchTileGuide = true;
    guide->SetUIPosition();
    Frame();
    const engine::Vec2 base = Projected(*canvas_, {3, 0, 4});
    EXPECT_NEAR(guide->gameObject().transform.anchoredPosition.x, base.x, 0.01f);
    // 170 is the 120 of addYpos plus a further 50 that the guide adds itself.
    EXPECT_NEAR(guide->gameObject().transform.anchoredPosition.y, base.y + 170, 0.01f);

    const engine::Vec2 frozen = guide->gameObject().transform.anchoredPosition;
    guide->switchTileGuide = false;
    // With the camera moved by 5, a guide that still followed would land elsewhere; exact equality
    // shows the position was left alone.
    camera_->gameObject().transform.localPosition = {5, 16, -10};
    Frame();
    EXPECT_EQ(guide->gameObject().transform.anchoredPosition, frozen);
}

TEST_F(MarkerTest, SpotBonusFollowsOnlyWhileSwitchedOn) {
    auto* bonus = Marker<UI_SpotBonus>("bonus");
    bonus->tilePos = {-2, 0, 6};
    bonus->SetUIPosition();
    Frame();
    // Neither SetUIPosition nor a frame moves the marker while its switch is off.
    EXPECT_EQ(bonus->gameObject().transform.anchoredPosition, (engine::Vec2{0, 0}));
    bonus->switchSpotBonus = true;
    Frame();
    const engine::Vec2 at = Projected(*canvas_, {-2, 0, 6});
    EXPECT_NEAR(bonus->gameObject().transform.anchoredPosition.x, at.x, 0.01f);
    EXPECT_NEAR(bonus->gameObject().transform.anchoredPosition.y, at.y, 0.01f);
}

TEST_F(MarkerTest, CircleTimerReadsItsBuildingEveryFrameAndSpecialSpotOnlyOnce) {
    auto* building = engine::GameObject::Create("Building");
    building->transform.localPosition = {1, 0, 3};
    auto* circle = Marker<UI_CircleTimer>("circle");
    circle->targetObject = building;
    auto* spot = Marker<UI_SpecialSpot>("spot");
    spot->spotObject = building;
    // This frame has to run before the building moves, because it is when the special spot takes
    // its one reading.
    Frame();
    building->transform.localPosition = {4, 0, 1};
    camera_->gameObject().transform.localPosition = {2, 16, -10};  // the camera pans
    Frame();
    // The timer aims 3.5 above the building's current position.
    EXPECT_EQ(circle->newPos, (engine::Vec3{4, 3.5f, 1}));
    const engine::Vec2 over = Projected(*canvas_, {4, 3.5f, 1});
    EXPECT_NEAR(circle->gameObject().transform.anchoredPosition.x, over.x, 0.01f);
    EXPECT_NEAR(circle->gameObject().transform.anchoredPosition.y, over.y, 0.01f);
    // Still the place from the first frame, although the building has moved to (4, 0, 1).
    EXPECT_EQ(spot->thisPos, (engine::Vec3{1, 0, 3}));
}

TEST_F(MarkerTest, ArrowFollowsItsElementRaised) {
    auto* element = engine::GameObject::Create("element", canvas_);
    element->transform.anchoredPosition = {40, 300};
    auto* arrow = Marker<UI_ArrowPosition>("arrow");
    arrow->unmaskPosition = element;
    arrow->addYpos = 120;
    Frame();
    EXPECT_EQ(arrow->gameObject().transform.anchoredPosition, (engine::Vec2{0, 0}));
    arrow->switchPositionUpdate = true;
    Frame();
    // The height is the element's 300, the 120 of addYpos and another 100 added by the arrow.
    EXPECT_EQ(arrow->gameObject().transform.anchoredPosition, (engine::Vec2{40, 520}));
}

}  // namespace

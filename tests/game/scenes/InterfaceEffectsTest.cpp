// The interface animations stand on the village's objects: the pick box button shines now and
// then, the card tags and the mission banner sweep, and none of the highlights takes a tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "../village/VillageFixture.h"
#include "core/Ani_FlashBanner.h"
#include "core/Ani_FlashScroll.h"
#include "core/Ani_ShiningUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"

namespace {

using engine::GameObject;

class InterfaceEffectsTest : public VillageSceneFixture {
protected:
    // Frames with the tweens moving, as the game's loop runs them.
    void Step(int frames, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            engine::TweenManager::Instance().Update(dt, dt);
        }
    }
};

TEST_F(InterfaceEffectsTest, ThePickBoxButtonShinesAfterItsIntervalAndStillTakesItsTap) {
    LoadVillageScene(1);
    auto* button = GameObject::Find("Canvas/Btn_MenuPickbox");
    ASSERT_TRUE(button);
    auto* shine = button->GetComponent<Ani_ShiningUI>();
    ASSERT_TRUE(shine);
    ASSERT_TRUE(shine->img_shining && shine->img_targetObject);
    EXPECT_EQ(shine->img_targetObject.get(), button->GetComponent<engine::Image>());
    auto* highlight = shine->img_shining.get();
    EXPECT_TRUE(highlight->gameObject().parent()->GetComponent<engine::RectMask>());
    EXPECT_FALSE(highlight->raycastTarget);

    const float startX = highlight->gameObject().transform.anchoredPosition.x;
    float brightest = 0, furthest = startX;
    // Quiet for its first interval, then the sweep and the glint.
    Step(280);  // 14 s
    EXPECT_EQ(highlight->color.a, 0);
    EXPECT_EQ(highlight->gameObject().transform.anchoredPosition.x, startX);
    for (int i = 0; i < 60; ++i) {  // 14 s .. 17 s
        Step(1);
        brightest = std::max(brightest, highlight->color.a);
        furthest = std::max(furthest, highlight->gameObject().transform.anchoredPosition.x);
    }
    EXPECT_GT(brightest, 0.9f);
    EXPECT_NEAR(furthest, Ani_ShiningUI::kShineX, 1.0f);

    // A tap on the button's middle, mid-shine, reaches the button.
    const engine::Rect r = engine::ScreenRect(*button);
    const float h = engine::ScreenPixelSize().y;
    const auto hit = engine::UiInput::HitTest({r.x + r.width / 2, h - (r.y + r.height / 2)});
    ASSERT_TRUE(hit.handler);
    EXPECT_EQ(&hit.handler->gameObject(), button);
}

TEST_F(InterfaceEffectsTest, TheCardTagsAndTheMissionBannerCarryTheirSweeps) {
    LoadVillageScene(1);
    auto* ville = System_VilleU1::instance.get();
    ASSERT_TRUE(ville);
    // The tags are hidden until a card has a status; each one's sweep waits under it, one card
    // after another.
    for (size_t card = 0; card < 4; ++card) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(ville->pick_statusIcon[card]);
        auto sweeps = ville->pick_statusIcon[card]->GetComponentsInChildren<Ani_FlashScroll>(true);
        ASSERT_EQ(sweeps.size(), 1u);
        EXPECT_FLOAT_EQ(sweeps[0]->delayTime, 0.4f * static_cast<float>(card));
        EXPECT_FALSE(sweeps[0]->GetComponent<engine::Image>()->raycastTarget);
    }
    auto* tutorial = Tutorial_Ville::instance.get();
    ASSERT_TRUE(tutorial && tutorial->modal_mission);
    auto banners = tutorial->modal_mission->GetComponentsInChildren<Ani_FlashBanner>(true);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_FALSE(banners[0]->GetComponent<engine::Image>()->raycastTarget);
}

}  // namespace

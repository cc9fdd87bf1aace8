/*
 * Checks timed interface components by attaching them to small hand-built canvases and stepping
 * the clock. Each test places its probes just before and just after an expected moment, so a wrong
 * delay fails on one side or the other. The components share the fixture's tween stepping, and the
 * last test leaves animation aside to check the debug panel and that its gold gift survives a
 * restart.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/Ani_FlashScroll.h"
#include "core/Ani_Popup.h"
#include "core/Ani_ShiningUI.h"
#include "core/Debug_CheatKey.h"
#include "engine/ui/Image.h"
#include "scenes/UiBuild.h"

namespace {

using engine::GameObject;

class InterfaceAnimationTest : public SoundFixture {};

TEST_F(InterfaceAnimationTest, EachPopupClosesThreeSecondsAfterItsOwnShowing) {
    StartGame();
    auto* canvas = scenes::MakeCanvas("Canvas");
    auto* a = scenes::MakeRect(canvas, "A", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* b = scenes::MakeRect(canvas, "B", {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Both objects are inactive before the component is added, so the SetActive(true) calls below
    // are their first showing with it.
    a->SetActive(false);
    b->SetActive(false);
    a->AddComponent<Ani_Popup>();
    b->AddComponent<Ani_Popup>();
    a->SetActive(true);
    Seconds(1);
    b->SetActive(true);
    // The clock is at 3.1 s: A has been up for 3.1 s and must be gone, while B has been up for 2.1
    // s. A timer shared by both popups would fail here.
    Seconds(2.1f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FLOAT_EQ(b->transform.anchoredPosition.y, 0);  // risen into place
    Seconds(1);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(InterfaceAnimationTest, ShineComesFirstAfterTheIntervalThenEveryIntervalPlusThree) {
    StartGame();
    auto* canvas = scenes::MakeCanvas("Canvas");
    auto* obj = scenes::MakeRect(canvas, "Button", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* shine = obj->AddComponent<Ani_ShiningUI>();
    shine->img_targetObject = obj->AddComponent<engine::Image>();
    auto* hl = scenes::MakeRect(obj, "Shine", {0.5f, 0.5f}, {-280, 0}, {40, 100});
    shine->img_shining = hl->AddComponent<engine::Image>();
    Frames(1);
    auto& tweens = engine::TweenManager::Instance();
    Seconds(14.9f);
    EXPECT_FALSE(tweens.IsTweening(std::string("Ani_Shining2")));
    Seconds(0.2f);
    ASSERT_TRUE(tweens.IsTweening(std::string("Ani_Shining2")));
    // The three tweens share one cycle of 18 s, the 15 s interval plus 3 s, which keeps them in
    // step on every repeat.
    for (const char* id : {"Ani_Shining1", "Ani_Shining2", "Ani_Shining3"})
        EXPECT_FLOAT_EQ(tweens.TweensById(id).front()->Duration(), 18) << id;
}

TEST_F(InterfaceAnimationTest, ScrollPausedHalfWayResumesWhereItStopped) {
    StartGame();
    auto* canvas = scenes::MakeCanvas("Canvas");
    auto* tag = scenes::MakeRect(canvas, "Tag", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* scroll = tag->AddComponent<Ani_FlashScroll>();
    scroll->delayTime = 1;
    scroll->durationTime = 2;
    scroll->intervalTime = 1;
    Frames(1);
    Seconds(2);  // the delay, then half the sweep
    const float halfway = tag->transform.anchoredPosition.x;
    EXPECT_GT(halfway, 0);
    scroll->SetEnabled(false);
    Seconds(1);
    EXPECT_FLOAT_EQ(tag->transform.anchoredPosition.x, halfway);
    scroll->SetEnabled(true);
    // A tenth of a second is shorter than the 1 s delay, so moving past the halfway point shows
    // that neither the delay nor the sweep started over.
    Seconds(0.1f);
    EXPECT_GT(tag->transform.anchoredPosition.x, halfway);
}

TEST_F(InterfaceAnimationTest, DebugSwitchShowsAndHidesThePanelAndGiftsAreSaved) {
    StartGame();
    auto* cheat = GameObject::Create("Debug")->AddComponent<Debug_CheatKey>();
    cheat->Debug_UI = GameObject::Create("Debug_UI");
    cheat->Debug_UI->SetActive(false);
    cheat->DebugModeSwitch();
    EXPECT_TRUE(cheat->Debug_UI->activeSelf());
    cheat->DebugModeSwitch();
    EXPECT_FALSE(cheat->Debug_UI->activeSelf());
    const double gold = gm_->totalGold;
    cheat->AddGold();
    Restart();
    // The earlier amount was copied into a local, and gm_ is read again after Restart(), so the
    // comparison is between the old state and the reloaded one.
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + Debug_CheatKey::kGold);
}

}  // namespace

// The farm and the lava quarry: the harvest amount in its precision, the modals, the harvests and
// their refusals, and the charges coming back on the world clock, across restarts and time away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpotsFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The product is compared exactly as a double, so both the float factor and the rounding mode are
// pinned. With skill 5, two gold per second make 14 x 1.05, about 14.7, which gives 15, while one
// makes 7.35 and stays at 7. No minimum applies at this level: no gold gives 0.
TEST(FarmHarvestTest, SevenSecondsOfGoldRaisedBySingleFactorAndRoundedToEven) {
    struct Case {
        double goldPerSec;
        int skill;
        double harvest;
    };
    const Case cases[] = {
        {0, 0, 0},    {1, 0, 7},  {2, 0, 14}, {10, 0, 70},
        // 1 + 0.01f x 5 is 1.0499999523...: 73.4999... gives 73, where a double factor gives 74.
        {10, 5, 73},  {0, 5, 0},  {1, 5, 7},  {2, 5, 15},
        // 0.5 x 7 = 3.5 goes to the even 4; 2.5 x 7 = 17.5 to 18.
        {0.5, 0, 4},  {2.5, 0, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(System_World::FarmHarvest(c.goldPerSec, c.skill), c.harvest) << c.goldPerSec << " skill " << c.skill;
}

class FarmLavaTest : public SpotsFixture {};

// FarmHarvest itself returns 0 and 7 for the first two rows, so the minimum of ten is applied on
// top of it, and the preview and the payment must both apply it. The other rows lie above ten and
// show the plain harvest.
TEST_F(FarmLavaTest, TheFarmPreviewsAndPaysSevenSecondsOfGoldAtLeastTen) {
    struct Case {
        double goldPerSec;
        int skill;
        const char* preview;
        double paid;
    };
    const Case cases[] = {{0, 0, "+10", 10}, {1, 0, "+10", 10}, {2, 0, "+14", 14}, {10, 0, "+70", 70},
                          {10, 5, "+73", 73}};
    OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goldPerSec) + " skill " + std::to_string(c.skill));
        gm_->level_Type0[0] = c.skill;
        // Three of five charges leave room on both sides: one harvest must bring the label to "2 /
        // 5" without emptying the store.
        gm_->spotFarm_count = 3;
        // The balance is reset in each pass so that the payment reads as a plain difference. All
        // amounts are whole numbers, so comparing the doubles exactly is sound.
        gm_->totalGold = 1000;
        EarnGoldPerSecond(c.goldPerSec);
        world->ActiveModalFarm();
        ASSERT_TRUE(world->isSpotFarmActive);
        EXPECT_EQ(TextOf(world->txt_farmGoldGain), c.preview);
        world->GainFarmGold();
        EXPECT_EQ(gm_->totalGold, 1000 + c.paid);
        EXPECT_EQ(gm_->spotFarm_count, 2);
        EXPECT_EQ(TextOf(world->txt_farmGainCount), "2 / 5");
        EXPECT_EQ(Sounds(), Strings{"sfx_22"});
        // The loop opens and closes the modal without playing any time, so the switch is put back
        // by hand before each close.
        gm_->_tempMultiSwitch = false;
        world->DeactiveModalFarm();
        // An assertion, not an expectation: if the modal stayed open, the next pass would read its
        // preview from a modal that had not been opened afresh.
        ASSERT_FALSE(world->isSpotFarmActive);
    }
}

TEST_F(FarmLavaTest, AHarvestSavesShowsItsEffectAndTheCloseReturnsIt) {
    OpenMap();
    world->ActiveModalFarm();
    EXPECT_TRUE(gm_->_depth1);
    // The modal is its description's height plus 1540.
    EXPECT_FLOAT_EQ(world->modal_spotFarm->transform.sizeDelta.y,
                    world->txt_descSpotFarm->PreferredHeight() + System_World::kFarmModalExtra);
    EXPECT_EQ(TextOf(world->txt_farmGainCount), "5 / 5");
    EXPECT_EQ(TextOf(world->txt_farmGainTimer), "02:00");  // the whole interval while full
    // Two harvests in a row, so the effect list must grow by one for each and the full store must
    // drop from 5 to 3.
    for (int k = 0; k < 2; ++k) world->GainFarmGold();
    ASSERT_EQ(world->container_FXreward.size(), 2u);
    auto* fx = world->FX_Reward.get();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->parent(), world->btn_farmHarvest.get());
    // The effect must be the last child of the harvest button, behind none of its siblings in the
    // child order.
    EXPECT_EQ(fx->GetSiblingIndex(), world->btn_farmHarvest->ChildCount() - 1);
    EXPECT_TRUE(fx->GetComponent<FX_GetReward>()->icon_reward[0]->activeSelf());
    // Saved at once: a restart finds the charges spent.
    GameManager saved;
    // Loading into a second GameManager reads what was stored, so the check cannot pass merely
    // because gm_ holds the right count in memory.
    LoadSavedGame(saved);
    EXPECT_EQ(saved.spotFarm_count, 3);
    world->DeactiveModalFarm();
    EXPECT_TRUE(world->container_FXreward.empty());
    // The effect is still read through the pointer taken before the close. It must therefore be
    // switched off and kept, not destroyed, when the list is emptied.
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_FALSE(world->modal_spotFarm->activeSelf());
}

TEST_F(FarmLavaTest, WithoutAChargeTheFarmShowsNoneAndRefuses) {
    gm_->spotFarm_count = 1;
    gm_->SaveData();
    OpenMap();
    world->ActiveModalFarm();
    world->GainFarmGold();
    EXPECT_EQ(SpriteOf(world->btnImg_farmHarvest), "atlas_global/Frame_Button(Gray)_l");
    const double gold = gm_->totalGold;
    // The call drops the sounds of the paid harvest. Without it the exact comparison below would
    // see more than the refusal's own sound.
    Sounds();
    world->GainFarmGold();
    EXPECT_EQ(Alert(), "Alert/CooltimeLimit");
    EXPECT_EQ(Sounds(), Strings{"sfx_14"});
    EXPECT_EQ(gm_->totalGold, gold);
    EXPECT_EQ(gm_->spotFarm_count, 0);
    // Opened again with nothing stored: "0 / 0" although the store holds five.
    gm_->_tempMultiSwitch = false;
    world->DeactiveModalFarm();
    world->ActiveModalFarm();
    EXPECT_EQ(TextOf(world->txt_farmGainCount), "0 / 0");
    // The next charge turns the button green again.
    Play(121);
    // The interval is 120 s, so 121 s bring one charge and not a second.
    EXPECT_EQ(gm_->spotFarm_count, 1);
    EXPECT_EQ(TextOf(world->txt_farmGainCount), "1 / 5");
    EXPECT_EQ(SpriteOf(world->btnImg_farmHarvest), "atlas_global/Frame_Button(Green)_l");
}

// The limit is tested before the payment and does not cap it: 169 is still below 170, so the full
// twenty are paid and the total ends at 189. At 170 the harvest is refused, and neither the lava
// nor the charges change.
TEST_F(FarmLavaTest, TheQuarryPaysTwentyLavaBelowOneHundredSeventy) {
    struct Case {
        int lava, charges;
        const char* alert;
        int lavaAfter, chargesAfter;
        Strings sounds;
        const char* amount;
    };
    const Case cases[] = {
        {169, 5, "", 189, 4, {"sfx_21", "sfx_14"}, "189 / 170"},
        {0, 2, "", 20, 1, {"sfx_21", "sfx_14"}, "20 / 170"},
        {170, 3, "Alert/UnableGetLavaStone", 170, 3, {"sfx_14"}, "170 / 170"},
        {50, 0, "Alert/CooltimeLimit", 50, 0, {"sfx_14"}, "50 / 170"},
    };
    OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lava) + " lava, " + std::to_string(c.charges));
        gm_->totalLava = c.lava;
        gm_->spotLava_count = c.charges;
        // Earlier event names are dropped here, so the comparison after the opening sees the visit
        // alone.
        EventNames();
        world->ActiveModalLava();
        EXPECT_EQ(EventNames(), Strings{"visitPyrokanos"});
        Sounds();
        world->GainLavaStone();
        EXPECT_EQ(Alert(), c.alert);
        EXPECT_EQ(gm_->totalLava, c.lavaAfter);
        EXPECT_EQ(gm_->spotLava_count, c.chargesAfter);
        EXPECT_EQ(Sounds(), c.sounds);
        // The label is compared only in rows without an alert. The amounts in the refused rows are
        // there for the reader and are not checked.
        if (!*c.alert) {
            EXPECT_EQ(TextOf(world->txt_lavaAmountCount), c.amount);
        }
        gm_->_tempMultiSwitch = false;
        world->DeactiveModalLava();
        EXPECT_TRUE(EventNames().empty());  // the visit counts at the opening only
    }
}

TEST_F(FarmLavaTest, TheLavaAmountTurnsRedFromOneHundredSeventy) {
    OpenMap();
    // 169 and 170 are the two sides of the limit; 0 and 500 show that the colour holds far away
    // from it. The amount is set before the opening because the colour is read right after it.
    for (int lava : {0, 169, 170, 500}) {
        gm_->totalLava = lava;
        world->ActiveModalLava();
        const engine::Color c = world->txt_lavaAmountCount->color;
        const bool red = lava >= 170;
        // The channels are floats from 0 to 1, so they are scaled by 255 to compare with byte
        // values: 247, 61, 47 for red and 0, 133, 255 otherwise.
        EXPECT_FLOAT_EQ(c.r * 255, red ? 247 : 0) << lava;
        EXPECT_FLOAT_EQ(c.g * 255, red ? 61 : 133) << lava;
        EXPECT_FLOAT_EQ(c.b * 255, red ? 47 : 255) << lava;
        EXPECT_FLOAT_EQ(c.a, 1) << lava;
        gm_->_tempMultiSwitch = false;
        world->DeactiveModalLava();
    }
}

// The charge that arrives by 121 s tells the two rules apart. Had the harvest at 30 s restarted
// the interval, the count would still be 3 there, as the next charge would come at 150 s.
TEST_F(FarmLavaTest, HarvestsFromAFullStoreRestartTheIntervalOthersLeaveIt) {
    OpenMap();
    world->GainFarmGold();  // 5/5 at 0 s: the interval starts now
    Play(30);
    world->GainFarmGold();  // 4/5 at 30 s: the running interval stays
    EXPECT_EQ(gm_->spotFarm_count, 3);
    Play(89);
    EXPECT_EQ(gm_->spotFarm_count, 3);
    Play(2);  // 120 s
    EXPECT_EQ(gm_->spotFarm_count, 4);
    EXPECT_EQ(TextOf(timer->timer_Farm), TextOf(world->txt_farmGainTimer));
    Play(118);
    EXPECT_EQ(gm_->spotFarm_count, 4);
    Play(2);  // 240 s
    EXPECT_EQ(gm_->spotFarm_count, 5);
    EXPECT_EQ(TextOf(world->txt_farmGainTimer), "02:00");
}

// Each pass is away for 3 x 140 + 20 = 440 s, which is three whole intervals, while two charges
// are missing. 3 + 3 would be 6, so the result of 5 shows the cap. Both routes must end alike.
TEST_F(FarmLavaTest, IntervalsPassedWhileClosedOrAwayFillTheStoreToItsTop) {
    for (bool away : {false, true}) {
        SCOPED_TRACE(away ? "away" : "closed");
        gm_->spotLava_count = 5;
        gm_->SaveData();
        // The stamp left by the previous pass would otherwise count as time already passed when
        // the map opens.
        prefs_->DeleteKey("TimerCheck_Lava");
        OpenMap();
        // Starting from no lava keeps both harvests under the limit of 170, so neither is refused.
        gm_->totalLava = 0;
        for (int k = 0; k < 2; ++k) world->GainLavaStone();
        ASSERT_EQ(gm_->spotLava_count, 3);
        if (away) {
            engine_->SetFocus(false);
            engine_->SetPaused(true);
            fake_.AdvanceSeconds(3 * 140 + 20);
            engine_->SetPaused(false);
            engine_->SetFocus(true);
            // The map stays alive on this route, so some time must run after the return for the
            // timer to catch up.
            Play(1.5);
        } else {
            RestartGame();
            fake_.AdvanceSeconds(3 * 140 + 20);
            OpenMap();
        }
        EXPECT_EQ(gm_->spotLava_count, 5);
        EXPECT_EQ(TextOf(timer->timer_LavaQuarry), "02:20");
        // Both objects are destroyed and a frame is stepped before the next pass opens its own
        // map, so two maps never run side by side.
        engine::GameObject::Destroy(&world->gameObject());
        engine::GameObject::Destroy(&timer->gameObject());
        engine_->Step(0.0f);
    }
}

}  // namespace

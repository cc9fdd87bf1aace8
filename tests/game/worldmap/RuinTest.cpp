// The ruins: their weekdays, the options' durations under the VIP buff, starting, the countdown's
// font, the reward on any day, two ruins at once and a stamp that went missing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "SpotsFixture.h"
#include "core/ScriptLocalization.h"
#include "worldmap/SpotButton.h"

namespace {

using TimePoint = engine::ClockService::TimePoint;

// 2026-12-26 09:00 UTC is a Saturday; day d of the week (1 Monday) at 09:00 of the next week.
TimePoint Weekday(int d) { return kClockStart + std::chrono::hours(24 * (1 + d)); }

// The rows are the ruins and the columns run from Monday to Sunday. Ruin 1 opens on Monday and
// Thursday, ruin 2 on Tuesday and Friday, ruin 3 on Wednesday and Saturday, and all three on
// Sunday.
TEST(RuinNumbersTest, EachRuinsDaysAndTheBuffedDurations) {
    const bool open[3][7] = {{true, false, false, true, false, false, true},
                             {false, true, false, false, true, false, true},
                             {false, false, true, false, false, true, true}};
    for (int ruin = 1; ruin <= 3; ++ruin)
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(System_World::RuinOpenOn(ruin, day), open[ruin - 1][day - 1]) << ruin << " on " << day;
    // Zero is the index when no ruin is chosen. It must stay closed even on Sunday, when each real
    // ruin is open.
    EXPECT_FALSE(System_World::RuinOpenOn(0, 7));
    struct Case {
        float base, buff;
        int seconds;
    };
    // The buff is the part of the time taken off: 10800 x 0.7 is 7560 seconds, and 32400 x 0.95 is
    // 30780. A buff of 1 leaves 0 seconds.
    const Case cases[] = {{10800, 0, 10800}, {10800, 0.3f, 7560}, {18000, 0.3f, 12600}, {32400, 0.05f, 30780},
                          {32400, 0.3f, 22680}, {18000, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(System_World::RuinDuration(c.base, c.buff), c.seconds) << c.base << " " << c.buff;
}

class RuinTest : public SpotsFixture {
protected:
    void SetUp() override {
        SpotsFixture::SetUp();
        gm_->totalLevel = 13;
    }
    bool Able(int ruin) const {
        // The ruins' buttons stand at indices 6 to 8, so ruin 1 is at 5 + 1. Both icons are looked
        // at: the able one has to be shown and the plain one hidden.
        auto* b = world->btn_spotUI[static_cast<size_t>(5 + ruin)]->GetComponent<SpotButton>();
        return b->icon_spotStatusAble->activeSelf() && !b->icon_spotStatus->activeSelf();
    }
    bool Showing(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    void OpenOn(int day) {
        // The clock is set before the map opens, because opening reads the weekday and the stamps.
        // The time played afterwards lets the regular status checks run.
        fake_.Set(Weekday(day));
        OpenMap();
        Play(1.5);
    }
};

TEST_F(RuinTest, TheButtonsAreAbleOnTheirDaysAndWithARewardOnAnyDay) {
    struct Case {
        int day, status1, status2, status3;
        bool able1, able2, able3;
    };
    // Status 0 is idle, 1 to 3 is exploring with that option, and 9 is a reward waiting. On the
    // Tuesday row ruin 1 is able through its reward although it is closed, while ruin 2 is open
    // but busy and so not able.
    const Case cases[] = {
        {1, 0, 0, 0, true, false, false},  {7, 0, 0, 0, true, true, true},  {5, 0, 0, 0, false, true, false},
        {2, 9, 1, 0, true, false, false},  {7, 2, 3, 9, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        gm_->spotRuin1_status = c.status1;
        gm_->spotRuin2_status = c.status2;
        gm_->spotRuin3_status = c.status3;
        // The days do not run forward from case to case, so a stamp left by an earlier case would
        // not fit the newly set clock. Without one, an exploring ruin starts its time from now.
        for (int k = 1; k <= 3; ++k) prefs_->DeleteKey("TimerCheck_Ruin" + std::to_string(k));
        // Exploring ruins with a stamp of now and a long base time stay exploring.
        gm_->spotRuin1_rerollTime = gm_->spotRuin2_rerollTime = gm_->spotRuin3_rerollTime = 32400;
        OpenOn(c.day);
        EXPECT_EQ(Able(1), c.able1);
        EXPECT_EQ(Able(2), c.able2);
        EXPECT_EQ(Able(3), c.able3);
        // Map and timer are both removed, and the empty step completes it, so the next case opens
        // a fresh map on its own day.
        engine::GameObject::Destroy(&world->gameObject());
        engine::GameObject::Destroy(&timer->gameObject());
        engine_->Step(0.0f);
    }
}

TEST_F(RuinTest, TheOptionsShowTheBuffedTimesAndOptionOneIsChosenOnAnOpenDay) {
    gm_->vipBuff_explore = 0.3f;
    OpenOn(1);
    world->ActiveModalRuin(1);
    EXPECT_EQ(TextOf(world->txt_ruinSetTime[0]), System_World::TimerCalc(7560));
    // 7560 seconds are 2 hours and 6 minutes. The two parts are looked for separately, which
    // leaves the wording between them free.
    EXPECT_EQ(TextOf(world->txt_ruinSetTime[0]).substr(0, 1), "2");
    EXPECT_NE(TextOf(world->txt_ruinSetTime[0]).find("06"), std::string::npos);
    EXPECT_EQ(SpriteOf(world->btnImg_ruinTime[0]), "atlas_global/Frame_Button(Yellow)_s");
    EXPECT_EQ(SpriteOf(world->btnImg_ruinTime[1]), "atlas_global/Frame_Button(Gray)_s");
    EXPECT_EQ(TextOf(world->txt_ruinRewardCount), "+3");
    EXPECT_EQ(SpriteOf(world->btnImg_ruinExplore), "atlas_global/Frame_Button(Blue)_l");
    EXPECT_TRUE(world->isRuinDayEnable);
    EXPECT_EQ(world->txt_avaiableDay->term(), "Worldmap/Ref_EnableRuinDayA");
    world->SetRuinExploreTime(2);
    EXPECT_EQ(TextOf(world->txt_ruinRewardCount), "+5");
    EXPECT_EQ(world->ruinRewardType, 2);
    // The value kept for the chosen option is its base time of five hours. The 30 percent buff is
    // not in it, though the option's text shows the shortened time.
    EXPECT_FLOAT_EQ(world->ruin_rolltime, 18000);
}

TEST_F(RuinTest, OnAClosedDayTheExploreButtonRefusesAndNothingChanges) {
    OpenOn(2);
    // Ruin 1 is closed on Tuesday. The modal opens all the same and shows the reward of option 1,
    // but the day flag blocks both the choice of an option and the start.
    world->ActiveModalRuin(1);
    EXPECT_FALSE(world->isRuinDayEnable);
    EXPECT_EQ(SpriteOf(world->btnImg_ruinExplore), "atlas_global/Frame_Button(Gray)_l");
    EXPECT_EQ(world->txt_avaiableDay->term(), "Worldmap/Ref_DisableRuinDayA");
    world->SetRuinExploreTime(3);  // nothing to choose on a closed day
    EXPECT_EQ(TextOf(world->txt_ruinRewardCount), "+3");
    gm_->SaveData();
    world->ExploreRuin();
    EXPECT_EQ(Alert(), "Alert/UnableDate");
    EXPECT_EQ(gm_->spotRuin1_status, 0);
    EXPECT_EQ(gm_->spotRuin1_rewardType, 0);
    // No stamp may be written by a refusal, or a countdown would hang on a ruin that was not
    // started.
    EXPECT_FALSE(prefs_->HasKey("TimerCheck_Ruin1"));
}

TEST_F(RuinTest, AnExpeditionEndsAfterItsTimeAndItsRunesAreCollectedOnAClosedDay) {
    todo->dickList_ToDoData = {{28, "0,3,0"}};
    // Nine hours from Thursday 20:00 end on Friday at 05:00, a day on which ruin 1 is closed. The
    // start therefore falls on an open day and the collection on a closed one.
    fake_.Set(Weekday(4) + std::chrono::hours(11));  // a Thursday, 20:00
    OpenMap();
    Play(1.5);
    world->ActiveModalRuin(1);
    world->SetRuinExploreTime(3);
    world->ExploreRuin();
    EXPECT_EQ(gm_->spotRuin1_status, 3);
    EXPECT_EQ(gm_->spotRuin1_rewardType, 3);
    EXPECT_FLOAT_EQ(gm_->spotRuin1_rerollTime, 32400);
    // Starting an expedition moves the mission's last number from 0 to 1; it does not wait for the
    // reward.
    EXPECT_EQ(todo->dickList_ToDoData[28], "0,3,1");
    EXPECT_TRUE(Showing(world->obj_ruinExploreTimer));
    EXPECT_TRUE(Showing(world->obj_timer_Ruin[0]));
    EXPECT_FALSE(Able(1));
    // Pressed again while exploring with option 3: nothing.
    world->ExploreRuin();
    EXPECT_EQ(gm_->spotRuin1_status, 3);
    // The countdown's font: hours in the global font, the last hour in the single font.
    EXPECT_EQ(timer->txt_timer_Ruin[0]->fontSize, 38);
    Play(0.5);
    world->DeactiveModalRuin();
    // Closing the modal drops the chosen ruin and option. The running expedition does not depend
    // on them, as its status, reward type and time are kept in the game's data.
    EXPECT_EQ(world->indexRuin, 0);
    EXPECT_EQ(world->ruinRewardType, 0);
    RestartGame();
    // 28810 of the 32400 seconds pass while the game is closed, which leaves 3590, just inside the
    // last hour where the countdown changes its font size.
    fake_.AdvanceSeconds(32400 - 3600 + 10);  // Friday, 04:00
    OpenMap();
    Play(1.5);
    EXPECT_EQ(timer->txt_timer_Ruin[0]->fontSize, 40);
    EXPECT_EQ(gm_->spotRuin1_status, 3);
    // Friday, before the end: the exploring group, with the closed day's "+3".
    world->ActiveModalRuin(1);
    EXPECT_TRUE(Showing(world->obj_ruinExploreTimer));
    EXPECT_EQ(TextOf(world->txt_ruinRewardCount), "+3");
    Play(3600, 5.0f);
    EXPECT_EQ(gm_->spotRuin1_status, 9);
    EXPECT_TRUE(Showing(world->obj_ruinExploreReward));
    EXPECT_EQ(SpriteOf(world->btnImg_ruinExplore), "atlas_global/Frame_Button(Green)_l");
    EXPECT_TRUE(Able(1));
    const int fire = gm_->totalCore_Fire;
    world->ExploreRuin();
    // The reward follows the option stored at the start, so option 3 pays 8 although the modal
    // showed "+3" on the closed day.
    EXPECT_EQ(gm_->totalCore_Fire, fire + 8);
    EXPECT_EQ(gm_->spotRuin1_status, 0);
    EXPECT_FLOAT_EQ(gm_->spotRuin1_rerollTime, 0);
    // Collecting resets the status and the time but leaves the reward type at 3, so that field
    // alone does not tell whether a ruin is exploring.
    EXPECT_EQ(gm_->spotRuin1_rewardType, 3);
    EXPECT_EQ(SpriteOf(world->btnImg_ruinExplore), "atlas_global/Frame_Button(Gray)_l");
    EXPECT_FALSE(Able(1));
}

TEST_F(RuinTest, TwoRuinsExploreAtOnceEachOnItsOwnStamp) {
    OpenOn(7);
    world->ActiveModalRuin(1);
    // No option was picked, so the one chosen on opening applies, with its 10800 seconds.
    world->ExploreRuin();  // option 1, 3 h
    Play(0.5);
    world->DeactiveModalRuin();
    Play(600, 5.0f);
    world->ActiveModalRuin(3);
    world->SetRuinExploreTime(2);
    world->ExploreRuin();  // 5 h
    EXPECT_TRUE(Showing(world->obj_timer_Ruin[2]));
    // The modal shows the timer of the ruin it was opened for. Ruin 1 is still running, but its
    // timer must stay hidden under ruin 3.
    EXPECT_FALSE(Showing(world->obj_timer_Ruin[0]));
    EXPECT_NE(prefs_->GetString("TimerCheck_Ruin1"), prefs_->GetString("TimerCheck_Ruin3"));
    // This brings ruin 1 to its full three hours. Ruin 3 started 600 seconds later and has had
    // 10200 of its 18000 seconds, so it is still exploring.
    Play(10800 - 600, 10.0f);
    EXPECT_EQ(gm_->spotRuin1_status, 9);
    EXPECT_EQ(gm_->spotRuin3_status, 2);
    EXPECT_EQ(gm_->spotRuin2_status, 0);
}

TEST_F(RuinTest, AnExplorationWhoseStampWentMissingRestartsFromNow) {
    gm_->spotRuin2_status = 1;
    gm_->spotRuin2_rewardType = 1;
    gm_->spotRuin2_rerollTime = 10800;
    gm_->SaveData();
    // The data says exploring but nothing tells since when. Opening the map writes a stamp of now,
    // so the whole 10800 seconds run again: ten seconds before that the ruin is still busy, and
    // ten after it the reward waits.
    prefs_->DeleteKey("TimerCheck_Ruin2");
    OpenOn(3);
    EXPECT_TRUE(prefs_->HasKey("TimerCheck_Ruin2"));
    Play(10800 - 10, 10.0f);
    EXPECT_EQ(gm_->spotRuin2_status, 1);
    Play(20, 1.0f);
    EXPECT_EQ(gm_->spotRuin2_status, 9);
}


// The day text's attached twins and the texts they stand for are the same in every language.
TEST_F(RuinTest, TheDayTextsTwinsMatchInEveryLanguage) {
    for (int language = 1; language <= engine::Localization::kLanguageCount; ++language) {
        ASSERT_TRUE(localization_.SetLanguage(language));
        for (const char* day : {"Ref_EnableRuinDayA", "Ref_DisableRuinDayA", "Ref_EnableRuinDayB",
                                "Ref_DisableRuinDayB", "Ref_EnableRuinDayC", "Ref_DisableRuinDayC"}) {
            // The two terms differ only in the capital M of their category, and lookups treat them
            // as two entries, so a change to one text has to be made to both.
            const std::string twin = ScriptLocalization::Get(std::string("Worldmap/") + day);
            EXPECT_EQ(twin, ScriptLocalization::Get(std::string("WorldMap/") + day)) << day << " " << language;
            // A text equal to its own term would mean that the language has no entry for it.
            EXPECT_NE(twin, std::string("Worldmap/") + day) << language;
        }
    }
}

// A spot opened before the map's first frame is hidden by the scene start, and its flag goes
// with it: the next tap opens the modal again instead of "closing" the hidden one.
TEST_F(RuinTest, TheSceneStartHidesAnEarlyModalAndForgetsItWasOpen) {
    OpenOn(1);
    world->ActiveModalRuin(2);
    ASSERT_TRUE(world->isSpotRuinActive);
    // The start is run by hand after the modal is already open, which is the order that an early
    // tap would bring about.
    world->Start();
    EXPECT_FALSE(world->isSpotRuinActive);
    EXPECT_FALSE(Showing(world->modal_spotRuin));
    // A tap is refused while this flag says a modal is open, so it is lowered before the button is
    // pressed.
    gm_->_depth1 = false;
    Play(0.5);
    // Index 7 is ruin 2. The press goes through the button, so its guards and the modal's open
    // flag both take part in the check.
    world->btn_spotUI[7]->GetComponent<SpotButton>()->OpenSpot();
    EXPECT_TRUE(Showing(world->modal_spotRuin));
    EXPECT_EQ(world->indexRuin, 2);
}

}  // namespace

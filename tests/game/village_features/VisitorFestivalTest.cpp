// Tunes and festivals: the tune schedule's gates, collection and time-out, the festival at 25
// with its ticks, its end and the restarted schedules; the cruise gauges.
#include <gtest/gtest.h>

#include "VisitorFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverStatus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "village_features/VisitorGauges.h"

// Drives the visitor crowd and its gauges through simulated time and checks counts, saved
// preferences and what the gauges show. A tune goes from an open bubble to a collected count or a
// time-out; the 25th collected one stops the tune schedule and runs a festival, whose end starts
// the schedules again. Cruise gauges take their time from clock stamps instead, so those tests
// move the clock and then build the gauges. Levels and stamps have to be set before MakeCrowd or
// MakeGauges, since both run a frame that starts the components.
class VisitorFestivalTest : public VisitorFixture {
protected:
    VisitorGauges* MakeGauges() {
        auto* root = engine::GameObject::Create("VisitorGauges");
        gauges = root->AddComponent<VisitorGauges>();
        const auto image = [&](const std::string& name) {
            return engine::GameObject::Create(name, root)->AddComponent<engine::Image>();
        };
        gauges->gauge_Tune = image("Fill_Tune");
        gauges->gauge_Festival = image("Fill_Festival");
        gauges->gaugeObj_Tune = engine::GameObject::Create("Gauge_Tune", root);
        gauges->gaugeObj_Festival = engine::GameObject::Create("Gauge_Festival", root);
        gauges->timer_Festival = engine::GameObject::Create("Timer_Festival", root)->AddComponent<engine::Text>();
        for (int k = 0; k < 3; ++k) {
            const auto at = static_cast<size_t>(k);
            gauges->obj_CruiseGauge[at] = engine::GameObject::Create("Cruise" + std::to_string(k + 1), root);
            gauges->gauge_Cruise[at] = image("Fill_Cruise" + std::to_string(k + 1));
            gauges->icon_Cruise[at] = image("Icon_Cruise" + std::to_string(k + 1));
            gauges->timer_Cruise[at] = engine::GameObject::Create("Timer", root)->AddComponent<engine::Text>();
        }
        // Grade g + 1 sits at index g, so grade 5 is the last entry and grades 0 and 7 have no
        // icon.
        for (int g = 0; g < 5; ++g) gauges->Img_Cruises[static_cast<size_t>(g)] = "grade" + std::to_string(g + 1);
        if (crowd) crowd->visitorGauges = root;
        Frames(1);
        return gauges;
    }
    // Opens a tune bubble over walker n as the schedule does.
    UI_Emotion* Tune(int n) {
        // Opening through the walker bypasses the schedule, so the open count is raised by hand;
        // closing or collecting the bubble lowers it again.
        Walker(n)->Emotion_Tune();
        ++crowd->activeTune;
        return Walker(n)->Bubble();
    }
    VisitorGauges* gauges = nullptr;
};

TEST_F(VisitorFestivalTest, TheTuneScheduleOpensBubblesOnlyWithRoomAndFreeVisitors) {
    struct Case {
        const char* what;
        int level, busy, open;
        bool opens;
    };
    // Free visitors are what remains after the busy ones: three busy at level 3 leaves three,
    // which is too few, and four busy at level 4 leaves four, which is enough. The limit on open
    // bubbles holds even at level 10, where visitors are plentiful.
    const Case cases[] = {
        {"enough free visitors", 3, 0, 0, true},
        {"three bubbles already open", 10, 0, 3, false},
        {"only three free", 3, 3, 0, false},
        {"four free", 4, 4, 0, true},
        {"village 1 at level 1", 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm_->currentLevel_VilleU1 = c.level;
        MakeCrowd();
        for (int n = 1; n <= c.open; ++n) Tune(n);
        // Status 2 marks a walker as occupied without making it count as an open tune, which is
        // status 1.
        for (int n = 1; n <= c.busy; ++n) Walker(n)->AI_Status = 2;
        // Counted after the bubbles above were opened, so that the difference is the work of this
        // one TuneManager call.
        const int before = CountStatus(1);
        crowd->TuneManager();
        EXPECT_EQ(CountStatus(1), before + (c.opens ? 1 : 0));
        EXPECT_EQ(crowd->activeTune, CountStatus(1));
        // The next case needs a crowd built at another level, so both objects go, and the frame
        // lets the removal take effect first.
        engine::GameObject::Destroy(&crowd->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        Frames(1);
    }
}

TEST_F(VisitorFestivalTest, AnUncollectedTuneClosesAfter180SecondsCountingNothing) {
    gm_->currentLevel_VilleU1 = 5;
    MakeCrowd();
    crowd->CancelInvoke();  // the schedules stay out of it
    const int tunes = crowd->totalTune;  // a new game's village 1 starts with some
    UI_Emotion* bubble = Tune(2);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->numCharacter, 2);
    EXPECT_TRUE(bubble->emotionTypes[0]->activeSelf());
    EXPECT_EQ(Walker(2)->agent->speed, 0);
    // The two plays bracket the limit: at 179.5 s the bubble must still be open, and by 180.5 s it
    // must be gone.
    Play(179.5f);
    EXPECT_EQ(Walker(2)->AI_Status, 1);
    Play(1);
    EXPECT_EQ(Walker(2)->AI_Status, 0);
    EXPECT_FALSE(Walker(2)->UI_Object);
    EXPECT_FALSE(Walker(2)->isTuneStatus);
    EXPECT_EQ(crowd->activeTune, 0);
    // The time-out frees the walker and the open count, but the collected total stays as it was
    // before the bubble.
    EXPECT_EQ(crowd->totalTune, tunes);
}

TEST_F(VisitorFestivalTest, CollectingCountsIntoTheVillagesOwnPreference) {
    for (const char* code : {"V001", "V002", "V003"}) {
        SCOPED_TRACE(code);
        // Starting from empty preferences lets the check below prove that no other village's key
        // was written.
        prefs_->DeleteAll();
        // Stored before the crowd exists, because the manager reads its count while starting; 7
        // then becomes 8 with one collection.
        prefs_->SetInt(VisitorManager::TuneKey(code), 7);
        gm_->currentLevel_VilleU1 = gm_->currentLevel_VilleU2 = gm_->currentLevel_VilleU3 = 5;
        MakeCrowd(code);
        crowd->CancelInvoke();
        EXPECT_EQ(crowd->totalTune, 7);
        Tune(1)->GetTune();
        EXPECT_EQ(crowd->totalTune, 8);
        EXPECT_EQ(crowd->activeTune, 0);
        EXPECT_EQ(Walker(1)->AI_Status, 0);
        EXPECT_EQ(prefs_->GetInt(VisitorManager::TuneKey(code)), 8);
        for (const char* other : {"V001", "V002", "V003"})
            if (std::string(other) != code) {
                EXPECT_FALSE(prefs_->HasKey(VisitorManager::TuneKey(other))) << other;
            }
        engine::GameObject::Destroy(&crowd->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        Frames(1);
    }
    // A count no game could have written reads as the nearest it could.
    prefs_->SetInt("V1_TuneCount", -4);
    MakeCrowd("V001");
    EXPECT_EQ(crowd->totalTune, 0);
}

TEST_F(VisitorFestivalTest, The25thTuneStartsTheFestivalWhichEndsAfter17PlusTheMuseumSecondsAndReports13) {
    gm_->currentLevel_VilleU1 = 10;
    // This level adds its two to the base length: 17 + 2 = 19 seconds.
    gm_->level_Type0[5] = 2;
    auto* todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
    MakeCrowd();
    MakeGauges();
    crowd->txt_tuneCount = engine::GameObject::Create("Txt")->AddComponent<engine::Text>();
    Frames(1);
    // The third field is the progress that the end of the festival raises, from 0 to 1.
    todo->dickList_ToDoData[13] = "1,3,0";
    crowd->CancelInvoke();
    crowd->Test_Festival();
    EXPECT_EQ(crowd->totalTune, 24);
    EXPECT_FALSE(crowd->statusFestival);  // 24 alone starts nothing
    EXPECT_EQ(crowd->txt_tuneCount->text(), "24 / 25");
    // Three bubbles are open when the first is collected. That one makes 24 into 25 and starts the
    // festival, which has to close the other two.
    UI_Emotion* first = Tune(1);
    Tune(3);
    Tune(5);
    first->GetTune();
    EXPECT_TRUE(crowd->statusFestival);
    EXPECT_EQ(crowd->txt_tuneCount->text(), "0 / 25");
    EXPECT_EQ(prefs_->GetInt("V1_TuneCount", -1), 0);
    EXPECT_EQ(crowd->totalTune, 0);  // the other two closed without counting
    EXPECT_EQ(crowd->activeTune, 0);
    EXPECT_EQ(CountStatus(1), 0);
    // The tune schedule must stand still during the festival; it is checked again after the end,
    // when it has to be back.
    EXPECT_FALSE(crowd->IsInvoking("TuneManager"));
    EXPECT_TRUE(gauges->gaugeObj_Festival->activeSelf());
    EXPECT_FALSE(gauges->gaugeObj_Tune->activeSelf());
    // The label opens one above the 19 seconds, and the first frame then counts it down to 19.
    EXPECT_EQ(gauges->timer_Festival->text(), "00:20");
    Play(0.1f);
    EXPECT_EQ(gauges->time_Festival, 19);
    float lasted = 0.1f;
    // The bound of 60 keeps a festival that never ends from hanging the test; it would then fail
    // the length check below.
    while (crowd->statusFestival && lasted < 60) {
        Play(0.1f);
        lasted += 0.1f;
    }
    // The tolerance covers one 0.1 s frame plus the rounding of the summed floats.
    EXPECT_NEAR(lasted, 19, 0.15f);  // 17 + 2, no gold building to pay meanwhile
    EXPECT_EQ(todo->dickList_ToDoData[13], "1,3,1");
    EXPECT_FALSE(gauges->gaugeObj_Festival->activeSelf());
    EXPECT_TRUE(gauges->gaugeObj_Tune->activeSelf());
    EXPECT_EQ(gauges->gauge_Tune->fillAmount(), 0);
    EXPECT_EQ(gauges->timer_Festival->text(), "00:00");
    EXPECT_TRUE(crowd->IsInvoking("TuneManager"));
    EXPECT_TRUE(crowd->IsInvoking("RewardManager"));
}

TEST_F(VisitorFestivalTest, AfterTwoFestivalsOneTuneAndOneRewardScheduleRun) {
    gm_->currentLevel_VilleU1 = 10;
    MakeCrowd();
    int tunes = 0, rewards = 0;
    // Counters take the place of the scheduled calls, so the test measures when and how often they
    // fire and not what they do.
    crowd->RegisterInvokable("TuneManager", [&] { ++tunes; });
    crowd->RegisterInvokable("RewardManager", [&] { ++rewards; });
    // Repeated starts must replace the running schedules. If they piled up, the first ten seconds
    // would give three or more calls instead of one.
    crowd->InitVisitorManager();
    crowd->InitVisitorManager();
    crowd->InitVisitorManager();
    // Just past the first due time at 10 s: Play rounds up to whole frames, so this runs 101 of
    // them.
    Play(10.05f);
    EXPECT_EQ(tunes, 1);
    Play(10);
    EXPECT_EQ(tunes, 2);
    Play(140);
    EXPECT_EQ(rewards, 2);  // at 20 s and 160 s: one schedule, not three
}

TEST_F(VisitorFestivalTest, AFestivalTickPaysOnlyAnEligibleWorkingGoldBuilding) {
    gm_->currentLevel_VilleU1 = 3;
    MakeCrowd();
    // Returns the number of the first building of the type, counted from 1 as tile records store
    // it, or 0 if there is none, which the caller asserts against.
    const auto numberOfType = [&](int type) {
        for (size_t i = 0; i < v->bld_Type.size(); ++i)
            if (v->bld_Type[i] == type) return static_cast<int>(i) + 1;
        return 0;
    };
    struct Case {
        const char* what;
        int type;
        std::string status;
        bool building, rewardUp, bubble, upgradeBubble, autoReward, amountShown;
        bool paid;
    };
    // A bubble blocks payment unless it is an upgrade or an auto-reward one, and even those block
    // it while their amount is shown. Without a bubble, the building must be of a gold type, have
    // status 3 and hold no reward that waits for a tap.
    const Case cases[] = {
        {"a working hotel", 2, "3", true, false, false, false, false, false, true},
        {"a working shop", 4, "3", true, false, false, false, false, false, true},
        {"a residence", 1, "3", true, false, false, false, false, false, false},
        {"a landmark", 5, "3", true, false, false, false, false, false, false},
        {"under construction", 2, "1", true, false, false, false, false, false, false},
        {"gold waiting for a tap", 3, "3", true, true, false, false, false, false, false},
        {"a bubble that is no auto reward", 2, "3", true, false, true, false, false, false, false},
        {"an auto-reward bubble", 2, "3", true, false, true, false, true, false, true},
        {"an auto-reward bubble showing its amount", 2, "3", true, false, true, false, true, true, false},
        {"an upgrade bubble", 2, "3", true, false, true, true, false, false, true},
        {"an upgrade bubble showing an amount", 2, "3", true, false, true, true, false, true, false},
        {"no building in the slot", 2, "3", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int bld = numberOfType(c.type);
        ASSERT_GT(bld, 0);
        v->DATAS_TileSave.clear();
        // The record key is the tile slot counted from 1, while the building container counts from
        // 0, so record 4 belongs to container entry 3.
        v->DATAS_TileSave[4] = {std::to_string(bld), "1", c.status, "stamp", "60"};
        v->DATAS_TileSave[9] = {"999", "1", "3", "stamp", "60"};  // no such building: passed over
        engine::GameObject* holder = nullptr;
        if (c.building) {
            holder = engine::GameObject::Create("Building");
            auto* building = holder->AddComponent<Building_Control>();
            building->switchReward = c.rewardUp;
            if (c.bubble) {
                auto* bubbleObj = engine::GameObject::Create("Bubble");
                auto* bubble = bubbleObj->AddComponent<UI_OverStatus>();
                bubble->switchUI_Upgrade = c.upgradeBubble;
                bubble->bool_AutoRewardBld = c.autoReward;
                bubble->UI_RewardGoldAmount = engine::GameObject::Create("Amount", bubbleObj);
                bubble->UI_RewardGoldAmount->SetActive(c.amountShown);
                building->UI_Object = bubbleObj;
            }
            v->Container_Building_VilleU1[3] = holder;
        } else {
            // Emptied explicitly, as the container would otherwise still hold the entry of the
            // previous case.
            v->Container_Building_VilleU1[3] = nullptr;
        }
        EXPECT_EQ(crowd->FestivalPays(4) != nullptr, c.paid);
        EXPECT_EQ(crowd->FestivalPays(9), nullptr);
        // A tick draws as many times as there are records and pays at most the one that passes.
        crowd->FestivalTimerExcute();
        script.clear();
        if (holder) engine::GameObject::Destroy(holder);
        Frames(1);
    }
}

TEST_F(VisitorFestivalTest, CruiseGaugesShowTheTimeLeftLongestFirstAndFreeTheirSlotWhenItRunsOut) {
    gm_->currentLevel_VilleU1 = 3;
    MakeCrowd();
    // Docks a cruise now (stamps are whole seconds, so now is first put on one).
    const auto dock = [&](int slot, int grade, float duration) {
        now_ = std::chrono::floor<std::chrono::seconds>(now_);
        (slot == 1 ? gm_->spotLighthouse_slot1 : slot == 2 ? gm_->spotLighthouse_slot2 : gm_->spotLighthouse_slot3) = grade;
        (slot == 1 ? gm_->spotLighthouse_time_slot1 : slot == 2 ? gm_->spotLighthouse_time_slot2
                                                               : gm_->spotLighthouse_time_slot3) = duration;
        prefs_->SetString("TimerCheck_LH_Slot" + std::to_string(slot), engine::ClockService::Stamp(now_));
    };
    // Moves only the clock and plays no frame, so time passes without a gauge counting it.
    const auto later = [&](double seconds) { now_ += std::chrono::milliseconds(static_cast<long>(seconds * 1000)); };
    struct Order {
        const char* what;
        float left[3];
        std::vector<int> top;  // slots from the top
    };
    const Order orders[] = {
        {"300, 900, 600", {300, 900, 600}, {2, 3, 1}},
        {"equal times by slot", {400, 400, 100}, {1, 2, 3}},
        {"a single cruise at the top", {0, 0, 250}, {3}},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.what);
        // Each cruise gets 100 s more than it should have left, and the wait below uses them up:
        // 300 is docked as 400. A time of 0 docks with no duration, which leaves the slot empty
        // whatever its grade.
        for (int k = 1; k <= 3; ++k) dock(k, k, o.left[k - 1] > 0 ? o.left[k - 1] + 100 : 0);
        later(100);
        MakeGauges();
        std::vector<int> top;
        // ShownCruises gives indexes from 0, while the expected order names slots from 1.
        for (int k : gauges->ShownCruises()) top.push_back(k + 1);
        EXPECT_EQ(top, o.top);
        for (size_t i = 0; i < o.top.size(); ++i) {
            auto* gauge = gauges->obj_CruiseGauge[static_cast<size_t>(o.top[i] - 1)].get();
            EXPECT_TRUE(gauge->activeSelf());
            // The gauges stack downwards 105 apart by rank and not by slot: the first is at -105,
            // the second at -210 and the third at -315.
            EXPECT_EQ(gauge->transform.anchoredPosition, (engine::Vec2{6, -105.0f * static_cast<float>(i + 1)}));
        }
        engine::GameObject::Destroy(&gauges->gameObject());
        Frames(1);
    }

    // Rounding to whole seconds, halves to even; the fill from the time left; a grade outside
    // 1..5 shows no icon.
    struct Fill {
        float left, duration;
        int grade;
        int seconds;
        float fill;
        bool icon;
    };
    // 12.5 goes down to 12 and 13.5 up to 14, while the fill keeps the unrounded time. Grades 7
    // and 0 lose only their icon; 90 of 600 still fills 0.15.
    const Fill fills[] = {{12.5f, 600, 2, 12, 12.5f / 600, true}, {13.5f, 600, 5, 14, 13.5f / 600, true},
                          {90, 600, 1, 90, 0.15f, true},           {90, 600, 7, 90, 0.15f, false},
                          {90, 600, 0, 90, 0.15f, false}};
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.left);
        dock(1, f.grade, f.duration);
        // Slots 2 and 3 still hold the cruises of the orders above and are cleared so that only
        // slot 1 counts.
        dock(2, 0, 0);
        dock(3, 0, 0);
        later(f.duration - f.left);
        MakeGauges();  // its start ran; the first count comes with the next frame
        EXPECT_EQ(gauges->time_Cruise[0], f.seconds);
        EXPECT_NEAR(gauges->gauge_Cruise[0]->fillAmount(), f.fill, 1e-4f);
        EXPECT_EQ(gauges->icon_Cruise[0]->enabled(), f.icon);
        if (f.icon) {
            EXPECT_EQ(gauges->icon_Cruise[0]->sprite, "grade" + std::to_string(f.grade));
        }
        engine::GameObject::Destroy(&gauges->gameObject());
        Frames(1);
    }

    // A cruise running out in the village frees its slot and saves at once.
    dock(1, 3, 3);
    dock(2, 4, 600);
    MakeGauges();
    // Play moves the clock and the frames together, so the 3 s cruise runs out while the 600 s one
    // goes on.
    Play(3);
    EXPECT_EQ(gm_->spotLighthouse_slot1, 0);
    EXPECT_EQ(gm_->spotLighthouse_time_slot1, 0);
    EXPECT_FALSE(gauges->obj_CruiseGauge[0]->activeSelf());
    EXPECT_TRUE(gauges->obj_CruiseGauge[1]->activeSelf());
    // A second manager filled from storage shows that the freed slot was written, not just changed
    // in gm_.
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.spotLighthouse_slot1, 0);
    EXPECT_EQ(saved.spotLighthouse_time_slot1, 0);

    // Away: the gauges are rebuilt from the stamps, so the paused time counts.
    gauges->OnApplicationPause(true);
    // The clock moves without frames, as it would while away. 600 - 3 played - 200 away leaves
    // 397, give or take one for rounding.
    now_ += std::chrono::seconds(200);
    gauges->OnApplicationPause(false);
    EXPECT_NEAR(gauges->time_Cruise[1], 600 - 3 - 200, 1);
    // A resume without a pause changes nothing.
    const int left = gauges->time_Cruise[1];
    // The stamps now say 50 s less, but with no pause before it the resume must not rebuild the
    // gauges from them.
    now_ += std::chrono::seconds(50);
    gauges->OnApplicationPause(false);
    EXPECT_EQ(gauges->time_Cruise[1], left);
}

TEST_F(VisitorFestivalTest, TheFestivalCountdownReadsTwoDigitsFrom10AndOneBelow) {
    // The values sit on both sides of the change at 10, where a leading zero has to be added to
    // keep the width.
    EXPECT_EQ(VisitorGauges::FestivalText(18), "00:18");
    EXPECT_EQ(VisitorGauges::FestivalText(10), "00:10");
    EXPECT_EQ(VisitorGauges::FestivalText(9), "00:09");
    EXPECT_EQ(VisitorGauges::FestivalText(0), "00:00");
}

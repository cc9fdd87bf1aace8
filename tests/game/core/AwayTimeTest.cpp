// The village clock across a pause: the away time moves only the working gold stamps, a restart
// measures none, and a long absence brings a comeback gift.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "../RecordingAnalytics.h"
#include "../village/VillageClockFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverInfo.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "platform/RecordingBackend.h"
#include "services/Firebase_Events.h"
#include "services/localPush.h"
#include "village/TileEntry.h"

namespace {

using engine::ClockService;
using std::chrono::seconds;

constexpr int kHotelTile = 7;

// A test usually stands buildings in a first village, destroys it and lets OpenVillage read them
// back from the stores. Play then runs the clock and the frames together, while Away moves the
// clock alone between a pause and a resume.
class AwayTimeTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        StartClock(&engine_->dispatcher());
        // A fixed seed makes the pick box draw the same offers in every run, so the check for a
        // changed offer can't fail by chance.
        engine::Random::Shared().Seed(5);
        auto analytics = std::make_unique<RecordingAnalytics>();
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        auto backend = std::make_unique<platform::RecordingBackend>(engine_->dispatcher());
        backend_ = backend.get();
        platform_.backend = std::move(backend);
        platform::Platform::SetCurrent(&platform_);  // the backend becomes the shared client
        engine_->Step(0.02f);
        gm_->stepTutorial = 100;
        gm_->visitor_VilleU1 = 40;
        gm_->SaveData();
    }
    void TearDown() override {
        // The tween manager is shared and outlives the test, so its tweens are stopped before the
        // base class takes down the objects they may still move.
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }

    // The village as its scene makes it: manager (reading its stores), a building object for every
    // standing copy, the kept managers' analytics and push components, then the clock.
    void OpenVillage() {
        // The manager comes first because the loop below needs the tile records it has read.
        v = MakeVillage("V001");
        for (const auto& [tile, record] : v->DATAS_TileSave) {
            auto e = TileEntry::Parse(record);
            auto* b = engine::GameObject::Create("Building")->AddComponent<Building_Control>();
            b->builded_tileNum = tile;
            b->builded_bldNum = e->bldNum;
            b->builded_bldSubNum = e->serial;
            v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)] = &b->gameObject();
        }
        gm_->obj_FirebaseEvent = &gm_->gameObject();
        // The game manager is kept when a test opens the village several times, so the component
        // is added only the first time.
        if (!gm_->GetComponent<Firebase_Events>()) gm_->gameObject().AddComponent<Firebase_Events>();
        auto* push = engine::GameObject::Create("PushManager")->AddComponent<localPush>();
        gm_->obj_PushManager = &push->gameObject();
        timer = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // A step of zero time lets the new objects start without moving the clock, so a test can
        // check what the first tick did at exactly the opening time.
        engine_->Step(0.0f);  // the ready notice; the ticks come on whole seconds from here
    }
    // Returns the number, counted from 1, of the first building with this type, or 0 if there is
    // none. Stand subtracts 1 from it, so it needs a type that exists.
    int NumberOfType(int type) const {
        for (size_t i = 0; i < v->bld_Type.size(); ++i)
            if (v->bld_Type[i] == type) return static_cast<int>(i) + 1;
        return 0;
    }
    void Stand(int tile, int bldNum, int status, float secs, ClockService::TimePoint since, int level = 3) {
        v->AddPickToInven(bldNum - 1);
        // Read after the copy was added, so the count is the serial of the newest copy: a second
        // building of the same number gets serial 2.
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        TileEntry e{bldNum, serial, status, ClockService::InvariantStamp(since), secs};
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(v->SetTilePhase(tile, e, false));
    }
    Building_Control* BuildingAt(int tile) const {
        return v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)]->GetComponent<Building_Control>();
    }
    void Play(double s) {
        // Quarter seconds add up exactly in a double, so Play(10) is 40 frames; the small margin
        // keeps rounding in s from adding one more. The clock moves before each step so that the
        // frame sees the new time.
        for (double t = 0; t < s - 1e-9; t += 0.25) {
            fake_.AdvanceSeconds(0.25);
            engine_->Step(0.25f);
        }
    }
    // The app in the background for `s` seconds, as the runner's "away" does it.
    void Away(double s) {
        // The clock jumps between the two SetPaused calls, which makes the measured absence
        // exactly s; a negative s sets the clock back. No frame is stepped, so whatever changes by
        // the end of this call was done by the resume itself.
        engine_->SetFocus(false);
        engine_->SetPaused(true);
        fake_.AdvanceSeconds(s);
        engine_->SetPaused(false);
        engine_->SetFocus(true);
    }
    // Field 3 of a tile record holds its time stamp.
    ClockService::TimePoint StampOf(const TileRecord& record) const { return *ClockService::TryParse(record[3]); }
    ClockService::TimePoint StampAt(int tile) const { return StampOf(v->DATAS_TileSave.at(tile)); }
    int Mails() const { return static_cast<int>(backend_->CallsOf("PostboxItemSend").size()); }

    RecordingAnalytics* analytics_ = nullptr;
    platform::RecordingBackend* backend_ = nullptr;
    System_VilleU1* v = nullptr;
    TimeManager* timer = nullptr;
};

TEST_F(AwayTimeTest, WhileAwayGoldWaitsButConstructionAndThePickBoxRunOn) {
    v = MakeVillage("V001");
    Stand(kHotelTile, NumberOfType(2), 3, 60, kClockStart);
    Stand(5, NumberOfType(1), 1, 100, kClockStart, 1);
    // The first village only fills the stores. The zero step carries out the destruction before
    // the second one opens.
    engine::GameObject::Destroy(&v->gameObject());
    engine_->Step(0.0f);
    OpenVillage();
    auto* overlay = engine::GameObject::Instantiate(UI_OverInfo::Template());
    overlay->GetComponent<UI_OverInfo>()->tileNum = 5;
    // Tile 5 has slot 4. This is the construction's running timer, which has to complete for the
    // absence.
    v->Container_Timer_VilleU1[4] = overlay;
    v->pickRerollTime = 100;
    // Starts the 100 s pick period now, at second 0 of the test.
    timer->ResetPickTimer();
    Play(10);
    const double gold = gm_->totalGold;
    const auto offer = v->pickNum;
    analytics_->events.clear();

    Away(180);  // three gold intervals, most of two pick periods, the whole construction
    // The absence may log just the one event; the resume must not add any.
    EXPECT_EQ(analytics_->events.size(), 1u);
    EXPECT_EQ(analytics_->events.empty() ? "" : analytics_->events[0].first, "quitGame");
    Play(1);
    EXPECT_EQ(gm_->totalGold, gold);
    // The gold stamp stood at second 0 and moves to 180. The clock is now at 10 + 180 + 1 = 191,
    // so 11 s of the interval have passed, as if the absence had not happened.
    EXPECT_NEAR(clock_->SecondsSince(StampAt(kHotelTile)), 11, 1);  // moved by the 180 s away
    // The construction's stamp isn't moved: its 100 s ended during the absence, so it is already
    // waiting at status 2.
    EXPECT_EQ(v->TileAt(5)->status, 2);
    EXPECT_NE(v->pickNum, offer);  // one timed redraw for the period that ended while away
    // The pick timer goes on from the end of its period, second 100, and not from the resume: 191
    // - 100 = 91.
    EXPECT_NEAR(clock_->SecondsSince(prefs_->GetString("TimerCheck_V1")), 91, 1);

    // 11 + 50 = 61 s since the moved stamp is just past the 60 s interval, so exactly one reward
    // is due.
    Play(50);  // the first interval after the resume
    const double reward = BuildingAt(kHotelTile)->goldReward;
    // With a reward of 0 the comparison below would pass without any payment.
    ASSERT_GT(reward, 0);
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + reward);
}

TEST_F(AwayTimeTest, TimePassedAcrossARestartIsPaidOnTheFirstTick) {
    v = MakeVillage("V001");
    Stand(kHotelTile, NumberOfType(2), 3, 60, kClockStart);
    engine::GameObject::Destroy(&v->gameObject());
    engine_->Step(0.0f);
    OpenVillage();
    Play(10);
    const double gold = gm_->totalGold;

    fake_.AdvanceSeconds(180);  // the game was closed: a cold start measures no away time
    Restart();
    gm_->stepTutorial = 100;
    // Fills v and timer anew after the restart. Its zero step is the first tick, so the gold is
    // paid without any Play.
    OpenVillage();
    const double reward = BuildingAt(kHotelTile)->goldReward;
    ASSERT_GT(reward, 0);
    // 10 s of play and 180 s closed make 190 s, which is three whole intervals of 60 s.
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 3 * reward);
    // The payment puts the stamp at the present time; the 10 s beyond the third interval are not
    // carried over.
    EXPECT_NEAR(clock_->SecondsSince(StampAt(kHotelTile)), 0, 1);
}

TEST_F(AwayTimeTest, TheShiftRoundsTheAwayTimeAndStaysInThePast) {
    struct Case {
        double away;
        long long shift;  // seconds the working gold stamps move
    };
    // Halves round to the even second: 10.5 gives 10 and 11.5 gives 12. An absence of 3.9 s moves
    // nothing, though rounding alone would give 4, and a clock set back by an hour moves nothing
    // either.
    for (const Case& c : {Case{3.9, 0}, Case{10.5, 10}, Case{11.5, 12}, Case{-3600, 0}}) {
        SCOPED_TRACE(c.away);
        fake_.Set(kClockStart);
        // Copies and tiles saved by the round before would otherwise still be in the stores when
        // this round stands its own buildings.
        data_->ES3_DATAS_Inventory("delete");
        data_->ES3_DATAS_BuildingCount("delete");
        data_->ES3_DATAS_TileSave("delete");
        v = MakeVillage("V001");
        const auto old = kClockStart - seconds(30);
        // With 600 s to go and at most about 42 s passed, no payment falls due that would move the
        // stamp for another reason.
        Stand(kHotelTile, NumberOfType(2), 3, 600, old);
        Stand(8, NumberOfType(1), 3, 600, old);      // residences earn no gold: not moved
        Stand(9, NumberOfType(2), 1, 600, old);      // a construction runs on: not moved
        Stand(10, NumberOfType(4), 3, 600, kClockStart + seconds(5));  // collected after the last tick
        // Village 2's file, not loaded, moves too.
        TileSaveMap other;
        other.insert_or_assign(3, TileEntry{NumberOfType(3), 1, 3, ClockService::InvariantStamp(old), 600}.ToRecord());
        // The save call writes what this temporary map holds, so the map has to be set first.
        data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(other);
        data_->ES3_DATAS_TempTileSave("save", "V002");
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.0f);
        OpenVillage();
        // Taken after the village has opened, so the comparisons below show only what the absence
        // changed.
        const auto tiles = v->DATAS_TileSave;

        Away(c.away);
        EXPECT_EQ(StampAt(kHotelTile), old + seconds(c.shift));
        EXPECT_EQ(v->DATAS_TileSave.at(8), tiles.at(8));
        EXPECT_EQ(v->DATAS_TileSave.at(9), tiles.at(9));
        if (c.shift) {
            // The stamp lies 5 s after the start. For 10.5 s away a full shift would put it at
            // second 15, ahead of the clock, so it is held 4.5 s before the present time, at
            // second 6.
            EXPECT_EQ(StampAt(10), clock_->Now() - seconds(4) - std::chrono::milliseconds(500));
        } else {
            EXPECT_EQ(v->DATAS_TileSave.at(10), tiles.at(10));
        }
        // Village 2 isn't loaded, so its stamp can be checked only in its file.
        const auto stored = DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey,
                                                                     *DataManager::TileFileOf("V002"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(StampOf(stored->at(3)), old + seconds(c.shift));
        const auto mine = DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey,
                                                                   *DataManager::TileFileOf("V001"));
        ASSERT_TRUE(mine);
        // The moved stamps must already be in village 1's file at the resume, not only in memory.
        EXPECT_EQ(*mine, v->DATAS_TileSave);

        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.0f);
    }
}

TEST_F(AwayTimeTest, ComebackGiftRanges) {
    constexpr double kDay = 86400;
    struct Case {
        double away;
        bool testMode;
        const char* gift;
    };
    // A band starts at its lower edge and holds until the next one: 15 days less a second is still
    // "7-Day", and 400 days stay at "30-Day". Test mode uses much shorter bands, from 120 s for
    // the first to 300 s for the last, so 300 s give a gift there and none otherwise. A negative
    // or NaN time gives none.
    const Case cases[] = {
        {2 * kDay, false, ""},        {3 * kDay, false, "3-Day"},     {7 * kDay - 1, false, "3-Day"},
        {7 * kDay, false, "7-Day"},   {29 * kDay, false, "15-Day"},   {30 * kDay, false, "30-Day"},
        {400 * kDay, false, "30-Day"}, {-3600, false, ""},             {std::nan(""), false, ""},
        {40 * kDay, false, "30-Day"}, {15 * kDay - 1, false, "7-Day"}, {200, true, "7-Day"},
        {119, true, ""},              {120, true, "3-Day"},           {239, true, "7-Day"},
        {299, true, "15-Day"},        {300, true, "30-Day"},          {300, false, ""},
        // Each band's edge to the second (the village's and the world's clocks share this rule).
        {259199, false, ""},          {259200, false, "3-Day"},       {604799, false, "3-Day"},
        {604800, false, "7-Day"},     {1295999, false, "7-Day"},      {1296000, false, "15-Day"},
        {2591999, false, "15-Day"},   {2592000, false, "30-Day"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::ComebackGift(c.away, c.testMode), c.gift) << c.away << (c.testMode ? " test" : "");
}

TEST_F(AwayTimeTest, ALongAbsenceSendsOneGiftASecondAfterTheResume) {
    struct Case {
        double away;
        int mails;
        const char* item;
    };
    // Three days reach the first gift band and two don't. In the last case the clock went back by
    // a week, which must not count as an absence of that length.
    for (const Case& c : {Case{3 * 86400.0, 1, "Mati"}, Case{2 * 86400.0, 0, ""}, Case{-7 * 86400.0, 0, ""}}) {
        SCOPED_TRACE(c.away);
        fake_.Set(kClockStart);
        OpenVillage();
        Play(2);
        // Forgets the calls made while the village opened, so Mails counts only those after the
        // resume.
        backend_->ClearCalls();
        Away(c.away);
        // The gift is delayed, so nothing may have been sent at the moment of the resume; the 1.25
        // s played next cover the one second wait.
        EXPECT_EQ(Mails(), 0);
        Play(1.25);
        EXPECT_EQ(Mails(), c.mails);
        if (c.mails) {
            EXPECT_EQ(backend_->CallsOf("PostboxItemSend")[0].args[0], c.item);
        }
        Play(3);
        EXPECT_EQ(Mails(), c.mails);  // once per resume
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        // Carries out both destructions before the next round opens its own village and clock.
        engine_->Step(0.0f);
    }
}

}  // namespace

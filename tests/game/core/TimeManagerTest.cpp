// The village clock: its start, the pick box's period, the tile timers with their prices, the gold
// intervals, garbage and balloons, and the periods that can't divide.
#include "core/ScriptLocalization.h"
#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "../village/VillageClockFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "village/PickState.h"
#include "village/TileEntry.h"
#include "village_features/LocalCurrencyController.h"
#include "village_features/VisitorManager.h"

namespace {

using engine::ClockService;
using std::chrono::seconds;

// Runs the village clock on a fake time source. A test usually builds a village, puts tiles or
// stamps into the past with Ago, then makes the clock and lets it tick, so that hours of waiting
// become one stamp. Loops over cases destroy what they made and step a frame before the next
// round, since the engine and the game state are shared by all cases of a test.
class TimeManagerTest : public VillageClockFixture {
protected:
    // The base StartClock needs its qualified name because the helper below hides it. The tutorial
    // step is set after the first frame: the game state's start fills in first-play values, where
    // the step is 1, and would overwrite it. The fixed seed makes the random draws repeat from run
    // to run.
    void SetUp() override {
        VillageClockFixture::SetUp();
        VillageClockFixture::StartClock(&engine_->dispatcher());
        engine::Random::Shared().Seed(11);
        engine_->Step(0.02f);  // the game state's first start
        gm_->stepTutorial = 100;
        gm_->visitor_VilleU1 = 40;
    }
    void TearDown() override {
        // The tween manager is a shared instance that outlives the test, so tweens still running
        // are ended before the fixture takes down the objects they may act on.
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }

    // A village over empty stores (the village reads its stores when it is made).
    void Village(const std::string& code = "V001") {
        data_->ES3_DATAS_Inventory("delete");
        data_->ES3_DATAS_BuildingCount("delete");
        data_->ES3_DATAS_TileSave("delete");
        v = MakeVillage(code);
        v->Unlock_NewBuildings();
        v->Set_PickRerollTime();
    }
    // The clock made as the scene makes it; the ready notice comes with the next frame.
    TimeManager* StartClock() {
        timer = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine_->Step(0.0f);  // no time passes: the ticks come on whole seconds from here
        return timer;
    }
    // Plays `s` seconds in quarter-second frames, the clock moving with them.
    void Play(double s) {
        // The clock moves before the frame, so each frame sees the time it stands for. A quarter
        // second is exact in binary, so the sum doesn't drift: Play(5) is 20 frames. The small
        // margin keeps rounding in the argument from adding one more.
        for (double t = 0; t < s - 1e-9; t += 0.25) {
            fake_.AdvanceSeconds(0.25);
            engine_->Step(0.25f);
        }
    }
    // Whole seconds only: a fraction in `s` is cut off, so Ago(9.5) is a stamp 9 s old. Ages read
    // back from stamps are therefore compared within 1 s.
    std::string Ago(double s) const { return ClockService::InvariantStamp(fake_.Now() - seconds(static_cast<long long>(s))); }

    // Building numbers count from 1 while bld_Type counts from 0, hence the + 1. A result of 0
    // means that the village has no building of this type.
    int NumberOfType(int type) const {
        for (size_t i = 0; i < v->bld_Type.size(); ++i)
            if (v->bld_Type[i] == type) return static_cast<int>(i) + 1;
        return 0;
    }
    // A copy of bldNum standing on `tile` in `status` since `age` seconds, with its building.
    Building_Control* Stand(int tile, int bldNum, int status, float secs, double age, int level = 1) {
        // AddPickToInven takes the index from 0, the other calls the number from 1. The count is
        // read after the copy is added, so it is the new copy's serial: three calls for one
        // building give serials 1, 2 and 3. The check further down is an EXPECT because ASSERT
        // can't be used in a function that returns a value.
        v->AddPickToInven(bldNum - 1);
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        if (level != 1) v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        TileEntry e;
        e.bldNum = bldNum;
        e.serial = serial;
        e.status = status;
        e.stamp = Ago(age);
        e.seconds = secs;
        EXPECT_TRUE(v->SetTilePhase(tile, e, false));
        auto* building = engine::GameObject::Create("Building_" + std::to_string(tile))->AddComponent<Building_Control>();
        building->builded_tileNum = tile;
        building->builded_bldNum = bldNum;
        building->builded_bldSubNum = serial;
        // The containers count from 0, so tile 5 sits at index 4.
        v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)] = &building->gameObject();
        return building;
    }
    // Call this after Stand, and after setting any build bonus: the overlay's start works out its
    // price from the tile's entry. The tile number is therefore filled in before the frame that
    // runs that start.
    UI_OverInfo* Overlay(int tile) {
        auto* obj = engine::GameObject::Instantiate(UI_OverInfo::Template());
        auto* overlay = obj->GetComponent<UI_OverInfo>();
        overlay->tileNum = tile;
        v->Container_Timer_VilleU1[static_cast<size_t>(tile - 1)] = obj;
        engine_->Step(0.0f);  // its Start prices it, as when the construction began
        return overlay;
    }
    int Status(int tile) const {
        auto e = v->TileAt(tile);
        return e ? e->status : -1;
    }
    // The tile must hold an entry, since the result of TileAt is used unchecked; Status is the one
    // that copes with an empty tile and gives -1.
    double Age(int tile) const { return clock_->SecondsSince(v->TileAt(tile)->stamp); }
    std::string Pref(const std::string& key) const { return prefs_->GetString(key); }

    System_VilleU1* v = nullptr;
    TimeManager* timer = nullptr;
};

TEST(TimeManagerHelpers, TextsPricesAndPeriods) {
    EXPECT_EQ(TimeManager::TimerCalc(59), "00:59");
    // Seconds as a float: the fraction is dropped, the units are the language's; a time past an
    // int's range reads as the largest one (24855 days, 3 hours: 35 days modulo a year).
    const std::string d = ScriptLocalization::UI::Day_Short(), h = ScriptLocalization::UI::Hour_Short(),
                      m = ScriptLocalization::UI::Minute_Short();
    struct Text {
        float seconds;
        std::string text;
    };
    // Below an hour the text is minutes and seconds, above it the two largest units. 90061 s is
    // one day, one hour, one minute and one second, and reads as 1 day 01 hour with the rest
    // dropped.
    for (const Text& c : {Text{59.99f, "00:59"}, Text{3599.5f, "59:59"}, Text{3600, "1" + h + " 00" + m},
                          Text{3660.75f, "1" + h + " 01" + m}, Text{36000, "10" + h + " 00" + m},
                          Text{90061, "1" + d + " 01" + h}, Text{864000, "10" + d + " 00" + h},
                          Text{1e12f, "35" + d + " 03" + h}})
        EXPECT_EQ(TimeManager::TimerCalc(c.seconds), c.text) << c.seconds;
    // Negative and undefined times read as zero, while a time that is merely too large is capped,
    // as in the last row above.
    for (float bad : {-5.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()})
        EXPECT_EQ(TimeManager::TimerCalc(bad), "00:00") << bad;

    struct Price {
        float r;
        int mati;
    };
    // With 120 as the second argument, 119 s costs nothing and 120 s costs 1. The price doesn't
    // grow evenly: one day costs 147, and a second day adds only 72. Negative and undefined times
    // are free.
    for (const Price& c : {Price{119, 0}, Price{120, 1}, Price{150, 1}, Price{3600, 7}, Price{16200, 30},
                           Price{86400, 147}, Price{172800, 219}, Price{-3, 0},
                           Price{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(TimeManager::FinishPrice(c.r, 120), c.mati) << c.r;

    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Periods {
        double elapsed, period;
        std::optional<int> whole;
    };
    // 250 / 60 gives 4 whole periods, and a clock set back an hour gives -3600 / 300 = -12, so
    // callers have to expect negative counts. 1e300 / 1e-300 overflows a double although both
    // inputs are finite, and is capped at the largest int. A period that is zero, negative or not
    // finite gives no count, and so does an elapsed time that isn't finite.
    for (const Periods& c : {Periods{250, 60, 4}, Periods{59.9, 60, 0}, Periods{-3600, 300, -12},
                             Periods{1e300, 1e-300, std::numeric_limits<int>::max()}, Periods{10, 0, std::nullopt},
                             Periods{10, -5, std::nullopt}, Periods{10, nan, std::nullopt},
                             Periods{10, inf, std::nullopt}, Periods{inf, 60, std::nullopt},
                             Periods{nan, 60, std::nullopt}})
        EXPECT_EQ(TimeManager::WholePeriods(c.elapsed, c.period), c.whole) << c.elapsed << " / " << c.period;
}

TEST_F(TimeManagerTest, StaysIdleUntilTheReadyNoticeAndInVisitMode) {
    Village();
    // A second clock service that has not been marked ready. isStart stays true while the village
    // clock waits, and turns false with the first frame after the notice, when the stamps are
    // written too.
    ClockService late(fake_.Source(), &engine_->dispatcher());
    ClockService::SetCurrent(&late);
    StartClock();
    Play(3);
    EXPECT_TRUE(timer->isStart);
    EXPECT_FALSE(prefs_->HasKey("TimerCheck_V1"));
    late.MarkReady();
    Play(0.25);
    EXPECT_FALSE(timer->isStart);
    EXPECT_TRUE(prefs_->HasKey("TimerCheck_V1"));
    EXPECT_EQ(Pref("Stamp_AppFocus"), late.NowStamp());
    // The fixture's clock is put back before `late` goes out of scope, or the current clock would
    // point to a destroyed object.
    ClockService::SetCurrent(clock_.get());
    engine::GameObject::Destroy(&timer->gameObject());
    engine_->Step(0.25f);

    // The first half wrote this key, so it must go before its absence can prove anything. The
    // clock service is ready this time, which leaves visit mode as the one reason to stay idle.
    prefs_->DeleteKey("TimerCheck_V1");
    gm_->visitMode = true;
    StartClock();
    Play(3);
    EXPECT_TRUE(timer->isStart);
    EXPECT_FALSE(prefs_->HasKey("TimerCheck_V1"));
}

TEST_F(TimeManagerTest, PickPeriodsPassedWhileClosedRedrawOnceAndKeepTheRemainder) {
    struct Case {
        int step;
        bool redrawn;
    };
    for (const Case& c : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(c.step);
        Village();
        gm_->stepTutorial = c.step;
        v->RefreshPickbox();
        v->isPickInfoActive = true;
        gm_->_tempMultiSwitch = false;
        const auto offer = v->pickNum;
        const std::string pickText = TextOrEmpty(gm_->pick_VilleU1);
        const double gold = gm_->totalGold;
        // 5 x 300 + 40 = 1540 s ago: five periods have passed and 40 s of the sixth. However many
        // have passed there is one redraw, and the stamp moves on by whole periods, leaving 300 -
        // 40 = 260 s. At tutorial step 99 the offer stays, but stamp and countdown advance all the
        // same.
        prefs_->SetString("TimerCheck_V1", Ago(5 * 300 + 40));
        StartClock();
        EXPECT_EQ(timer->rerollTime, 300);
        EXPECT_EQ(v->pickNum != offer, c.redrawn);
        EXPECT_EQ(v->isPickInfoActive, !c.redrawn);
        // Neither charged nor counted as a reroll.
        EXPECT_EQ(gm_->totalGold, gold);
        // The saved pick text is parsed on both sides so that the reroll count can be compared
        // alone; the offer may differ between the two.
        const auto before = PickState::Parse(pickText), after = PickState::Parse(TextOrEmpty(gm_->pick_VilleU1));
        ASSERT_TRUE(before && after);
        EXPECT_EQ(after->goldRerolls, before->goldRerolls);
        // The next period ends 40 s early.
        EXPECT_NEAR(clock_->SecondsSince(Pref("TimerCheck_V1")), 40, 1);
        EXPECT_FLOAT_EQ(timer->remainTime, 260);
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
    }
}

TEST_F(TimeManagerTest, ConstructionEndsBetweenTwoTicks) {
    Village();
    const int hotel = NumberOfType(2);
    // A length of 9.5 s on a clock that ticks on whole seconds: the end falls between two ticks,
    // so a check for exactly zero left would miss it. The tile is still in status 1 at 9 s and is
    // found finished, status 2, at 10 s.
    Stand(5, hotel, 1, 9.5f, 0);
    auto* overlay = Overlay(5);
    StartClock();
    Play(5);
    EXPECT_EQ(Status(5), 1);
    EXPECT_EQ(overlay->timeValue, "4");  // floor(9.5) - floor(5)
    EXPECT_TRUE(overlay->UI_TimerFreeFinish->activeSelf());
    Play(4);  // 9 s: still under 9.5
    EXPECT_EQ(Status(5), 1);
    Play(1);  // 10 s: ended between the ticks at 9 and 10
    EXPECT_EQ(Status(5), 2);
    // The end of a construction is kept in three places that have to agree: the tile's entry, the
    // copy's record in the inventory, and the tile store on disk, which is read back below. The
    // status is the third field there.
    EXPECT_EQ(v->FindCopy(hotel, 1)->status, 2);
    EXPECT_TRUE(overlay->UI_TimerFinish->activeSelf());
    const auto stored =
        DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey, *DataManager::TileFileOf("V001"));
    ASSERT_TRUE(stored && stored->find(5) != stored->end());
    EXPECT_EQ(stored->at(5)[2], "2");
}

TEST_F(TimeManagerTest, ConstructionCountdownPriceAndFreeFinish) {
    struct Case {
        double age;
        int step;
        int status, price;
        bool freeFinish;
        std::string label;
    };
    // 1000 s less 30 % VIP: 700 s.
    const Case cases[] = {
        {550, 100, 1, 1, false, "1"},     {581, 100, 1, 0, true, "0"}, {699, 100, 1, 0, true, "0"},
        {701, 100, 2, -1, false, ""},      {550, 99, 1, 1, false, "1"}, {550, 98, 1, -7, false, "UI/Title_Free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.age << " s, step " << c.step);
        Village();
        gm_->vipBuff_build = 0.3f;
        gm_->stepTutorial = c.step;
        Stand(3, NumberOfType(1), 1, 1000, c.age);
        auto* overlay = Overlay(3);
        // Overwrites the price set by the overlay's own start with a value no price can have.
        // Where the clock prices the tile, -7 is replaced; at step 98 it must still be there, as
        // the clock then leaves the price alone and shows the term for "free" instead.
        overlay->finishCostMati = -7;
        StartClock();
        EXPECT_EQ(Status(3), c.status);
        if (c.status == 1) {
            EXPECT_EQ(overlay->finishCostMati, c.price);
            EXPECT_EQ(overlay->UI_TimerFreeFinish->activeSelf(), c.freeFinish);
            const auto* label = overlay->txt_priceMati.get();
            EXPECT_EQ(c.step <= 98 ? label->term() : label->text(), c.label);
        }
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
    }
}

TEST_F(TimeManagerTest, WorkingBuildingsGetTheirWholeIntervals) {
    struct Case {
        const char* what;
        int type, level;
        bool rewardWaiting, festival;
        int paidIntervals;  // gold paid at once
        bool bubble;        // a reward now waits for a tap
    };
    // The tile's stamp is 250 s old and its interval 60 s, so four whole intervals have passed.
    // Level 3 hotels and shops are paid all four at once, a level 1 hotel raises a bubble and pays
    // no gold yet, and a reward already waiting blocks payment even at level 3.
    const Case cases[] = {
        {"level 3 hotel", 2, 3, false, false, 4, false},
        {"level 3 shop", 4, 3, false, false, 4, false},
        {"level 1 hotel raises its bubble", 2, 1, false, false, 0, true},
        {"a waiting reward", 2, 3, true, false, 0, true},
        {"during a festival", 2, 3, false, true, 0, false},
        {"a residence", 1, 3, false, false, 0, false},
        {"a landmark", 5, 3, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Village();
        auto* visitors = engine::GameObject::Create("VisitorManager")->AddComponent<VisitorManager>();
        visitors->statusFestival = c.festival;
        visitors->SetEnabled(false);  // the clock alone: the festival's own ticks stay out
        const int bld = NumberOfType(c.type);
        auto* building = Stand(7, bld, 3, 60, 250, c.level);
        building->switchReward = c.rewardWaiting;
        const double reward = v->GoldReward(bld, c.level);
        // With a reward of 0 the gold check below would pass though nothing was paid, so the
        // paying cases first make sure that there is something to pay.
        if (c.paidIntervals) {
            ASSERT_GT(reward, 0);
        }
        const double gold = gm_->totalGold;
        StartClock();
        Play(2);  // more ticks pay nothing more
        EXPECT_DOUBLE_EQ(gm_->totalGold, gold + c.paidIntervals * reward);
        // After a payment the stamp is set to now, so the 10 s beyond the fourth interval are
        // dropped and the age is just the 2 s played. Without one it is 250 + 2 = 252.
        EXPECT_EQ(building->switchReward, c.bubble);
        // Paid intervals restart the stamp; unpaid ones keep counting against it.
        EXPECT_NEAR(Age(7), c.paidIntervals ? 2 : 252, 1);
        engine::GameObject::Destroy(&visitors->gameObject());
        engine::GameObject::Destroy(&building->gameObject());
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
    }
}

TEST_F(TimeManagerTest, AClockSetBackChangesNothingAlreadyPaid) {
    Village();
    const int hotel = NumberOfType(2);
    // Each stamp is past its due time when the clock starts: 130 s is two gold intervals, the 100
    // s construction began 120 s ago, and the pick box is 310 s into a 300 s period. The values
    // saved after the start are thus the settled ones.
    Stand(7, hotel, 3, 60, 130, 3);
    Stand(5, NumberOfType(1), 1, 100, 120);
    Overlay(5);
    prefs_->SetString("TimerCheck_V1", Ago(310));
    StartClock();
    const double paid = gm_->totalGold;
    const auto tiles = v->DATAS_TileSave;
    const auto offer = v->pickNum;
    const std::string pickStamp = Pref("TimerCheck_V1");
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Status(5), 2);

    // All stamps now lie about an hour in the future and the elapsed times are negative. They must
    // count as nothing due, and must not move a stamp back, or the same time would be paid for
    // twice.
    fake_.Set(fake_.Now() - std::chrono::hours(1));
    Play(10);
    EXPECT_EQ(gm_->totalGold, paid);
    EXPECT_EQ(v->DATAS_TileSave, tiles);
    EXPECT_EQ(v->pickNum, offer);
    EXPECT_EQ(Pref("TimerCheck_V1"), pickStamp);

    // Back to the right time: what was paid is not paid again.
    fake_.Set(fake_.Now() + std::chrono::hours(1));
    // By now 10 + 2 = 12 s have passed since the payment, less than one 60 s interval. Any gold
    // added here would be a second payment for time already settled.
    Play(2);
    EXPECT_EQ(gm_->totalGold, paid);
}

TEST_F(TimeManagerTest, PeriodsThatCantDivideAreHandled) {
    Village();
    engine::Log::Capture log;
    const int hotel = NumberOfType(2);
    // Both tiles are long overdue at 500 s, but their intervals are 0 and -60, for which no number
    // of periods exists. They must earn nothing, and the ticks must go on.
    Stand(7, hotel, 3, 0, 500, 3);
    Stand(8, hotel, 3, -60, 500, 3);
    v->pickRerollTime = 0;
    const double gold = gm_->totalGold;
    StartClock();
    const auto offer = v->pickNum;
    // Comparisons with NaN are false, so a plain "not yet due" test wouldn't hold this period
    // back. The stamp 1000 s ago makes sure the redraw would happen if the period were accepted.
    timer->rerollTime = std::numeric_limits<float>::quiet_NaN();
    prefs_->SetString("TimerCheck_V1", Ago(1000));
    Play(5);
    EXPECT_EQ(gm_->totalGold, gold);
    EXPECT_EQ(v->pickNum, offer);
    int intervalErrors = 0;
    // Adds one for each line that mentions the gold interval. Five seconds of ticks over two bad
    // tiles must leave two lines, so a bad record can't flood the log.
    for (const auto& line : log.Lines()) intervalErrors += line.message.find("gold interval") != std::string::npos;
    EXPECT_EQ(intervalErrors, 2);  // once per tile, not once per tick
    EXPECT_TRUE(log.Contains("reroll period"));
}

// Garbage: tiles 1.. working, then the piles; a copy of a residence on each.
TEST_F(TimeManagerTest, GarbageRuns) {
    struct Case {
        const char* what;
        int buildings, working, piles;
        float period;
        double age;
        int newPiles;  // -1: at least one
        bool stampRenewed;
    };
    // p is the share of piles in percent of all buildings: 1 of 10 is 10 and blocks a new pile, 1
    // of 20 is 5 and still allows one. The rows also show when the stamp is renewed: too many
    // piles restart the wait, whereas too few buildings or working tiles leave the stamp, and so
    // the time already waited, as it is.
    const Case cases[] = {
        {"7 buildings never get garbage", 7, 6, 0, 300, 5000, 0, false},
        {"p 10 is too much: stamp renewed", 10, 3, 1, 300, 400, 0, true},
        {"20 buildings, 1 pile: p 5 allows one", 20, 4, 1, 300, 450, 1, true},
        {"1.5 periods: exactly one pile", 20, 4, 0, 300, 450, 1, true},
        {"2 working: no garbage, stamp stays", 20, 2, 0, 300, 5000, 0, false},
        {"a period of 0 counts as two or more", 20, 4, 0, 0, 5000, -1, true},
        {"a negative period too", 20, 4, 0, -30, 5000, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Village();
        const int residence = NumberOfType(1);
        // The working tiles come first in status 3, the existing piles follow in status 9, so new
        // piles can be counted as the difference.
        for (int t = 1; t <= c.working + c.piles; ++t) Stand(t, residence, t <= c.working ? 3 : 9, 60, 10);
        gm_->totalBuildings_VilleU1 = c.buildings;
        gm_->refreshGarbageTime_VilleU1 = c.period;
        gm_->stampedGarbageTime_VilleU1 = Ago(c.age);
        const std::string stamp = *gm_->stampedGarbageTime_VilleU1;
        v->_boolCheckClean = false;
        // Made without a frame, and its garbage step is called directly. The step then runs once
        // and nothing else ticks, so the result belongs to this single call.
        timer = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        timer->GarbageTimerExcute();
        int piles = 0;
        for (const auto& [tile, record] : v->DATAS_TileSave) piles += v->TileAt(tile)->status == 9;
        if (c.newPiles >= 0) {
            EXPECT_EQ(piles - c.piles, c.newPiles);
        } else {
            EXPECT_GE(piles - c.piles, 1);
        }
        EXPECT_EQ(*gm_->stampedGarbageTime_VilleU1 != stamp, c.stampRenewed);
        // A new pile brings a newly drawn period between 300 and 720 s. This also replaces the 0
        // and -30 of the last two cases, so a bad period doesn't last beyond one run.
        if (c.newPiles != 0) {
            EXPECT_GE(gm_->refreshGarbageTime_VilleU1, 300);
            EXPECT_LE(gm_->refreshGarbageTime_VilleU1, 720);
        }
        // The switch is set from 8 buildings on, whether or not a pile was added; the case with 7
        // stays below that limit.
        EXPECT_EQ(v->_boolCheckClean, c.buildings >= 8);
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
    }
}

// Two or more periods passed: one pile a pass, each on a tile other than the last one's, until the
// passes reach the periods left after the newly drawn one, or the share of piles passes 5 %. A
// seed is searched whose rolls (tile, period, tile, period, ...) give three different tiles, so
// the case is one exact run.
TEST_F(TimeManagerTest, TheGarbageLoopOverSeveralPeriodsIsExact) {
    constexpr int kWorking = 4;
    struct Case {
        const char* what;
        int buildings;
        double age;
        float lastPeriodAbove;  // the third drawn period must exceed this (0: any)
    };
    // 100 buildings, 3000 s at a period of 300: each pass leaves at least three periods, so the
    // third pass ends the loop only when its period leaves fewer than four (above 600 s).
    // 40 buildings, 7200 s: the third pile makes the share 8 %, whatever the periods.
    for (const Case& c : {Case{"the passes reach the periods left", 100, 3000, 600},
                          Case{"the share passes 5 %", 40, 7200, 0}}) {
        SCOPED_TRACE(c.what);
        std::array<int, 3> tiles{};
        float lastPeriod = 0;
        std::uint64_t seed = 1;
        for (;; ++seed) {
            // Rehearses the draws on a private generator with the same seed. They have to match
            // the garbage step in order, type and range: an int from 0 up to but not including 4,
            // plus 1 for the tile, then the period. If the step ever draws differently, this
            // search must change with it.
            engine::Random r(seed);
            bool fits = true;
            for (size_t pass = 0; pass < 3 && fits; ++pass) {
                tiles[pass] = r.Range(0, kWorking) + 1;
                lastPeriod = r.Range(300.0f, 720.0f);
                for (size_t before = 0; before < pass; ++before) fits = fits && tiles[before] != tiles[pass];
            }
            // In the first case a last period of 650 s gives 3000 / 650 = 4 whole periods, 3 after
            // the newly drawn one, which the third pass reaches. With 500 s it would be 6 and 5,
            // and a fourth pass would follow. In the second case 7200 s leaves at least nine, so
            // only the share can end the loop: 2 of 40 is 5 %, not yet over the limit.
            if (fits && lastPeriod > c.lastPeriodAbove) break;
        }
        Village();
        const int residence = NumberOfType(1);
        for (int t = 1; t <= kWorking; ++t) Stand(t, residence, 3, 60, 10);
        gm_->totalBuildings_VilleU1 = c.buildings;
        gm_->refreshGarbageTime_VilleU1 = 300;
        gm_->stampedGarbageTime_VilleU1 = Ago(c.age);
        timer = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // Seeded last, directly before the call. Making the village also draws from the shared
        // generator, and a draw in between would shift the rehearsed sequence.
        engine::Random::Shared().Seed(seed);
        timer->GarbageTimerExcute();
        for (int t = 1; t <= kWorking; ++t) {
            const bool drawn = std::find(tiles.begin(), tiles.end(), t) != tiles.end();
            EXPECT_EQ(v->TileAt(t)->status, drawn ? 9 : 3) << "tile " << t;
        }
        // Exact equality is right here: the same seed and the same draws give the same float.
        EXPECT_EQ(gm_->refreshGarbageTime_VilleU1, lastPeriod);
        EXPECT_NEAR(clock_->SecondsSince(TextOrEmpty(gm_->stampedGarbageTime_VilleU1)), 0, 1);
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
    }
}

TEST_F(TimeManagerTest, BalloonsCatchUpAtMostThree) {
    struct Case {
        const char* code;
        std::string stampAge;  // "" for none yet
        int shown;
        double newAge;  // -1: no stamp
    };
    // Village 1's rows fit a period of 480 s: 1500 is three periods and 60 s, 5000 is ten and 200
    // s. At most three balloons appear, but all whole periods are used up, so the other seven are
    // not owed later. Without a stamp village 1 shows nothing and gets none, while village 2 shows
    // one at once and is stamped now.
    const Case cases[] = {
        {"V001", "1500", 3, 60}, {"V001", "5000", 3, 200}, {"V001", "300", 0, 300},
        {"V001", "", 0, -1},     {"V002", "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.stampAge);
        Village(c.code);
        // A reference to the game state's own field, so the same name sets the stamp before the
        // run and reads what the clock wrote afterwards.
        NoneOrText& stamp = c.code == std::string("V001") ? gm_->localCurrencyTime_VilleU1 : gm_->localCurrencyTime_VilleU2;
        stamp = c.stampAge.empty() ? NoneOrText{} : NoneOrText{Ago(std::stod(c.stampAge))};
        gm_->SaveData();  // the village's start reads the game data back
        auto* controllerObj = engine::GameObject::Create("LocalCurrencyController");
        auto* controller = controllerObj->AddComponent<LocalCurrencyController>();
        // Plain hidden objects stand in for the balloon spots; the number of active ones after the
        // frame is the number of balloons shown.
        for (auto& spot : controller->UI_Object) {
            spot = engine::GameObject::Create("spot", controllerObj);
            spot->SetActive(false);
        }
        timer = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        timer->obj_localCurrencyController = controllerObj;
        engine_->Step(0.25f);
        int shown = 0;
        for (auto& spot : controller->UI_Object) shown += spot->activeSelf();
        EXPECT_EQ(shown, c.shown);
        if (c.newAge < 0) {
            EXPECT_TRUE(IsNoneOrEmpty(stamp));
        } else {
            EXPECT_NEAR(clock_->SecondsSince(TextOrEmpty(stamp)), c.newAge, 1) << TextOrEmpty(stamp);
        }
        engine::GameObject::Destroy(controllerObj);
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
        stamp.reset();
    }
}

TEST_F(TimeManagerTest, MissionTimerDrawsOneMissionAPeriod) {
    struct Case {
        const char* what;
        bool stamped, stopped;
        float period;
        int drawn;
        double newAge;  // of the "ToDoTimer" stamp after the tick
    };
    // The stamp is 430 s old and the period 420 s: one mission is drawn and the 10 s over are
    // kept, which makes 11 after the second played. While the ad stops the timer, or with a period
    // of 0, the stamp stays and its age is 430 + 1 = 431. With no stamp nothing is drawn, and none
    // is made.
    const Case cases[] = {
        {"a period and 10 s passed", true, false, 420, 1, 11},
        {"no mission list yet", false, false, 420, 0, -1},
        {"an extra-mission ad plays", true, true, 420, 0, 431},
        {"a period of 0", true, false, 0, 0, 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Village();
        auto* todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
        prefs_->DeleteKey("ToDoTimer");
        if (c.stamped) prefs_->SetString("ToDoTimer", Ago(430));
        StartClock();
        todo->timer_Stop = c.stopped;
        todo->todo_rerollTime = c.period;
        const auto before = todo->dickList_ToDoData.size();
        Play(1);
        // The sizes are unsigned, so a list that shrank would wrap to a huge number and fail here
        // too.
        EXPECT_EQ(todo->dickList_ToDoData.size() - before, static_cast<size_t>(c.drawn));
        if (c.newAge < 0) {
            EXPECT_FALSE(prefs_->HasKey("ToDoTimer"));
        } else {
            EXPECT_NEAR(clock_->SecondsSince(Pref("ToDoTimer")), c.newAge, 1);
        }
        engine::GameObject::Destroy(&todo->gameObject());
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
    }
}

TEST_F(TimeManagerTest, AVillagesFirstPeriodStartsNow) {
    struct Case {
        const char* code;
        const char* key;
        float period;
        bool drawn;  // village 1's first offer is its saved one
    };
    for (const Case& c : {Case{"V001", "TimerCheck_V1", 300, false}, Case{"V002", "TimerCheck_V2", 420, true}}) {
        SCOPED_TRACE(c.code);
        Village(c.code);
        // The village starts in a frame of its own before the clock exists, so the offer kept
        // below is the one it made itself and a later change must come from the clock.
        engine_->Step(0.0f);  // the village's own start
        const auto offer = v->pickNum;
        timer = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine_->Step(0.0f);
        // The stamp can be compared as exact text because the frames here take no time and the
        // fake clock stands still. A full period must remain, since nothing counts as missed
        // before the first stamp.
        EXPECT_EQ(Pref(c.key), clock_->NowStamp());
        EXPECT_FLOAT_EQ(timer->remainTime, c.period);
        EXPECT_EQ(v->pickNum != offer, c.drawn);
        engine::GameObject::Destroy(&timer->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        engine_->Step(0.25f);
    }
}

}  // namespace

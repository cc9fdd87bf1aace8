// The world map's clock with an injected clock: when it starts, its tick, pause and resume, the
// recharging spots' charge rule, the restart of an unreadable mission stamp, and the time away
// on the map with its gold-stamp shift and comeback gift.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../village/VillageClockFixture.h"
#include "core/AwayTime.h"
#include "engine/services/ClockService.h"
#include "platform/RecordingBackend.h"
#include "services/localPush.h"
#include "village/TileEntry.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

namespace {

using engine::ClockService;
using engine::GameObject;
using std::chrono::seconds;

// Tests the map's timer with little else around it. A test first calls Clock, because the timer
// works with the current clock service, then opens the map and often joins a spot of its own whose
// callbacks write into the counters below. CloseMap removes only the timer, so a test can open the
// map again under changed preferences or tile saves.
class WorldClockTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        auto backend = std::make_unique<platform::RecordingBackend>(engine_->dispatcher());
        backend_ = backend.get();
        platform_.backend = std::move(backend);
        platform::Platform::SetCurrent(&platform_);
        // Lets the game state load its save before the tutorial step is set, so that the load
        // cannot undo it.
        engine_->Step(0.02f);
        gm_->stepTutorial = 100;
    }

    // A clock service over the fake source; `ready` marks it ready at once.
    void Clock(bool ready) {
        clock_ = std::make_unique<ClockService>(fake_.Source(), &engine_->dispatcher());
        if (ready) clock_->MarkReady();
        ClockService::SetCurrent(clock_.get());
        fake_.Set(kClockStart);
    }
    // The map's hub (its catalogue), the push manager and the clock; one step delivers a ready notice.
    TimeManager_World* OpenMap() {
        // The hub and the push manager outlive CloseMap, so another OpenMap makes only a new
        // timer. Tests that need the catalogue beforehand create the hub themselves, and it is
        // then kept.
        if (!System_World::instance) world_ = GameObject::Create("System_World")->AddComponent<System_World>();
        if (!localPush::instance) GameObject::Create("PushManager")->AddComponent<localPush>();
        timer_ = GameObject::Create("TimeManager_World")->AddComponent<TimeManager_World>();
        engine_->Step(0.0f);
        return timer_;
    }
    void CloseMap() {
        GameObject::Destroy(&timer_->gameObject());
        engine_->Step(0.0f);
    }
    void Play(double s, float frame = 0.25f) {
        for (double t = 0; t < s - 1e-9; t += frame) {
            fake_.AdvanceSeconds(frame);
            engine_->Step(frame);
        }
    }
    void Away(double s) {
        // The fake time moves between pause and resume without an engine step, so no tick sees it
        // pass and the resume alone has to account for it.
        engine_->SetFocus(false);
        engine_->SetPaused(true);
        fake_.AdvanceSeconds(s);
        engine_->SetPaused(false);
        engine_->SetFocus(true);
    }
    // A test spot on the farm's slot: charges, store size, 120 s interval, what it showed.
    void JoinSpot(TimeManager_World& t, int max = 5) {
        max_ = max;
        // The charge count goes out by reference, so the charge rule writes straight into
        // charges_, while the store size can only be read. The other callbacks collect the
        // countdown texts and count the calls.
        t.charge_Farm.Join({[this]() -> int& { return charges_; }, [this] { return max_; }, 120.0f, "TimerCheck_Test",
                            [this](const std::string& text) { shown_.push_back(text); }, [this] { ++refreshes_; },
                            [this] { ++icons_; }});
    }
    // Building numbers are one above the table index, which leaves 0 free to mean that the type
    // was not found.
    int NumberOfType(int type) const {
        for (size_t i = 0; i < world_->bld_Type.size(); ++i)
            if (world_->bld_Type[i] == type) return static_cast<int>(i) + 1;
        return 0;
    }
    void SaveTiles(const std::string& code, const TileSaveMap& tiles) {
        data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(tiles);
        data_->ES3_DATAS_TileTimeRenewSave(code);
    }
    TileSaveMap Tiles(const std::string& code) const {
        // Read back from the village's file and not from memory, so the checks see what was really
        // saved; a missing value gives an empty map.
        auto stored = DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey, *DataManager::TileFileOf(code));
        return stored ? *stored : TileSaveMap{};
    }
    static TileRecord Record(int bldNum, int status, ClockService::TimePoint since) {
        return TileEntry{bldNum, 1, status, ClockService::InvariantStamp(since), 600}.ToRecord();
    }
    // Index 3 of a record holds its stamp.
    double Age(const TileRecord& record) const { return clock_->SecondsSince(record[3]); }
    int Mails() const { return static_cast<int>(backend_->CallsOf("PostboxItemSend").size()); }
    void Focus(ClockService::TimePoint at) { prefs_->SetString(AwayTime::kFocusKey, ClockService::Stamp(at)); }

    platform::RecordingBackend* backend_ = nullptr;
    System_World* world_ = nullptr;
    TimeManager_World* timer_ = nullptr;
    int charges_ = 0, max_ = 5, refreshes_ = 0, icons_ = 0;
    std::vector<std::string> shown_;
};

// Covers the wait before the clock is ready, the single start, and the ticking after it. The spot
// joins while the timer still waits, so the start-up reset reaches it too.
TEST_F(WorldClockTest, TheTimersStartOnceOnTheFirstReadyNoticeAndTickOnceASecond) {
    Clock(false);
    auto* t = OpenMap();
    JoinSpot(*t);
    charges_ = 1;
    // Two focus gains while waiting: the handler is subscribed again, the timers still start once.
    engine_->SetFocus(false);
    engine_->SetFocus(true);
    engine_->SetFocus(false);
    engine_->SetFocus(true);
    Play(3);
    // isStart is true while the start is still owed and turns false once the timers run. Three
    // seconds of frames have written no stamp until then.
    EXPECT_TRUE(t->isStart);
    EXPECT_FALSE(prefs_->HasKey("TimerCheck_Test"));
    EXPECT_FALSE(prefs_->HasKey(AwayTime::kFocusKey));
    // A resume before ready only reloads the focus stamp.
    prefs_->SetString(AwayTime::kFocusKey, "x");
    Away(5);
    EXPECT_EQ(t->timeLastFocus, "x");
    EXPECT_EQ(refreshes_, 0);

    clock_->MarkReady();
    engine_->Step(0.0f);
    EXPECT_FALSE(t->isStart);
    EXPECT_EQ(refreshes_, 1);  // the missing stamp created
    EXPECT_EQ(prefs_->GetString(AwayTime::kFocusKey), clock_->NowStamp());
    shown_.clear();
    // One long frame gives one tick; then one a second.
    fake_.AdvanceSeconds(2.5);
    engine_->Step(2.5f);
    // If the tick carried its leftover time over, the 2.5 s frame would have given two texts here.
    EXPECT_EQ(shown_.size(), 1u);
    Play(2);
    EXPECT_EQ(shown_.size(), 3u);
    // A later focus gain starts nothing again.
    engine_->SetFocus(false);
    engine_->SetFocus(true);
    engine_->Step(0.0f);
    EXPECT_EQ(refreshes_, 1);
    CloseMap();
}

TEST_F(WorldClockTest, ANoticeBeforeTheClockIsMadeStillStartsIt) {
    // The service is marked ready before any timer exists, so the single step of no time in
    // OpenMap has to be enough to start it.
    Clock(true);
    auto* t = OpenMap();
    EXPECT_FALSE(t->isStart);
    EXPECT_EQ(prefs_->GetString(AwayTime::kFocusKey), clock_->NowStamp());
    CloseMap();
}

TEST_F(WorldClockTest, PauseStopsTheFocusStampAndOnlyAResumeAfterAPauseMeasures) {
    Clock(true);
    Focus(kClockStart);
    auto* t = OpenMap();
    Play(2);
    t->OnApplicationPause(false);  // no pause before it: nothing
    EXPECT_DOUBLE_EQ(t->secUnplayed, 0);
    // Called on the component and not through the engine, so frames keep running during the pause
    // and a focus stamp written by mistake would show.
    t->OnApplicationPause(true);
    const auto stamp = prefs_->GetString(AwayTime::kFocusKey);
    Play(3);
    EXPECT_EQ(prefs_->GetString(AwayTime::kFocusKey), stamp);
    t->OnApplicationPause(false);
    // The tolerance covers slightly more than one 0.25 s frame between the last stamp and the
    // pause.
    EXPECT_NEAR(t->secUnplayed, 3, 0.3);
    EXPECT_FALSE(t->isPaused);
    CloseMap();
}

TEST_F(WorldClockTest, TheChargeRuleAddsWholeIntervalsAndKeepsTheRest) {
    Clock(true);
    struct Case {
        int charges;
        int stampAge;   // whole seconds, as stamps hold them
        double later;   // then the clock moves on this much
        int after;
        const char* countdown;
        double stampAgeAfter;  // < 0: unchanged
    };
    // Worked through for the 120 s interval: 250 s holds two intervals, so 3 charges become 5 and
    // 10 s are left on the stamp. 130.7 s adds one and leaves 10.7 s; the 109.3 s still to run
    // show as 01:50, a part second counting as a whole one. At 119.9 s the last tenth shows as
    // 00:01.
    const Case cases[] = {
        {3, 250, 0, 5, "02:00", 10},    // full: the whole interval shows
        {1, 130, 0.7, 2, "01:50", 10},
        {1, 119, 0.9, 1, "00:01", -1},  // nothing added, the stamp stays
        {5, 1000, 0, 5, "", -1},        // a full store measures nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stampAge);
        fake_.Set(kClockStart);
        // Counted back from kClockStart and not from the moved clock, so the real age is the sum
        // of both fields, such as 130 + 0.7.
        const auto since = kClockStart - seconds(c.stampAge);
        fake_.AdvanceSeconds(c.later);
        prefs_->SetString("TimerCheck_Test", ClockService::InvariantStamp(since));
        const auto before = prefs_->GetString("TimerCheck_Test");
        charges_ = c.charges;
        shown_.clear();
        refreshes_ = icons_ = 0;
        // Built by hand, because the step inside OpenMap would run the start-up before the spot
        // could join.
        timer_ = GameObject::Create("TimeManager_World")->AddComponent<TimeManager_World>();
        JoinSpot(*timer_);
        engine_->Step(0.0f);  // the start-up: reset, which catches up at once
        EXPECT_EQ(charges_, c.after);
        EXPECT_EQ(shown_.empty() ? "" : shown_.back(), c.countdown);
        if (c.stampAgeAfter < 0) {
            EXPECT_EQ(prefs_->GetString("TimerCheck_Test"), before);
        } else {
            // A tolerance of one second takes in the part second: the second case leaves 10.7 s
            // where 10 is listed.
            EXPECT_NEAR(clock_->SecondsSince(prefs_->GetString("TimerCheck_Test")), c.stampAgeAfter, 1);
            EXPECT_EQ(refreshes_, 1);
            EXPECT_EQ(icons_, 1);
        }
        // Ticks while full change nothing.
        const auto stamp = prefs_->GetString("TimerCheck_Test");
        if (c.after == 5) {
            // Longer than one interval, so a full store that still measured time would change the
            // count or the stamp.
            Play(130);
            EXPECT_EQ(charges_, 5);
            EXPECT_EQ(prefs_->GetString("TimerCheck_Test"), stamp);
        }
        CloseMap();
    }
}

TEST_F(WorldClockTest, AMissingStampIsCreatedAndAnUnreadableOneRestarted) {
    Clock(true);
    struct Case {
        const char* stamp;  // nullptr: no key
        int refreshes;
    };
    // Both cases must end alike, with a fresh stamp and one refresh and no charge given for the
    // time that could not be measured.
    for (const Case& c : {Case{nullptr, 1}, Case{"not a time", 1}}) {
        SCOPED_TRACE(c.stamp ? c.stamp : "missing");
        prefs_->DeleteKey("TimerCheck_Test");
        if (c.stamp) prefs_->SetString("TimerCheck_Test", c.stamp);
        charges_ = 1;
        refreshes_ = 0;
        shown_.clear();
        timer_ = GameObject::Create("TimeManager_World")->AddComponent<TimeManager_World>();
        JoinSpot(*timer_);
        engine_->Step(0.0f);
        EXPECT_EQ(refreshes_, c.refreshes);
        ASSERT_TRUE(ClockService::TryParse(prefs_->GetString("TimerCheck_Test")));
        EXPECT_NEAR(clock_->SecondsSince(prefs_->GetString("TimerCheck_Test")), 0, 0.5);
        // The interval now runs to its end.
        Play(121);
        // 121 s is one interval and a second to spare for the tick to notice it.
        EXPECT_EQ(charges_, 2);
        CloseMap();
    }
}

TEST_F(WorldClockTest, AnUnreadableMissionStampIsRestartedAMissingOneStaysMissing) {
    Clock(true);
    // Shaped like a stamp but impossible, since 45 is neither a day nor a month and 99 is no hour;
    // parsing has to fail on the values and not on the form.
    prefs_->SetString("ToDoTimer", "13/45/2026 99:00:00");
    OpenMap();
    ASSERT_TRUE(ClockService::TryParse(prefs_->GetString("ToDoTimer")));
    EXPECT_NEAR(clock_->SecondsSince(prefs_->GetString("ToDoTimer")), 0, 0.5);
    CloseMap();
    // Unlike a spot's stamp, which is created when missing, this one is only repaired.
    prefs_->DeleteKey("ToDoTimer");
    OpenMap();
    EXPECT_FALSE(prefs_->HasKey("ToDoTimer"));
    CloseMap();
}

TEST_F(WorldClockTest, TimeAwayMovesOnlyTheWorkingGoldStampsOfEveryVillage) {
    Clock(true);
    world_ = GameObject::Create("System_World")->AddComponent<System_World>();
    struct Case {
        double away;
        long long shift;
        double shopAge;  // after; its stamp is about 10 s old on the return
    };
    // The shift is the time away rounded half to even, 4.5 to 4 and 5.5 to 6, but 3.9 s moves
    // nothing although it would round to 4. The shop's stamp is 10 s old plus the part second on
    // the return, so 5.5 s away gives 10.5 less 6, or 4.5. A shift of 50 s would put it 40 s in
    // the future; it ends 4 s old instead.
    for (const Case& c : {Case{3.9, 0, 10.9}, Case{4.5, 4, 6.5}, Case{5.5, 6, 4.5}, Case{50, 50, 4}, Case{3600, 3600, 4}}) {
        SCOPED_TRACE(c.away);
        // Each case starts from the same moment, because the stamps below are counted from
        // kClockStart and the case before has moved the clock.
        fake_.Set(kClockStart);
        Focus(kClockStart);
        const auto back = kClockStart - seconds(100);
        const auto hotel = kClockStart - seconds(50);  // 50 s earned before leaving
        const auto shop = kClockStart + seconds(static_cast<long long>(c.away)) - seconds(10);
        SaveTiles("V001", {{1, Record(NumberOfType(2), 3, hotel)},
                           {2, Record(NumberOfType(1), 3, back)},  // residence
                           {3, Record(NumberOfType(5), 3, back)},  // landmark
                           {4, Record(NumberOfType(3), 1, back)},  // construction
                           {5, Record(NumberOfType(4), 3, shop)},
                           {6, {"999", "1", "3", ClockService::InvariantStamp(back), "600"}}});
        std::filesystem::remove(Path(*DataManager::TileFileOf("V002")));  // no tile save: skipped
        SaveTiles("V003", {{9, Record(NumberOfType(3), 3, back)}});
        // Read back from the file, so that both sides of the later comparison have gone through
        // the same save.
        const auto before = Tiles("V001");
        fake_.AdvanceSeconds(c.away);
        OpenMap();
        const auto after = Tiles("V001");
        const double shift = static_cast<double>(c.shift);
        // The 50 s earned before leaving remain, plus what the rounding left over: 4.5 s away less
        // a shift of 4 gives 50.5.
        EXPECT_NEAR(Age(after.at(1)), 50 + c.away - shift, 1e-6);
        for (int kept : {2, 3, 4, 6}) EXPECT_EQ(after.at(kept), before.at(kept)) << kept;
        EXPECT_NEAR(Age(after.at(5)), c.shopAge, 1e-6);
        // This village comes after the one without a save, so it also shows that the gap does not
        // end the walk.
        EXPECT_NEAR(Age(Tiles("V003").at(9)), 100 + c.away - shift, 1e-6);
        EXPECT_TRUE(Tiles("V002").empty());
        CloseMap();
    }
}

TEST_F(WorldClockTest, WithoutAFocusStampNothingMovesAndNoGiftGoes) {
    Clock(true);
    world_ = GameObject::Create("System_World")->AddComponent<System_World>();
    SaveTiles("V001", {{1, Record(NumberOfType(2), 3, kClockStart - seconds(100))}});
    const auto before = Tiles("V001");
    auto* t = OpenMap();
    // Runs past the second after which the gift check comes, so a check that wrongly found a gift
    // would have sent it by now.
    Play(2);
    EXPECT_DOUBLE_EQ(t->secUnplayed, 0);
    EXPECT_EQ(Tiles("V001"), before);
    EXPECT_EQ(Mails(), 0);
    CloseMap();
}

TEST_F(WorldClockTest, AColdStartThreeDaysLaterSendsTheThreeDayGiftASecondLater) {
    Clock(true);
    world_ = GameObject::Create("System_World")->AddComponent<System_World>();
    Focus(kClockStart);
    fake_.AdvanceSeconds(3 * 86400);
    SaveTiles("V001", {{1, Record(NumberOfType(2), 3, kClockStart - seconds(100))}});
    OpenMap();
    EXPECT_NEAR(Age(Tiles("V001").at(1)), 100, 1e-9);  // the three days earned nothing
    // The stamps move during the start-up itself, while the gift waits for its one-second delay.
    EXPECT_EQ(Mails(), 0);
    Play(1.25);
    ASSERT_EQ(Mails(), 1);
    const auto mail = backend_->CallsOf("PostboxItemSend")[0];
    EXPECT_EQ(mail.args[0], "Mati");
    EXPECT_EQ(mail.args[1], "10");
    EXPECT_EQ(mail.args[2], "7");  // days valid
    CloseMap();

    // Leaving the map within the second loses that check.
    backend_->ClearCalls();
    // Longer than the three days that brought a gift above, so the silence below is not put down
    // to too short an absence.
    Focus(clock_->Now() - seconds(4 * 86400));
    OpenMap();
    CloseMap();
    Play(2);
    EXPECT_EQ(Mails(), 0);
}

}  // namespace

// A placed building's taps and gold: the intervals the village clock pays, the gold bubble, the
// restamped tile record, festivals and the tap's refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "../village/VillageFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverStatus.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "platform/RecordingAds.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "village/TileEntry.h"
#include "village_features/VisitorManager.h"

namespace {

using engine::ClockService;
using std::chrono::seconds;

const ClockService::TimePoint kStart{seconds(1798275600)};  // 2026-12-26 09:00:00
constexpr float kInterval = 60;

class BuildingControlTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        fake_.Set(kStart);
        clock_ = std::make_unique<ClockService>(fake_.Source(), &engine_->dispatcher());
        clock_->MarkReady();
        ClockService::SetCurrent(clock_.get());
        engine::Random::Shared().Seed(5);
        engine_->Step(0.02f);
        gm_->stepTutorial = 100;
        data_->ES3_DATAS_Inventory("delete");
        data_->ES3_DATAS_BuildingCount("delete");
        data_->ES3_DATAS_TileSave("delete");
        v = MakeVillage();
        v->Unlock_NewBuildings();
        v->Set_PickRerollTime();
        hotel = NumberOfType(2);
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }

    int NumberOfType(int type) const {
        for (size_t i = 0; i < v->bld_Type.size(); ++i)
            if (v->bld_Type[i] == type) return static_cast<int>(i) + 1;
        return 0;
    }
    std::string Ago(double s) const { return ClockService::InvariantStamp(fake_.Now() - seconds(static_cast<long long>(s))); }
    double Age(int tile) const { return clock_->SecondsSince(v->TileAt(tile)->stamp); }

    // A working copy of bldNum on `tile`, its interval started `age` seconds ago, registered as
    // the scene registers its buildings.
    Building_Control* Stand(int tile, int bldNum, int level, double age) {
        v->AddPickToInven(bldNum - 1);
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        if (level != 1) v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        TileEntry e;
        e.bldNum = bldNum;
        e.serial = serial;
        e.status = 3;
        e.stamp = Ago(age);
        e.seconds = kInterval;
        EXPECT_TRUE(v->SetTilePhase(tile, e, false));
        auto* building = engine::GameObject::Create("Building_" + std::to_string(tile))->AddComponent<Building_Control>();
        building->builded_tileNum = tile;
        building->builded_bldNum = bldNum;
        building->builded_bldSubNum = serial;
        building->switchOn = true;
        v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)] = &building->gameObject();
        return building;
    }
    void StartClock() {
        engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine_->Step(0.0f);  // the first tick
    }
    // Plays `s` seconds in frames of a tenth, the clock moving with them.
    void Play(double s) {
        for (double t = 0; t < s - 1e-9; t += 0.1) {
            fake_.AdvanceSeconds(0.1);
            engine_->Step(0.1f);
        }
    }
    UI_OverStatus* Bubble(const Building_Control& b) const { return b.Status(); }

    engine::FakeClockSource fake_;
    std::unique_ptr<ClockService> clock_;
    System_VilleU1* v = nullptr;
    int hotel = 0;
};

TEST_F(BuildingControlTest, TheClockPaysWholeIntervalsFromLevelThreeAndRaisesABubbleBelow) {
    struct Case {
        const char* what;
        int level;
        double age;        // seconds since the interval began (60 s each)
        int paidIntervals;  // gold paid at the tick
        bool waiting;       // a gold bubble waits for its tap
        double ageAfter;    // the interval's age after the tick
    };
    const Case cases[] = {
        {"level 1, no interval passed", 1, 30, 0, false, 30},
        {"level 1, one interval", 1, 90, 0, true, 90},
        {"level 1, 3.6 intervals: still one bubble", 1, 216, 0, true, 216},
        {"level 2, one interval", 2, 90, 0, true, 90},
        {"level 3, no interval passed", 3, 30, 0, false, 30},
        {"level 3, one interval", 3, 90, 1, false, 0},
        {"level 3, 3.6 intervals: 3 paid, the rest dropped", 3, 216, 3, false, 0},
        {"level 5, two intervals", 5, 125, 2, false, 0},
    };
    int tile = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* b = Stand(tile, hotel, c.level, c.age);
        const double reward = v->GoldReward(hotel, c.level);
        ASSERT_GT(reward, 0);
        const double before = gm_->totalGold;

        StartClock();
        EXPECT_DOUBLE_EQ(gm_->totalGold, before + c.paidIntervals * reward);
        EXPECT_EQ(b->switchReward, c.waiting);
        EXPECT_EQ(b->timerStopSwitch, c.waiting);  // held until the tap
        EXPECT_NEAR(Age(tile), c.ageAfter, 1);
        auto* bubble = Bubble(*b);
        if (c.paidIntervals) {
            ASSERT_NE(bubble, nullptr);
            engine_->Step(0.0f);  // the display rule runs after the frame
            EXPECT_TRUE(bubble->AmountShowing());
            EXPECT_EQ(bubble->txt_rewardGold->text(), "+" + System_VilleU1::TextBigComma(reward));  // one collection
            EXPECT_TRUE(bubble->bool_AutoRewardBld);
            // The saved tile file holds the new stamp.
            const auto saved = SavedTiles();
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->at(tile)[3], v->DATAS_TileSave.at(tile)[3]);
        } else if (c.waiting) {
            ASSERT_NE(bubble, nullptr);
            EXPECT_TRUE(bubble->switchUI_RewardGold);
            EXPECT_EQ(b->goldReward, reward);
        } else {
            EXPECT_EQ(bubble, nullptr);
        }
        engine::GameObject::Destroy(&TimeManager::instance->gameObject());
        engine_->Step(0.0f);
        ++tile;
    }
}

TEST_F(BuildingControlTest, ALevelThreeAmountStillShowingWaitsForItsEnd) {
    auto* b = Stand(7, hotel, 3, 90);
    const double reward = v->GoldReward(hotel, 3);
    const double start = gm_->totalGold;
    StartClock();
    ASSERT_DOUBLE_EQ(gm_->totalGold, start + reward);
    // Two more intervals come due while the "+" amount is still rising: nothing is paid then.
    v->DATAS_TileSave[7][3] = Ago(130);
    Play(0.5);
    EXPECT_DOUBLE_EQ(gm_->totalGold, start + reward);
    ASSERT_TRUE(Bubble(*b)->AmountShowing());
    // Once the amount has ended, the intervals counted up to then are paid.
    Play(1.5);
    EXPECT_DOUBLE_EQ(gm_->totalGold, start + 3 * reward);
    EXPECT_NEAR(Age(7), 0.8, 1);
    // The bubble stayed with its building between the two amounts.
    ASSERT_NE(Bubble(*b), nullptr);
}

TEST_F(BuildingControlTest, TheTappedBubblePaysOneCollectionAndRestartsTheInterval) {
    auto* b = Stand(4, hotel, 1, 1000);  // many intervals ago
    StartClock();
    ASSERT_TRUE(b->switchReward);
    auto* bubbleObj = b->UI_Object.get();
    ASSERT_NE(bubbleObj, nullptr);
    EXPECT_EQ(bubbleObj->name(), "Status_4");
    engine_->Step(0.0f);
    auto* bubble = Bubble(*b);
    ASSERT_TRUE(bubble->UI_RewardGold->activeSelf());
    const double reward = v->GoldReward(hotel, 1);
    const double gold = gm_->totalGold;

    bubble->GetGoldReward();  // the gold-ready indicator's tap
    EXPECT_FALSE(b->switchOn);  // until the bounce ends
    EXPECT_EQ(gm_->totalGold, gold);
    Play(0.2);
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + reward);
    EXPECT_NEAR(Age(4), 0, 1);
    EXPECT_TRUE(b->switchOn);
    EXPECT_FALSE(b->switchReward);
    EXPECT_FALSE(b->timerStopSwitch);
    EXPECT_TRUE(bubble->AmountShowing());
    EXPECT_EQ(bubble->txt_rewardGold->text(), "+" + System_VilleU1::TextBigComma(reward));
    // The amount rises, then the bubble goes back to the pool.
    Play(1.5);
    EXPECT_EQ(b->UI_Object.get(), nullptr);
    EXPECT_FALSE(bubbleObj->activeSelf());
}

TEST_F(BuildingControlTest, FestivalBubblesPayTheFestivalRewardAndKeepTheStamp) {
    struct Case {
        double gold;
        float cooldown;
        double reward;
    };
    for (const Case& c : {Case{100, 40, 42}, Case{110, 40, 47}, Case{95, 0, 95}}) {
        SCOPED_TRACE(c.gold);
        EXPECT_EQ(Building_Control::FestivalReward(c.gold, c.cooldown), c.reward);
    }

    auto* visitors = engine::GameObject::Create("VisitorManager")->AddComponent<VisitorManager>();
    auto* b = Stand(3, hotel, 1, 30);
    const std::string stamp = v->DATAS_TileSave.at(3)[3];
    visitors->statusFestival = true;
    b->ConfirmTimer(1);  // the festival's own call
    ASSERT_TRUE(b->isFestivalReward);
    visitors->statusFestival = false;  // over before the tap
    const float cooldown = v->bld_Earn_Gold_Cooltime[static_cast<size_t>(hotel - 1)];
    const double festivalGold = Building_Control::FestivalReward(v->GoldReward(hotel, 1), cooldown);
    const double gold = gm_->totalGold;
    b->GetReward();
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + festivalGold);
    EXPECT_EQ(v->DATAS_TileSave.at(3)[3], stamp);
    EXPECT_FALSE(b->isFestivalReward);
}

TEST_F(BuildingControlTest, RefusedTapsOpenNothingAndTheInventoryPanelOnlyCloses) {
    struct Case {
        const char* what;
        bool photo, depth1, inventoryOpen;
        bool collected;
    };
    const Case cases[] = {
        {"photo mode", true, false, false, false},
        {"another first-level panel", false, true, false, false},
        {"only the inventory panel", false, false, true, true},
    };
    int tile = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* b = Stand(tile, hotel, 1, 90);
        b->ConfirmTimer(1);
        ASSERT_TRUE(b->switchReward);
        v->isPhotoModeOn = c.photo;
        gm_->_depth1 = c.depth1;
        if (c.inventoryOpen) {
            v->isInvenActive = true;
            gm_->_depth1 = true;  // the panel holds the first level
        }
        const double gold = gm_->totalGold;
        b->TouchAction();
        Play(0.2);
        EXPECT_EQ(gm_->totalGold > gold, c.collected);
        EXPECT_FALSE(v->isInvenActive);
        EXPECT_EQ(b->switchReward, !c.collected);
        v->isPhotoModeOn = false;
        gm_->_depth1 = false;
        ++tile;
    }
}

TEST_F(BuildingControlTest, TutorialStepsLetOnlyTheirTileOpenTheManagementPanel) {
    struct Case {
        int step, tile;
        bool opens;
    };
    const Case cases[] = {{100, 3, true}, {99, 3, false}, {21, 7, false}, {20, 7, true}, {20, 3, false},
                          {22, 6, true},  {27, 6, true},  {27, 7, false}, {19, 7, false}, {0, 6, false}};
    // Something selected before, so a refused tap shows by leaving it alone.
    auto* other = engine::GameObject::Create("other");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step << " tile " << c.tile);
        auto* b = Stand(c.tile, hotel, 1, 0);
        gm_->stepTutorial = c.step;
        v->select_Building = other;
        v->select_TileNum = v->select_BldNum = v->select_BldSubNum = 0;
        b->TouchAction();
        // While the bounce runs the tap holds the first level: no other panel opens meanwhile.
        EXPECT_EQ(gm_->_depth1, c.opens);
        EXPECT_EQ(b->switchOn, !c.opens);
        Play(0.2);
        // The bounce over, the management panel's selection is the building's.
        EXPECT_EQ(v->select_Building.get(), c.opens ? &b->gameObject() : other);
        EXPECT_EQ(v->select_TileNum, c.opens ? c.tile : 0);
        EXPECT_EQ(v->select_BldNum, c.opens ? hotel : 0);
        EXPECT_EQ(v->select_BldSubNum, c.opens ? b->builded_bldSubNum : 0);
        EXPECT_TRUE(b->switchOn);
        // The management panel holds the first level while it is open.
        EXPECT_EQ(gm_->_depth1, c.opens);
        EXPECT_EQ(v->isBldManageActive, c.opens);
        if (c.opens) v->CloseBldManageModal();
        engine::GameObject::Destroy(&b->gameObject());
        v->DATAS_TileSave.erase(c.tile);
        engine_->Step(0.0f);
    }
}

TEST_F(BuildingControlTest, GarbageForfeitsAWaitingBubbleAndItsRemovalRestartsTheInterval) {
    gm_->spotRecycle_maxGabage = 1000;
    gm_->visitor_VilleU1 = 10;
    auto* b = Stand(5, hotel, 1, 90);
    b->ConfirmTimer(1);
    engine_->Step(0.0f);
    auto* bubble = Bubble(*b);
    ASSERT_TRUE(bubble->UI_RewardGold->activeSelf());
    b->GenerateGarbage();
    engine_->Step(0.0f);
    EXPECT_TRUE(bubble->UI_Garbage->activeSelf());
    EXPECT_FALSE(bubble->UI_RewardGold->activeSelf());

    const double gold = gm_->totalGold;
    b->TouchAction();  // garbage goes before gold
    Play(0.5);
    EXPECT_EQ(gm_->totalGold, gold);
    EXPECT_EQ(v->TileAt(5)->status, 3);
    EXPECT_NEAR(Age(5), 0, 1);
    EXPECT_FALSE(b->switchReward);
    EXPECT_EQ(b->UI_Object.get(), nullptr);  // nothing else was up: back to the pool

    // A building that lost its bubble still has its garbage removed.
    b->GenerateGarbage();
    b->Close_OverStatusUI();
    EXPECT_TRUE(b->RemoveGarbage());
    EXPECT_EQ(v->TileAt(5)->status, 3);
    EXPECT_FALSE(b->switchGarbage);
}

TEST_F(BuildingControlTest, TheInterstitialHookWaitsForVillageLevelThree) {
    // The backfill network with an interstitial loaded, past its cool-down and its first chance.
    auto backfill = std::make_unique<platform::RecordingAds>(engine_->dispatcher());
    auto* network = backfill.get();
    platform_.backfillAds = std::move(backfill);
    auto* ads = engine::GameObject::Create("AdsManager");
    ads->AddComponent<AdsManager>();
    auto* admob = ads->AddComponent<AdmobManager>();
    admob->_firstPlay = true;
    gm_->cooltime_AdmobInterstital = 300;
    auto* levelUp = engine::GameObject::Create("modal_LevelUp");
    v->modal_LevelUp = levelUp;
    auto* b = Stand(2, hotel, 1, 0);

    struct Case {
        int level;
        bool levelUpOpen;
        int shown;  // interstitials shown once the delay has passed
    };
    for (const Case& c : {Case{1, false, 0}, Case{2, false, 0}, Case{3, true, 0}, Case{3, false, 1}, Case{7, false, 1}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.levelUpOpen ? ", level-up open" : ""));
        prefs_->SetString(AdmobManager::kWatchTimeKey, Ago(1000));
        const int before = network->interstitialsShown();
        levelUp->SetActive(c.levelUpOpen);
        gm_->reachedLevel_VilleU1 = c.level;
        b->InterstitialHook();
        Play(0.5);
        EXPECT_EQ(network->interstitialsShown(), before) << "not before the delay";
        Play(0.5);
        EXPECT_EQ(network->interstitialsShown() - before, c.shown);
    }
}

}  // namespace

// Garbage on placed buildings and its way to the recycling facility.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "../RecordingAnalytics.h"
#include "../village/VillageFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverStatus.h"
#include "core/PopupManager.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "missions/ToDoListManager.h"
#include "scenes/PopupLayer.h"
#include "services/Firebase_Events.h"

namespace {

constexpr int kHotel = 37;  // score 67

TEST(GarbageRatioTest, FactorTimesOnePlusScoreHundredths) {
    struct Case {
        int type, score;
        float ratio;
    };
    // Type 2 with score 50 gives 0.011 x 1.5 = 0.0165, and a score of 0 leaves the bare factor,
    // 0.008 for type 1. Types 0 and 6 lie outside the five with a factor and give 0 whatever the
    // score.
    const Case cases[] = {{2, 50, 0.0165f}, {1, 0, 0.008f}, {3, 100, 0.034f}, {4, 200, 0.039f},
                          {5, 20, 0.03f},   {0, 50, 0.0f},  {6, 50, 0.0f}};
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(Building_Control::GarbageRatio(k.type, k.score), k.ratio) << k.type << "/" << k.score;
}

// Fixture with a village, a fixed clock and observers for each effect of garbage: the to-do list
// for alarms, the popup layer for alerts and the recording analytics for events. Tests put a
// building on a tile with Place, call GenerateGarbage or RemoveGarbage, then compare the tile, the
// copy's record and the saved tile.
class GarbageTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. It
        // stays valid while platform_ keeps the service.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        clock_ = std::make_unique<engine::ClockService>(fake_.Source(), nullptr);
        clock_->MarkReady();
        engine::ClockService::SetCurrent(clock_.get());
        fake_.Set(std::chrono::system_clock::time_point(std::chrono::seconds(1798275600)));  // 2026-12-26 09:00
        engine_->Step(0.02f);
        prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
        todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
        auto* events = engine::GameObject::Create("Firebase");
        events->AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = events;
        popups_ = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        v = MakeVillage();
        v->obj_popupManager = &popups_->gameObject();
        engine_->Step(1.0f / 30);  // the village's start reads the saved state
        // Set after the village's start, so nothing read there can replace it, and before
        // SaveData, so the saved state holds it too.
        gm_->stepTutorial = 100;
        gm_->SaveData();
    }

    void TearDown() override {
        // The current clock is a raw pointer to clock_, so it is cleared before the fixture's
        // members are destroyed.
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }

    // A copy of the hotel standing on `tile` in a status (stamped an hour ago), with its building.
    Building_Control* Place(int tile, int status) {
        v->AddPickToInven(kHotel - 1);
        // An add leaves the building's count equal to the new copy's serial, so the count names
        // the copy just made.
        const int serial = v->DATAS_BuildingCount.at(kHotel);
        TileEntry e;
        e.bldNum = kHotel;
        e.serial = serial;
        e.status = status;
        // An hour behind the fixture's clock, so a stamp that was kept can be told from one that
        // was restarted.
        e.stamp = "2026-12-26T08:00:00Z";
        e.seconds = 60;
        // EXPECT rather than ASSERT, because a gtest ASSERT can't be used in a function that
        // returns a value.
        EXPECT_TRUE(v->SetTilePhase(tile, e, false));
        auto* building = engine::GameObject::Create("Building_" + std::to_string(tile))->AddComponent<Building_Control>();
        building->builded_tileNum = tile;
        building->builded_bldNum = kHotel;
        building->builded_bldSubNum = serial;
        // The component's flag has to agree with the status set on the tile, since the building is
        // created here already carrying its garbage.
        building->switchGarbage = status == 9;
        return building;
    }
    // Reads the status from the copy's inventory record, not from the tile. Tests check both
    // because the two must change together.
    int Status(const Building_Control& b) const { return v->FindCopy(b.builded_bldNum, b.builded_bldSubNum)->status; }
    // Gives an empty string unless the alert is open, so the text of an alert already closed isn't
    // taken for a new one.
    std::string AlertTerm() const {
        auto* modal = popups_->modal_alertMessage.get();
        return modal && modal->activeSelf() ? popups_->txt_alertMessage->term() : "";
    }
    bool Alarmed(int code) const { return todo->dickList_ToDoData.contains(code); }

    engine::FakeClockSource fake_;
    std::unique_ptr<engine::ClockService> clock_;
    RecordingAnalytics* analytics_ = nullptr;
    ToDoListManager* todo = nullptr;
    PopupManager* popups_ = nullptr;
    System_VilleU1* v = nullptr;
};

// Hotel 37: 0.011 x (1 + 0.67) = 0.01837.
constexpr float kHotelRatio = 0.011f + (67.0f / 100.0f) * 0.011f;

TEST_F(GarbageTest, AWorkingBuildingGetsGarbageAndTheVillageLosesItsShare) {
    gm_->ratioClean_VilleU1 = 1.0f;
    v->_boolCheckClean = true;
    auto* b = Place(3, 3);
    b->GenerateGarbage();
    EXPECT_EQ(Status(*b), 9);
    EXPECT_EQ(v->TileAt(3)->status, 9);
    EXPECT_EQ(v->TileAt(3)->stamp, "2026-12-26T08:00:00Z");  // the stamp stays
    EXPECT_EQ(SavedTileField(3), "9");
    EXPECT_TRUE(b->switchGarbage);
    EXPECT_TRUE(b->switchOn);
    EXPECT_FLOAT_EQ(b->thisGarbageRatio, kHotelRatio);
    // One pile on this hotel takes the ratio from 1 to about 0.98163.
    EXPECT_FLOAT_EQ(gm_->ratioClean_VilleU1, 1.0f - kHotelRatio);
    // Holds the ratio from just before the change.
    EXPECT_FLOAT_EQ(v->_beforeCleanRatio, 1.0f);

    // Not working in both records: nothing happens.
    for (int status : {1, 4, 6, 9}) {
        // Adding 10 gives tiles 11, 14, 16 and 19, clear of each other and of tile 3.
        auto* other = Place(10 + status, status);
        const float clean = gm_->ratioClean_VilleU1;
        other->GenerateGarbage();
        EXPECT_EQ(v->TileAt(10 + status)->status, status) << status;
        EXPECT_FLOAT_EQ(gm_->ratioClean_VilleU1, clean) << status;
    }
}

TEST_F(GarbageTest, RemovalFillsTheFacilityAndRaisesItsAlarms) {
    struct Case {
        const char* what;
        int capacity, held, visitors;
        bool removed, alarm1016, alarm1018;
        int heldAfter;
    };
    // Alarm 1016 needs the 70 % line to be crossed: 680 + 30 = 710 passes 700, while 980 + 20
    // starts above it and stays silent. Alarm 1018 compares a single removal with 15 % of the
    // capacity. A removal is refused only when the sum exceeds the capacity, so 990 + 20 = 1010
    // fails, and 1000 of 1000 passes.
    const Case cases[] = {
        {"crosses 70 %", 1000, 680, 30, true, true, false, 710},
        {"would overfill", 1000, 990, 20, false, false, false, 990},
        {"exactly full", 1000, 980, 20, true, false, false, 1000},
        {"one removal above 15 %", 100, 0, 16, true, false, true, 16},
        {"no visitors", 10, 10, 0, true, false, false, 10},
        // 100 x 0.15 is 15.000001 in single precision: 15 visitors are not above it.
        {"15 % exactly", 100, 0, 15, true, false, false, 15},
        // No capacity: no share to work out, and only a village without visitors gets through.
        {"no capacity, visitors", 0, 0, 5, false, false, false, 0},
        {"no capacity, no visitors", 0, 0, 0, true, false, false, 0},
    };
    int tile = 1;
    for (const auto& k : cases) {
        // All cases share one to-do list, recorder and popup layer, so what an earlier refusal
        // left there would otherwise count for this case.
        todo->dickList_ToDoData.clear();
        analytics_->events.clear();
        popups_->DeactiveAllModal();
        gm_->spotRecycle_maxGabage = k.capacity;
        gm_->totalGarbage = k.held;
        gm_->visitor_VilleU1 = k.visitors;
        auto* b = Place(tile, 9);
        EXPECT_EQ(b->RemoveGarbage(), k.removed) << k.what;
        EXPECT_EQ(gm_->totalGarbage, k.heldAfter) << k.what;
        // A refused removal leaves status 9 in the copy and in the saved tile, so the garbage is
        // still there for another try.
        EXPECT_EQ(Status(*b), k.removed ? 3 : 9) << k.what;
        EXPECT_EQ(SavedTileField(tile), k.removed ? "3" : "9") << k.what;
        EXPECT_EQ(b->switchGarbage, !k.removed) << k.what;
        EXPECT_EQ(Alarmed(1016), k.alarm1016) << k.what;
        EXPECT_EQ(Alarmed(1018), k.alarm1018) << k.what;
        EXPECT_EQ(Alarmed(1017), !k.removed) << k.what;
        EXPECT_EQ(AlertTerm(), k.removed ? "" : "Alert/RecycleCenterMaxLimit") << k.what;
        // The emptiness check comes first because back() on an empty vector is undefined.
        const bool event = !analytics_->events.empty() && analytics_->events.back().first == "alert_maxGarbage";
        EXPECT_EQ(event, !k.removed) << k.what;
        if (k.removed) {
            EXPECT_EQ(v->TileAt(tile)->stamp, "2026-12-26T09:00:00Z") << k.what;  // the next interval starts now
        }
        ++tile;
    }
}

TEST_F(GarbageTest, TheVillagesLastGarbageLeavesItExactlyClean) {
    gm_->spotRecycle_maxGabage = 1000;
    gm_->visitor_VilleU1 = 0;
    // Two piles of about 0.01837 would bring 0.93 to about 0.9667 only, so the ratio can't reach 1
    // by adding the shares back.
    gm_->ratioClean_VilleU1 = 0.93f;  // drifted below what the two piles took
    auto* first = Place(1, 9);
    auto* second = Place(2, 9);
    first->switchReward = true;
    first->timerStopSwitch = true;
    first->UI_Object = engine::GameObject::Create("bubble");
    ASSERT_TRUE(first->RemoveGarbage());
    // With tile 2 still at status 9, the removal just returns its own share: about 0.94837.
    EXPECT_FLOAT_EQ(gm_->ratioClean_VilleU1, 0.93f + kHotelRatio);  // another pile remains
    EXPECT_FLOAT_EQ(v->_beforeCleanRatio, 0.93f);
    EXPECT_FALSE(first->switchReward);  // the waiting gold is forfeited
    EXPECT_FALSE(first->timerStopSwitch);
    EXPECT_FALSE(first->UI_Object);
    ASSERT_TRUE(second->RemoveGarbage());
    // Compared exactly, unlike the ratios above: the last removal has to set 1 outright, not come
    // close to it.
    EXPECT_EQ(gm_->ratioClean_VilleU1, 1.0f);
}

TEST_F(GarbageTest, AWaitingGoldBubbleIsForfeitedAndTheNextIntervalStartsAtTheRemoval) {
    gm_->spotRecycle_maxGabage = 1000;
    gm_->visitor_VilleU1 = 4;
    auto* b = Place(4, 3);  // a level-1 hotel whose gold bubble waits
    b->switchOn = true;
    b->switchReward = true;
    b->OpenOverUI(1);
    b->GenerateGarbage();
    ASSERT_TRUE(b->Status());
    EXPECT_TRUE(b->Status()->switchUI_Garbage);
    const double gold = gm_->totalGold;
    // Ten minutes pass before the removal, so the expected 09:10 can be neither the 08:00 stamp of
    // placing nor the fixture's 09:00.
    fake_.Set(std::chrono::system_clock::time_point(std::chrono::seconds(1798275600 + 600)));
    ASSERT_TRUE(b->RemoveGarbage());
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold);  // nothing paid for the bubble
    EXPECT_FALSE(b->switchReward);
    EXPECT_FALSE(b->Status());  // gold and garbage lowered: the bubble is gone
    EXPECT_EQ(v->TileAt(4)->stamp, "2026-12-26T09:10:00Z");
    EXPECT_EQ(v->TileAt(4)->status, 3);
}

TEST_F(GarbageTest, ABuildingWithoutABubbleStillDoesEveryOtherStep) {
    gm_->spotRecycle_maxGabage = 100;
    gm_->totalGarbage = 10;
    gm_->visitor_VilleU1 = 20;  // above 15 % of the capacity
    gm_->ratioClean_VilleU1 = 0.5f;
    auto* b = Place(5, 9);
    auto* other = Place(6, 9);  // another pile keeps the ratio from its reset
    // The case depends on this: with a bubble present, the steps below would not show that removal
    // works without one.
    ASSERT_FALSE(b->UI_Object);
    b->timerStopSwitch = true;
    ASSERT_TRUE(b->RemoveGarbage());
    EXPECT_EQ(Status(*b), 3);
    EXPECT_EQ(SavedTileField(5), "3");
    EXPECT_EQ(v->TileAt(5)->stamp, "2026-12-26T09:00:00Z");
    EXPECT_FALSE(b->switchGarbage);
    EXPECT_FALSE(b->timerStopSwitch);
    EXPECT_TRUE(b->switchOn);
    EXPECT_FALSE(b->UI_Object);
    // 10 + 20 = 30, well below the 70 % line, so the alarm checked next comes from the size of
    // this one removal.
    EXPECT_EQ(gm_->totalGarbage, 30);
    EXPECT_TRUE(Alarmed(1018));
    EXPECT_FLOAT_EQ(gm_->ratioClean_VilleU1, 0.5f + kHotelRatio);
    // Removal is limited to its own building; the second pile keeps its status.
    EXPECT_EQ(Status(*other), 9);
}

}  // namespace

// The recycling facility: capacity and disposal in single precision, the fill graph's bands, the
// disposal with its alarms, the clean-up for Mati, the upgrades, the charges on the world clock,
// and a village's refused clean-up cleared by a disposal on the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpotsFixture.h"
#include "buildings/Building_Control.h"
#include "village/System_VilleU1.h"

namespace {

using Strings = std::vector<std::string>;

// A disposal takes 0.083 of the capacity, raised by three percent for each level of the skill
// argument, and rounds up. 100 x 0.083 is 8.3 and removes 9; 1000 x 0.083 x 1.03 is about 85.5 and
// removes 86. A capacity of zero removes nothing, so the rounding adds no stray unit.
TEST(RecyclingNumbersTest, DisposalAndCapacityInSinglePrecision) {
    struct Disposal {
        int capacity, skill3, removed;
    };
    // 8,989 x 0.083f x 1.15f is 857.99994 in single precision (858.00005 in double: 859).
    for (const Disposal& d : {Disposal{300, 0, 25}, Disposal{100, 0, 9}, Disposal{8989, 5, 858}, Disposal{0, 0, 0},
                              Disposal{1000, 1, 86}})
        EXPECT_EQ(System_World::RecycleDisposal(d.capacity, d.skill3), d.removed) << d.capacity << " T3 " << d.skill3;
    // Each skill level adds one percent of the table's row: 5250 x 1.10 is 5775 and 350 x 1.02 is
    // 357. The result is rounded to the nearest whole, not up as a disposal is.
    struct Capacity {
        int row, skill4, capacity;
    };
    // 1.05f x 450 is 472.49997: 472; halves go to the even neighbour (1.5 x ... none here).
    for (const Capacity& c : {Capacity{450, 5, 472}, Capacity{300, 0, 300}, Capacity{5250, 10, 5775},
                              Capacity{350, 2, 357}})
        EXPECT_EQ(System_World::RecycleCapacity(c.row, c.skill4), c.capacity) << c.row << " T4 " << c.skill4;
}

// Each band includes its lower bound, so the pairs sit just below and on an edge: 0.2499 is still
// blue and 0.25 is green. From 1 upwards the colour no longer changes, which covers a store that
// holds more than its capacity, here 1.5.
TEST(RecyclingNumbersTest, TheFillGraphsColourBands) {
    struct Band {
        float ratio;
        int r, g, b;
    };
    const Band bands[] = {{0, 0, 133, 255},       {0.2499f, 0, 133, 255},  {0.25f, 56, 181, 73},
                          {0.4999f, 56, 181, 73}, {0.5f, 251, 175, 92},    {0.75f, 143, 66, 239},
                          {0.9999f, 143, 66, 239}, {1, 247, 62, 47},       {1.5f, 247, 62, 47}};
    for (const Band& b : bands) {
        const engine::Color c = System_World::RecycleGraphColor(b.ratio);
        // The colour's channels run from 0 to 1 while the cases list them as 0 to 255, hence the
        // factor.
        EXPECT_FLOAT_EQ(c.r * 255, static_cast<float>(b.r)) << b.ratio;
        EXPECT_FLOAT_EQ(c.g * 255, static_cast<float>(b.g)) << b.ratio;
        EXPECT_FLOAT_EQ(c.b * 255, static_cast<float>(b.b)) << b.ratio;
        EXPECT_FLOAT_EQ(c.a, 1) << b.ratio;
    }
}

class RecyclingTest : public SpotsFixture {
protected:
    // A reference that holds no object counts as not showing. The object's own flag is read, so a
    // child that is active under a hidden parent still counts as showing.
    bool Showing(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
};

// The share depends on the capacity, not on what the store holds. With capacity 100 it is 9, so 20
// goes to 11, then 2, and the third disposal takes the last 2 and stops at 0. That short disposal
// still costs a whole charge.
TEST_F(RecyclingTest, EachChargeRemovesItsShareAndTheStoreNeverGoesBelowZero) {
    struct Case {
        const char* what;
        int capacity, garbage, charges;
        std::vector<int> after;  // the store after each disposal
    };
    const Case cases[] = {
        {"300 takes 25 a charge", 300, 200, 5, {175, 150, 125, 100, 75}},
        {"100 takes 9", 100, 20, 5, {11, 2, 0}},
        {"more than the store", 300, 10, 2, {0}},
    };
    OpenMap();
    // The cases share one open map, so each sets capacity, store and charges anew and has to end
    // with the modal closed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm_->spotRecycle_maxGabage = c.capacity;
        gm_->totalGarbage = c.garbage;
        gm_->spotRecycle_count = c.charges;
        world->ActiveModalRecycle();
        int charges = c.charges;
        for (int left : c.after) {
            world->RecycleGarbage();
            EXPECT_EQ(gm_->totalGarbage, left);
            // The local count goes down with each disposal, which ties one charge to one press
            // whatever amount was removed.
            EXPECT_EQ(gm_->spotRecycle_count, --charges);
        }
        EXPECT_EQ(TextOf(world->txt_currentGarbage), std::to_string(c.after.back()) + " / " + std::to_string(c.capacity));
        // The first case ends at 75 with its charges used up and skips this block. The other two
        // reach zero with charges left, 2 and 1, so here the refusal comes from the empty store
        // and not from the cooldown.
        if (c.after.back() == 0) {
            // With charges left an empty store turns the button gray but keeps it on show; it is
            // not swapped for the clean-up button.
            EXPECT_EQ(SpriteOf(world->btnImg_garbageDisposal), "atlas_global/Frame_Button(Gray)_l");
            EXPECT_TRUE(Showing(world->btn_garbageDisposal));
            // An empty store refuses, sets 0 and saves; the charge stays.
            world->RecycleGarbage();
            EXPECT_EQ(Alert(), "Alert/OutOfRecycleWaste");
            EXPECT_EQ(gm_->spotRecycle_count, charges);
        }
        // No time has been played since the modal opened, so this flag is reset by hand before
        // closing. The assertion ends the test if the modal stays open, as the next case could not
        // open it afresh.
        gm_->_tempMultiSwitch = false;
        world->DeactiveModalRecycle();
        ASSERT_FALSE(world->isSpotRecycleActive);
    }
}

// 280 of 300 is one disposal of 25 away from 255, and the single charge is then spent. That leaves
// garbage without a charge, the state in which the disposal button gives way to the clean-up
// button.
TEST_F(RecyclingTest, TheLastChargeOffersTheMatiCleanUpAndANewChargeTakesItBack) {
    gm_->spotRecycle_maxGabage = 300;
    gm_->totalGarbage = 280;
    gm_->spotRecycle_count = 1;
    gm_->SaveData();
    OpenMap();
    world->ActiveModalRecycle();
    // Reading the recorded sounds here discards those of opening the modal, so the next read holds
    // the disposal's sound alone.
    Sounds();
    world->RecycleGarbage();
    EXPECT_EQ(Sounds(), Strings{"sfx_04"});
    EXPECT_FALSE(Showing(world->btn_garbageDisposal));
    EXPECT_TRUE(Showing(world->btn_recoverViaMati));
    // A press without a charge is refused before the store is touched: it stays at 255 although
    // there is garbage to remove.
    world->RecycleGarbage();
    EXPECT_EQ(Alert(), "Alert/CooltimeLimit");
    EXPECT_EQ(gm_->totalGarbage, 255);
    Play(0.5);
    world->ActiveModalCleanUpViaMati();
    ASSERT_TRUE(Showing(world->modal_cleanUpViaMati));
    // This flag marks a dialog lying over the modal. It has to fall again when the dialog is
    // closed by an arriving charge and not by the player, which is checked further down.
    EXPECT_TRUE(gm_->_depth2);
    // The modal stays while its dialog is open.
    Play(0.5);
    world->DeactiveModalRecycle();
    EXPECT_TRUE(world->isSpotRecycleActive);
    // A charge arrives with garbage left: the dialog closes, the disposal button is back.
    Play(111);
    EXPECT_EQ(gm_->spotRecycle_count, 1);
    EXPECT_FALSE(Showing(world->modal_cleanUpViaMati));
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_TRUE(Showing(world->btn_garbageDisposal));
    EXPECT_FALSE(Showing(world->btn_recoverViaMati));
    EXPECT_EQ(SpriteOf(world->btnImg_garbageDisposal), "atlas_global/Frame_Button(Green)_l");
    // One interval lasts 110 seconds, so 111 played seconds bring one charge and not two, and the
    // text counts it against the maximum of five.
    EXPECT_EQ(TextOf(world->txt_garbageDisposalCount), "1 / 5");
}

// The clean-up costs 5 Mati whatever the store holds: 12 leaves 7, and 5 is just enough and leaves
// 0. With 4 it is refused and Mati, garbage and charges keep their values. An accepted one sets
// the store to 0 and the charges to 5.
TEST_F(RecyclingTest, TheMatiCleanUpEmptiesTheStoreAndRefillsTheCharges) {
    struct Case {
        int mati, garbage;
        const char* alert;
        int matiAfter, garbageAfter, chargesAfter;
    };
    const Case cases[] = {
        {12, 250, "", 7, 0, 5},
        {5, 0, "", 0, 0, 5},  // offered and charged with an empty store too
        {4, 250, "Alert/OutOfMati", 4, 250, 0},
    };
    OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mati);
        gm_->totalMati = c.mati;
        gm_->totalGarbage = c.garbage;
        // The clean-up button is shown when there are no charges, so the count must be zero before
        // the modal opens and draws its buttons.
        gm_->spotRecycle_count = 0;
        gm_->_tempMultiSwitch = false;
        world->ActiveModalRecycle();
        // Without a charge the text reads 0 / 0, not 0 / 5, so the second number is not a fixed
        // maximum.
        EXPECT_EQ(TextOf(world->txt_garbageDisposalCount), "0 / 0");
        EXPECT_TRUE(Showing(world->btn_recoverViaMati));
        Play(0.2);
        world->ActiveModalCleanUpViaMati();
        ASSERT_TRUE(Showing(world->modal_cleanUpViaMati));
        // Both records are emptied before the press, so the exact comparisons below see what the
        // clean-up itself played and reported.
        Sounds();
        EventNames();
        world->RecycleViaMati();
        EXPECT_EQ(Alert(), c.alert);
        EXPECT_EQ(gm_->totalMati, c.matiAfter);
        EXPECT_EQ(gm_->totalGarbage, c.garbageAfter);
        EXPECT_EQ(gm_->spotRecycle_count, c.chargesAfter);
        if (!*c.alert) {
            EXPECT_EQ(Sounds(), (Strings{"sfx_04", "sfx_12"}));
            EXPECT_EQ(EventNames(), Strings{"Mati_use_allRecycle"});
            EXPECT_FALSE(Showing(world->modal_cleanUpViaMati));
            EXPECT_FALSE(gm_->_depth2);
            // A whole interval of 110 seconds reads 01:50. The refill also writes a new stamp, so
            // the time that had run towards the next charge is dropped.
            EXPECT_EQ(TextOf(world->txt_garbageDisposalTimer), "01:50");
            EXPECT_LT(clock_->SecondsSince(prefs_->GetString("TimerCheck_Recycle")), 1);  // restarted now
        } else {
            EXPECT_EQ(Sounds(), Strings{"sfx_14"});
            // A refusal leaves the dialog open, and the recycling modal will not close beneath it.
            // The dialog therefore has to go first, after a pause that lets the tap guard run out.
            Play(0.2);
            world->DeactiveModalCleanUpViaMati();
        }
        Play(0.2);
        world->DeactiveModalRecycle();
        ASSERT_FALSE(world->isSpotRecycleActive);
    }
}

// The three alarms fall for different reasons: 1017 with the first disposal, 1016 once the store
// is below 70 percent, and 1018 with an upgrade. The first disposal leaves 215 of 300 and keeps
// 1016; the second leaves 190, about 63 percent, and clears it.
TEST_F(RecyclingTest, DisposalsClearTheirAlarmsAndUpgradesTheirs) {
    OpenMap();
    for (int code : {1016, 1017, 1018}) todo->AddAlarmToDo(code);
    ASSERT_TRUE(Alarmed(1016) && Alarmed(1017) && Alarmed(1018));
    gm_->spotRecycle_maxGabage = 300;
    gm_->totalGarbage = 240;  // 215 / 300 = 0.716...: still 70 % and more
    world->RecycleGarbage();
    EXPECT_TRUE(Alarmed(1016));
    EXPECT_FALSE(Alarmed(1017));
    EXPECT_TRUE(Alarmed(1018));
    world->RecycleGarbage();  // 190 / 300
    EXPECT_FALSE(Alarmed(1016));
    // Clearing what is not listed does nothing.
    world->RecycleGarbage();
    EXPECT_EQ(gm_->totalGarbage, 165);
    // The gold has to cover the upgrade's price, since a refused upgrade would not show whether an
    // accepted one clears its alarm.
    gm_->totalGold = 1e9;
    world->UpgradeRecyleFacility();
    EXPECT_FALSE(Alarmed(1018));
}

TEST_F(RecyclingTest, UpgradesRaiseTheCapacityUpToLevelOneHundred) {
    OpenMap();
    ASSERT_EQ(world->world_Recycle_maxGarbage.size(), 100u);
    // This entry supplies the skill level for the capacity. At 5 it adds five percent, which is
    // why the expectation after the upgrade passes 5 as well.
    gm_->level_Type0[4] = 5;
    gm_->totalGarbage = 40;
    gm_->spotRecycle_count = 2;
    // The price of leaving level n stands at index n - 1: index 0 pays for level 1 to 2, and index
    // 98 for level 99 to 100.
    const double price = world->world_Recycle_upgradeCost[0];
    // Too little gold: nothing changes.
    gm_->totalGold = price - 1;
    world->ActiveModalRecycle();
    EXPECT_EQ(SpriteOf(world->btnImg_recycleUpgrade), "atlas_global/Frame_Button(Gray)_l");
    Sounds();
    world->UpgradeRecyleFacility();
    EXPECT_EQ(Alert(), "Alert/OutOfGold");
    EXPECT_EQ(Sounds(), Strings{"sfx_14"});
    EXPECT_EQ(gm_->spotRecycle_level, 1);
    // Enough: the level, the capacity of the new row with the museum's share, the store kept.
    gm_->totalGold = price + 10;
    world->UpgradeRecyleFacility();
    EXPECT_EQ(gm_->spotRecycle_level, 2);
    EXPECT_EQ(gm_->totalGold, 10);
    // The new capacity is worked out from the table's row for level 2, not from the previous
    // capacity, so the percentage is not applied on top of itself at each upgrade.
    EXPECT_EQ(gm_->spotRecycle_maxGabage, System_World::RecycleCapacity(world->world_Recycle_maxGarbage[1], 5));
    EXPECT_EQ(gm_->totalGarbage, 40);
    EXPECT_EQ(gm_->spotRecycle_count, 2);
    EXPECT_EQ(Sounds(), Strings{"sfx_16"});
    EXPECT_EQ(TextOf(world->txt_recycleLevel), gm_->Text_LevelFull(2));
    EXPECT_EQ(TextOf(world->txt_recycleUpgradeCost), System_World::TextBigComma(world->world_Recycle_upgradeCost[1]));
    EXPECT_EQ(SpriteOf(world->btnImg_recycleUpgrade), "atlas_global/Frame_Button(Gray)_l");
    // 99 -> 100 shows the top level; a further one is refused.
    gm_->spotRecycle_level = 99;
    // Three times the price leaves twice the price after the upgrade. The gray button below
    // therefore comes from the top level and not from a lack of gold.
    gm_->totalGold = world->world_Recycle_upgradeCost[98] * 3;
    world->UpgradeRecyleFacility();
    EXPECT_EQ(gm_->spotRecycle_level, 100);
    EXPECT_FALSE(Showing(world->obj_recycleUpgradeCost));
    EXPECT_TRUE(Showing(world->obj_recycleUpgradeCostMax));
    EXPECT_EQ(SpriteOf(world->btnImg_recycleUpgrade), "atlas_global/Frame_Button(Gray)_l");
    // The gold is noted before the refused upgrade to show that a refusal at the top takes no
    // payment.
    const double gold = gm_->totalGold;
    world->UpgradeRecyleFacility();
    EXPECT_EQ(Alert(), "Alert/MaxLeveUpgradeLimit");
    EXPECT_EQ(gm_->spotRecycle_level, 100);
    EXPECT_EQ(gm_->totalGold, gold);
    // Saved: the next start reads the level and the capacity, never computing it again.
    GameManager saved;
    // A second manager is filled from the save and compared with the live one, so a field that an
    // upgrade changed but did not save would differ here.
    LoadSavedGame(saved);
    EXPECT_EQ(saved.spotRecycle_level, 100);
    EXPECT_EQ(saved.spotRecycle_maxGabage, gm_->spotRecycle_maxGabage);
}

// The colour is set for the final ratio as soon as the modal opens, while the fill itself starts
// at 0. 225 / 300 is 0.75, the lower edge of its band, so the graph already shows 143, 66, 239
// when it is still empty.
TEST_F(RecyclingTest, TheFillGraphStartsEmptyAndFillsAfterADelay) {
    gm_->spotRecycle_maxGabage = 300;
    gm_->totalGarbage = 225;  // exactly 0.75
    gm_->SaveData();
    OpenMap();
    world->ActiveModalRecycle();
    auto* graph = world->Img_RecycleGraph.get();
    EXPECT_FLOAT_EQ(graph->fillAmount(), 0);
    EXPECT_FLOAT_EQ(graph->color.r * 255, 143);
    EXPECT_FLOAT_EQ(world->Img_RecycleGraphCorner->color.b * 255, 239);
    // After a quarter of a second the fill has not begun. The next check comes 1.95 seconds after
    // opening, when it has reached its end.
    Play(0.25, 0.05f);
    EXPECT_FLOAT_EQ(graph->fillAmount(), 0);
    Play(1.7, 0.05f);
    EXPECT_NEAR(graph->fillAmount(), 0.75f, 1e-4);
}

TEST_F(RecyclingTest, ThreeIntervalsWhileClosedGiveFiveAndTheWholeInterval) {
    gm_->spotRecycle_count = 3;
    gm_->SaveData();
    // 340 seconds hold three intervals of 110 and 10 seconds more. Three charges on top of 3 would
    // make 6, so the count stops at 5. The spare 10 seconds are not credited: the timer shows the
    // whole 01:50 and not 01:40.
    prefs_->SetString("TimerCheck_Recycle", engine::ClockService::InvariantStamp(kClockStart - std::chrono::seconds(340)));
    OpenMap();
    EXPECT_EQ(gm_->spotRecycle_count, 5);
    EXPECT_EQ(TextOf(timer->timer_RecycleFacility), "01:50");
}

TEST_F(RecyclingTest, AnUnreadableChargeStampStartsAWholeIntervalAndChargesAgain) {
    gm_->spotRecycle_count = 2;
    gm_->SaveData();
    // This text has no valid month or time. Opening the map replaces it with a stamp that can be
    // parsed and gives no charge for the time away, so the count goes from 2 to 3 only after a
    // full interval.
    prefs_->SetString("TimerCheck_Recycle", "31/31/2026 99:99");
    OpenMap();
    ASSERT_TRUE(engine::ClockService::TryParse(prefs_->GetString("TimerCheck_Recycle")));
    EXPECT_EQ(timer->charge_Recycle.remainTime, 110);
    Play(111);
    EXPECT_EQ(gm_->spotRecycle_count, 3);
}

// The two sides together: a village refuses a clean-up for lack of room; the map's disposal
// clears the alarm.
TEST_F(RecyclingTest, ARefusedVillageCleanUpIsClearedByADisposalOnTheMap) {
    // With 295 of 300 there is room for 5, too little for the village's clean-up. The refusal
    // raises alarm 1017, which stays listed while the scene changes and is then cleared by the
    // map.
    gm_->spotRecycle_maxGabage = 300;
    gm_->totalGarbage = 295;
    auto* village = MakeVillage();
    auto* villagePopups = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
    // The village gets a popup layer of its own, so its alert is read from that layer below and
    // not through the map's helper.
    village->obj_popupManager = &villagePopups->gameObject();
    engine_->Step(1.0f / 30);
    gm_->visitor_VilleU1 = 40;
    auto* building = engine::GameObject::Create("Building")->AddComponent<Building_Control>();
    EXPECT_FALSE(building->RemoveGarbage());
    EXPECT_TRUE(Alarmed(1017));
    EXPECT_EQ(villagePopups->txt_alertMessage->term(), "Alert/RecycleCenterMaxLimit");
    engine::GameObject::Destroy(&village->gameObject());
    // A step of no length lets the destruction take effect without moving time on, so the village
    // is gone before the map is built. The garbage total and the alarm outlive it.
    engine_->Step(0.0f);
    OpenMap();
    world->RecycleGarbage();
    // One disposal at capacity 300 takes 25, so 295 becomes 270.
    EXPECT_EQ(gm_->totalGarbage, 270);
    EXPECT_FALSE(Alarmed(1017));
    // Now the village's clean-up fits.
    EXPECT_LE(gm_->totalGarbage + 25, gm_->spotRecycle_maxGabage);
}

}  // namespace

namespace {

// A new island's capacity is never computed from the table (only an upgrade does that), so the
// table's first row must be that capacity; both columns rise with the level.
TEST_F(RecyclingTest, TheTablesFirstCapacityIsANewIslandsAndBothColumnsRise) {
    // Opening the map fills the two lists. They hold 100 entries, one for each level of the
    // facility, although the table itself has more rows.
    OpenMap();
    ASSERT_EQ(world->world_Recycle_maxGarbage.size(), 100u);
    ASSERT_EQ(world->world_Recycle_upgradeCost.size(), 100u);
    EXPECT_EQ(gm_->spotRecycle_maxGabage, 300);
    EXPECT_EQ(world->world_Recycle_maxGarbage[0], gm_->spotRecycle_maxGabage);
    for (size_t i = 1; i < 100; ++i) EXPECT_GT(world->world_Recycle_maxGarbage[i], world->world_Recycle_maxGarbage[i - 1]) << i;
    // The prices are compared up to index 98, the last one an upgrade is paid with. The entry for
    // level 100 buys nothing and is left out, while the capacities are compared to the end.
    for (size_t i = 1; i < 99; ++i) EXPECT_GT(world->world_Recycle_upgradeCost[i], world->world_Recycle_upgradeCost[i - 1]) << i;
}

}  // namespace

// Finished construction, level-up and demolition timers, from their start through the village
// clock to their confirmation, and the building back at work.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../RecordingAnalytics.h"
#include "VillageClockFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/PopupManager.h"
#include "core/TimeManager.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "missions/ToDoListManager.h"
#include "scenes/LevelUpPanel.h"
#include "scenes/PopupLayer.h"
#include "services/Firebase_Events.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"

namespace {

constexpr int kHotel = 37;
constexpr int kLandmark = 173;
// Tile numbers start at 1 and the containers at 0, so this tile's entries are at index 4.
constexpr int kTile = 5;

// Village 1's unlock manager with its four trophy objects, wired to the village.
UnlockManager_VilleU1* TrophyStand(System_VilleU1& v) {
    auto* holder = engine::GameObject::Create("UnlockManager");
    auto* unlock = holder->AddComponent<UnlockManager_VilleU1>();
    for (auto& obj : unlock->rewardGroup) obj = engine::GameObject::Create("Trophy", holder);
    // The village reaches its unlock manager through this field, so the trophy test depends on it
    // being set before UnlockTrophy.
    v.unlockManager = holder;
    return unlock;
}

// The tests follow a tile's status: 1 under construction, 2 finished and waiting, 3 working, 4 and
// 5 the same pair for a level-up, 6 and 7 for a demolition. The clock takes a tile from the
// running to the waiting status, and the confirmation takes it on to 3 or, after a demolition,
// removes its record. Copy, Place and Select prepare a state, Press and Tick act on it.
class ConfirmTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The plain pointer is taken before ownership moves to the platform, and it stays valid
        // while the platform keeps this object.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        StartClock();  // 2026-12-26 09:00
        RunTweens();
        engine_->Step(0.02f);
        gm_->gameObject().AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = &gm_->gameObject();
        todo_ = engine::GameObject::Create("ToDoList")->AddComponent<ToDoListManager>();

        v = MakeVillage();
        v->obj_popupManager = &scenes::BuildPopupLayer(scenes::PopupLayerKind::Village)->gameObject();
        auto* canvas = engine::GameObject::Create("Canvas");
        v->OverUI_Container = engine::GameObject::Create("OverUI_Container", canvas);
        v->modal_BldManage = engine::GameObject::Create("modal_BldManage", canvas);
        v->screen_BldInfo = engine::GameObject::Create("screen_BldInfo", canvas);
        v->BuildingObject_Container = engine::GameObject::Create("Buildings");
        scenes::BuildLevelUpPanel(canvas, *v);
        // Overlays are made from these three templates, so they have to be set before a timer
        // starts.
        v->UI_OverInfoGroup = UI_OverInfo::Template();
        v->UI_OverLevelUpGroup = UI_OverLevelUp::Template();
        v->UI_OverDestroyGroup = UI_OverDestroy::Template();
        auto* tiles = engine::GameObject::Create("Tiles")->AddComponent<List_TilesVilleU1>();
        // The list is emptied and refilled in order, so tile t is at index t - 1, as in the
        // village's containers.
        tiles->tile_VilleU1.clear();
        for (int t = 1; t <= System_VilleU1::kContainerSlots; ++t) {
            auto* tile = engine::GameObject::Create("Tile_" + std::to_string(t));
            tile->transform.localPosition = {static_cast<float>(t), 0, 2};
            tiles->tile_VilleU1.push_back(tile);
        }
        tiles_ = tiles;
        clockObj_ = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine_->Step(1.0f / 30);
        gm_->stepTutorial = 100;
        gm_->totalLava = 500;
        gm_->totalWorker = 10;
        gm_->SaveData();
        // Drops what the set-up itself reported, so that Events counts what the test causes.
        analytics_->events.clear();
    }

    void TearDown() override {
        VillageClockFixture::TearDown();
    }

    // Adds a copy to the inventory and returns its serial number. AddPickToInven takes the
    // zero-based entry, hence the - 1; the building's count read right after the call is the new
    // copy's serial. The inventory is then saved, with the level already in it.
    int Copy(int bldNum, int level = 1) {
        v->AddPickToInven(bldNum - 1);
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        if (level != 1) v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        data_->ES3_DATAS_Inventory("save");
        return serial;
    }
    // A working copy on a tile with its placed building, as the village's rebuild leaves it.
    Building_Control* Place(int tile, int bldNum, int serial) {
        // Status 3 with the building's own cool-down as its timer. The tile's record, the copy and
        // the building object below must name the same building and serial, because the
        // confirmations look them up by these numbers.
        EXPECT_TRUE(v->SetTilePhase(
            tile, EntryNow(bldNum, serial, 3, v->bld_Earn_Gold_Cooltime[static_cast<size_t>(bldNum - 1)]), true));
        auto* obj = engine::GameObject::Create("Building_" + std::to_string(tile), v->BuildingObject_Container.get());
        obj->transform.localPosition = {static_cast<float>(tile), 0, 2};
        auto* building = obj->AddComponent<Building_Control>();
        building->builded_tileNum = tile;
        building->builded_bldNum = bldNum;
        building->builded_bldSubNum = serial;
        building->switchOn = true;
        v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)] = obj;
        // The bare tile is hidden under a placed building; the demolition test checks that it
        // comes back.
        tiles_->tile_VilleU1[static_cast<size_t>(tile - 1)]->SetActive(false);
        return building;
    }
    // The village's build, level-up and demolition calls take no arguments and work on this
    // selection, so it has to be set before them.
    void Select(int tile, int bldNum, int serial) {
        v->select_TileNum = tile;
        v->select_BldNum = bldNum;
        v->select_BldSubNum = serial;
        gm_->_depth1 = true;
        gm_->_depth2 = false;
    }
    // Clears _tempMultiSwitch before the call, so that what one press left in it does not affect
    // the next press in the same test.
    template <class F>
    void Press(F&& f) {
        gm_->_tempMultiSwitch = false;
        f();
    }
    // The village clock's tiles after `seconds`, then a frame.
    void Tick(double seconds) {
        // Time moves first, then the clock's pass is called by hand so that it sees the new time,
        // and the frame lets the results take effect.
        fake_.AdvanceSeconds(seconds);
        clockObj_->BuildingTimerExcute();
        engine_->Step(1.0f / 30);
    }
    // Gives null both when the tile's timer slot is empty and when the overlay there is of another
    // kind, so a test can assert on the kind it expects.
    template <class Overlay>
    Overlay* OverlayOn(int tile) {
        auto* obj = v->Container_Timer_VilleU1[static_cast<size_t>(tile - 1)].get();
        return obj ? obj->GetComponent<Overlay>() : nullptr;
    }
    Building_Control* BuildingOn(int tile) {
        auto* obj = v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)].get();
        return obj ? obj->GetComponent<Building_Control>() : nullptr;
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& [event, params] : analytics_->events) n += event == name;
        return n;
    }
    // Tests compare against a snapshot and not against fixed numbers, so the totals the set-up
    // starts with do not matter.
    struct Totals {
        int totalBuildings_VilleU1, uniqueBuildings_VilleU1, totalBed, totalBed_VilleU1, buildingScore_VilleU1;
    };
    Totals Snapshot() const {
        return {gm_->totalBuildings_VilleU1, gm_->uniqueBuildings_VilleU1, gm_->totalBed, gm_->totalBed_VilleU1,
                gm_->buildingScore_VilleU1};
    }
    // The mission is a comma-separated text whose last field is the progress: "1,3,0" becomes
    // "1,3,1" after one step.
    std::string Mission(int kind) const { return todo_->dickList_ToDoData.at(kind); }

    RecordingAnalytics* analytics_ = nullptr;
    ToDoListManager* todo_ = nullptr;
    List_TilesVilleU1* tiles_ = nullptr;
    TimeManager* clockObj_ = nullptr;
    System_VilleU1* v = nullptr;
};

TEST_F(ConfirmTest, ConstructionRunsOutAndItsConfirmationPutsAWorkingHotelOnTheTile) {
    const int serial = Copy(kHotel);
    todo_->dickList_ToDoData[7] = "1,3,0";  // build a hotel
    const int beds = v->FindCopy(kHotel, serial)->beds;
    // With zero beds the checks of the bed totals below could not tell whether the confirmation
    // added them.
    ASSERT_GT(beds, 0);
    Select(kTile, kHotel, serial);
    gm_->_depth1 = false;
    Press([&] { v->ProceedBuild(); });
    ASSERT_EQ(v->TileAt(kTile)->status, 1);
    auto* info = OverlayOn<UI_OverInfo>(kTile);
    ASSERT_TRUE(info);

    // One second more than the timer, so the end is clearly passed and not just met.
    Tick(v->TileAt(kTile)->seconds + 1);
    ASSERT_EQ(v->TileAt(kTile)->status, 2);
    EXPECT_TRUE(info->UI_TimerFinish->activeSelf());

    // Taken after the timer ended, so the differences below come from the confirmation and not
    // from the start or the end of the timer.
    const Totals before = Snapshot();
    Press([&] { info->ConfirmFinish(); });
    const auto tile = v->TileAt(kTile);
    const auto copy = v->FindCopy(kHotel, serial);
    EXPECT_EQ(tile->status, 3);
    EXPECT_EQ(copy->status, 3);
    // The copy and the tile must carry the same moment, that of the confirmation, because the gold
    // cool-down is counted from there and not from the end of the construction.
    EXPECT_EQ(copy->baseTime, tile->stamp);
    EXPECT_EQ(tile->stamp, clock_->NowStamp());
    EXPECT_FLOAT_EQ(tile->seconds, v->bld_Earn_Gold_Cooltime[kHotel - 1]);
    EXPECT_FALSE(v->Container_Timer_VilleU1[kTile - 1]);
    auto* building = BuildingOn(kTile);
    ASSERT_TRUE(building);
    EXPECT_EQ(building->builded_bldSubNum, serial);
    EXPECT_EQ(gm_->totalBuildings_VilleU1, before.totalBuildings_VilleU1 + 1);
    EXPECT_EQ(gm_->uniqueBuildings_VilleU1, before.uniqueBuildings_VilleU1 + 1);
    EXPECT_EQ(gm_->totalBed, before.totalBed + beds);
    EXPECT_EQ(gm_->totalBed_VilleU1, before.totalBed_VilleU1 + beds);
    // Its whole score joined the village (scored before the copy turned to working).
    EXPECT_GT(copy->score, 0);
    EXPECT_EQ(gm_->buildingScore_VilleU1, before.buildingScore_VilleU1 + copy->score);
    EXPECT_EQ(Mission(7), "1,3,1");
    EXPECT_EQ(Events("consBldg"), 1);
    // Reads the stored file back to show that the new status was saved and not just changed in
    // memory. Field 2 of a tile's saved entry is its status.
    const auto saved = DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey,
                                                                "SaveData/data_tileSave_Ville001.es3");
    EXPECT_EQ(saved->at(kTile)[2], "3");

    // A second press (the object is gone, the slot empty) counts nothing twice.
    Press([&] { info->ConfirmFinish(); });
    EXPECT_EQ(gm_->totalBuildings_VilleU1, before.totalBuildings_VilleU1 + 1);

    // Back to work: the drop ends, and one cool-down later a gold bubble waits for its tap.
    for (int i = 0; i < 30; ++i) engine_->Step(1.0f / 30);
    EXPECT_TRUE(building->switchOn);
    Tick(v->bld_Earn_Gold_Cooltime[kHotel - 1] + 1);
    EXPECT_TRUE(building->switchReward);
}

TEST_F(ConfirmTest, TheSixthBuildingStartsTheGarbageClockAndASecondCopyIsNoNewUnique) {
    // Only the confirmation that makes the sixth building stamps the garbage clock; the ones
    // before and after leave the stamp as it is.
    struct Case {
        int before;
        bool stamps;
    };
    int tile = 1;
    // The number is the count before the confirmation, so 5 is the case that makes the sixth. A
    // round uses two tiles, one for the placed copy and one for the new one, so the six rounds
    // fill tiles 1 to 12.
    for (const Case& c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{6, false}, Case{7, false}, Case{40, false}}) {
        SCOPED_TRACE(c.before);
        gm_->totalBuildings_VilleU1 = c.before;
        // An old stamp is put in first, so that a stamp left alone can be told from one written by
        // the confirmation.
        gm_->stampedGarbageTime_VilleU1 = std::string("2026-12-01T00:00:00Z");
        // With one copy already placed, the second one raises the number of buildings but must not
        // raise the number of different ones.
        Place(tile++, kHotel, Copy(kHotel));
        const int serial = Copy(kHotel);
        const int unique = gm_->uniqueBuildings_VilleU1;
        fake_.AdvanceSeconds(7);
        // Starts from status 2 and calls CompleteConstruction directly, without the timer and the
        // overlay that the test above covers.
        TileEntry e{kHotel, serial, 2, clock_->NowStamp(), 60};
        const int at = tile++;
        ASSERT_TRUE(v->SetTilePhase(at, e, true));
        v->CompleteConstruction(at, kHotel, serial);
        EXPECT_EQ(gm_->totalBuildings_VilleU1, c.before + 1);
        EXPECT_EQ(TextOrEmpty(gm_->stampedGarbageTime_VilleU1), c.stamps ? clock_->NowStamp() : "2026-12-01T00:00:00Z");
        EXPECT_EQ(gm_->uniqueBuildings_VilleU1, unique);
    }
}

TEST_F(ConfirmTest, TheHundredthConfirmedBuildingGradesTheTrophy) {
    auto* unlock = TrophyStand(*v);
    // One short of the trophy: grading now must give level 0, which shows that the confirmation
    // below makes the difference.
    gm_->totalBuildings_VilleU1 = UnlockManager_VilleU1::kTrophyBuildings - 1;
    v->UnlockTrophy();
    ASSERT_EQ(gm_->_trophyLvVille001, 0);
    const int serial = Copy(kHotel);
    ASSERT_TRUE(v->SetTilePhase(kTile, TileEntry{kHotel, serial, 2, clock_->NowStamp(), 60}, true));
    v->CompleteConstruction(kTile, kHotel, serial);
    ASSERT_EQ(gm_->totalBuildings_VilleU1, UnlockManager_VilleU1::kTrophyBuildings);
    EXPECT_EQ(gm_->_trophyLvVille001, 1);
    // Trophy level 1 shows the first two of the four objects.
    EXPECT_TRUE(unlock->rewardGroup[0]->activeSelf());
    EXPECT_TRUE(unlock->rewardGroup[1]->activeSelf());
}

TEST_F(ConfirmTest, ALevelUpRunsOutAndItsConfirmationRaisesTheCopy) {
    const int hotel = Copy(kHotel);
    // The gold is set to 95 because its raised value lands next to a half, where the precision of
    // the calculation decides the result.
    v->EditInvenData(kHotel, hotel, CopyRecord::EarnGold, "95");
    auto* building = Place(kTile, kHotel, hotel);
    Copy(kHotel);  // the material
    gm_->totalStar = 1;
    todo_->dickList_ToDoData[11] = "0,2,0";
    const Totals before = Snapshot();
    Select(kTile, kHotel, hotel);
    // The first press begins the level-up, MaterialSelect then picks the first material offered,
    // which is the second copy, and LevelUpDecider starts the timer. The order matters, as the
    // decision needs a chosen material.
    Press([&] { v->LevelUpBuilding(); });
    v->MaterialSelect(0);
    Press([&] { v->LevelUpDecider(); });
    ASSERT_EQ(v->TileAt(kTile)->status, 4);
    auto* over = OverlayOn<UI_OverLevelUp>(kTile);
    ASSERT_TRUE(over);

    Tick(v->TileAt(kTile)->seconds + 1);
    EXPECT_EQ(v->TileAt(kTile)->status, 5);
    EXPECT_TRUE(building->switchLevelUp);
    EXPECT_TRUE(building->switchOn);

    Press([&] { over->ConfirmFinish(); });
    const auto copy = v->FindCopy(kHotel, hotel);
    EXPECT_EQ(copy->level, 2);
    EXPECT_EQ(copy->status, 3);
    EXPECT_EQ(copy->upgradeCount, 1);
    EXPECT_EQ(copy->earnGold, 123);  // 95 x 1.3 in single precision, half to even
    // The copy's beds are replaced by the level 2 count, while the totals grow by the difference
    // between the levels. Adding the full new count would count the level 1 beds twice.
    const int gain = v->CalcRewardCount(kHotel - 1, 2) - v->CalcRewardCount(kHotel - 1, 1);
    EXPECT_EQ(copy->beds, v->CalcRewardCount(kHotel - 1, 2));
    EXPECT_EQ(gm_->totalBed, before.totalBed + gain);
    EXPECT_EQ(gm_->totalBed_VilleU1, before.totalBed_VilleU1 + gain);
    EXPECT_EQ(gm_->totalStar, 2);
    const auto tile = v->TileAt(kTile);
    EXPECT_EQ(tile->status, 3);
    EXPECT_EQ(tile->stamp, clock_->NowStamp());
    EXPECT_FLOAT_EQ(tile->seconds, v->bld_Earn_Gold_Cooltime[kHotel - 1]);
    EXPECT_FALSE(v->Container_Timer_VilleU1[kTile - 1]);
    EXPECT_TRUE(building->switchOn);
    // A switch left on would keep the building from going back to earning, so the three are
    // required to be off together.
    EXPECT_FALSE(building->switchLevelUp || building->timerStopSwitch || building->switchReward);
    EXPECT_EQ(Mission(11), "0,2,1");
    EXPECT_EQ(Events("upgradeBldg"), 1);

    // Back at work: the first gold comes one cool-down after the confirmation.
    Tick(v->bld_Earn_Gold_Cooltime[kHotel - 1] + 1);
    EXPECT_TRUE(building->switchReward);
}

TEST_F(ConfirmTest, ALandmarkLevelUpRaisesTheBonusByOnePercent) {
    const int serial = Copy(kLandmark);
    auto* building = Place(kTile, kLandmark, serial);
    // The tile is put straight into the waiting status, so the test covers the confirmation
    // without running a timer.
    TileEntry e{kLandmark, serial, 5, clock_->NowStamp(), 60};
    ASSERT_TRUE(v->SetTilePhase(kTile, e, true));
    const float bonus = gm_->bonusLandmark_VilleU1;
    building->LevelUpConfirm();
    // One level adds 0.01 to the village's landmark bonus, whatever the bonus was before.
    EXPECT_FLOAT_EQ(gm_->bonusLandmark_VilleU1, bonus + 0.01f);
    EXPECT_EQ(v->FindCopy(kLandmark, serial)->level, 2);
}

TEST_F(ConfirmTest, ALevelUpWhoseCopyIsGoneReportsNothing) {
    const int serial = Copy(kHotel);
    auto* building = Place(kTile, kHotel, serial);
    TileEntry e{kHotel, serial, 5, clock_->NowStamp(), 60};
    ASSERT_TRUE(v->SetTilePhase(kTile, e, true));
    // Sets by hand what the end of a level-up timer would leave, with switchOn off, so the checks
    // below can see that the switches were not touched.
    building->switchLevelUp = true;
    building->switchOn = false;
    // A real overlay is put in the slot to show that it is removed even though the copy is gone.
    v->Container_Timer_VilleU1[kTile - 1] = engine::GameObject::Instantiate(v->UI_OverLevelUpGroup, v->OverUI_Container.get());
    v->DeleteInvenData(kHotel, serial);
    todo_->dickList_ToDoData[11] = "0,2,0";

    building->LevelUpConfirm();
    EXPECT_EQ(Mission(11), "0,2,0");
    EXPECT_EQ(Events("upgradeBldg"), 0);
    EXPECT_FALSE(v->Container_Timer_VilleU1[kTile - 1]);
    EXPECT_EQ(v->TileAt(kTile)->status, 5);  // records and switches stay
    EXPECT_TRUE(building->switchLevelUp);
    EXPECT_FALSE(building->switchOn);
}

TEST(RaisedGoldTest, WholeNumbersInSinglePrecisionAnythingElseInDouble) {
    struct Case {
        double gold, raised;
    };
    // 1.3 is slightly too small in single precision, so 95 gives just under 123.5 and rounds to
    // 123. For 105 the product rounds to exactly 136.5, and half to even gives 136; 115 gives
    // 149.5 and so 150. The large values mark the border at the int range: 2147483647 still goes
    // through single precision and ends at 2791728640, while 2147483648 is calculated in double
    // and keeps 2791728742.
    const Case cases[] = {{95, 123},           {105, 136},       {115, 150},    {0, 0},
                          {100.5, 131},        {3e9, 3.9e9},     {2147483648.0, 2791728742.0},
                          {2147483647.0, 2791728640.0}};
    for (const auto& k : cases) EXPECT_DOUBLE_EQ(Building_Control::RaisedGold(k.gold), k.raised) << k.gold;
}

TEST_F(ConfirmTest, ADemolitionRunsOutAndItsConfirmationReturnsTheCopy) {
    // Level 2 is used because a demolition must keep it; a level 1 copy could not show whether the
    // level was kept or reset.
    const int serial = Copy(kHotel, 2);
    auto* building = Place(kTile, kHotel, serial);
    // One bonus flag is set beforehand, so the later check that the flags are off proves they were
    // cleared.
    v->EditInvenData(kHotel, serial, CopyRecord::FirstBonusFlag + 2, "1");
    // Place does not count its building, so the total is set to 1 for the demolition to take away.
    gm_->totalBuildings_VilleU1 = 1;
    Select(kTile, kHotel, serial);
    Press([&] { v->DestroyDecider(); });
    ASSERT_EQ(v->TileAt(kTile)->status, 6);
    auto* over = OverlayOn<UI_OverDestroy>(kTile);
    ASSERT_TRUE(over);
    // Read after the demolition started, when the total has already gone down.
    const int buildings = gm_->totalBuildings_VilleU1;

    Tick(v->TileAt(kTile)->seconds + 1);
    EXPECT_EQ(v->TileAt(kTile)->status, 7);
    EXPECT_TRUE(building->switchDestroy);

    gm_->_depth1 = false;
    Press([&] { over->ConfirmFinish(); });
    EXPECT_FALSE(v->TileAt(kTile));
    EXPECT_FALSE(v->Container_Building_VilleU1[kTile - 1]);
    EXPECT_FALSE(v->Container_Timer_VilleU1[kTile - 1]);
    EXPECT_TRUE(tiles_->tile_VilleU1[kTile - 1]->activeSelf());
    const auto copy = v->FindCopy(kHotel, serial);
    EXPECT_EQ(copy->status, 0);
    // The base time goes back to the literal word "time", which takes the place of a stamp while
    // the copy is not on a tile.
    EXPECT_EQ(copy->baseTime, "time");
    EXPECT_EQ(copy->level, 2);
    for (bool flag : copy->bonusFlags) EXPECT_FALSE(flag);
    EXPECT_EQ(gm_->totalBuildings_VilleU1, buildings);  // withdrawn when the demolition started
    const auto saved = DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey,
                                                                "SaveData/data_tileSave_Ville001.es3");
    // Passes when the store holds no tile map as well as when the map has no entry for this tile,
    // since this was the one tile in use.
    EXPECT_FALSE(saved && saved->contains(kTile));
}

}  // namespace

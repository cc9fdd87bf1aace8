// Demolition of a placed building, from the confirmation to the end of its timer.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../RecordingAnalytics.h"
#include "VillageClockFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverDestroy.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "scenes/DestroyConfirm.h"
#include "scenes/PopupLayer.h"
#include "services/Firebase_Events.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"

namespace {

// Building numbers start at 1, while the tables bld_Type and bld_Score are read at number - 1. The
// five constants cover the types 1 to 5 in this order.
constexpr int kResidence = 1;    // score 57
constexpr int kHotel = 37;       // score 67
constexpr int kRestaurant = 96;  // score 60
constexpr int kShop = 142;       // score 63
constexpr int kLandmark = 173;   // score 90

// The base is 420 s, less 1 % for each research level: 10 levels give 420 x 0.9 = 378. A landmark
// (type 5) takes no reduction, so it stays at 420 even with 30.
TEST(DemolitionFormulaTest, TimeByTypeAndResearch) {
    struct Case {
        int type, research;
        float seconds;
    };
    const Case cases[] = {{1, 0, 420}, {1, 10, 378}, {2, 5, 399}, {3, 20, 336}, {4, 1, 415.8f}, {5, 30, 420}};
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(System_VilleU1::DestroyTime(k.type, k.research), k.seconds) << k.type << "/" << k.research;
}

// The level factor is 1, 1.3, 1.6, 1.9, 2.2 for levels 1 to 5. Some types get a second factor from
// a certain level on, and the value is rounded after each product. Rounding only once can give a
// different score, so the order matters.
TEST(DemolitionFormulaTest, BaseScoreOfAReturnedCopy) {
    struct Case {
        int type, level, score, base;
    };
    // The rows without a second factor matter as much: a level-3 hotel stays at 1.6 x 100 = 160
    // and a level-4 restaurant at 1.9 x 50 = 95, while a level-3 residence already gets 1.3 on
    // top.
    const Case cases[] = {
        {4, 5, 100, 440},  // 2.2 x 100, x 2
        {1, 5, 100, 506},  // 220 x 2.3
        {5, 4, 100, 247},  // 190 x 1.3
        {2, 3, 100, 160},  // 1.6 x 100
        {1, 3, 57, 118},   // 91.2 -> 91, x 1.3 = 118.3 -> 118: each product rounded
        {1, 4, 10, 25},    // 19 x 1.3 = 24.7
        {2, 1, 67, 67},    {3, 2, 60, 78},  {5, 2, 90, 117}, {3, 4, 50, 95},
    };
    for (const auto& k : cases)
        EXPECT_EQ(System_VilleU1::BaseScore(k.type, k.level, k.score), k.base)
            << "type " << k.type << " level " << k.level << " score " << k.score;
}

// Village 1's unlock manager with its four trophy objects, wired to the village.
UnlockManager_VilleU1* TrophyStand(System_VilleU1& v) {
    auto* holder = engine::GameObject::Create("UnlockManager");
    auto* unlock = holder->AddComponent<UnlockManager_VilleU1>();
    // The loop variable must be a reference, as it writes the new objects into the manager's own
    // array.
    for (auto& obj : unlock->rewardGroup) obj = engine::GameObject::Create("Trophy", holder);
    v.unlockManager = holder;
    return unlock;
}

// A village with the demolition confirmation built, buildings placed with their
// Building_Control, and the manage panel open over the selected one.
class DemolitionTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        LoadShippedClips();
        prefs_->SetInt("Config_Sound", 1);
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // The platform owns the recorder, and analytics_ only reads its events.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        StartClock();  // 2026-12-26 09:00
        engine_->Step(0.02f);
        SoundManager::Create();
        Build();
    }

    void TearDown() override {
        engine::AudioSystem::Instance().Reset();
        VillageClockFixture::TearDown();
    }

    void Build() {
        // The event object is attached to the game state before the village exists, so a
        // demolition has somewhere to report to and the recorder receives it.
        auto* events = engine::GameObject::Create("Firebase");
        events->AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = events;
        engine::GameObject* canvas = nullptr;
        // Must come before BuildDestroyConfirm, which needs both the canvas and the village to
        // build the confirmation on.
        v = MakeManagedVillage(canvas);
        scenes::BuildDestroyConfirm(canvas, *v);
        engine_->Step(1.0f / 30);  // the village's start reads the saved state
        gm_->stepTutorial = 100;
        gm_->totalWorker = 10;
        // Saved after the start has read the old state. The disk now holds 10 free workers, the
        // number the interruption test counts from.
        gm_->SaveData();
        engine::AudioSystem::Instance().log().Clear();
    }

    // A working copy of a building at a level on a tile, with its placed building; its serial.
    int Place(int tile, int bldNum, int level = 1, int status = 3) {
        // The index starts at 0 here and the counter gives the new copy's serial, which the later
        // edits need to find the record.
        v->AddPickToInven(bldNum - 1);
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        if (level != 1) v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        // EXPECT and not ASSERT, because an ASSERT returns without a value and can't be used in a
        // function that returns the serial.
        EXPECT_TRUE(v->SetTilePhase(tile, EntryNow(bldNum, serial, status), true));
        PlaceBuilding(*v, tile, bldNum, serial);
        return serial;
    }
    // Saves right after the edit, so a later comparison of the disk shows only what the demolition
    // itself wrote.
    void Set(int bldNum, int serial, int field, const std::string& value) {
        v->EditInvenData(bldNum, serial, field, value);
        data_->ES3_DATAS_Inventory("save");
    }
    // The manage panel of the copy on `tile` is open, as ActiveBldManageModal leaves it.
    void Manage(int tile, int bldNum, int serial) {
        v->select_TileNum = tile;
        v->select_BldNum = bldNum;
        v->select_BldSubNum = serial;
        // The copy must exist: the result is used below without a check.
        const auto copy = v->FindCopy(bldNum, serial);
        v->_tempDestroyTypeNum = v->bld_Type[static_cast<size_t>(bldNum - 1)];
        v->_tempDestroyBldLevel = copy->level;
        // Only a residence gives workers, so only it can take some back when it goes. For the
        // other types this stays 0 and the confirmation shows a gain instead.
        v->_tempDestroyType1Worker = v->_tempDestroyTypeNum == 1 ? copy->workers : 0;
        v->isBldManageActive = true;
        v->modal_BldManage->SetActive(true);
        // Depth 1 is the manage panel, depth 2 the confirmation over it. DestroyBuilding has to
        // raise the second one itself.
        gm_->_depth1 = true;
        gm_->_depth2 = false;
    }
    // Clears the tap guard first, so that presses can follow each other at once. Without this, a
    // press shortly after another would be ignored and the test would wait for a modal that never
    // opens.
    template <class F>
    void Press(F&& f) {
        gm_->_tempMultiSwitch = false;
        f();
    }
    // DestroyBuilding opens the confirmation and DestroyDecider is its confirm button; the
    // demolition itself happens in the second.
    void Demolish() {
        Press([&] { v->DestroyBuilding(); });
        Press([&] { v->DestroyDecider(); });
    }
    // The village totals a demolition moves, as a construction would have left them.
    void Totals() {
        // Free workers are not set here, so a test that loops must reset them itself. The bed
        // totals start equal so that a withdrawal from only one of them shows.
        gm_->buildingScore_VilleU1 = 1000;
        gm_->totalBuildings_VilleU1 = 5;
        gm_->uniqueBuildings_VilleU1 = 4;
        gm_->totalBed = 20;
        gm_->totalBed_VilleU1 = 20;
        gm_->totalFood_VilleU1 = 30;
        gm_->bonusLandmark_VilleU1 = 0.05f;
        gm_->reachedLevel_VilleU1 = 30;  // no new level (and its modal) from the rescoring
    }

    RecordingAnalytics* analytics_ = nullptr;
    System_VilleU1* v = nullptr;
};

// The sign depends on the type: a residence takes its own workers away, so 10 gives "-10", while
// other types free the workers their construction took, one a level, so hotel level 3 gives "+3".
TEST_F(DemolitionTest, TheConfirmationShowsTheWorkersChange) {
    struct Case {
        const char* what;
        int bldNum, level, workers;
        const char* text;
    };
    const Case cases[] = {{"residence", kResidence, 2, 10, "-10"}, {"hotel level 3", kHotel, 3, 0, "+3"},
                          {"landmark level 5", kLandmark, 5, 0, "+5"}};
    // A new tile for each case, as the buildings of earlier cases are not removed.
    int tile = 1;
    for (const auto& k : cases) {
        const int serial = Place(tile, k.bldNum, k.level);
        if (k.workers) Set(k.bldNum, serial, CopyRecord::Workers, std::to_string(k.workers));
        Manage(tile, k.bldNum, serial);
        Press([&] { v->DestroyBuilding(); });
        EXPECT_TRUE(gm_->_depth2) << k.what;
        EXPECT_TRUE(v->modal_ConfirmDestroy->activeSelf()) << k.what;
        EXPECT_TRUE(v->screenBlack_Depth2->activeSelf()) << k.what;
        EXPECT_EQ(v->txt_returnWorker->text(), k.text) << k.what;
        EXPECT_EQ(v->txt_descDestory->term(), "Village/Desc_DestroyBuilding") << k.what;
        // The modal grows with its text: preferred height plus 480.
        EXPECT_FLOAT_EQ(engine::LocalRect(*v->modal_ConfirmDestroy).height, v->txt_descDestory->PreferredHeight() + 480)
            << k.what;
        Press([&] { v->DestroyCancel(); });
        EXPECT_FALSE(gm_->_depth2) << k.what;
        EXPECT_FALSE(v->modal_ConfirmDestroy->activeSelf()) << k.what;
        ++tile;
    }
    // During the tutorial it opens only at step 20, and can't be cancelled.
    const int serial = Place(tile, kShop);
    Manage(tile, kShop, serial);
    // Step 30 is another tutorial step and must keep the confirmation closed. At step 20 it opens,
    // and the cancel press must then have no effect.
    gm_->stepTutorial = 30;
    Press([&] { v->DestroyBuilding(); });
    EXPECT_FALSE(v->modal_ConfirmDestroy->activeSelf());
    gm_->stepTutorial = 20;
    Press([&] { v->DestroyBuilding(); });
    EXPECT_TRUE(v->modal_ConfirmDestroy->activeSelf());
    Press([&] { v->DestroyCancel(); });
    EXPECT_TRUE(v->modal_ConfirmDestroy->activeSelf());
}

// Walks one demolition of each type from the press to the returned copy. Hotel level 3: workers 10
// + 3 = 13, beds 20 - 5 = 15. Residence: workers 10 - 6 = 4. Restaurant: food 30 - 4 = 26.
// Landmark level 2: bonus 0.05 - 0.02 = 0.03.
TEST_F(DemolitionTest, StartingWithdrawsWhatTheBuildingGaveAndRunsItsTimer) {
    struct Case {
        const char* what;
        int bldNum, level;
        int workers, beds, food;  // the copy's yields
        int totalWorker, totalBed, villageBeds, food30;
        float landmark;
    };
    // From 10 free workers, 20 beds, 30 food and a 0.05 landmark bonus.
    const Case cases[] = {
        {"hotel level 3", kHotel, 3, 0, 5, 0, 13, 15, 15, 30, 0.05f},
        {"residence level 2", kResidence, 2, 6, 0, 0, 4, 20, 20, 30, 0.05f},
        {"restaurant level 1", kRestaurant, 1, 0, 0, 4, 11, 20, 20, 26, 0.05f},
        {"shop level 5", kShop, 5, 0, 0, 0, 15, 20, 20, 30, 0.05f},
        {"landmark level 2", kLandmark, 2, 0, 0, 0, 12, 20, 20, 30, 0.03f},
    };
    int tile = 1;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Emptied so that the event found below belongs to this case and not to an earlier one.
        analytics_->events.clear();
        gm_->totalWorker = 10;
        Totals();
        const int serial = Place(tile, k.bldNum, k.level);
        Set(k.bldNum, serial, CopyRecord::Workers, std::to_string(k.workers));
        Set(k.bldNum, serial, CopyRecord::Beds, std::to_string(k.beds));
        Set(k.bldNum, serial, CopyRecord::Food, std::to_string(k.food));
        // Read before the demolition, because the copy's score is rewritten by it. The village
        // must lose the score the copy had while it stood.
        const int score = v->FindCopy(k.bldNum, serial)->score;
        const int type = v->bld_Type[static_cast<size_t>(k.bldNum - 1)];
        Manage(tile, k.bldNum, serial);
        Demolish();

        EXPECT_EQ(gm_->totalWorker, k.totalWorker);
        EXPECT_EQ(gm_->totalBed, k.totalBed);
        EXPECT_EQ(gm_->totalBed_VilleU1, k.villageBeds);
        EXPECT_EQ(gm_->totalFood_VilleU1, k.food30);
        EXPECT_FLOAT_EQ(gm_->bonusLandmark_VilleU1, k.landmark);
        EXPECT_EQ(gm_->buildingScore_VilleU1, 1000 - score);
        EXPECT_EQ(gm_->totalBuildings_VilleU1, 4);
        EXPECT_EQ(gm_->uniqueBuildings_VilleU1, 3);  // its village's only copy

        const auto entry = v->TileAt(tile);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->status, 6);
        // Field 4 of the tile record is the duration in seconds, the unreduced 420 as no research
        // is set.
        EXPECT_EQ(v->DATAS_TileSave.at(tile)[4], "420");
        const auto copy = v->FindCopy(k.bldNum, serial);
        EXPECT_EQ(copy->status, 6);
        EXPECT_EQ(copy->level, k.level);
        EXPECT_EQ(copy->baseTime, "2026-12-26T09:00:00Z");
        // A landmark rescoring the village rescores its own tile too: field 7 is its full score again.
        if (type != 5) { EXPECT_EQ(copy->score, System_VilleU1::BaseScore(type, k.level, v->bld_Score[k.bldNum - 1])); }
        EXPECT_EQ(SavedTileField(tile), "6");

        EXPECT_FALSE(gm_->_depth1);
        EXPECT_FALSE(gm_->_depth2);
        EXPECT_FALSE(v->modal_ConfirmDestroy->activeSelf());
        EXPECT_FALSE(v->modal_BldManage->activeSelf());
        EXPECT_FALSE(v->isBldManageActive);
        // The cached type is cleared with the panel, so a later press can't act on the building
        // that has just gone.
        EXPECT_EQ(v->_tempDestroyTypeNum, 0);
        auto* over = v->Container_Timer_VilleU1[static_cast<size_t>(tile - 1)]->GetComponent<UI_OverDestroy>();
        ASSERT_TRUE(over);
        EXPECT_EQ(over->tileNum, tile);
        EXPECT_EQ(over->timeValue, "420");
        EXPECT_EQ(over->txt_remainTime->text(), "07:00");

        // The checks inside the loop run only if the event exists, so the flag is needed to make a
        // missing event fail.
        bool logged = false;
        for (const auto& [name, params] : analytics_->events)
            if (name == "demolBldg") {
                logged = true;
                for (const auto& [key, value] : params) {
                    // The event reports the 10 free workers from before the demolition, not the
                    // new total, so it has to read them before they are changed.
                    if (key == "totalWorker") { EXPECT_EQ(std::get<int64_t>(value), 10); }
                    if (key == "Bldg_num") { EXPECT_EQ(std::get<int64_t>(value), k.bldNum); }
                }
            }
        EXPECT_TRUE(logged);

        // The clock ends the timer; the confirmation then hands the copy back, its level kept.
        over->TimerCompleted();
        EXPECT_EQ(v->TileAt(tile)->status, 7);
        EXPECT_EQ(v->FindCopy(k.bldNum, serial)->status, 7);
        auto* building = v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)]->GetComponent<Building_Control>();
        EXPECT_TRUE(building->switchDestroy);
        EXPECT_TRUE(building->switchOn);
        ASSERT_TRUE(v->ReturnTileToInventory(tile));
        EXPECT_EQ(v->FindCopy(k.bldNum, serial)->status, 0);
        EXPECT_EQ(v->FindCopy(k.bldNum, serial)->level, k.level);
        ++tile;
    }
}

// The refusal comes from DestroyDecider, after the confirmation has opened. It lowers depth 2 but
// leaves the modal visible, so DestroyCancel is still needed to close it.
TEST_F(DemolitionTest, RefusalsChangeNothingButTheDepth) {
    struct Case {
        const char* what;
        int bldNum;
        int workers, managerType, status;
        const char* alert;
    };
    const Case cases[] = {
        {"a friend stays", kResidence, 6, 1, 3, "Alert/DestroyUnableByHomestay"},
        {"its workers are in use", kResidence, 11, 0, 3, "Alert/DestroyUnableByWorker"},
        {"it carries garbage", kHotel, 0, 0, 9, "Alert/RecycleNeed"},
    };
    int tile = 1;
    for (const auto& k : cases) {
        Totals();
        const int serial = Place(tile, k.bldNum, 1, k.status);
        Set(k.bldNum, serial, CopyRecord::Workers, std::to_string(k.workers));
        Set(k.bldNum, serial, CopyRecord::ManagerType, std::to_string(k.managerType));
        gm_->SaveData();
        Manage(tile, k.bldNum, serial);
        Press([&] { v->DestroyBuilding(); });
        // Taken after the confirmation opened and held by value, so the comparison covers the
        // confirming press alone.
        const auto inventory = v->DATAS_Inventory;
        const auto tiles = v->DATAS_TileSave;
        const std::string disk = Disk();
        Press([&] { v->DestroyDecider(); });
        EXPECT_EQ(AlertTerm(), k.alert) << k.what;
        EXPECT_FALSE(gm_->_depth2) << k.what;
        EXPECT_TRUE(gm_->_depth1) << k.what;
        EXPECT_TRUE(v->modal_ConfirmDestroy->activeSelf()) << k.what;
        EXPECT_EQ(gm_->totalWorker, 10) << k.what;
        EXPECT_EQ(gm_->buildingScore_VilleU1, 1000) << k.what;
        EXPECT_EQ(v->DATAS_Inventory, inventory) << k.what;
        EXPECT_EQ(v->DATAS_TileSave, tiles) << k.what;
        EXPECT_EQ(Disk(), disk) << k.what;
        EXPECT_FALSE(v->Container_Timer_VilleU1[static_cast<size_t>(tile - 1)]) << k.what;
        Press([&] { v->DestroyCancel(); });
        // The alert is closed before the next case, or its text could be read as that case's
        // result.
        popups_->DeactiveAllModal();
        ++tile;
    }
    // With exactly its workers free the residence goes, leaving none free.
    const int serial = Place(tile, kResidence);
    Set(kResidence, serial, CopyRecord::Workers, "10");
    Manage(tile, kResidence, serial);
    Demolish();
    EXPECT_EQ(v->TileAt(tile)->status, 6);
    EXPECT_EQ(gm_->totalWorker, 0);
}

// The unique count drops only with the last working copy in the village. Here a second hotel still
// works on tile 1, so it stays at 4 while the total goes from 5 to 4.
TEST_F(DemolitionTest, OneOfTwoWorkingCopiesKeepsTheUniqueCount) {
    Totals();
    Place(1, kHotel);
    const int second = Place(2, kHotel);
    Manage(2, kHotel, second);
    Demolish();
    EXPECT_EQ(v->TileAt(2)->status, 6);
    EXPECT_EQ(gm_->uniqueBuildings_VilleU1, 4);
    EXPECT_EQ(gm_->totalBuildings_VilleU1, 4);
}

TEST_F(DemolitionTest, DemolishingTheHundredthBuildingTakesTheTrophyBack) {
    Totals();
    auto* unlock = TrophyStand(*v);
    // Set after Totals, which would put it back to 5. The trophy is held at exactly the limit, so
    // losing one building is enough to fall below it.
    gm_->totalBuildings_VilleU1 = UnlockManager_VilleU1::kTrophyBuildings;
    v->UnlockTrophy();
    ASSERT_EQ(gm_->_trophyLvVille001, 1);
    const int serial = Place(3, kShop);
    Manage(3, kShop, serial);
    Demolish();
    ASSERT_EQ(v->TileAt(3)->status, 6);
    EXPECT_EQ(gm_->totalBuildings_VilleU1, UnlockManager_VilleU1::kTrophyBuildings - 1);
    EXPECT_EQ(gm_->_trophyLvVille001, 0);
    // The trophy's objects must be hidden along with the level, since the level alone would leave
    // them standing in the village.
    for (auto& obj : unlock->rewardGroup) EXPECT_FALSE(obj->activeSelf());
}

// Research is part of the stored time, 420 x 0.9 = 378, while the VIP buff applies only to the
// overlay's time. The price is read after a frame, when the overlay has started.
TEST_F(DemolitionTest, ResearchAndTheVipBuffShortenTheTimer) {
    gm_->level_Type1[3] = 10;
    gm_->vipBuff_destroy = 0.1f;
    const int serial = Place(4, kResidence);
    Manage(4, kResidence, serial);
    Demolish();
    EXPECT_EQ(v->DATAS_TileSave.at(4)[4], "378");  // stored before the VIP buff
    auto* over = v->Container_Timer_VilleU1[3]->GetComponent<UI_OverDestroy>();
    EXPECT_EQ(over->timeValue, "340");  // 378 x 0.9 = 340.2
    engine_->Step(1.0f / 30);
    EXPECT_EQ(over->finishCostMati, 1);
}

// The bubble is gold already earned but not yet collected. The demolition pays it out, removes the
// bubble and clears switchReward; with the flag left on, the same gold could be paid again.
TEST_F(DemolitionTest, AWaitingBubblePaysItsGoldOnce) {
    const int serial = Place(3, kShop);
    auto* building = v->Container_Building_VilleU1[2]->GetComponent<Building_Control>();
    building->UI_Object = engine::GameObject::Create("bubble");
    building->switchReward = true;
    // Read before the demolition, while the copy's record is still that of a working building.
    const double earn = v->FindCopy(kShop, serial)->earnGold;
    const double before = gm_->totalGold;
    Manage(3, kShop, serial);
    Demolish();
    EXPECT_DOUBLE_EQ(gm_->totalGold, before + earn);
    EXPECT_FALSE(building->UI_Object);
    EXPECT_FALSE(building->switchReward);
    EXPECT_FALSE(building->switchOn);
    EXPECT_TRUE(building->timerStopSwitch);
}

// The process dies before write k of a hotel's demolition. Whatever the moment, the workers its
// construction took are never lost, and nothing is withdrawn from the village before the tile
// records the demolition.
class DemolitionKillTest : public DemolitionTest, public ::testing::WithParamInterface<int> {};

// Workers are given back first and the village totals withdrawn last, so an interruption can only
// favour the player. A saved demolition always comes with 13 workers, 10 + 3 for level 3.
TEST_P(DemolitionKillTest, AKillBetweenTheSavesNeverLosesTheReturnedWorkers) {
    const int survive = GetParam();
    Totals();
    const int serial = Place(5, kHotel, 3);
    // Puts the totals on disk before the hook is set. Without it the restart would read older
    // values, and a score other than 1000 would prove nothing.
    gm_->SaveData();
    Manage(5, kHotel, serial);
    // Pressed before the hook is installed, so the count covers only the writes of the confirming
    // press.
    Press([&] { v->DestroyBuilding(); });
    int writes = 0;
    engine::SaveLibrary::SetWriteFaultForTests([&](std::size_t written) {
        if (written == 0) ++writes;
        return writes > survive;
    });
    Press([&] { v->DestroyDecider(); });
    // Taken out before the restart, which must read and write normally, and while the counter it
    // refers to still exists.
    engine::SaveLibrary::SetWriteFaultForTests(nullptr);

    Restart();
    const auto tiles = SavedTiles();
    ASSERT_TRUE(tiles);
    const bool demolishing = tiles->at(5)[2] == "6";
    // Before the demolition is recorded, 10 or more is accepted, because the gain is written first
    // and may be on disk alone.
    if (demolishing) { EXPECT_EQ(gm_->totalWorker, 13); }
    else { EXPECT_GE(gm_->totalWorker, 10); }
    // A changed score means the withdrawal was saved, and that may only be so if the tile already
    // says demolishing.
    if (gm_->buildingScore_VilleU1 != 1000) { EXPECT_TRUE(demolishing); }
    // Gain, inventory, tiles, then the withdrawal (a level-3 hotel's copy holds 1 bed).
    if (survive >= 4) {
        EXPECT_TRUE(demolishing);
        // The bed total shows that the withdrawal arrived with the fourth write: 20 - 1 = 19.
        EXPECT_EQ(gm_->totalBed_VilleU1, 19);
    }
}

// The upper end of Range is not included, so the test runs with 0 to 8 surviving writes. That goes
// past the four writes checked above and covers the later saves as well.
INSTANTIATE_TEST_SUITE_P(EveryWrite, DemolitionKillTest, ::testing::Range(0, 9));

}  // namespace

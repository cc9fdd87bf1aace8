// Construction of a copy on a tile and the village economy formulas.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "VillageClockFixture.h"
#include "buildings/UI_OverInfo.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "scenes/PopupLayer.h"
#include "village/List_TilesVilleU1.h"

namespace {

using Terms = System_VilleU1::GoldTerms;

// The table pins both sides of the two step limits. Up to step 17 the time grows by 1.18 a step
// from 60 s: step 16 gives 60 x 1.18^15 = 718.42. From there the exponent gains only 0.6 a step,
// so step 29 has 16 + 12 x 0.6 = 23.2 and gives 2791.34. From step 30 it is linear: 3083 plus 3 %
// a step, so step 40 gives 3083 x 1.3 = 4007.9.
TEST(ConstructionFormulaTest, BuildTimeCurveSwitchesFormulaAtItsSteps) {
    // First-play tuning values; expected seconds worked out by hand in single precision.
    struct Case {
        // The last two arguments scale the whole result: 60 x 1.18^3 = 98.58 at step 4, then x 1.7
        // x 0.9 = 150.83. The first of them applies on the linear part too, as 3083 x 5 = 15415
        // shows.
        int step;
        float c, r, seconds;
    };
    const Case cases[] = {
        {1, 1, 1, 60.0f},        {16, 1, 1, 718.42438f},  {17, 1, 1, 847.74072f}, {29, 1, 1, 2791.3445f},
        {30, 1, 1, 3083.0f},     {31, 1, 1, 3175.49f},    {40, 1, 1, 4007.9f},    {30, 5, 1, 15415.0f},
        {2, 1.9f, 1, 134.51999f}, {4, 1.7f, 0.9f, 150.83032f},
    };
    // EXPECT_FLOAT_EQ allows 4 units in the last place, so a change in the order of the float
    // operations may pass, while a shifted step limit does not.
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(System_VilleU1::BuildTimeCurve(k.step, k.c, k.r, 1.18f, 0.6f, 3083, 0.03f), k.seconds)
            << "step " << k.step << " c " << k.c;
}

// Levels 0 and 6 lie just outside the valid range 1 to 5 and must give 0 for lava, workers and
// weight. Lava is 10 a level, and a residence (type 1) takes no workers at any level, which is why
// it can be built with none free.
TEST(ConstructionFormulaTest, LavaWorkersAndStandingWeightByLevel) {
    struct Case {
        // The weight is not linear: 1, 2, 3, 5, 8. CalcBuildTime adds it to the step for copies
        // already standing, so a level-5 copy slows the next build much more than a level-1 copy
        // does.
        int level, lava, hotelWorkers, residenceWorkers, weight;
    };
    const Case cases[] = {{0, 0, 0, 0, 0}, {1, 10, 1, 0, 1}, {2, 20, 2, 0, 2}, {3, 30, 3, 0, 3},
                          {4, 40, 4, 0, 5}, {5, 50, 5, 0, 8}, {6, 0, 0, 0, 0}};
    for (const auto& k : cases) {
        EXPECT_EQ(System_VilleU1::LavaCost(k.level), k.lava) << k.level;
        EXPECT_EQ(System_VilleU1::BuildWorkers(2, k.level), k.hotelWorkers) << k.level;
        EXPECT_EQ(System_VilleU1::BuildWorkers(1, k.level), k.residenceWorkers) << k.level;
        EXPECT_EQ(System_VilleU1::StandingWeight(k.level), k.weight) << k.level;
    }
}

// Sets the terms the cases share and leaves the bonuses (castle, parasol, road, food, VIP) at
// their defaults, so a case names only the bonus it is about.
Terms Gold(int type, int village, int earn, int level, int visitors, int stars) {
    Terms t;
    t.type = type;
    t.village = village;
    t.earnGold = earn;
    t.level = level;
    t.visitors = visitors;
    t.stars = stars;
    return t;
}

// The level factor is 1, 1.3, 1.6, 1.9, 2.2 for levels 1 to 5, and visitors and stars add 1 %
// each. Hotel level 3 with 10 visitors and 20 stars: 100 x 1.6 x 1.3 = 208. The second rounding
// comes after the further bonuses.
TEST(ConstructionFormulaTest, GoldOfOneCollection) {
    struct Case {
        const char* what;
        Terms terms;
        double gold;
    };
    // The list is filled step by step because several cases reuse one set of terms with a single
    // change. A Case holds its terms by value, so changing castle, parasol or fed after a push
    // leaves the earlier cases as they were.
    std::vector<Case> cases;
    cases.push_back({"hotel level 3", Gold(2, 1, 100, 3, 10, 20), 208});
    cases.push_back({"hotel level 1", Gold(2, 1, 100, 1, 10, 20), 130});
    auto castle = Gold(2, 3, 100, 2, 5, 5);
    castle.oldCastle = 7;
    cases.push_back({"hotel under the old castle", castle, 153});  // 143 x 1.07
    castle.village = 1;
    cases.push_back({"the old castle counts in village 3 only", castle, 143});
    auto square = Gold(3, 1, 51, 4, 0, 0);
    square.research = 4;
    // Three levels here are worth 9 %, the 1.09 in the product below, while four levels of
    // research are worth 4 %.
    square.mainSquare = 3;
    cases.push_back({"restaurant under the cathedral", square, 110});  // 1.04 x 96.9 x 1.09
    // 80 x 1.3 for level 2 is 104, x 1.15 for 12 visitors and 3 stars is 119.6, rounded to 120.
    // The parasol's 10 % then makes 132; without it the 120 stands.
    auto parasol = Gold(3, 2, 80, 2, 12, 3);
    parasol.parasol = 10;
    cases.push_back({"restaurant under the parasol", parasol, 132});
    parasol.village = 3;
    cases.push_back({"the parasol counts in village 2 only", parasol, 120});
    auto shop = Gold(4, 1, 48, 5, 20, 10);
    shop.research = 3;
    shop.donkeyRoad = 4;
    shop.mainSquare = 2;
    shop.food = 30;
    shop.foodTable = 20;
    shop.foodResearch = 10;
    cases.push_back({"shop with road, cathedral and food", shop, 176});
    // Only the part of the food above the table value counts, at 1 % a unit. Equal amounts give
    // nothing, so a comparison that lets the limit itself count would show here.
    auto fed = Gold(4, 2, 100, 1, 0, 0);
    fed.food = 14;
    fed.foodTable = 14;
    cases.push_back({"food at the table value", fed, 100});
    fed.food = 15;
    cases.push_back({"one food above", fed, 101});
    // -1 stands for a village level without a table entry. The food is still 15 at this point, so
    // treating -1 as an ordinary limit would pay a bonus of 16 units.
    fed.foodTable = -1;
    cases.push_back({"no table entry", fed, 100});
    // The VIP share applies to the 208 of the first case: 208 x 1.05 = 218.4, rounded to 218.
    auto vip = Gold(2, 1, 100, 3, 10, 20);
    vip.vipReward = 0.05f;
    cases.push_back({"VIP reward", vip, 218});
    // Halves go to the even neighbour at both roundings: 5 x 1.5 = 7.5 becomes 8, but 3 x 1.5 =
    // 4.5 becomes 4. Rounding halves up would give 5 in the second case and fail.
    cases.push_back({"first rounding 7.5 to 8", Gold(2, 1, 5, 1, 25, 25), 8});
    cases.push_back({"first rounding 4.5 to 4", Gold(2, 1, 3, 1, 25, 25), 4});
    // Without visitors and stars the first product is exactly 3, so the half comes from the VIP
    // step alone: 3 x 1.5 = 4.5.
    auto half = Gold(2, 1, 3, 1, 0, 0);
    half.vipReward = 0.5f;
    cases.push_back({"second rounding 4.5 to 4", half, 4});
    half.earnGold = 5;
    cases.push_back({"second rounding 7.5 to 8", half, 8});
    cases.push_back({"residence", Gold(1, 1, 100, 3, 10, 20), 0});
    cases.push_back({"landmark", Gold(5, 1, 100, 3, 10, 20), 0});
    cases.push_back({"no village", Gold(2, 0, 100, 3, 10, 20), 0});
    for (const auto& k : cases) EXPECT_EQ(System_VilleU1::GoldOfCollection(k.terms), k.gold) << k.what;
}

// Fixture for the tests that run ProceedBuild on a real village object. A test makes copies with
// Copy, puts some on tiles with Stand, names the target with Select and calls ProceedBuild, then
// reads the village, the game state and the disk. The base fixture supplies the clock, the engine,
// the stores and Restart.
class ConstructionTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        LoadShippedClips();
        // The tween manager is a singleton, so tweens left by an earlier test are dropped before
        // this one starts running them.
        engine::TweenManager::Instance().Clear();
        RunTweens();
        RunAudio();
        prefs_->SetInt("Config_Sound", 1);
        StartClock();  // 2026-12-26 09:00
        // The step comes before BuildVillage so that the lava and worker totals are written to a
        // game state that has already started.
        engine_->Step(0.02f);  // the game state's first start
        SoundManager::Create();
        BuildVillage();
    }

    // Tweens and audio are emptied before the base class tears down, as both live in singletons
    // that outlast the test and could carry its state into the next one.
    void TearDown() override {
        engine::TweenManager::Instance().Clear();
        engine::AudioSystem::Instance().Reset();
        VillageClockFixture::TearDown();
    }

    void BuildVillage() {
        gm_->stepTutorial = 100;
        // The expected totals below count from these two: 100 lava and 10 workers, so a level-3
        // hotel leaves 70 and 7.
        gm_->totalLava = 100;
        gm_->totalWorker = 10;
        popups_ = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        v = MakeVillage();
        v->obj_popupManager = &popups_->gameObject();
        auto* canvas = engine::GameObject::Create("Canvas");
        auto make = [&](const char* name) { return engine::GameObject::Create(name, canvas); };
        v->OverUI_Container = make("OverUI_Container");
        v->modal_BldBuild = make("modal_BldBuild");
        v->screen_BldInfo = make("screen_BldInfo");
        v->modal_ConfirmSameBuild = make("modal_ConfirmSameBuild");
        // The question and its black screen start hidden, so finding them active later proves that
        // ProceedBuild opened them.
        v->modal_ConfirmSameBuild->SetActive(false);
        // The text is a child of the modal because the modal takes its height from it: preferred
        // text height plus 450.
        v->txt_descSameBuild = engine::GameObject::Create("txt_descSameBuild", v->modal_ConfirmSameBuild.get())
                                   ->AddComponent<engine::Text>();
        v->screenBlack_Depth2 = make("screenBlack_Depth2");
        v->screenBlack_Depth2->SetActive(false);
        v->UI_OverInfoGroup = UI_OverInfo::Template();
        auto* tiles = engine::GameObject::Create("Tiles")->AddComponent<List_TilesVilleU1>();
        // Tile t sits at index t - 1, so the list must be empty before the loop. Tile 5 is read as
        // element 4 in the tests, and any entry left in front would shift it.
        tiles->tile_VilleU1.clear();
        for (int t = 1; t <= System_VilleU1::kContainerSlots; ++t) {
            auto* tile = engine::GameObject::Create("Tile_" + std::to_string(t));
            // The tile number is used as x so that an overlay's position tells which tile it
            // belongs to: tile 5 at (5, 0, 2) gets its overlay at (5, 2.5, 2).
            tile->transform.localPosition = {static_cast<float>(t), 0, 2};
            tiles->tile_VilleU1.push_back(tile);
        }
        // The two flags are set by hand to the state of an open modal. Closing it must clear both,
        // which the tests can only see if they start as true.
        gm_->_depth2 = true;  // the build modal is open
        v->isBldBuildActive = true;
        engine_->Step(1.0f / 30);
        // Sounds from building the scene are dropped, since the tests compare the complete list of
        // effects with the one sound they expect.
        engine::AudioSystem::Instance().log().Clear();
    }

    // A new unbuilt copy of a building at a level; returns its serial.
    int Copy(int bldNum, int level = 1) {
        // Building numbers start at 1 but AddPickToInven takes an index from 0. The serial is then
        // read back from the building's counter, so the line below must follow at once.
        v->AddPickToInven(bldNum - 1);
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        if (level != 1) v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        // Memory and disk are brought level here, so a test that compares Disk() before and after
        // a call sees only what that call wrote.
        SaveStores();
        return serial;
    }
    // Changes the copy's own record and no tile. That difference is used on purpose to model a
    // copy whose tile is not in this village's table.
    void SetStatus(int bldNum, int serial, int status) {
        v->EditInvenData(bldNum, serial, CopyRecord::Status, std::to_string(status));
        SaveStores();
    }
    // A copy standing on a tile of this village in a status.
    void Stand(int tile, int bldNum, int serial, int status) {
        ASSERT_TRUE(v->SetTilePhase(tile, EntryNow(bldNum, serial, status), false));
    }
    // ProceedBuild takes no arguments and works on these three fields, which in the game are
    // filled by choosing a tile and a building.
    void Select(int tile, int bldNum, int serial) {
        v->select_TileNum = tile;
        v->select_BldNum = bldNum;
        v->select_BldSubNum = serial;
    }
    // Covers the inventory and the tiles only. Lava and workers belong to the game state and reach
    // the disk through gm_->SaveData().
    void SaveStores() {
        data_->ES3_DATAS_Inventory("save");
        data_->ES3_DATAS_TileSave("save");
    }
    // Returns the one-shot clips of the effects source in the order played. Music and looping
    // sounds are left out, so an exact comparison with a one-element list also shows that nothing
    // else was played.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            if (e.source == "Audio_FX" && e.kind == engine::AudioLog::Kind::OneShot) out.push_back(e.clip);
        return out;
    }

    System_VilleU1* v = nullptr;
};

// The step is the level plus the unlock term plus the group's addition plus the weight of the
// standing copies. A new residence has 1 + 1 = 2, and its type factor is 1.9: 60 x 1.18 x 1.9 =
// 134.52. The other types seen here have 1.7 (hotel), 2 (shop) and 5 (landmark).
TEST_F(ConstructionTest, BuildTimeReadsTheCatalogueResearchAndStandingCopies) {
    struct Case {
        const char* what;
        int bldNum, level;
        float seconds;
    };
    // 1: residence of group 0 (unlock term 1); 36: hotel of group 1, unlock 1; 21 and 29:
    // residences of groups 2 and 3, unlock 1; 173: landmark of group 1; 142: shop of group 0.
    const Case cases[] = {
        {"new residence, step 2", 1, 1, 134.51999f},        {"hotel level 3 with 10 research, step 4", 36, 3, 150.83032f},
        {"group 2 adds 10, step 12", 21, 1, 704.05518f},    {"group 3 adds 20, step 22", 29, 1, 2646.4434f},
        {"landmark, step 2", 173, 1, 353.99997f},           {"shop level 2 with 5 research, step 3", 142, 2, 158.73358f},
    };
    // Each type reads its own research row, at 1 % off a level: 10 levels give the hotel x 0.9,
    // and 5 give the shop x 0.95, so 60 x 1.18^2 x 2 x 0.95 = 158.73.
    gm_->level_Type2[2] = 10;
    gm_->level_Type4[3] = 5;
    gm_->level_Type1[1] = 50;  // other research rows change nothing
    for (const auto& k : cases) EXPECT_FLOAT_EQ(v->CalcBuildTime(k.bldNum, k.level), k.seconds) << k.what;

    // Copies of levels 4 and 5 count (5 + 8) while they stand anywhere on the island, whatever
    // tile or village; under construction, demolished or unplaced they add nothing.
    const int a = Copy(1, 4);
    const int b = Copy(1, 5);
    struct Standing {
        int statusA, statusB;
        float seconds;
    };
    // Both working: step 2 + 5 + 8 = 15, so 60 x 1.18^14 x 1.9 = 1156.8. Only the level-4 copy
    // working: step 7 and 307.7. Statuses 3, 4, 5 and 9 count as standing; 0, 1, 2, 6 and 7 do
    // not.
    const Standing standing[] = {{3, 9, 1156.785f}, {4, 5, 1156.785f}, {1, 2, 134.51999f},
                                 {6, 7, 134.51999f}, {0, 0, 134.51999f}, {3, 1, 307.74908f}};
    for (const auto& k : standing) {
        SetStatus(1, a, k.statusA);
        SetStatus(1, b, k.statusB);
        EXPECT_FLOAT_EQ(v->CalcBuildTime(1, 1), k.seconds) << k.statusA << "/" << k.statusB;
    }
}

TEST_F(ConstructionTest, GoldRewardReadsTheLoadedVillage) {
    // Village 2 gets a different number of visitors so that reading the wrong village shows: 40
    // visitors would give the level-1 hotel 160 instead of 130.
    gm_->visitor_VilleU1 = 10;
    gm_->visitor_VilleU2 = 40;
    gm_->totalStar = 20;
    v->bld_Earn_Gold[37 - 1] = 100;   // a hotel
    v->bld_Earn_Gold[142 - 1] = 100;  // a shop
    EXPECT_EQ(v->GoldReward(37, 3), 208);
    EXPECT_EQ(v->GoldReward(37, 1), 130);
    EXPECT_EQ(v->GoldReward(1, 3), 0);    // residence
    EXPECT_EQ(v->GoldReward(171, 3), 0);  // landmark
    gm_->level_Type2[5] = 3;
    gm_->level_Type0[6] = 1;  // + 2
    EXPECT_EQ(v->GoldReward(37, 1), 136);  // 1.05 x 100 x 1.3, just under 136.5 in single precision
    gm_->vipBuff_reward = 0.1f;
    EXPECT_EQ(v->GoldReward(37, 1), 150);  // 136 x 1.1 = 149.6

    // Village 2's food table starts at 14: one food unit above it adds 1 %.
    auto* second = MakeVillage("V002");
    // The VIP and shared research values are put back to 0, and stars and visitors follow, so the
    // base is exactly 100 and a single food unit becomes visible. The hotel research stays at 3
    // and must not touch a shop.
    gm_->vipBuff_reward = 0;
    gm_->level_Type0[6] = 0;
    second->bld_Earn_Gold[142 - 1] = 100;
    gm_->reachedLevel_VilleU2 = 1;
    gm_->totalFood_VilleU2 = 14;
    gm_->totalStar = 0;
    gm_->visitor_VilleU2 = 0;
    EXPECT_EQ(second->GoldReward(142, 1), 100);
    gm_->totalFood_VilleU2 = 15;
    EXPECT_EQ(second->GoldReward(142, 1), 101);
    // A village code that matches no village earns nothing instead of falling back to one of them.
    second->villeCode = "V009";
    EXPECT_EQ(second->GoldReward(142, 1), 0);
}

// The full path of one accepted build: records, charge, saving, overlay, then the closed modal.
// Two times are kept apart throughout: the tile stores the time without the VIP reduction, and the
// overlay runs on 167.58925 x 0.9 = 150.83032.
TEST_F(ConstructionTest, ProceedBuildPlacesTheCopyChargesAndShowsItsOverlay) {
    gm_->vipBuff_build = 0.1f;
    const int serial = Copy(37, 3);  // hotel level 3: 30 lava, 3 workers, 167.58925 s
    Select(5, 37, serial);
    v->ProceedBuild();

    const auto tile = v->TileAt(5);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->bldNum, 37);
    EXPECT_EQ(tile->serial, serial);
    EXPECT_EQ(tile->status, 1);
    EXPECT_EQ(tile->stamp, "2026-12-26T09:00:00Z");
    EXPECT_EQ(v->DATAS_TileSave.at(5)[4], "167.5892");  // 167.58925 s before the VIP reduction
    const auto copy = v->FindCopy(37, serial);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->status, 1);
    EXPECT_EQ(copy->baseTime, "2026-12-26T09:00:00Z");
    EXPECT_EQ(gm_->totalLava, 70);
    EXPECT_EQ(gm_->totalWorker, 7);

    // Saved: the stores on disk hold the construction and the charged state.
    EXPECT_EQ(SavedTileField(5), "1");
    // A second GameManager is filled from disk, because gm_ would show the new totals even if they
    // had never been saved.
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.totalLava, 70);
    EXPECT_EQ(saved.totalWorker, 7);

    // Overlays are stored by tile number less 1, as the tiles are, so tile 5 is slot 4.
    auto* overlay = v->Container_Timer_VilleU1[4].get();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parent(), v->OverUI_Container.get());
    auto* info = overlay->GetComponent<UI_OverInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->tileNum, 5);
    EXPECT_FLOAT_EQ(info->completeTime, 150.83032f);
    // The overlay shows whole seconds: 150.83 becomes 151, and 151 s is 2 minutes 31.
    EXPECT_EQ(info->timeValue, "151");
    EXPECT_EQ(info->txt_remainTime->text(), "02:31");
    EXPECT_TRUE(info->icon_spotType[1]->activeSelf());  // hotel
    EXPECT_FALSE(info->icon_spotType[0]->activeSelf());
    // The extra parentheses keep the commas of the braces from being read as further arguments of
    // the macro.
    EXPECT_EQ(info->thisPos, (engine::Vec3{5, 2.5f, 2}));

    // The bare tile is hidden once a building occupies it; both would otherwise be shown in the
    // same place.
    EXPECT_FALSE(List_TilesVilleU1::instance->tile_VilleU1[4]->activeSelf());
    EXPECT_FALSE(v->modal_BldBuild->activeSelf());
    EXPECT_FALSE(v->isBldBuildActive);
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_FALSE(v->passSameBuild);
    EXPECT_EQ(Effects(), std::vector<std::string>{"sfx_07"});  // the working sound
    EXPECT_EQ(AlertTerm(), "");

    // The overlay's first price, once it has started: 151 s cost 1 Mati.
    engine_->Step(1.0f / 30);
    // The price is not set by ProceedBuild itself but when the overlay starts, so a frame has to
    // pass before it can be read.
    EXPECT_EQ(info->finishCostMati, 1);
}

TEST_F(ConstructionTest, AResidenceTakesLavaButNoWorkers) {
    // With no workers free, any worker demand would turn the build into a refusal. Level 2 costs
    // 20 lava, which leaves 80.
    gm_->totalWorker = 0;
    const int serial = Copy(1, 2);
    Select(3, 1, serial);
    v->ProceedBuild();
    EXPECT_EQ(v->TileAt(3)->status, 1);
    EXPECT_EQ(gm_->totalLava, 80);
    EXPECT_EQ(gm_->totalWorker, 0);
}

// The first call only opens the question and sets passSameBuild; the second finds the flag set,
// skips the question and builds. The flag must be cleared by the build, or the next duplicate
// would go up without asking.
TEST_F(ConstructionTest, ASecondCopyOfAStandingBuildingAsksOnce) {
    const int standing = Copy(37);
    Stand(2, 37, standing, 3);
    const int serial = Copy(37);
    Select(5, 37, serial);
    const std::string before = Disk();
    v->ProceedBuild();
    EXPECT_TRUE(v->modal_ConfirmSameBuild->activeSelf());
    EXPECT_TRUE(v->screenBlack_Depth2->activeSelf());
    EXPECT_TRUE(v->passSameBuild);
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_EQ(v->txt_descSameBuild->term(), "Village/Desc_SameBuildConfirm");
    EXPECT_FLOAT_EQ(v->modal_ConfirmSameBuild->transform.sizeDelta.y, v->txt_descSameBuild->PreferredHeight() + 450);
    EXPECT_FALSE(v->TileAt(5));
    EXPECT_EQ(gm_->totalLava, 100);
    EXPECT_EQ(Disk(), before);
    // It slides up from half the screen height less 180 pixels into its place.
    const float rest = 1920.0f / 2;
    // This has to be read before any frame passes, as the slide starts at 960 - 180 = 780 and
    // moves with the first step. Ten frames of 1/30 s are enough to bring it to 960.
    EXPECT_FLOAT_EQ(engine::ScreenPosition(*v->modal_ConfirmSameBuild).y, 1920.0f / 2 - 180);
    Frames(10, 1.0f / 30);
    EXPECT_FLOAT_EQ(engine::ScreenPosition(*v->modal_ConfirmSameBuild).y, rest);

    v->ProceedBuild();  // the confirmation's confirm button
    EXPECT_EQ(v->TileAt(5)->status, 1);
    EXPECT_FALSE(v->modal_ConfirmSameBuild->activeSelf());
    EXPECT_FALSE(v->screenBlack_Depth2->activeSelf());
    EXPECT_FALSE(v->passSameBuild);
    // Only the second call charges: 100 - 10 for a level-1 copy. A charge at the question as well
    // would leave 80.
    EXPECT_EQ(gm_->totalLava, 90);
}

// Status 9 counts as working here too, so the question appears for it as for status 3. Cancelling
// must close the question and clear passSameBuild, but leave the depth flag and the build modal
// alone, as the player is still choosing.
TEST_F(ConstructionTest, CancellingTheQuestionKeepsTheBuildModalOpen) {
    Stand(2, 37, Copy(37), 9);
    Select(5, 37, Copy(37));
    v->ProceedBuild();
    ASSERT_TRUE(v->passSameBuild);
    v->DeactiveSameBuildModal();
    EXPECT_FALSE(v->modal_ConfirmSameBuild->activeSelf());
    EXPECT_FALSE(v->screenBlack_Depth2->activeSelf());
    EXPECT_FALSE(v->passSameBuild);
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_TRUE(v->modal_BldBuild->activeSelf());
    Frames(5);  // past the tap guard
    v->ProceedBuild();  // asked again for the same placement after a cancel
    EXPECT_TRUE(v->modal_ConfirmSameBuild->activeSelf());
}

TEST_F(ConstructionTest, NoQuestionWhenTheBuildingOnlyStandsElsewhereOrIsNotWorking) {
    // Statuses of the same building's tile record here that do not ask: under construction,
    // built and waiting, demolishing, demolished and waiting.
    for (int status : {1, 2, 6, 7}) {
        // Only the tile table is emptied between rounds; the earlier copies stay in the inventory.
        // The five builds of this test take 50 of the 100 lava, so none is refused for cost.
        v->DATAS_TileSave.clear();
        Stand(2, 37, Copy(37), status);
        Select(5, 37, Copy(37));
        v->ProceedBuild();
        EXPECT_FALSE(v->passSameBuild) << status;
        EXPECT_EQ(v->TileAt(5)->status, 1) << status;
    }
    // A working copy standing in another village: its copy record works, no tile here holds it.
    v->DATAS_TileSave.clear();
    const int elsewhere = Copy(40);
    // Only the copy record says it works, and no tile in this table holds it. The question must
    // therefore look at the tiles and not at the inventory.
    SetStatus(40, elsewhere, 3);
    Select(6, 40, Copy(40));
    v->ProceedBuild();
    EXPECT_FALSE(v->passSameBuild);
    EXPECT_EQ(v->TileAt(6)->status, 1);
}

TEST_F(ConstructionTest, TheBuildModalClosesOnlyPastTheTapGuard) {
    // Hidden beforehand so that the check after closing proves the modal's closing switched the
    // overlays back on.
    v->OverUI_Container->SetActive(false);
    gm_->_tempMultiSwitch = true;
    v->DeactiveBldBuildModal();
    EXPECT_TRUE(v->modal_BldBuild->activeSelf());
    EXPECT_TRUE(gm_->_depth2);
    gm_->_tempMultiSwitch = false;
    v->DeactiveBldBuildModal();
    EXPECT_FALSE(v->modal_BldBuild->activeSelf());
    EXPECT_FALSE(v->screen_BldInfo->activeSelf());
    EXPECT_TRUE(v->OverUI_Container->activeSelf());
    EXPECT_FALSE(v->isBldBuildActive);
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_TRUE(gm_->_tempMultiSwitch);  // armed for the next 0.15 s
}

// ProceedBuild has to close the modal by a way that ignores the guard. Going through the guarded
// DeactiveBldBuildModal would leave the modal open over a copy that is already placed and paid
// for.
TEST_F(ConstructionTest, ABuildClosesTheBuildModalEvenWithinTheTapGuard) {
    gm_->_tempMultiSwitch = true;  // the modal opened a moment ago
    Select(5, 37, Copy(37));
    v->ProceedBuild();
    EXPECT_EQ(v->TileAt(5)->status, 1);
    EXPECT_FALSE(v->modal_BldBuild->activeSelf());
    EXPECT_FALSE(gm_->_depth2);
}

TEST_F(ConstructionTest, RefusalsShowTheirAlertAndChangeNothing) {
    struct Case {
        const char* what;
        int lava, workers;
        int tile;
        // Seven above the new serial names a copy that the emptied inventory does not hold.
        int serialOffset;  // 0 the unbuilt copy, else a serial that does not exist
        bool copyPlaced, tileTaken;
        const char* alert;
    };
    // A level-1 shop (building 142): 10 lava and 1 worker.
    const Case cases[] = {
        {"lava short", 5, 10, 5, 0, false, false, "Alert/OutOfLava"},
        {"workers short", 50, 0, 5, 0, false, false, "Alert/OutOfWorker"},
        {"both short", 0, 0, 5, 0, false, false, "Alert/OutOfLavaWorker"},
        {"no such copy", 100, 10, 5, 7, false, false, "Alert/UnableBuilding"},
        {"copy already placed", 100, 10, 5, 0, true, false, "Alert/UnableBuilding"},
        {"tile taken", 100, 10, 5, 0, false, true, "Alert/UnableBuilding"},
        {"no tile 0", 100, 10, 0, 0, false, false, "Alert/UnableBuilding"},
        {"no tile beyond the village", 100, 10, 68, 0, false, false, "Alert/UnableBuilding"},
    };
    for (const auto& k : cases) {
        v->DATAS_TileSave.clear();
        v->DATAS_Inventory.clear();
        // The inventory is emptied but the serial counter is not, so the serial has to be taken
        // from Copy and can't be assumed to be 1.
        const int serial = Copy(142);
        if (k.copyPlaced) SetStatus(142, serial, 1);
        // The tile is taken by a different building, which keeps the same-building question out of
        // this case.
        if (k.tileTaken) Stand(k.tile, 1, Copy(1), 3);
        gm_->totalLava = k.lava;
        gm_->totalWorker = k.workers;
        // The case's lava and workers must be on disk before Disk() is read, or the comparison
        // would start from the previous case's totals.
        gm_->SaveData();
        Select(k.tile, 142, serial + k.serialOffset);
        // These are full copies of the maps, not references; a reference would compare the map
        // with itself and always match.
        const auto inventory = v->DATAS_Inventory;
        const auto tiles = v->DATAS_TileSave;
        const std::string disk = Disk();
        engine::AudioSystem::Instance().log().Clear();

        v->ProceedBuild();
        EXPECT_EQ(AlertTerm(), k.alert) << k.what;
        EXPECT_EQ(Effects(), std::vector<std::string>{"sfx_14"}) << k.what;
        EXPECT_EQ(gm_->totalLava, k.lava) << k.what;
        EXPECT_EQ(gm_->totalWorker, k.workers) << k.what;
        EXPECT_EQ(v->DATAS_Inventory, inventory) << k.what;
        EXPECT_EQ(v->DATAS_TileSave, tiles) << k.what;
        EXPECT_EQ(Disk(), disk) << k.what;
        EXPECT_TRUE(v->modal_BldBuild->activeSelf()) << k.what;
        for (const auto& slot : v->Container_Timer_VilleU1) EXPECT_FALSE(slot) << k.what;
    }
}

// The cost is checked again on the confirming call, since lava may have gone in between. The
// refusal leaves the question and its flag standing, so the player can confirm again once there is
// enough.
TEST_F(ConstructionTest, AShortfallAfterTheQuestionKeepsItOpen) {
    Stand(2, 37, Copy(37), 3);
    Select(5, 37, Copy(37));
    v->ProceedBuild();
    gm_->totalLava = 0;
    v->ProceedBuild();
    EXPECT_EQ(AlertTerm(), "Alert/OutOfLava");
    EXPECT_TRUE(v->modal_ConfirmSameBuild->activeSelf());
    EXPECT_TRUE(v->passSameBuild);
    EXPECT_FALSE(v->TileAt(5));
}

// The order of the saves is what protects the player. The tile record is on disk after the second
// write and the charge only after the third, so an interruption can leave a construction that was
// not paid for, but not a payment without its construction.
TEST_F(ConstructionTest, AKillBetweenTheSavesNeverLosesWhatWasPaid) {
    // The build writes three files; the process dies before write k (k = 3: none is lost).
    for (int survive = 0; survive <= 3; ++survive) {
        SCOPED_TRACE(survive);
        const int serial = Copy(37, 2);  // 20 lava, 2 workers
        gm_->SaveData();
        const int lavaBefore = gm_->totalLava;
        // Each round uses its own tile, 10 to 13, because a construction saved by an earlier round
        // may still be there. Such a copy has status 1 and so does not bring up the question.
        Select(10 + survive, 37, serial);
        int writes = 0;
        engine::SaveLibrary::SetWriteFaultForTests([&](std::size_t written) {
            // A count of 0 bytes marks the start of a new write. Once the count passes survive,
            // that write and those after it fail, like a process that has died. ProceedBuild still
            // attempts its three saves, so writes ends at 3 in each round.
            if (written == 0) ++writes;
            return writes > survive;
        });
        v->ProceedBuild();
        // Removed before the local counter goes out of scope and before anything else saves, as
        // the hook refers to both locals by reference.
        engine::SaveLibrary::SetWriteFaultForTests(nullptr);
        EXPECT_EQ(writes, 3);

        // From here gm_ holds what was read back from disk, so the checks below see the saved
        // state and not the one in memory.
        Restart();
        const auto tiles = SavedTiles();
        const auto inventory = DataManager::ReadStoreValue<InventoryMap>(DataManager::kInventoryKey,
                                                                         DataManager::kInventoryFile);
        const bool tileSaved = tiles && tiles->contains(10 + survive);
        // Stays false if the inventory can't be read, a record can't be parsed or the serial is
        // absent, so a lost copy fails the check.
        bool copySaved = false;
        if (inventory)
            for (const auto& text : inventory->at(37))
                if (auto c = CopyRecord::Parse(text); c && c->serial == serial) copySaved = c->status == 1;
        const bool charged = gm_->totalLava == lavaBefore - 20;
        if (charged) {
            EXPECT_TRUE(tileSaved);
            EXPECT_TRUE(copySaved);
        }
        // Charged only if all three writes went through; with survive = 2 the construction is
        // saved and the lava is still 100.
        EXPECT_EQ(charged, survive == 3);
        EXPECT_EQ(tileSaved, survive >= 2);

        // The next round plays on from what was saved.
        engine::ClockService::SetCurrent(clock_.get());
        // Restart replaced the running game, so the sound manager and the village are built anew,
        // and the stores are loaded into the new village afterwards. The building counter is
        // loaded too, since Copy takes its serial from it.
        SoundManager::Create();
        BuildVillage();
        data_->ES3_DATAS_Inventory("load");
        data_->ES3_DATAS_TileSave("load");
        data_->ES3_DATAS_BuildingCount("load");
        gm_->totalLava = lavaBefore;
        gm_->totalWorker = 10;
    }
}

}  // namespace

// Building scores, the view bonus and the village's view, food and clean ratios with their alarms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "VillageFixture.h"
#include "buildings/Tile_Control.h"
#include "missions/ToDoListManager.h"
#include "village/List_TilesVilleU1.h"

namespace {

constexpr int kHere = 10;  // the scored tile
// Its neighbours, top left .. bottom right; 27 (bottom centre) is the tile in front.
constexpr std::array<int, 8> kAround{21, 22, 23, 24, 25, 26, 27, 28};
constexpr int kFront = 27;

// Test buildings (their catalogue rows are rewritten): building number -> role.
constexpr int kResidence = 1;  // type 1, score 100, height 20
constexpr int kHotel = 2;      // type 2, score 100, height 20
constexpr int kLow = 3;        // type 1, score 100, height 10
constexpr int kShop = 4;       // type 4, score 100, height 20

}  // namespace

// A village whose first buildings are plain test buildings, with a tile set and a mission list.
class VillageScoreTest : public VillageFixture {
public:
    void SetUp() override {
        VillageFixture::SetUp();
        gm_->stepTutorial = 100;
        prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
        todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
        v = MakeVillage(code());
        tiles = engine::GameObject::Create("Tiles")->AddComponent<List_TilesVilleU1>();
        Define(kResidence, 1, 20);
        Define(kHotel, 2, 20);
        Define(kLow, 1, 10);
        Define(kShop, 4, 20);
        Tile(kHere)->tile_Around = kAround;
    }
    virtual std::string code() const { return "V001"; }
    GameManager& gm() { return *gm_; }

    void Define(int bldNum, int type, int height) {
        const auto i = static_cast<size_t>(bldNum - 1);
        v->bld_Type[i] = type;
        v->bld_Score[i] = 100;
        v->bld_Bld_Height[i] = height;
        for (auto* list : {&v->bld_Bonus_Top_L_Type, &v->bld_Bonus_Top_C_Type, &v->bld_Bonus_Top_R_Type,
                           &v->bld_Bonus_Mid_L_Type, &v->bld_Bonus_Mid_R_Type, &v->bld_Bonus_Bot_L_Type,
                           &v->bld_Bonus_Bot_C_Type, &v->bld_Bonus_Bot_R_Type})
            (*list)[i] = 0;
    }
    // Slot 0 (top left) of a building earns `value` for a neighbour of `type` from `unlock`.
    void TopLeftBonus(int bldNum, int type, float value, int unlock) {
        const auto i = static_cast<size_t>(bldNum - 1);
        v->bld_Bonus_Top_L_Type[i] = type;
        v->bld_Bonus_Top_L_Value[i] = value;
        v->bld_Bonus_Top_L_UnlockLv[i] = unlock;
    }
    Tile_Control* Tile(int tileNum) {
        auto& slot = tiles->tile_VilleU1[static_cast<size_t>(tileNum - 1)];
        if (!slot) slot = engine::GameObject::Create("Tile" + std::to_string(tileNum));
        auto* tile = slot->GetComponent<Tile_Control>();
        if (!tile) tile = slot->AddComponent<Tile_Control>();
        tile->tile_Postion_Num = tileNum;
        return tile;
    }
    // A new copy of the building at `level` on the tile in `status`; its serial.
    int Place(int tileNum, int bldNum, int status = 3, int level = 1) {
        v->AddPickToInven(bldNum - 1);
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        TileEntry entry;
        entry.bldNum = bldNum;
        entry.serial = serial;
        entry.status = status;
        entry.stamp = "2026-12-26T09:00:00Z";
        EXPECT_TRUE(v->SetTilePhase(tileNum, entry, false));
        return serial;
    }
    void SetStatus(int tileNum, int status) {
        auto entry = *v->TileAt(tileNum);
        entry.status = status;
        ASSERT_TRUE(v->SetTilePhase(tileNum, entry, false));
    }
    CopyRecord Copy(int bldNum, int serial) const { return *v->FindCopy(bldNum, serial); }
    int Score(int bldNum, int serial) {
        v->CalcBuildingScore(kHere, bldNum, serial, false);
        return Copy(bldNum, serial).score;
    }
    bool Open(int kind) const { return todo->dickList_ToDoData.contains(kind); }

    ToDoListManager* todo = nullptr;
    System_VilleU1* v = nullptr;
    List_TilesVilleU1* tiles = nullptr;
};

struct BonusCase {
    const char* what;
    std::function<void(VillageScoreTest&)> set;
    int score;
    float view, spot, landmark, research, special;  // panel percentages
};

class VillageScoreBonusTest : public VillageScoreTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(VillageScoreBonusTest, EachBonusAloneAndAllTogether) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    c.set(*this);
    const int serial = Place(kHere, kResidence);
    EXPECT_EQ(Score(kResidence, serial), c.score);
    EXPECT_EQ(v->currentLv_building_Score, c.score);
    EXPECT_FLOAT_EQ(v->tempViewRatio, c.view);
    EXPECT_FLOAT_EQ(v->tempSpotRatio, c.spot);
    EXPECT_NEAR(v->tempLandmarkRatio, c.landmark, 1e-4);
    EXPECT_NEAR(v->tempResearchRatio, c.research, 1e-4);
    EXPECT_NEAR(v->tempSpecialRatio, c.special, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Bonuses, VillageScoreBonusTest,
    testing::Values(
        BonusCase{"nothing but the open view: 1 x (1.15 x 100)", [](VillageScoreTest&) {}, 115, 15, 0, 0, 0, 0},
        BonusCase{"a hotel neighbour worth 0.05",
                  [](VillageScoreTest& t) {
                      t.TopLeftBonus(kResidence, 2, 0.05f, 1);
                      t.Place(21, kHotel);
                  },
                  120, 15, 0, 0, 0, 0},
        BonusCase{"a front building as high: r = 1, -0.10", [](VillageScoreTest& t) { t.Place(kFront, kHotel); },
                  90, -10, 0, 0, 0, 0},
        BonusCase{"a front building half as high: r = 0.5, +0.05",
                  [](VillageScoreTest& t) { t.Place(kFront, kLow); }, 105, 5, 0, 0, 0, 0},
        BonusCase{"a residence spot of 0.2",
                  [](VillageScoreTest& t) {
                      t.Tile(kHere)->tile_SpotBonusType = 1;
                      t.Tile(kHere)->tile_SpotBonusRatio = 0.2f;
                  },
                  135, 15, 20, 0, 0, 0},
        BonusCase{"a landmark bonus of 0.1 raised 10 % by research: 1.11 x 115 = 127.65",
                  [](VillageScoreTest& t) {
                      t.gm().bonusLandmark_VilleU1 = 0.1f;
                      t.gm().level_Type5[3] = 5;
                  },
                  128, 15, 0, 11, 0, 0},
        BonusCase{"residence research 4 + 2 x 3: 1.1 x 115 = 126.5, half to even",
                  [](VillageScoreTest& t) {
                      t.gm().level_Type1[0] = 4;
                      t.gm().level_Type1[5] = 3;
                  },
                  126, 15, 0, 0, 10, 0},
        BonusCase{"a donkey road at level 5: 1.05 x 115 = 120.75",
                  [](VillageScoreTest& t) { t.gm().level_donkeyRoad_VilleU1 = 5; }, 121, 15, 0, 0, 0, 5},
        BonusCase{"all together: 1.26 x (1 + 0.05 + 0.05 + 0.2) x 100 = 163.8",
                  [](VillageScoreTest& t) {
                      t.TopLeftBonus(kResidence, 2, 0.05f, 1);
                      t.Place(21, kHotel);
                      t.Place(kFront, kLow);
                      t.Tile(kHere)->tile_SpotBonusType = 1;
                      t.Tile(kHere)->tile_SpotBonusRatio = 0.2f;
                      t.gm().bonusLandmark_VilleU1 = 0.1f;
                      t.gm().level_Type5[3] = 5;
                      t.gm().level_Type1[0] = 10;
                      t.gm().level_donkeyRoad_VilleU1 = 5;
                  },
                  164, 5, 20, 11, 10, 5}));

TEST_F(VillageScoreTest, LevelFactorsAndTheNextLevelScore) {
    struct Case {
        int type;
        std::array<float, 5> f, g;
    };
    for (const auto& c : std::vector<Case>{{1, {1.0f, 1.3f, 1.9f, 2.2f, 3.5f}, {1.3f, 1.9f, 2.2f, 3.5f, 3.8f}},
                                           {5, {1.0f, 1.3f, 1.9f, 2.2f, 3.5f}, {1.3f, 1.9f, 2.2f, 3.5f, 3.8f}},
                                           {2, {1.0f, 1.3f, 1.6f, 1.9f, 3.2f}, {1.3f, 1.6f, 1.9f, 3.2f, 3.5f}},
                                           {4, {1.0f, 1.3f, 1.6f, 1.9f, 3.2f}, {1.3f, 1.6f, 1.9f, 3.2f, 3.5f}},
                                           {0, {1.0f, 1.3f, 1.6f, 1.9f, 2.2f}, {1.3f, 1.6f, 1.9f, 2.2f, 2.5f}}}) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << level);
            EXPECT_NEAR(System_VilleU1::LevelFactor(c.type, level), c.f[level - 1], 1e-6);
            EXPECT_NEAR(System_VilleU1::NextLevelFactor(c.type, level), c.g[level - 1], 1e-6);
        }
    }
    // 1.15 x 350 is 402.5 in single precision: the even 402.
    const int top = Place(kHere, kResidence, 3, 5);
    EXPECT_EQ(Score(kResidence, top), 402);
    // A hotel at level 4: 1.15 x 190 now, 1.15 x 320 one level up.
    v->ReturnTileToInventory(kHere);
    const int hotel = Place(kHere, kHotel, 3, 4);
    EXPECT_EQ(Score(kHotel, hotel), 218);
    EXPECT_EQ(v->nextLv_building_Score, 368);
}

TEST_F(VillageScoreTest, NeighbourSlotsCountByLevelAndKeepOrClearTheirFlags) {
    TopLeftBonus(kResidence, 2, 0.05f, 1);
    Place(21, kHotel);
    // The value doubles from level 4 of the scored copy: 1.2 x 100 x F, then 1.25 x 100 x F.
    for (auto [level, score] : {std::pair{1, 120}, {3, 228}, {4, 275}, {5, 438}}) {
        SCOPED_TRACE(level);
        v->ReturnTileToInventory(kHere);
        const int serial = Place(kHere, kResidence, 3, level);
        EXPECT_EQ(Score(kResidence, serial), score);
        EXPECT_TRUE(Copy(kResidence, serial).bonusFlags[0]);
    }
    // Research raises the slot's value: 0.05 x 1.2 = 0.06.
    v->ReturnTileToInventory(kHere);
    gm_->level_Type1[1] = 20;
    int serial = Place(kHere, kResidence);
    EXPECT_EQ(Score(kResidence, serial), 121);
    gm_->level_Type1[1] = 0;

    // A slot that unlocks at level 3 neither counts nor touches its flag below it.
    TopLeftBonus(kResidence, 2, 0.05f, 3);
    v->EditInvenData(kResidence, serial, CopyRecord::FirstBonusFlag, "1");
    EXPECT_EQ(Score(kResidence, serial), 115);
    EXPECT_TRUE(Copy(kResidence, serial).bonusFlags[0]);

    // A neighbour of another type keeps the flag; an empty neighbour tile clears it.
    TopLeftBonus(kResidence, 4, 0.05f, 1);
    EXPECT_EQ(Score(kResidence, serial), 115);
    EXPECT_TRUE(Copy(kResidence, serial).bonusFlags[0]);
    v->ReturnTileToInventory(21);
    EXPECT_EQ(Score(kResidence, serial), 115);
    EXPECT_FALSE(Copy(kResidence, serial).bonusFlags[0]);

    // A neighbour being built or demolished does not count; one levelling up still does.
    TopLeftBonus(kResidence, 2, 0.05f, 1);
    for (auto [status, score] : {std::pair{1, 115}, {2, 115}, {4, 120}, {6, 115}, {7, 115}, {9, 120}}) {
        SCOPED_TRACE(status);
        v->ReturnTileToInventory(21);
        Place(21, kHotel, status);
        EXPECT_EQ(Score(kResidence, serial), score);
    }
}

TEST_F(VillageScoreTest, ViewBonusSteps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double r;
        float bonus;
    };
    for (const auto& c : std::vector<Case>{{1.0, -0.1f}, {0.9, -0.1f}, {0.85, -0.05f}, {0.7, -0.05f},
                                           {0.55, 0.0f}, {0.5, 0.05f}, {0.31, 0.05f}, {0.3, 0.1f},
                                           {0.1, 0.15f}, {-2.0, 0.15f}, {nan, 0.15f}, {inf, -0.1f},
                                           {-inf, 0.15f}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(System_VilleU1::_Ratio_ViewBonus(c.r), c.bonus);
    }
    EXPECT_DOUBLE_EQ(System_VilleU1::HeightRatio(20, 0, 10), 0.5);
    EXPECT_DOUBLE_EQ(System_VilleU1::HeightRatio(20, 0, 11), 0.55);
    // A hill lifts the building above its front: 1 - (20 + 0.52 x 10 - 20) / 20.
    EXPECT_NEAR(System_VilleU1::HeightRatio(20, 10, 20), 0.74, 1e-6);
    // A building without height divides by zero; the ratio still falls into a step.
    EXPECT_EQ(System_VilleU1::_Ratio_ViewBonus(System_VilleU1::HeightRatio(0, 0, 10)), -0.1f);
    EXPECT_EQ(System_VilleU1::_Ratio_ViewBonus(System_VilleU1::HeightRatio(0, 0, 0)), 0.15f);
}

TEST_F(VillageScoreTest, SceneryInFrontOfTheFixedTiles) {
    // Tile 78 of V001 with nothing in front: r = 11 / 20 = 0.55, no bonus.
    Tile(78);
    int serial = Place(78, kResidence);
    v->CalcBuildingScore(78, kResidence, serial, true);
    EXPECT_FLOAT_EQ(v->tempViewRatio, 0);
    EXPECT_EQ(Copy(kResidence, serial).score, 100);
    // Any other tile with an empty front has the full view.
    serial = Place(kHere, kResidence);
    EXPECT_EQ(Score(kResidence, serial), 115);
}

TEST_F(VillageScoreTest, VillageBuildingScoreFollowsEachRescoring) {
    const int serial = Place(kHere, kResidence, 2);
    gm_->buildingScore_VilleU1 = 1000;
    // Construction just finished: the full score once.
    v->CalcBuildingScore(kHere, kResidence, serial, true);
    EXPECT_EQ(gm_->buildingScore_VilleU1, 1115);
    // Working and unchanged: nothing moves; changed: only the difference.
    SetStatus(kHere, 3);
    v->CalcBuildingScore(kHere, kResidence, serial, true);
    EXPECT_EQ(gm_->buildingScore_VilleU1, 1115);
    Place(kFront, kHotel);
    v->CalcBuildingScore(kHere, kResidence, serial, true);
    EXPECT_EQ(gm_->buildingScore_VilleU1, 1090);
    // Being demolished: the score is stored but the village total stays.
    SetStatus(kHere, 6);
    v->ReturnTileToInventory(kFront);
    v->CalcBuildingScore(kHere, kResidence, serial, true);
    EXPECT_EQ(Copy(kResidence, serial).score, 115);
    EXPECT_EQ(gm_->buildingScore_VilleU1, 1090);
    // A copy that is not in the inventory is neither stored nor added.
    v->CalcBuildingScore(kHere, kResidence, 99, true);
    EXPECT_EQ(gm_->buildingScore_VilleU1, 1090);
}

TEST_F(VillageScoreTest, AroundAndAllRescoreOnlyStandingBuildings) {
    // Two residences that each earn from a hotel in their top-left slot.
    TopLeftBonus(kResidence, 2, 0.05f, 1);
    Tile(21)->tile_Around = {10, 0, 0, 0, 0, 0, 0, 0};
    Tile(22)->tile_Around = {10, 0, 0, 0, 0, 0, 0, 0};
    const int standing = Place(21, kResidence);
    const int building = Place(22, kResidence, 1);
    Place(kHere, kHotel);
    v->CalcAroundBuildingScore(kHere, 0, 0);
    EXPECT_EQ(Copy(kResidence, standing).score, 120);
    EXPECT_EQ(Copy(kResidence, building).score, 100);  // under construction: the catalogue score stays

    v->EditInvenData(kResidence, standing, CopyRecord::Score, "0");
    v->CalcAllBuildingScore();
    EXPECT_EQ(Copy(kResidence, standing).score, 120);
    EXPECT_EQ(Copy(kResidence, building).score, 100);
}

TEST_F(VillageScoreTest, ViewRatioGradeAndAlarms) {
    EXPECT_FLOAT_EQ(System_VilleU1::ViewRatio(8, 10, 80), static_cast<float>(88.0 / 90.0));
    EXPECT_EQ(System_VilleU1::ViewRatio(0, 0, 80), 1.0f);
    EXPECT_EQ(System_VilleU1::ViewRatio(5, 3, 0), 1.0f);  // never above 1
    struct Grade {
        float ratio;
        int grade;
    };
    for (const auto& c : std::vector<Grade>{{1.0f, 5}, {0.99f, 4}, {0.9f, 4}, {0.85f, 3}, {0.8f, 3},
                                            {0.7f, 2}, {0.69f, 1}, {0.0f, 1}, {-0.1f, 3}}) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(System_VilleU1::GradeOf(c.ratio, 3), c.grade);
    }

    // 0.91 -> 0.79 raises 1001 and 1002 in one call; back to 0.91 clears both.
    gm_->ratioView_VilleU1 = 0.91f;
    gm_->uniqueBuildings_VilleU1 = 0;
    gm_->totalBuildings_VilleU1 = 29;  // 110 / 139 = 0.791
    v->CalcRatioView();
    EXPECT_NEAR(gm_->ratioView_VilleU1, 0.7914f, 1e-4);
    EXPECT_EQ(v->gradeView, 2);
    EXPECT_TRUE(Open(1001));
    EXPECT_TRUE(Open(1002));
    EXPECT_FALSE(Open(1003));
    EXPECT_EQ(todo->dickList_ToDoData.at(1002), "1,0.8,0");
    gm_->totalBuildings_VilleU1 = 10;  // 110 / 120 = 0.917
    v->CalcRatioView();
    EXPECT_FALSE(Open(1001));
    EXPECT_FALSE(Open(1002));
    EXPECT_EQ(v->gradeView, 4);
}

TEST_F(VillageScoreTest, FoodRatioAndAlarms) {
    struct Case {
        int food, beds, research;
        float ratio;
    };
    for (const auto& c : std::vector<Case>{{0, 0, 0, 1.0f},
                                           {100, 200, 0, static_cast<float>(177.0 / 277.0)},
                                           {100, 200, 50, static_cast<float>(227.0 / 277.0)},
                                           {500, 10, 0, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.food << " food, " << c.beds << " beds");
        EXPECT_EQ(System_VilleU1::FoodRatio(c.food, c.beds, c.research, 77), c.ratio);
    }
    // From 0.95 to 0.65 every threshold is crossed and each raises its own alarm.
    gm_->ratioFood_VilleU1 = 0.95f;
    gm_->totalFood_VilleU1 = 0;
    gm_->totalBed_VilleU1 = 42;  // 77 / 119 = 0.647
    v->CalcRatioFood();
    EXPECT_NEAR(gm_->ratioFood_VilleU1, 0.647f, 1e-3);
    EXPECT_TRUE(Open(1006) && Open(1007) && Open(1008));
    EXPECT_EQ(v->gradeFood, 1);
    gm_->totalBed_VilleU1 = 20;  // 77 / 97 = 0.794: only 0.7 is regained
    v->CalcRatioFood();
    EXPECT_TRUE(Open(1006) && Open(1007));
    EXPECT_FALSE(Open(1008));
    gm_->totalBed_VilleU1 = 0;
    v->CalcRatioFood();
    EXPECT_FALSE(Open(1006) || Open(1007) || Open(1008));
}

TEST_F(VillageScoreTest, CleanRatioBoundsAndAlarms) {
    for (auto [stored, bounded] : {std::pair{1.3f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}}) {
        gm_->ratioClean_VilleU1 = stored;
        v->CalcRatioClean();
        EXPECT_EQ(gm_->ratioClean_VilleU1, bounded);
    }
    EXPECT_TRUE(todo->dickList_ToDoData.empty());  // alarms are off until the scene has started

    v->_boolCheckClean = true;
    // 0.95 -> 0.65: only the deepest crossing raises.
    v->_beforeCleanRatio = 0.95f;
    gm_->ratioClean_VilleU1 = 0.65f;
    v->CalcRatioClean();
    EXPECT_TRUE(Open(1013));
    EXPECT_FALSE(Open(1011) || Open(1012));
    // 0.85 -> 0.75 raises 1012 alone.
    v->_beforeCleanRatio = 0.85f;
    gm_->ratioClean_VilleU1 = 0.75f;
    v->CalcRatioClean();
    EXPECT_TRUE(Open(1012));
    // 0.65 -> 0.95 clears all three.
    todo->AddAlarmToDo(1011);
    v->_beforeCleanRatio = 0.65f;
    gm_->ratioClean_VilleU1 = 0.95f;
    v->CalcRatioClean();
    EXPECT_FALSE(Open(1011) || Open(1012) || Open(1013));
}

// Another village's constants.
class VillageScoreV003Test : public VillageScoreTest {
protected:
    std::string code() const override { return "V003"; }
};

TEST_F(VillageScoreV003Test, ViewRatioUsesTheVillagesConstantAndFixedFront) {
    gm_->uniqueBuildings_VilleU3 = 8;
    gm_->totalBuildings_VilleU3 = 10;
    v->CalcRatioView();
    EXPECT_NEAR(gm_->ratioView_VilleU3, 0.9778f, 1e-4);
    EXPECT_EQ(v->gradeView, 4);
    EXPECT_EQ(gm_->ratioView_VilleU1, 0.0f);
    // V001's scenery tile is a plain tile here.
    Tile(78);
    const int serial = Place(78, kResidence);
    v->CalcBuildingScore(78, kResidence, serial, true);
    EXPECT_FLOAT_EQ(v->tempViewRatio, 15);
    EXPECT_EQ(gm_->buildingScore_VilleU3, 15);  // a working copy moves the total by its change
    EXPECT_EQ(gm_->buildingScore_VilleU1, 0);
}

TEST_F(VillageScoreTest, AnotherCodeChangesNoVillageValue) {
    v->villeCode = "V009";
    const int serial = Place(kHere, kResidence);
    gm_->ratioClean_VilleU1 = 1.5f;
    gm_->bonusLandmark_VilleU1 = 0.5f;
    v->CalcRatioClean();
    v->CalcRatioFood();
    v->CalcRatioView();
    v->CalcBuildingScore(kHere, kResidence, serial, true);
    EXPECT_EQ(gm_->ratioClean_VilleU1, 1.5f);
    EXPECT_EQ(gm_->ratioFood_VilleU1, 0.0f);
    EXPECT_EQ(gm_->ratioView_VilleU1, 0.0f);
    EXPECT_FLOAT_EQ(v->tempLandmarkRatio, 0);
    EXPECT_EQ(gm_->buildingScore_VilleU1, 0);
    EXPECT_EQ(Copy(kResidence, serial).score, 115);
}

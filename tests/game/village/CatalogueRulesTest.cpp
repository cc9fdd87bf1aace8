// The shipped tables against every rule tools/make_tables.py lists at its top.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "VillageFixture.h"
#include "buildings/List_BuildingPrefabs.h"
#include "core/CSV_Reader.h"
#include "engine/services/ClockService.h"

namespace {

// Rare buildings that the pool test leaves out of its count, so that they cannot hide a pool short
// of other rares.
const std::set<int> kVip{181, 186, 188, 191, 196};
const std::vector<int> kPackBuildings{199, 200, 206, 202, 208, 204, 205, 201, 207, 203, 209, 211, 213, 215, 217,
                                      210, 212, 214, 216, 218, 252, 263, 272, 276, 280, 253, 264, 273, 275, 281};
// Both ends belong to the range. These buildings are rare too, and the pool test does not count
// them as drawable.
bool OwnedOnly(int n) { return n >= 199 && n <= 245; }

}  // namespace

// The catalogue is a set of parallel columns filled when the village is made: entry i of each
// column describes building i + 1. The tests read the columns directly, so a failure points to a
// row of the shipped tables.
class CatalogueRulesTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        v = MakeVillage();
    }
    // The eight bonus slots are separate columns; this puts them behind one slot index so that
    // rules can loop over them. The order (top, middle, bottom, each from left to right) must be
    // the same here, in the unlock list and in SlotValue, or a slot's type would be checked
    // against another slot's value.
    int Slot(size_t slot, size_t i, int what) const {  // what: 0 type, 1 unlock
        const std::array<const std::vector<int>*, 8> types{&v->bld_Bonus_Top_L_Type, &v->bld_Bonus_Top_C_Type,
                                                           &v->bld_Bonus_Top_R_Type, &v->bld_Bonus_Mid_L_Type,
                                                           &v->bld_Bonus_Mid_R_Type, &v->bld_Bonus_Bot_L_Type,
                                                           &v->bld_Bonus_Bot_C_Type, &v->bld_Bonus_Bot_R_Type};
        const std::array<const std::vector<int>*, 8> unlocks{
            &v->bld_Bonus_Top_L_UnlockLv, &v->bld_Bonus_Top_C_UnlockLv, &v->bld_Bonus_Top_R_UnlockLv,
            &v->bld_Bonus_Mid_L_UnlockLv, &v->bld_Bonus_Mid_R_UnlockLv, &v->bld_Bonus_Bot_L_UnlockLv,
            &v->bld_Bonus_Bot_C_UnlockLv, &v->bld_Bonus_Bot_R_UnlockLv};
        return what == 0 ? (*types[slot])[i] : (*unlocks[slot])[i];
    }
    float SlotValue(size_t slot, size_t i) const {
        const std::array<const std::vector<float>*, 8> values{
            &v->bld_Bonus_Top_L_Value, &v->bld_Bonus_Top_C_Value, &v->bld_Bonus_Top_R_Value,
            &v->bld_Bonus_Mid_L_Value, &v->bld_Bonus_Mid_R_Value, &v->bld_Bonus_Bot_L_Value,
            &v->bld_Bonus_Bot_C_Value, &v->bld_Bonus_Bot_R_Value};
        return (*values[slot])[i];
    }
    // Building numbers start at 1 and entries at 0. A number of 0 would wrap to a huge index, so
    // callers must pass 1 or more.
    size_t I(int bldNum) const { return static_cast<size_t>(bldNum - 1); }
    System_VilleU1* v = nullptr;
};

TEST_F(CatalogueRulesTest, EveryColumnHasOneEntryPerBuildingAndNumIsTheRow) {
    // Stops the test on a wrong size, because the loop below indexes bld_Num up to entry 280.
    ASSERT_EQ(v->bld_Num.size(), 281u);
    for (auto* list : {&v->bld_Type, &v->bld_Rank, &v->bld_VilleGroup, &v->bld_Unlock_Lv, &v->bld_Rate,
                       &v->bld_Price_Mati, &v->bld_Score, &v->bld_Earn_Gold, &v->bld_Bld_Height,
                       &v->bld_Bonus_Bot_R_UnlockLv})
        EXPECT_EQ(list->size(), 281u);
    EXPECT_EQ(v->bld_Earn_Gold_Cooltime.size(), 281u);
    EXPECT_EQ(v->bld_Bonus_Mid_R_Value.size(), 281u);
    for (int n = 1; n <= 281; ++n) EXPECT_EQ(v->bld_Num[I(n)], n);
    EXPECT_EQ(v->bld_Num[280], 281);  // building 281 is entry 280
}

TEST_F(CatalogueRulesTest, ValuesStayInsideWhatTheGameReads) {
    // The highest unlock level allowed in each village group, for instance 30 in group 1.
    const std::map<int, int> caps{{0, 20}, {1, 30}, {2, 15}, {3, 40}};
    for (int n = 1; n <= 281; ++n) {
        SCOPED_TRACE(n);
        const size_t i = I(n);
        const int type = v->bld_Type[i];
        // B3: the model and sprite of the building carry the same type digit.
        EXPECT_EQ(std::to_string(type), List_BuildingPrefabs::ResourceName(n).substr(0, 1));
        EXPECT_GE(v->bld_Rank[i], 0);
        EXPECT_LE(v->bld_Rank[i], 2);
        // An assertion and not an expectation, because caps.at below would throw for an unknown
        // group.
        ASSERT_TRUE(caps.count(v->bld_VilleGroup[i]));
        EXPECT_GE(v->bld_Unlock_Lv[i], 1);
        EXPECT_LE(v->bld_Unlock_Lv[i], caps.at(v->bld_VilleGroup[i]));
        EXPECT_GT(v->bld_Rate[i], 0);
        EXPECT_GT(v->bld_Score[i], 0);
        EXPECT_GT(v->bld_Price_Mati[i], 0);
        EXPECT_GT(v->bld_Price_Rate[i], 0.0f);
        EXPECT_GT(v->bld_Bld_Height[i], 0);  // the view bonus divides by it
        EXPECT_GT(v->bld_Earn_Gold_Cooltime[i], 0.0f);
        // Types 2 to 4 must earn gold and other types must not; the comparison of two booleans
        // checks both directions.
        const bool earner = type >= 2 && type <= 4;
        EXPECT_EQ(v->bld_Earn_Gold[i] > 0, earner);
        EXPECT_LE(v->bld_Earn_Gold[i], 1000000000);
        for (size_t s = 0; s < 8; ++s) {
            EXPECT_GE(Slot(s, i, 0), 0);
            EXPECT_LE(Slot(s, i, 0), 5);
            // A slot's type and value go together: a typed slot without a positive value fails,
            // and so does a value in a slot of type 0.
            EXPECT_EQ(SlotValue(s, i) > 0.0f, Slot(s, i, 0) != 0);
            EXPECT_GE(Slot(s, i, 1), 0);
            EXPECT_LE(Slot(s, i, 1), 5);
        }
        // A row must not carry its bare text key: building 7 may not be named
        // "Bld_Name/BldName_7".
        EXPECT_NE(v->bld_Name[i], "Bld_Name/BldName_" + std::to_string(n));
        EXPECT_NE(v->bld_Descrition[i], "Bld_Desc/BldDesc_" + std::to_string(n));
    }
    // A set drops duplicates, so a size of 281 means that no two buildings share a name.
    std::set<std::string> names(v->bld_Name.begin(), v->bld_Name.end());
    EXPECT_EQ(names.size(), 281u);
}

TEST_F(CatalogueRulesTest, AVillageLevelOpensAtMostThreeBuildings) {
    std::map<std::pair<int, int>, int> perLevel;
    // Group 0 and unlock level 1 stay out of the count, so the limit of three applies to groups 1
    // and up from level 2 on.
    for (size_t i = 0; i < 281; ++i)
        if (v->bld_VilleGroup[i] >= 1 && v->bld_Unlock_Lv[i] >= 2) ++perLevel[{v->bld_VilleGroup[i], v->bld_Unlock_Lv[i]}];
    for (const auto& [key, count] : perLevel) EXPECT_LE(count, 3) << "group " << key.first << " level " << key.second;
}

TEST_F(CatalogueRulesTest, BuildingsOtherPartsNameHaveTheRoleTheyPlay) {
    for (int n : kVip) EXPECT_EQ(v->bld_Rank[I(n)], 1) << n;
    for (int n : kPackBuildings) EXPECT_EQ(v->bld_Rank[I(n)], 1) << n;
    for (int n = 199; n <= 245; ++n) EXPECT_EQ(v->bld_Rank[I(n)], 1) << n;
    // The packs' card pictures are the sprites of their buildings.
    EXPECT_EQ(List_BuildingPrefabs::SpriteName(199), "Render_1_0036");
    EXPECT_EQ(List_BuildingPrefabs::SpriteName(281), "Render_5_0042");
    // These must be normal buildings open from level 1, in group 0 or 1. Three of them, 36, 96 and
    // 101, are the ones the tutorial builds.
    for (int n : {13, 36, 145, 96, 101}) {
        EXPECT_EQ(v->bld_Rank[I(n)], 0) << n;
        EXPECT_LE(v->bld_VilleGroup[I(n)], 1) << n;
        EXPECT_EQ(v->bld_Unlock_Lv[I(n)], 1) << n;
    }
    EXPECT_EQ(v->bld_Type[I(36)], 2);  // the tutorial buys a hotel, then two restaurants
    EXPECT_EQ(v->bld_Type[I(96)], 3);
    EXPECT_EQ(v->bld_Type[I(101)], 3);
    EXPECT_EQ(v->bld_Rank[I(182)], 1);
    EXPECT_EQ(v->bld_Unlock_Lv[I(182)], 1);
    // The shop tutorial's box shows one rare and no holy card.
    int rares = 0, holies = 0;
    // Building 13 was already required to be normal above, so exactly one of 58 and 42 has to be
    // rare and the other normal.
    for (int n : {58, 42, 13}) {
        rares += v->bld_Rank[I(n)] == 1;
        holies += v->bld_Rank[I(n)] == 2;
    }
    EXPECT_EQ(rares, 1);
    EXPECT_EQ(holies, 0);
    EXPECT_NE(v->bld_Rank[I(34)], 2);  // the fallback limited building sits in a gold slot
}

TEST_F(CatalogueRulesTest, TheTutorialReachesLevelTwoWithItsThirdBuilding) {
    const std::vector<int> builds{36, 96, 101};
    // The lowest score starts at a value far above real scores, so the first building replaces it.
    int all = 0, lowest = 1 << 30;
    for (int n : builds) {
        const size_t i = I(n);
        for (size_t s = 0; s < 8; ++s) {
            if (Slot(s, i, 0) != 0) {
                // A bonus slot open at level 1 could add to the score between neighbours, which
                // the bounds below do not allow for. A used slot must therefore wait for level 2.
                EXPECT_GE(Slot(s, i, 1), 2) << n << " has a level-1 neighbour bonus";
            }
        }
        all += v->bld_Score[i];
        lowest = std::min(lowest, v->bld_Score[i]);
    }
    const int threshold = v->table_scoreLevel_Ville1[1];
    // Leaving out the lowest score gives the best pair, whatever the order of building. With
    // scores of 100, 110 and 120, the pair gives 230 x 1.25 = 287.5 and the three give 330 x 0.90
    // = 297, so the threshold would have to lie from 288 to 297.
    EXPECT_LT((all - lowest) * 1.25, threshold);  // two buildings at the best view and spot
    EXPECT_LE(threshold, all * 0.90);             // three at the worst view
}

TEST_F(CatalogueRulesTest, PoolsAreNeverEmptyWhenDrawn) {
    for (int g = 0; g <= 3; ++g) {
        SCOPED_TRACE(g);
        std::set<int> normalTypes, rareTypes;
        int normals = 0, rares = 0;
        for (int n = 1; n <= 281; ++n) {
            const size_t i = I(n);
            // Counting rows with unlock level 1 alone makes the minimums hold at the very start,
            // before a higher level opens more.
            if (v->bld_VilleGroup[i] != g || v->bld_Unlock_Lv[i] != 1) continue;
            if (v->bld_Rank[i] == 0) {
                ++normals;
                normalTypes.insert(v->bld_Type[i]);
            } else if (v->bld_Rank[i] == 1 && !kVip.count(n) && !OwnedOnly(n)) {
                ++rares;
                rareTypes.insert(v->bld_Type[i]);
            }
        }
        // Both the number and the variety matter: four normal buildings of a single type would
        // still fail the next check.
        EXPECT_GE(normals, 4);
        EXPECT_GE(normalTypes.size(), 2u);
        EXPECT_GE(rares, 2);
        EXPECT_GE(rareTypes.size(), 2u);
    }
    bool holyEverywhere = false;
    // One holy building in group 0 is enough for the whole table; its unlock level is not looked
    // at.
    for (size_t i = 0; i < 281; ++i) holyEverywhere |= v->bld_Rank[i] == 2 && v->bld_VilleGroup[i] == 0;
    EXPECT_TRUE(holyEverywhere);
}

TEST_F(CatalogueRulesTest, LevelAndFoodTablesCoverEveryLevel) {
    for (const auto* table : {&v->table_scoreLevel_Ville1, &v->table_scoreLevel_Ville2, &v->table_scoreLevel_Ville3}) {
        ASSERT_EQ(table->size(), 41u);
        EXPECT_EQ((*table)[0], 0);
        // Thresholds must rise strictly, since two equal ones would leave a level with no score
        // range of its own. The condition k + 1 < size keeps the last pair at entries 39 and 40.
        for (size_t k = 1; k + 1 < table->size(); ++k) EXPECT_LT((*table)[k], (*table)[k + 1]) << k;
    }
    for (const auto* table : {&v->table_foodRatio_Ville1, &v->table_foodRatio_Ville2, &v->table_foodRatio_Ville3}) {
        ASSERT_EQ(table->size(), 40u);
        for (int q : *table) EXPECT_GE(q, 0);
    }
}

TEST_F(CatalogueRulesTest, LimitedWindowsParseAndNameOfferableBuildings) {
    // Without this an empty schedule would pass, as the loop below would check nothing.
    ASSERT_FALSE(v->limitedPick_Num.empty());
    ASSERT_EQ(v->limitedPick_StartDate.size(), v->limitedPick_Num.size());
    // Stays empty for the first row, which has no earlier start to compare with.
    std::optional<engine::ClockService::TimePoint> previous;
    for (size_t k = 0; k < v->limitedPick_Num.size(); ++k) {
        const int n = v->limitedPick_Num[k];
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 281);
        EXPECT_NE(v->bld_Rank[I(n)], 2);
        auto start = engine::ClockService::TryParse(v->limitedPick_StartDate[k]);
        auto end = engine::ClockService::TryParse(v->limitedPick_EndDate[k]);
        // Both dates must have parsed before they are dereferenced in the next check.
        ASSERT_TRUE(start && end) << v->limitedPick_StartDate[k];
        EXPECT_LT(*start, *end);
        if (previous) {
            // Rows must be in order of their start, and equal starts are allowed. The end of one
            // window is not compared with the start of the next.
            EXPECT_LE(*previous, *start);
        }
        previous = start;
    }
}

// ---- Loading

class CatalogueLoadTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // The tests of this class damage tables, so they work on copies in the fixture's directory
        // and leave the shipped ones as they are. The base SetUp runs before this.
        root_ = dir_ / "res";
        std::filesystem::create_directories(root_ / "CSV");
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VEL_SOURCE_DIR) + "/data/CSV"))
            std::filesystem::copy_file(entry.path(), root_ / "CSV" / entry.path().filename());
        // The root is static state of the reader, shared by the whole process. It is kept here and
        // put back in TearDown, or later tests would read the patched copies.
        previous_ = CSV_Reader::ResourcesRoot();
        CSV_Reader::SetResourcesRoot(root_.string());
    }
    void TearDown() override {
        CSV_Reader::SetResourcesRoot(previous_);
        VillageFixture::TearDown();
    }
    // Replaces the first occurrence of `from` after the header line of a table.
    void Patch(const std::string& file, const std::string& from, const std::string& to) {
        const auto path = root_ / "CSV" / file;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        // The search starts at the newline that ends the header, and that newline is part of it. A
        // pattern such as "\n2,1," can therefore match at the start of a row, while header text
        // cannot match.
        const size_t at = s.find(from, s.find('\n'));
        // Fails when the pattern is no longer in the table, so that a changed table does not leave
        // the test working on an unpatched file. The assertion leaves Patch alone; the calling
        // test goes on, marked as failed.
        ASSERT_NE(at, std::string::npos);
        s.replace(at, from.size(), to);
        std::ofstream(path, std::ios::trunc) << s;
    }
    std::filesystem::path root_;
    std::string previous_;
};

TEST_F(CatalogueLoadTest, ACellOfTheWrongKindStopsTheLoadAndLeavesNoHalfCatalogue) {
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
    };
    // Each row breaks one rule and leaves the rest of its table alone. The swapped Num, 7 for 2,
    // is still a valid integer, so the check of the row number itself has to catch it.
    const Case cases[] = {
        {"whole number in a float column", "Table_Buildings_v5.6.csv", "1,1,1,0,0,106,1.16,", "1,1,1,0,0,106,1,"},
        {"decimal in an integer column", "Table_Buildings_v5.6.csv", "1,1,1,0,0,106,", "1,1,1.5,0,0,106,"},
        {"Num not the row number", "Table_Buildings_v5.6.csv", "\n2,1,", "\n7,1,"},
        {"date that reads as a number", "Table_LimitedBuilding_v1.9.csv", "2026-01-05", "20260105"},
        {"text in a level threshold", "Ville_Level_v2.0.csv", "155,", "many,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies overwrite the last case's patch; otherwise a later case could fail to load
        // because of an earlier one.
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VEL_SOURCE_DIR) + "/data/CSV"))
            std::filesystem::copy_file(entry.path(), root_ / "CSV" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        // The village is made before the patch, so its first load succeeds and fills the columns.
        // The second load then has to clear them, which the checks for empty columns prove.
        auto* v = MakeVillage();
        Patch(c.file, c.from, c.to);
        // Capturing starts after the first load, so the one expected error belongs to the failed
        // load.
        engine::Log::Capture log;
        EXPECT_THROW(v->LoadCSV(), CSV_Reader::TableError);
        EXPECT_TRUE(v->bld_Num.empty());
        EXPECT_TRUE(v->bld_Name.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(CatalogueLoadTest, AServerScheduleKeepsThePackedOneUnread) {
    // With the file gone, a load that still tried to read the packed schedule would have nothing
    // to open.
    std::filesystem::remove(root_ / "CSV" / "Table_LimitedBuilding_v1.9.csv");
    // Must be set before MakeVillage, which loads the tables.
    gm_->isServerLimitiedBldData = true;
    auto* v = MakeVillage();
    EXPECT_EQ(v->bld_Num.size(), 281u);
    EXPECT_TRUE(v->limitedPick_Num.empty());
    EXPECT_TRUE(v->limitedPick_EndDate.empty());
    // The village finished starting up without the schedule: it is the current instance and its
    // saved data is loaded.
    EXPECT_EQ(System_VilleU1::instance.get(), v);
    ASSERT_NE(DataManager::LoadedVillage(), nullptr);
    EXPECT_EQ(*DataManager::LoadedVillage()->villeCode, "V001");
}

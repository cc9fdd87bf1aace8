// Copies, building counts and tile records of the shared inventory.
#include <gtest/gtest.h>

#include "VillageFixture.h"
#include "core/DataManager.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"

#include <algorithm>
#include <fmt/format.h>

// These tests drive the shared inventory through the village manager and check that its stores
// stay in step: the copy records as comma-separated text, the highest serial per building, the
// tile records, and the star and building totals in the game manager. AddPickToInven takes a
// catalogue index starting at 0, while the other calls take the building number, which is one
// higher. Adding, editing, deleting and placing change the stores in memory, and Reloaded then
// rebuilds a manager from the files to show what was saved.
class InventoryTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        v = MakeVillage();
        // The total starts at 1 because it also numbers the copies: the first one added gets
        // global serial 1 and moves the total to 2.
        gm_->totalBldNum = 1;
        gm_->totalStar = 0;
    }
    // The first catalogue index with that type and rank.
    int IndexOf(int type, int rank) const {
        // Returns a catalogue index, not a building number, and -1 when nothing matches, so
        // callers check the result before using it.
        for (size_t i = 0; i < v->bld_Type.size(); ++i)
            if (v->bld_Type[i] == type && v->bld_Rank[i] == rank) return static_cast<int>(i);
        return -1;
    }
    // Uses at, so a building without an entry throws, while one whose copies were all deleted
    // yields an empty list.
    const std::vector<std::string>& Copies(int bldNum) { return v->DATAS_Inventory.at(bldNum); }
    std::string Field(int bldNum, int serial, int field) {
        // The copy is parsed and written out again before the field is read. A record that cannot
        // be parsed therefore reads as absent, just like a missing one.
        auto copy = v->FindCopy(bldNum, serial);
        return copy ? CopyRecord::FieldOf(copy->ToText(), field) : "absent";
    }
    // A fresh manager that reads the three stores back from their files.
    System_VilleU1* Reloaded() {
        // The old manager must be gone before the new one loads the files. The member v is not
        // updated and dangles afterwards, so callers go on with the returned pointer.
        engine::GameObject::Destroy(&v->gameObject());
        Frames(1);
        auto* again = MakeVillage();
        data_->ES3_DATAS_Inventory("load");
        data_->ES3_DATAS_BuildingCount("load");
        data_->ES3_DATAS_TileSave("load");
        return again;
    }
    System_VilleU1* v = nullptr;
};

TEST_F(InventoryTest, FirstAndFurtherCopiesTakeSerialsCountsAndStars) {
    v->AddPickToInven(6);  // building 7
    ASSERT_EQ(Copies(7).size(), 1u);
    EXPECT_EQ(v->DATAS_BuildingCount.at(7), 1);
    EXPECT_EQ(gm_->totalStar, 1);
    EXPECT_EQ(gm_->totalBldNum, 2);
    const int workers = v->bld_Type[6] == 1 ? v->CalcRewardCount(6, 1) : 0;
    // A new record has 23 fields. It opens with number 7, serial 1, global serial 1, status 0, a
    // placeholder base time and level 1, and takes its score and gold from catalogue index 6. The
    // worker field is filled for type 1 only.
    EXPECT_EQ(Copies(7)[0], fmt::format("7,1,1,0,time,1,0,{},{},{},0,0,0,manager,0,0,0,0,0,0,0,0,0", v->bld_Score[6],
                                        v->bld_Earn_Gold[6], workers));
    EXPECT_EQ(prefs_->GetInt("alarm_menuCollection"), 1);

    // Cleared so that the 7 found later must come from the second copy of building 7. The first
    // copy of building 41, added after it, leaves the value alone.
    gm_->_tempBuyedBldNum = 0;
    v->inven_Return_Gold = 480.5;  // a pick-box purchase
    v->AddPickToInven(6);
    v->AddPickToInven(40);  // another building: global serials run over all copies
    EXPECT_EQ(Field(7, 2, CopyRecord::Serial), "2");
    EXPECT_EQ(Field(7, 2, CopyRecord::GlobalSerial), "2");
    EXPECT_EQ(Field(7, 2, CopyRecord::ReturnGold), "480.5");
    EXPECT_EQ(Field(41, 1, CopyRecord::GlobalSerial), "3");
    EXPECT_EQ(Field(41, 1, CopyRecord::ReturnGold), "0");  // only the purchase's own copy pays back
    EXPECT_EQ(gm_->_tempBuyedBldNum, 7);
    // Stars count per building: buildings 7 and 41 give one each, and the second copy of 7 at
    // level 1 adds nothing.
    EXPECT_EQ(gm_->totalStar, 2);
    EXPECT_EQ(gm_->totalBldNum, 4);
}

TEST_F(InventoryTest, SerialsAreNeverReusedAfterTheLastCopyGoes) {
    v->AddPickToInven(6);
    v->AddPickToInven(6);
    v->DeleteInvenData(7, 1);
    v->DeleteInvenData(7, 2);
    ASSERT_TRUE(v->DATAS_Inventory.contains(7));  // the entry stays, empty
    EXPECT_TRUE(Copies(7).empty());
    EXPECT_EQ(gm_->totalStar, 1);  // an empty entry still counts star 1
    gm_->_tempBuyedBldNum = 0;
    v->AddPickToInven(6);
    // The list is empty but the count store still holds 2, so the next serial is 3. Numbering by
    // list size would hand out 1 again and confuse the new copy with a deleted one.
    EXPECT_EQ(Field(7, 3, CopyRecord::Serial), "3");
    EXPECT_EQ(gm_->_tempBuyedBldNum, 7);  // a further copy, since the entry exists
    EXPECT_EQ(gm_->totalStar, 1);
}

TEST_F(InventoryTest, DeletingACopyKeepsTheStarTotal) {
    struct Case {
        std::vector<int> levels;
        int deleteSerial;
        int starBefore, starAfter;
    };
    const Case cases[] = {
        {{1, 2, 3}, 3, 3, 2},  // the only level-3 copy
        {{3, 3}, 1, 3, 3},     // one of two level-3 copies
        {{2, 4}, 1, 4, 4},     // a lower copy
        {{2}, 1, 2, 1},        // the last copy: the building keeps star 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleteSerial);
        // Both stores are emptied so that serials restart at 1 and the copy added at position k
        // gets serial k + 1.
        v->DATAS_Inventory.clear();
        v->DATAS_BuildingCount.clear();
        gm_->totalStar = 0;
        for (size_t k = 0; k < c.levels.size(); ++k) {
            v->AddPickToInven(20);
            v->EditInvenData(21, static_cast<int>(k) + 1, CopyRecord::Level, std::to_string(c.levels[k]));
        }
        // Editing a level does not touch the running total, so it is set from the recount before
        // the deletion. A building's stars are the highest level among its copies.
        gm_->totalStar = v->CalcTotalStar(21);
        ASSERT_EQ(gm_->totalStar, c.starBefore);
        v->DeleteInvenData(21, c.deleteSerial);
        EXPECT_EQ(gm_->totalStar, c.starAfter);
        EXPECT_EQ(v->CalcTotalStar(21), c.starAfter);
    }
    // A building that was never obtained counts 0, unlike one whose last copy went, which still
    // counts 1.
    EXPECT_EQ(v->CalcTotalStar(99), 0);  // never obtained
}

TEST_F(InventoryTest, EditsReplaceOneFieldAndRefuseWhatWouldBreakTheRecord) {
    v->AddPickToInven(6);
    // Fields are counted from 0, so 22 is the last of 23. The comma count below shows that the
    // value was replaced and not appended.
    v->EditInvenData(7, 1, 22, "1");
    EXPECT_EQ(Copies(7)[0].back(), '1');
    EXPECT_EQ(std::count(Copies(7)[0].begin(), Copies(7)[0].end(), ','), 22);

    const std::string before = Copies(7)[0];
    v->EditInvenData(7, 5, CopyRecord::Level, "3");  // no such serial: silently nothing
    v->EditInvenData(8, 1, CopyRecord::Level, "3");  // no such building
    EXPECT_EQ(Copies(7)[0], before);

    struct Case {
        int field;
        const char* data;
    };
    // Each edit would damage the record: a comma in the text adds a field, 23 and -1 name no
    // field, and another building number would contradict the key the record is stored under.
    // Levels stop at 5 and a status must be a number. Each refusal logs one error.
    const Case refused[] = {{CopyRecord::ManagerId, "Ann,a"}, {23, "0"},      {-1, "0"},
                            {CopyRecord::BldNum, "999"},      {CopyRecord::BldNum, "8"},
                            {CopyRecord::Level, "6"},         {CopyRecord::Status, "x"}};
    for (const auto& c : refused) {
        engine::Log::Capture log;
        v->EditInvenData(7, 1, c.field, c.data);
        EXPECT_EQ(Copies(7)[0], before) << c.field << " " << c.data;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.field << " " << c.data;
    }
}

TEST_F(InventoryTest, ABuildingNumberOutsideTheCatalogueAddsNothing) {
    v->AddPickToInven(3);
    const InventoryMap inventory = v->DATAS_Inventory;
    for (int index : {-1, 281, 5000}) {
        engine::Log::Capture log;
        v->AddPickToInven(index);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    EXPECT_EQ(v->DATAS_Inventory, inventory);
    EXPECT_EQ(v->DATAS_BuildingCount.size(), 1u);
    EXPECT_EQ(gm_->totalBldNum, 2);
}

TEST_F(InventoryTest, YieldsFollowTypeRankAndLevel) {
    const int holyResidence = IndexOf(1, 2);
    const int rareHotel = IndexOf(2, 1);
    const int normalRestaurant = IndexOf(3, 0);
    const int landmark = IndexOf(5, 0);
    ASSERT_GE(holyResidence, 0);
    ASSERT_GE(rareHotel, 0);
    ASSERT_GE(normalRestaurant, 0);
    // A missing landmark would give index -1, for which the yield is also 0. Without this check
    // the landmark expectations could pass without testing a landmark.
    ASSERT_GE(landmark, 0);
    EXPECT_EQ(v->CalcRewardCount(holyResidence, 5), 45);
    EXPECT_EQ(v->CalcRewardCount(rareHotel, 3), 5);
    EXPECT_EQ(v->CalcRewardCount(normalRestaurant, 4), 7);
    for (int level : {1, 5}) EXPECT_EQ(v->CalcRewardCount(landmark, level), 0);
    for (int level : {0, 6}) EXPECT_EQ(v->CalcRewardCount(holyResidence, level), 0);
    EXPECT_EQ(v->CalcRewardCount(-1, 1), 0);
    EXPECT_EQ(v->CalcRewardCount(281, 1), 0);
}

TEST_F(InventoryTest, UpgradableIndicatorOverWorkingCopiesWithEnoughSpareStars) {
    for (int k = 0; k < 3; ++k) v->AddPickToInven(20);  // building 21, serials 1..3
    v->EditInvenData(21, 1, CopyRecord::Level, "3");
    ASSERT_TRUE(v->SetTilePhase(4, {21, 1, 3, "2026-01-05T09:00:00Z", 60}, true));
    v->SearchAll_UpgradeAbleBuilding();
    EXPECT_TRUE(v->_upgradeAbleTiles.count(4));  // need 2, two spare level-1 copies

    v->DeleteInvenData(21, 3);
    // Level 3 needs two stars of spare copies. Deleting serial 3 leaves one, so the search for
    // this building has to remove the mark it set earlier.
    v->SearchNum_UpgradeAbleBuilding(21);
    EXPECT_FALSE(v->_upgradeAbleTiles.count(4));  // one spare star left

    v->EditInvenData(21, 1, CopyRecord::Level, "5");
    v->AddPickToInven(20);
    v->AddPickToInven(20);
    v->SearchAll_UpgradeAbleBuilding();
    EXPECT_FALSE(v->_upgradeAbleTiles.count(4));  // level 5 never levels up

    // The mark is planted by hand and the tile moved to status 4. The search passes over tiles
    // that are not in status 3, so the mark must survive.
    v->_upgradeAbleTiles.insert(4);
    ASSERT_TRUE(v->SetTilePhase(4, {21, 1, 4, "2026-01-05T10:00:00Z", 300}, true));
    v->SearchNum_UpgradeAbleBuilding(21);
    EXPECT_TRUE(v->_upgradeAbleTiles.count(4));  // not working: neither shown nor cleared
}

TEST_F(InventoryTest, TileAndCopyStatusesMoveTogetherAndSurviveARestart) {
    v->AddPickToInven(35);  // building 36
    v->AddPickToInven(95);  // building 96
    ASSERT_TRUE(v->SetTilePhase(6, {36, 1, 1, "2026-01-05T09:00:00Z", 61.36f}, true));
    EXPECT_EQ(Field(36, 1, CopyRecord::Status), "1");
    EXPECT_EQ(Field(36, 1, CopyRecord::BaseTime), "2026-01-05T09:00:00Z");
    ASSERT_TRUE(v->SetTilePhase(6, {36, 1, 2, "2026-01-05T09:00:00Z", 61.36f}, false));
    ASSERT_TRUE(v->SetTilePhase(6, {36, 1, 3, "2026-01-05T09:02:00Z", v->bld_Earn_Gold_Cooltime[35]}, true));
    EXPECT_EQ(Field(36, 1, CopyRecord::Status), "3");
    EXPECT_EQ(v->TileAt(6)->status, 3);
    EXPECT_EQ(Field(36, 1, CopyRecord::BaseTime), "2026-01-05T09:02:00Z");

    // Another copy on a taken tile, a copy that does not exist, a status that is not a placement.
    const InventoryMap inventory = v->DATAS_Inventory;
    const TileSaveMap tiles = v->DATAS_TileSave;
    // The first entry names a real copy, but tile 6 is held by building 36. The second names
    // serial 9, which does not exist, and the third has status 0, which means lying in the
    // inventory. Each must fail before either store is touched.
    for (const TileEntry& bad : {TileEntry{96, 1, 1, "", 60}, TileEntry{36, 9, 1, "", 60}, TileEntry{96, 1, 0, "", 0}}) {
        engine::Log::Capture log;
        EXPECT_FALSE(v->SetTilePhase(6, bad, true));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    EXPECT_EQ(v->DATAS_Inventory, inventory);
    EXPECT_EQ(v->DATAS_TileSave, tiles);

    ASSERT_TRUE(v->SetTilePhase(5, {96, 1, 3, "2026-01-05T09:03:00Z", 45}, true));
    v->EditInvenData(96, 1, CopyRecord::FirstBonusFlag, "1");
    data_->ES3_DATAS_Inventory("save");  // edits leave saving to their caller
    // Copied by value, because Reloaded destroys the manager that owns the originals.
    const InventoryMap savedInventory = v->DATAS_Inventory;
    const BuildingCountMap savedCounts = v->DATAS_BuildingCount;
    const TileSaveMap savedTiles = v->DATAS_TileSave;

    auto* again = Reloaded();
    EXPECT_EQ(again->DATAS_Inventory, savedInventory);
    EXPECT_EQ(again->DATAS_BuildingCount, savedCounts);
    EXPECT_EQ(again->DATAS_TileSave, savedTiles);

    // Demolition confirmed: the tile goes, the copy is back in the inventory with its level.
    ASSERT_TRUE(again->ReturnTileToInventory(5));
    EXPECT_FALSE(again->DATAS_TileSave.contains(5));
    auto copy = again->FindCopy(96, 1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->status, 0);
    EXPECT_EQ(copy->baseTime, "time");
    EXPECT_FALSE(copy->bonusFlags[0]);
    EXPECT_FALSE(again->ReturnTileToInventory(5));
}

TEST_F(InventoryTest, AnUnreadableStoredRecordIsSkippedByReadersAndNeverEditedIntoShape) {
    v->AddPickToInven(6);
    v->EditInvenData(7, 1, CopyRecord::Level, "2");
    v->DATAS_Inventory[7].push_back("7,2,3,0,time,4,0,50,0,3,0,0,0,manager,0,0,0,0,0,0,0,0");  // 22 fields
    // The count is raised by hand to cover the serial pushed straight into the list.
    v->DATAS_BuildingCount.insert_or_assign(7, 2);
    engine::Log::Capture log;
    EXPECT_EQ(v->CalcTotalStar(7), 2);  // its level 4 is not believed
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    const InventoryMap before = v->DATAS_Inventory;
    v->EditInvenData(7, 2, CopyRecord::Level, "1");
    // The edit must not fill in the missing field, since the shortened text would then pass as a
    // valid record.
    EXPECT_EQ(v->DATAS_Inventory, before);
    EXPECT_FALSE(v->FindCopy(7, 2));
}

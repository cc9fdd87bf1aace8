// Building copies added while the world map is loaded, and the one add routine both hubs share.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "buildings/BldAddManager.h"
#include "core/GameDataRows.h"
#include "engine/save/SaveLibrary.h"
#include "shop/ShopManager.h"
#include "village/CopyRecord.h"
#include "worldmap/System_World.h"

namespace {

constexpr int kResidence = 1;   // normal residence, score 57, no gold
constexpr int kHotel = 37;      // normal hotel
constexpr int kHolyHotel = 53;  // holy hotel

// A snapshot of the three save stores, kept apart from the hub's live maps so that a test can
// compare the two.
struct Disk {
    InventoryMap inventory;
    BuildingCountMap counts;
    // Stays -1 when no game data could be read, so a missing store can't be taken for a saved
    // counter of zero.
    int totalBldNum = -1;
};

// A store that is absent leaves its member at the default, so a comparison after a lost save fails
// on the content instead of crashing here.
Disk ReadDisk() {
    Disk d;
    if (auto inv = DataManager::ReadStoreValue<InventoryMap>(DataManager::kInventoryKey, DataManager::kInventoryFile))
        d.inventory = *inv;
    if (auto counts = DataManager::ReadStoreValue<BuildingCountMap>(DataManager::kBuildingCountKey,
                                                                    DataManager::kBuildingCountFile))
        d.counts = *counts;
    if (auto rows = DataManager::ReadStoreValue<std::vector<std::string>>(DataManager::kGamedataKey,
                                                                          DataManager::kGamedataFile)) {
        // The rows are parsed into a throwaway manager. Parsing into gm_ would overwrite the live
        // counters that the tests compare with the saved ones.
        GameManager scratch;
        GameDataRows::Parse(scratch, *rows);
        d.totalBldNum = scratch.totalBldNum;
    }
    return d;
}

// std::stoi throws on text that doesn't start with a number, so ask for numeric fields only: a
// record also holds words such as "time" and "manager".
int Field(const std::string& record, int field) {
    return std::stoi(CopyRecord::FieldOf(record, field));
}

}  // namespace

// Fixture with a world map hub and the adder that fills it. An add goes from adder through the
// hub's inventory and count maps to the stores, and tests check it at both ends. The raw pointers
// belong to the engine's objects and dangle once those are destroyed, until MakeWorld sets them
// again.
class BldAddManagerTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        gm_->SaveData();
        MakeWorld();
    }
    // The world map's hub and its shop with the adder, as the world map scene makes them.
    void MakeWorld() {
        worldObject = engine::GameObject::Create("System_World");
        world = worldObject->AddComponent<System_World>();
        badge = engine::GameObject::Create("AlarmIcon_MenuCollection");
        // The badge starts hidden, so finding it active later proves that an add switched it on.
        badge->SetActive(false);
        world->alarmIcon_menuCollection = badge;
        auto* shop = engine::GameObject::Create("ShopManager");
        auto* adderObject = engine::GameObject::Create("BldAddManager", shop);
        adder = adderObject->AddComponent<BldAddManager>();
        shop->AddComponent<ShopManager>()->obj_bldAddManager = adderObject;
    }
    // Tests speak in building numbers, which start at 1, while the adder takes a catalogue index:
    // building 37 is index 36.
    void Add(int bldNum) { adder->AddPickToInven(bldNum - 1); }
    // The reference points into the building's list, so another copy of the same building may
    // invalidate it. Building numbers without an entry make at() throw.
    const std::string& Last(int bldNum) const { return world->DATAS_Inventory.at(bldNum).back(); }

    engine::GameObject* worldObject = nullptr;
    System_World* world = nullptr;
    engine::GameObject* badge = nullptr;
    BldAddManager* adder = nullptr;
};

TEST_F(BldAddManagerTest, TheWorldMapReadsItsCatalogueThroughTheVillagesReader) {
    // The sizes are asserted because the checks below index the lists directly.
    ASSERT_EQ(world->bld_Num.size(), 281u);
    for (auto* list : {&world->bld_Type, &world->bld_Rank, &world->bld_Score, &world->bld_Earn_Gold})
        EXPECT_EQ(list->size(), 281u);
    EXPECT_EQ(world->bld_Num[kHotel - 1], kHotel);
    EXPECT_EQ(world->bld_Type[kHotel - 1], 2);
    EXPECT_EQ(world->bld_Rank[kHolyHotel - 1], 2);
    EXPECT_EQ(world->bld_Score[kResidence - 1], 57);
    EXPECT_EQ(adder->CalcRewardCount(kHolyHotel - 1, 1), 3);
    EXPECT_EQ(adder->CalcRewardCount(kResidence - 1, 5), 27);
    EXPECT_EQ(adder->CalcRewardCount(142 - 1, 1), 0);  // shopping yields none
    EXPECT_EQ(adder->CalcRewardCount(kHotel - 1, 6), 0);
    // Valid indexes run from 0 to 280, so 281 is the first one past the end and must give 0 rather
    // than read beyond the lists.
    EXPECT_EQ(adder->CalcRewardCount(281, 1), 0);
}

TEST_F(BldAddManagerTest, AFirstCopyIsTheRecordOfItsBuildingWithTheCountersSavedBeforeIt) {
    gm_->totalBldNum = 40;
    gm_->totalStar = 5;
    Add(kResidence);
    ASSERT_EQ(world->DATAS_Inventory.at(kResidence).size(), 1u);
    // The third field is 40, the value of totalBldNum before the add; the counter moves on to 41
    // afterwards. A record with 41 would mean the counter was raised too early.
    EXPECT_EQ(Last(kResidence), "1,1,40,0,time,1,0,57,0,3,0,0,0,manager,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(world->DATAS_BuildingCount.at(kResidence), 1);
    EXPECT_EQ(gm_->totalBldNum, 41);
    EXPECT_EQ(gm_->totalStar, 6);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(prefs_->GetInt("alarm_menuCollection", 0), 1);
    // The test calls no save after Add, so equal contents here show that the add itself wrote all
    // three stores.
    const Disk disk = ReadDisk();
    EXPECT_EQ(disk.inventory, world->DATAS_Inventory);
    EXPECT_EQ(disk.counts, world->DATAS_BuildingCount);
    EXPECT_EQ(disk.totalBldNum, 41);
}

TEST_F(BldAddManagerTest, DuplicatesContinueTheSerialsEvenAfterEveryCopyWasSpent) {
    for (int k = 0; k < 3; ++k) Add(kHolyHotel);
    const std::string& third = Last(kHolyHotel);
    EXPECT_EQ(Field(third, CopyRecord::Serial), 3);
    EXPECT_EQ(Field(third, CopyRecord::Beds), 3);
    EXPECT_EQ(Field(third, CopyRecord::Workers), 0);
    EXPECT_EQ(gm_->totalStar, 1);  // the first copy's star only
    EXPECT_EQ(gm_->_tempBuyedBldNum, kHolyHotel);

    // Both hotel copies used as level-up material: the empty entry stays, the next is a duplicate.
    Add(kHotel);
    Add(kHotel);
    // Only the list is emptied. The count stays at 2, so the next serial is 3; numbering from the
    // list's size would start again at 1.
    world->DATAS_Inventory.at(kHotel).clear();
    const int stars = gm_->totalStar;
    Add(kHotel);
    EXPECT_EQ(Field(Last(kHotel), CopyRecord::Serial), 3);
    EXPECT_EQ(world->DATAS_BuildingCount.at(kHotel), 3);
    EXPECT_EQ(gm_->totalStar, stars);

    // Shops and landmarks yield nothing.
    for (int bldNum : {142, 173}) {
        Add(bldNum);
        for (int f : {CopyRecord::Workers, CopyRecord::Beds, CopyRecord::Food}) EXPECT_EQ(Field(Last(bldNum), f), 0);
    }
}

// A building-count store lost (or behind) while the inventory survived: the new copy takes the
// serial above the highest one held, in both hubs' adders.
TEST_F(BldAddManagerTest, ANewSerialNeverRepeatsOneTheListHolds) {
    struct Case {
        const char* what;
        int stored;  // -1: no count stored
        int serial;
    };
    // The expected serial is one above the larger of the stored count and the highest serial held.
    // With 1 and 3 held, a count of 1 gives 4 and a count of 6 gives 7. The list's size plus one
    // would give 3, which is already taken.
    const Case cases[] = {{"no count", -1, 4}, {"count below", 1, 4}, {"count equal", 3, 4}, {"count above", 6, 7}};
    for (const bool village : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << (village ? "village: " : "world map: ") << c.what);
            System_VilleU1* v = nullptr;
            if (village) {
                // From here world dangles until MakeWorld runs at the end of the round, so the
                // lines below must go through v.
                engine::GameObject::Destroy(worldObject);
                v = MakeVillage();
            }
            // Bound anew in each round, because the hubs are destroyed and rebuilt between village
            // rounds.
            InventoryMap& inventory = v ? v->DATAS_Inventory : world->DATAS_Inventory;
            BuildingCountMap& counts = v ? v->DATAS_BuildingCount : world->DATAS_BuildingCount;
            inventory.clear();
            counts.clear();
            // Copies 1 and 3 held (2 was spent).
            for (int serial : {1, 3}) {
                CopyRecord r;
                r.bldNum = kHotel;
                r.serial = serial;
                inventory[kHotel].push_back(r.ToText());
            }
            if (c.stored >= 0) counts[kHotel] = c.stored;
            if (v) v->AddPickToInven(kHotel - 1);
            else Add(kHotel);
            EXPECT_EQ(Field(inventory.at(kHotel).back(), CopyRecord::Serial), c.serial);
            // The count catches up with the serial handed out, so a store that lagged behind is
            // right again after one add.
            EXPECT_EQ(counts.at(kHotel), c.serial);
            if (v) {
                EXPECT_TRUE(v->FindCopy(kHotel, c.serial));  // the copy lookup finds the new copy
                engine::GameObject::Destroy(&v->gameObject());
                // The next village round begins by destroying worldObject, so one has to exist
                // again.
                MakeWorld();
            }
        }
    }
}

TEST_F(BldAddManagerTest, ABadIndexOrNoWorldMapAddsNothing) {
    Add(kHotel);
    // These are copies, not references; otherwise the comparisons below would check the maps
    // against themselves.
    const InventoryMap inventory = world->DATAS_Inventory;
    const BuildingCountMap counts = world->DATAS_BuildingCount;
    const int serials = gm_->totalBldNum;
    const Disk before = ReadDisk();
    for (int index : {-1, 281, 100000}) {
        adder->AddPickToInven(index);
        EXPECT_EQ(world->DATAS_Inventory, inventory) << index;
        EXPECT_EQ(world->DATAS_BuildingCount, counts) << index;
        EXPECT_EQ(gm_->totalBldNum, serials) << index;
    }
    // The world map gone: the adder refuses, whatever the index.
    engine::GameObject::Destroy(worldObject);
    // If an instance were left, the refusal below would prove nothing. With the hub gone, the
    // remaining checks use gm_ and the stores instead of world.
    ASSERT_FALSE(System_World::instance);
    adder->AddPickToInven(kHotel - 1);
    EXPECT_EQ(gm_->totalBldNum, serials);
    const Disk after = ReadDisk();
    EXPECT_EQ(after.inventory, before.inventory);
    EXPECT_EQ(after.counts, before.counts);
    EXPECT_EQ(after.totalBldNum, before.totalBldNum);
    // The village's adder refuses an index past the catalogue likewise.
    auto* v = MakeVillage();
    v->AddPickToInven(281);
    EXPECT_EQ(gm_->totalBldNum, serials);
}

// The process dies before write k of a duplicate's add (counts, game data, inventory). Whatever
// was saved, the next add from the saved stores hands out neither a copy serial nor a global
// serial a saved copy holds.
class BldAddKillTest : public BldAddManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BldAddKillTest, AKillBetweenTheSavesNeverHandsASerialOutTwice) {
    Add(kHotel);
    Add(kHotel);
    const int survive = GetParam();
    int writes = 0;
    // A call with nothing written yet marks the start of another write. With survive at 1, the
    // first write passes and the second and later ones fail. The hook is set after two complete
    // adds, so it counts the third add's writes alone.
    engine::SaveLibrary::SetWriteFaultForTests([&](std::size_t written) {
        if (written == 0) ++writes;
        return writes > survive;
    });
    Add(kHotel);
    // The hook captures locals by reference, so it must be removed before they go out of scope.
    engine::SaveLibrary::SetWriteFaultForTests(nullptr);

    // Started again from what was saved.
    engine::SaveLibrary::ClearCache();
    Disk disk = ReadDisk();
    ASSERT_GT(disk.totalBldNum, 0);
    std::set<int> serials, globals;
    for (const auto& record : disk.inventory.at(kHotel)) {
        serials.insert(Field(record, CopyRecord::Serial));
        globals.insert(Field(record, CopyRecord::GlobalSerial));
    }
    // The interrupted add may have moved the counter in memory. A restarted process would know
    // just the saved value, so that is put back.
    gm_->totalBldNum = disk.totalBldNum;
    // The target points the add at the maps read from disk instead of the live hub's, while the
    // catalogue lists still come from world.
    BldAddManager::Target target;
    target.inventory = &disk.inventory;
    target.counts = &disk.counts;
    target.bld_Num = &world->bld_Num;
    target.bld_Type = &world->bld_Type;
    target.bld_Rank = &world->bld_Rank;
    target.bld_Score = &world->bld_Score;
    target.bld_Earn_Gold = &world->bld_Earn_Gold;
    const auto next = BldAddManager::AddCopy(target, kHotel - 1);
    ASSERT_TRUE(next);
    // Gaps are allowed, repeats are not. If the kill comes after the counts were saved, the count
    // is 3 while the list holds 1 and 2, so the next serial is 4 and 3 is skipped.
    EXPECT_FALSE(serials.contains(next->serial)) << "serial " << next->serial;
    EXPECT_FALSE(globals.contains(next->globalSerial)) << "global serial " << next->globalSerial;
}

// The range gives 0 to 3 surviving writes: 0 loses the whole add, and 3 lets all three writes
// through.
INSTANTIATE_TEST_SUITE_P(EveryWrite, BldAddKillTest, ::testing::Range(0, 4));

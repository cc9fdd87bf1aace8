#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "core/GameDataRows.h"
#include "missions/ToDoListManager.h"
#include "online/System_Friend.h"
#include "online/System_Homestay.h"
#include "worldmap/System_World.h"

namespace {

// Stands in for the village manager: a village code and its three maps, lent to the stores.
struct FakeVillage : engine::Component {
    std::string villeCode;
    InventoryMap DATAS_Inventory;
    BuildingCountMap DATAS_BuildingCount;
    TileSaveMap DATAS_TileSave;
    void Awake() override {
        DataManager::SetLoadedVillage({engine::Ref<engine::Component>(this), &villeCode, &DATAS_Inventory,
                                       &DATAS_BuildingCount, &DATAS_TileSave});
    }
};

class DataManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
    }
    FakeVillage* Village(const std::string& code) {
        auto* v = engine::GameObject::Create("Village")->AddComponent<FakeVillage>();
        v->villeCode = code;
        v->Awake();  // the code is set after creation, as the scene sets it
        return v;
    }
    const TileSaveMap kTiles{{3, {"12", "1", "3", "2026-01-05T09:00:00Z", "30"}},
                             {1, {"4", "2", "1", "2026-01-05T10:00:00Z", "120"}}};
};

TEST_F(DataManagerTest, OpWordsAreComparedExactly) {
    for (const char* word : {"Save", "SAVE", "save ", "", "Delete", "Load"}) {
        gm_->DATAS_ListFlights = {"a,b,c,10"};
        data_->ES3_DATAS_Flights(word);
        EXPECT_FALSE(FileThere(DataManager::kFlightsFile)) << word;
    }
    data_->ES3_DATAS_Flights("save");
    ASSERT_TRUE(FileThere(DataManager::kFlightsFile));
    gm_->DATAS_ListFlights.clear();
    data_->ES3_DATAS_Flights("Load");
    data_->ES3_DATAS_Flights("Delete");
    EXPECT_TRUE(gm_->DATAS_ListFlights.empty());
    EXPECT_TRUE(FileThere(DataManager::kFlightsFile));
    gm_->LoadFlights();
    EXPECT_EQ(gm_->DATAS_ListFlights, std::vector<std::string>{"a,b,c,10"});
}

TEST_F(DataManagerTest, LoadOfMissingFileOrKeyLeavesTheFieldAlone) {
    auto* world = engine::GameObject::Create("World")->AddComponent<System_World>();
    auto* missions = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
    auto* friends = engine::GameObject::Create("Friends")->AddComponent<System_Friend>();
    Frames(1);
    world->DATAS_Inventory.insert_or_assign(9, {"x"});
    world->DATAS_BuildingCount.insert_or_assign(9, 2);
    missions->dickList_ToDoData.insert_or_assign(14, "0,500,0");
    friends->DATAS_FriendList.insert_or_assign("f1", {"1", "A", "A"});
    gm_->DATAS_ListFlights = {"kept"};

    // A file that exists but holds another key.
    engine::SaveLibrary::Save("SomethingElse", 1, DataManager::StoreSettings(DataManager::kInventoryFile));
    data_->ES3_DATAS_Inventory("load");
    data_->ES3_DATAS_BuildingCount("load");
    data_->ES3_DATAS_ToDoList("load");
    data_->ES3_DATAS_FriendsList("load");
    data_->ES3_DATAS_Flights("load");
    data_->ES3_Reference_Inventory();
    EXPECT_EQ(world->DATAS_Inventory.at(9), std::vector<std::string>{"x"});
    EXPECT_EQ(world->DATAS_BuildingCount.at(9), 2);
    EXPECT_EQ(missions->dickList_ToDoData.at(14), "0,500,0");
    EXPECT_EQ(friends->DATAS_FriendList.size(), 1u);
    EXPECT_EQ(gm_->DATAS_ListFlights, std::vector<std::string>{"kept"});
}

// A key whose value the game can't read (another kind) must not be saved over by what the game
// holds: the file goes aside and the backup, when it reads, is loaded instead.
TEST_F(DataManagerTest, UnreadableStoreValueIsKeptAsideAndItsBackupTried) {
    auto* world = engine::GameObject::Create("World")->AddComponent<System_World>();
    const InventoryMap good{{5, {"five"}}, {2, {"two"}}};
    struct Case {
        const char* what;
        const char* key;
        std::string file;
        bool goodBackup;
        std::function<void()> saveGood;
        std::function<void()> clearAndLoad;
        std::function<bool()> holdsGood;
        std::function<bool()> leftAlone;
    };
    const Case cases[] = {
        {"inventory, good backup", DataManager::kInventoryKey, DataManager::kInventoryFile, true,
         [&] { world->DATAS_Inventory = good; data_->ES3_DATAS_Inventory("save"); },
         [&] { world->DATAS_Inventory = {{9, {"held"}}}; data_->ES3_DATAS_Inventory("load"); },
         [&] { return world->DATAS_Inventory == good; }, nullptr},
        {"inventory, no backup", DataManager::kInventoryKey, DataManager::kInventoryFile, false,
         [&] { world->DATAS_Inventory = good; data_->ES3_DATAS_Inventory("save"); },
         [&] { world->DATAS_Inventory = {{9, {"held"}}}; data_->ES3_DATAS_Inventory("load"); }, nullptr,
         [&] { return world->DATAS_Inventory.size() == 1 && world->DATAS_Inventory.contains(9); }},
        {"flights, good backup", DataManager::kFlightsKey, DataManager::kFlightsFile, true,
         [&] { gm_->DATAS_ListFlights = {"a", "b"}; gm_->SaveFlights(); },
         [&] { gm_->DATAS_ListFlights = {"held"}; gm_->LoadFlights(); },
         [&] { return gm_->DATAS_ListFlights == std::vector<std::string>{"a", "b"}; }, nullptr},
        {"scratch tiles, good backup", DataManager::kTileSaveKey, "SaveData/data_tileSave_Ville002.es3", true,
         [&] {
             data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(kTiles);
             data_->ES3_DATAS_TempTileSave("save", "V002");
         },
         [&] { data_->ES3_DATAS_TempTileSave("load", "V002"); },
         [&] { return *data_->_TempDATAS_TileSave == kTiles; }, nullptr},
    };
    for (const auto& c : cases) {
        c.saveGood();
        if (!c.goodBackup) std::filesystem::remove(Path(c.file));
        // The same key, of another kind: the previous file becomes the backup.
        engine::SaveLibrary::Save(c.key, std::string("other kind"), DataManager::StoreSettings(c.file));
        if (!c.goodBackup) std::filesystem::remove(Path(c.file + ".bak"));
        engine::Log::Capture log;
        c.clearAndLoad();
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << c.what;
        EXPECT_TRUE(FileThere(c.file + ".unreadable-1")) << c.what;
        if (c.holdsGood) {
            EXPECT_TRUE(c.holdsGood()) << c.what;
        }
        if (c.leftAlone) {
            EXPECT_TRUE(c.leftAlone()) << c.what;
        }
        auto kept = engine::SaveLibrary::Load<std::string>(c.key, DataManager::StoreSettings(c.file + ".unreadable-1"));
        ASSERT_TRUE(kept) << c.what;
        EXPECT_EQ(*kept, "other kind") << c.what;
        // Next case starts from no files at all.
        std::filesystem::remove_all(dir_ / "SaveData");
        engine::SaveLibrary::ClearCache();
    }
}

TEST_F(DataManagerTest, StoresRoundTripKeepingInsertionOrder) {
    auto* friends = engine::GameObject::Create("Friends")->AddComponent<System_Friend>();
    for (const char* key : {"zed", "amy", "mo"}) friends->DATAS_FriendList.insert_or_assign(key, {"1", key, key});
    data_->ES3_DATAS_FriendsList("save");
    const FriendListMap saved = friends->DATAS_FriendList;
    friends->DATAS_FriendList.clear();
    data_->ES3_DATAS_FriendsList("load");
    EXPECT_EQ(friends->DATAS_FriendList, saved);
    EXPECT_EQ(friends->DATAS_FriendList.begin()->first, "zed");

    // Without a friend manager the homestay manager's copy is the one saved and loaded.
    engine::Object::Destroy(&friends->gameObject());
    Frames(1);
    auto* homestay = engine::GameObject::Create("Homestay")->AddComponent<System_Homestay>();
    data_->ES3_DATAS_FriendsList("load");
    EXPECT_EQ(homestay->DATAS_FriendList, saved);
}

TEST_F(DataManagerTest, InventoryGoesToTheWorldMapWhenItIsLoadedElseTheVillage) {
    auto* village = Village("V001");
    village->DATAS_Inventory.insert_or_assign(1, {"village copy"});
    data_->ES3_DATAS_Inventory("save");
    auto* world = engine::GameObject::Create("World")->AddComponent<System_World>();
    EXPECT_EQ(world->DATAS_Inventory.at(1), std::vector<std::string>{"village copy"});  // loaded on creation
    world->DATAS_Inventory.insert_or_assign(2, {"world copy"});
    data_->ES3_DATAS_Inventory("save");
    village->DATAS_Inventory.clear();
    data_->ES3_DATAS_Inventory("load");
    EXPECT_TRUE(village->DATAS_Inventory.empty());
    EXPECT_EQ(world->DATAS_Inventory.size(), 2u);
}

TEST_F(DataManagerTest, TileStoreNeedsALoadedVillageAndDeleteRemovesAllThree) {
    data_->ES3_DATAS_TileSave("save");
    EXPECT_FALSE(FileThere("SaveData/data_tileSave_Ville001.es3"));

    auto* village = Village("V002");
    village->DATAS_TileSave = kTiles;
    data_->ES3_DATAS_TileSave("save");
    EXPECT_TRUE(FileThere("SaveData/data_tileSave_Ville002.es3"));
    village->DATAS_TileSave.clear();
    data_->ES3_DATAS_TileSave("load");
    EXPECT_EQ(village->DATAS_TileSave, kTiles);

    village->villeCode = "V009";  // any other code reads and writes nothing
    village->DATAS_TileSave.clear();
    data_->ES3_DATAS_TileSave("load");
    EXPECT_TRUE(village->DATAS_TileSave.empty());

    data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(kTiles);
    data_->ES3_DATAS_TempTileSave("save", "V001");
    data_->ES3_DATAS_TileTimeRenewSave("V003");
    engine::Object::Destroy(&village->gameObject());
    Frames(1);
    EXPECT_EQ(DataManager::LoadedVillage(), nullptr);
    data_->ES3_DATAS_TileSave("delete");
    for (const char* f : {"SaveData/data_tileSave_Ville001.es3", "SaveData/data_tileSave_Ville002.es3",
                          "SaveData/data_tileSave_Ville003.es3"})
        EXPECT_FALSE(FileThere(f)) << f;
}

TEST_F(DataManagerTest, ScratchTileMapLoads) {
    data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(kTiles);
    data_->ES3_DATAS_TempTileSave("save", "V003");
    auto handedOut = data_->_TempDATAS_TileSave;

    data_->ES3_DATAS_TempTileSave("load", "V003");
    EXPECT_EQ(*data_->_TempDATAS_TileSave, kTiles);
    EXPECT_NE(data_->_TempDATAS_TileSave, handedOut);  // a new map object; the old one is kept by its holder

    // Missing file: the scratch load gives an empty map, the renew load leaves it as it is.
    data_->ES3_DATAS_TempTileSave("load", "V001");
    EXPECT_TRUE(data_->_TempDATAS_TileSave->empty());
    data_->_TempDATAS_TileSave = nullptr;
    data_->ES3_DATAS_TileTimeRenewLoad("V001");
    EXPECT_EQ(data_->_TempDATAS_TileSave, nullptr);
    data_->ES3_DATAS_TileTimeRenewLoad("V003");
    ASSERT_NE(data_->_TempDATAS_TileSave, nullptr);
    EXPECT_EQ(*data_->_TempDATAS_TileSave, kTiles);
    data_->ES3_DATAS_TempTileSave("load", "V004");
    EXPECT_EQ(*data_->_TempDATAS_TileSave, kTiles);
}

TEST_F(DataManagerTest, PresetLoadReplacesTheGameAndOnlyTheLoadedVillagesTiles) {
    auto* village = Village("V002");
    data_->LoadPresetData_High();
    EXPECT_EQ(gm_->playCount, 240);
    EXPECT_EQ(*gm_->villeName_VilleU2, "Lumenta");
    EXPECT_EQ(gm_->todoList_KeyAddOrder, (std::vector<int>{14, 1032, 6, 11}));
    EXPECT_EQ(village->DATAS_Inventory.size(), 12u);
    EXPECT_EQ(village->DATAS_TileSave.size(), 4u);
    EXPECT_TRUE(village->DATAS_TileSave.contains(2));
    EXPECT_TRUE(FileThere("SaveData/data_tileSave_Ville002.es3"));
    EXPECT_FALSE(FileThere("SaveData/data_tileSave_Ville001.es3"));
    auto rows = engine::SaveLibrary::Load<std::vector<std::string>>(
        DataManager::kGamedataKey, DataManager::StoreSettings(DataManager::kGamedataFile));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->at(0).substr(0, 4), "240,");

    // The save writes into the player's data folder, in the clear, never into data/.
    village->DATAS_TileSave.insert_or_assign(60, {"1", "1", "3", "t", "30"});
    data_->SavePresetData_Low();
    auto tiles = engine::SaveLibrary::Load<TileSaveMap>(DataManager::kTileSaveKey,
                                                        engine::SaveSettings::File("PresetDatas/Low/data_tileSave_Ville002.bytes"));
    ASSERT_TRUE(tiles);
    EXPECT_TRUE(tiles->contains(60));
    EXPECT_TRUE(FileThere("PresetDatas/Low/data_gamedata.bytes"));
    EXPECT_FALSE(FileThere("PresetDatas/Low/data_tileSave_Ville001.bytes"));
}

TEST_F(DataManagerTest, PresetsNeedALoadedVillage) {
    data_->LoadPresetData_Low();
    EXPECT_EQ(gm_->playCount, 1);
    data_->SavePresetData_High();
    EXPECT_FALSE(FileThere("PresetDatas/High/data_gamedata.bytes"));
}

TEST_F(DataManagerTest, PackedPresetRowsAreSound) {
    for (const char* set : {"PresetDatas/High/data_gamedata.bytes", "PresetDatas/Low/data_gamedata.bytes",
                            "PresetDatas/data_gamedata.bytes"}) {
        auto rows = engine::SaveLibrary::Load<std::vector<std::string>>(DataManager::kGamedataKey,
                                                                        engine::SaveSettings::Resource(set));
        ASSERT_TRUE(rows) << set;
        EXPECT_EQ(GameDataRows::Parse(*gm_, *rows), 0) << set;
    }
    gm_->LoadPresetData();
    EXPECT_EQ(gm_->playCount, 3);
}

}  // namespace

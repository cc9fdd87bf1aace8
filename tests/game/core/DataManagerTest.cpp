/*
 * Runs the game's stores through save, load and delete, and checks both what lands on disk and
 * which live object is read or filled. DataManager keeps the files while the maps belong to the
 * world map, village, friend, homestay and to-do managers, so a test first creates the manager it
 * needs. Several tests then spoil or swap files by hand and clear SaveLibrary's cache, so that the
 * next load sees the disk. A store that cannot be read is kept aside, its backup is tried, and the
 * player's notice is looked up in SaveNotices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "GameFixture.h"
#include "core/GameDataRows.h"
#include "core/SaveNotices.h"
#include "engine/base/Log.h"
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
        // Hands over the addresses of its own members, not copies. A load therefore writes
        // straight into these maps, and a later change of villeCode counts at once without another
        // call. The Ref goes along because those addresses are good only while the component
        // lives.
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
    // The game object owns the component, so the returned pointer must not be used once that
    // object has been destroyed.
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
        // Refilled in each round, so a word accepted by mistake would have something to write and
        // the file would appear.
        gm_->DATAS_ListFlights = {"3,1,AB123,10"};
        data_->ES3_DATAS_Flights(word);
        EXPECT_FALSE(FileThere(DataManager::kFlightsFile)) << word;
    }
    data_->ES3_DATAS_Flights("save");
    ASSERT_TRUE(FileThere(DataManager::kFlightsFile));
    // With the list empty, an accepted "Load" would fill it again, and an accepted "Delete" would
    // remove the file. Both checks below show that neither word did anything.
    gm_->DATAS_ListFlights.clear();
    data_->ES3_DATAS_Flights("Load");
    data_->ES3_DATAS_Flights("Delete");
    EXPECT_TRUE(gm_->DATAS_ListFlights.empty());
    EXPECT_TRUE(FileThere(DataManager::kFlightsFile));
    // Reading the row back shows that the file held it all along, so the empty list above was not
    // caused by an empty file.
    gm_->LoadFlights();
    EXPECT_EQ(gm_->DATAS_ListFlights, std::vector<std::string>{"3,1,AB123,10"});
}

TEST_F(DataManagerTest, LoadOfMissingFileOrKeyLeavesTheFieldAlone) {
    auto* world = engine::GameObject::Create("World")->AddComponent<System_World>();
    auto* missions = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
    auto* friends = engine::GameObject::Create("Friends")->AddComponent<System_Friend>();
    Frames(1);
    // Each holder gets a value that no file contains, so a load that cleared or replaced it would
    // be seen.
    world->DATAS_Inventory.insert_or_assign(9, {"x"});
    world->DATAS_BuildingCount.insert_or_assign(9, 2);
    missions->dickList_ToDoData.insert_or_assign(14, "0,500,0");
    friends->DATAS_FriendList.insert_or_assign("f1", {"1", "A", "A"});
    gm_->DATAS_ListFlights = {"kept"};

    // A file that exists but holds another key.
    engine::SaveLibrary::Save("SomethingElse", 1, DataManager::StoreSettings(DataManager::kInventoryFile));
    // The inventory file exists but lacks its key, while the other stores have no file at all.
    // Both count as nothing to load, and the held value has to stay.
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
        // True when the .bak file should hold the good value at load time. False removes both ways
        // a backup could come about.
        bool goodBackup;
        std::function<void()> saveGood;
        std::function<void()> clearAndLoad;
        // A case sets either this check or leftAlone and passes nullptr for the other. An empty
        // std::function tests as false and must not be called, hence the two ifs in the loop.
        std::function<bool()> holdsGood;
        std::function<bool()> leftAlone;
    };
    // The lambdas capture by reference and run later in the loop, so they rely on world and good
    // living until the end of the test.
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
         [&] { gm_->DATAS_ListFlights = {"0,0,AB100,1", "1,0,AB101,2"}; gm_->SaveFlights(); },
         [&] { gm_->DATAS_ListFlights = {"5,0,CD500,3"}; gm_->LoadFlights(); },
         [&] { return gm_->DATAS_ListFlights == std::vector<std::string>{"0,0,AB100,1", "1,0,AB101,2"}; }, nullptr},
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
        // A save turns the file it replaces into the backup. Removing the good file first leaves
        // the next save nothing good to keep.
        if (!c.goodBackup) std::filesystem::remove(Path(c.file));
        // The same key, of another kind: the previous file becomes the backup.
        engine::SaveLibrary::Save(c.key, std::string("other kind"), DataManager::StoreSettings(c.file));
        if (!c.goodBackup) std::filesystem::remove(Path(c.file + ".bak"));
        // Capturing starts after the files are set up, so the errors counted are those of the load
        // alone.
        engine::Log::Capture log;
        c.clearAndLoad();
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << c.what;
        // The number is 1 in each case because the folder is emptied at the end of every round;
        // leftovers would push it up.
        EXPECT_TRUE(FileThere(c.file + ".unreadable-1")) << c.what;
        if (c.holdsGood) {
            EXPECT_TRUE(c.holdsGood()) << c.what;
        }
        if (c.leftAlone) {
            EXPECT_TRUE(c.leftAlone()) << c.what;
        }
        // The file put aside is still a whole store: read as the kind it was written with, it
        // gives its value back unchanged.
        auto kept = engine::SaveLibrary::Load<std::string>(c.key, DataManager::StoreSettings(c.file + ".unreadable-1"));
        ASSERT_TRUE(kept) << c.what;
        EXPECT_EQ(*kept, "other kind") << c.what;
        // Next case starts from no files at all.
        std::filesystem::remove_all(dir_ / "SaveData");
        // SaveLibrary remembers files it has handled, so deleting them is not enough. Without this
        // the next case could still be served values from the last one.
        engine::SaveLibrary::ClearCache();
    }
}

// Each store that could not be read as it was is logged with its file, and the player is told
// once: read from its backup, or started again. A file that decrypts but lacks its key is such a
// store too: its backup is read, not saved over.
TEST_F(DataManagerTest, RecoveredStoresAreLoggedByFileAndToldOnce) {
    auto* world = engine::GameObject::Create("World")->AddComponent<System_World>();
    const InventoryMap good{{5, {"five"}}};
    // Differs from good by key 6, so the map after a load tells which file it came from: two
    // entries mean the main file, one means the backup.
    const InventoryMap newer{{5, {"five"}}, {6, {"six"}}};
    const std::string file = DataManager::kInventoryFile;
    // The three ways a store can be unusable: bytes that are no store at all, a sound store
    // without the wanted key, and the right key holding a value of another type.
    enum class Spoil { Bytes, NoKey, OtherKind };
    struct Case {
        const char* what;
        Spoil spoil;
        bool goodBackup;
    };
    // The one pairing left out, another kind without a backup, is covered by the test above.
    const Case cases[] = {
        {"damaged bytes, good backup", Spoil::Bytes, true},
        {"damaged bytes, no backup", Spoil::Bytes, false},
        {"without its key, good backup", Spoil::NoKey, true},
        {"without its key, no backup", Spoil::NoKey, false},
        {"another kind, good backup", Spoil::OtherKind, true},
    };
    for (const auto& c : cases) {
        // Notices are told once a run, so without a reset the first case would silence the later
        // ones or leave its own flags raised.
        SaveNotices::Reset();
        std::filesystem::remove_all(dir_ / "SaveData");
        engine::SaveLibrary::ClearCache();
        // Two saves are needed to get a backup: after the second, the file holds newer and the
        // .bak holds good.
        world->DATAS_Inventory = good;
        data_->ES3_DATAS_Inventory("save");
        world->DATAS_Inventory = newer;
        data_->ES3_DATAS_Inventory("save");  // the backup holds `good`
        if (!c.goodBackup) std::filesystem::remove(Path(file + ".bak"));
        switch (c.spoil) {
            case Spoil::Bytes: {
                // Writing past SaveLibrary leaves the backup untouched; a save through it would
                // have replaced the backup as well.
                std::ofstream out(Path(file), std::ios::binary | std::ios::trunc);
                out << "not a store";
                break;
            }
            case Spoil::NoKey: {
                // A sound store file holding some other key only.
                engine::SaveLibrary::Save("Other", 1, DataManager::StoreSettings("SaveData/other.es3"));
                // Made under another name and copied over, because a save to the inventory file
                // itself would turn newer into the backup and good would be lost.
                std::filesystem::copy_file(Path("SaveData/other.es3"), Path(file),
                                           std::filesystem::copy_options::overwrite_existing);
                break;
            }
            case Spoil::OtherKind:
                // The save below makes newer the backup, so the good backup is set aside first and
                // copied back afterwards. This needs a backup on disk: copy_file throws when its
                // source is missing, so a case of this kind must have goodBackup set.
                std::filesystem::copy_file(Path(file + ".bak"), Path("SaveData/keep.bak"));
                engine::SaveLibrary::Save(DataManager::kInventoryKey, 7, DataManager::StoreSettings(file));
                std::filesystem::copy_file(Path("SaveData/keep.bak"), Path(file + ".bak"),
                                           std::filesystem::copy_options::overwrite_existing);
                break;
        }
        // The files were changed behind the library's back, so the cache has to go before the load
        // or the damage might not be noticed.
        engine::SaveLibrary::ClearCache();
        // Key 9 is in neither good nor newer, so what was held can be told from what was loaded.
        world->DATAS_Inventory = {{9, {"held"}}};
        engine::Log::Capture log;
        data_->ES3_DATAS_Inventory("load");
        EXPECT_TRUE(log.Contains("data_inventory.es3")) << c.what << ": the log names the file";
        if (c.goodBackup) {
            EXPECT_EQ(world->DATAS_Inventory, good) << c.what;
            // Exactly one of the two notices may be raised: Restored when the backup was read,
            // Reset when there was nothing to go back to.
            EXPECT_TRUE(SaveNotices::Raised(SaveNotices::Kind::Restored)) << c.what;
            EXPECT_FALSE(SaveNotices::Raised(SaveNotices::Kind::Reset)) << c.what;
            // The next save keeps what was read.
            data_->ES3_DATAS_Inventory("save");
            // Forces the check to read the disk and not the value the save has just left in
            // memory.
            engine::SaveLibrary::ClearCache();
            EXPECT_EQ(engine::SaveLibrary::Load<InventoryMap>(DataManager::kInventoryKey, DataManager::StoreSettings(file)),
                      good)
                << c.what;
        } else {
            EXPECT_EQ(world->DATAS_Inventory.size(), 1u) << c.what << ": the held map is left alone";
            EXPECT_TRUE(SaveNotices::Raised(SaveNotices::Kind::Reset)) << c.what;
            EXPECT_FALSE(SaveNotices::Raised(SaveNotices::Kind::Restored)) << c.what;
        }
        // What could not be read is kept beside the store, whatever the case.
        bool kept = false;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "SaveData")) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 matches only at the start of the name. Either suffix will do,
            // and one match among the files is enough.
            kept = kept || name.rfind("data_inventory.es3.corrupt-", 0) == 0 ||
                   name.rfind("data_inventory.es3.unreadable-", 0) == 0;
        }
        EXPECT_TRUE(kept) << c.what;
        // Told once: a second load of the same store raises nothing new to show.
        while (SaveNotices::TakePending()) {
        }
        // The notices were drained just above, so a null afterwards means that this load added
        // none.
        data_->ES3_DATAS_Inventory("load");
        EXPECT_EQ(SaveNotices::TakePending(), nullptr) << c.what;
    }
}

// A failed save is told once a run and the store is written whole at its next save.
TEST_F(DataManagerTest, AFailedSaveIsToldOnceAndTheNextSaveWritesTheStore) {
    // A sound first save gives the failing ones something to spare: the file must still read {"a"}
    // after them.
    gm_->DATAS_ListFlights = {"a"};
    gm_->SaveFlights();
    // Reports a fault once eight bytes or more are written, so the save breaks partway through and
    // not before it starts.
    engine::SaveLibrary::SetWriteFaultForTests([](std::size_t written) { return written >= 8; });
    gm_->DATAS_ListFlights = {"a", "b"};
    engine::Log::Capture log;
    gm_->SaveFlights();
    EXPECT_TRUE(log.Contains(DataManager::kFlightsFile));
    EXPECT_STREQ(SaveNotices::TakePending(), "Alert/SaveFailed");
    // This save fails too, but its notice was already told, so nothing new may be waiting.
    gm_->SaveFlights();
    EXPECT_EQ(SaveNotices::TakePending(), nullptr) << "once a run";
    // An empty function takes the fault away again. The cache is dropped next because only the
    // disk can show what the failed saves left behind.
    engine::SaveLibrary::SetWriteFaultForTests({});
    engine::SaveLibrary::ClearCache();
    EXPECT_EQ(engine::SaveLibrary::Load<std::vector<std::string>>(DataManager::kFlightsKey,
                                                                  DataManager::StoreSettings(DataManager::kFlightsFile)),
              std::vector<std::string>{"a"})
        << "the file keeps its last saved value";

    gm_->DATAS_ListFlights = {"a", "b", "c"};
    // The whole list is written, including the "b" that the failed saves never got to disk.
    gm_->SaveFlights();
    EXPECT_TRUE(log.Contains("again"));
    engine::SaveLibrary::ClearCache();
    EXPECT_EQ(engine::SaveLibrary::Load<std::vector<std::string>>(DataManager::kFlightsKey,
                                                                  DataManager::StoreSettings(DataManager::kFlightsFile)),
              (std::vector<std::string>{"a", "b", "c"}));
}

// Every store failing its check alike means another save password; a store that opens, or damage
// of another kind, means damaged files, which the loads recover from. Nothing is moved either way.
TEST_F(DataManagerTest, ASavePasswordMismatchIsToldFromDamage) {
    const std::pair<const char*, std::string> stores[] = {
        {DataManager::kGamedataKey, DataManager::kGamedataFile},
        {DataManager::kInventoryKey, DataManager::kInventoryFile},
        {DataManager::kTileSaveKey, "SaveData/data_tileSave_Ville003.es3"},
    };
    struct Case {
        const char* what;
        // Counted from the front of stores. The value 1 is special: the other two stores are then
        // not written at all.
        int storesUnderOther;  // how many of the stores are written with another password (twice each)
        bool damageOne;        // the first store also cut short
        bool mismatch;
    };
    // A mismatch needs every store present to fail in the same way. In "two of three" the last
    // store opens with the game's password, and in the damaged case one file fails differently, so
    // neither counts.
    const Case cases[] = {
        {"every store", 3, false, true},
        {"one store, file and backup", 1, false, true},
        {"two of three", 2, false, false},
        {"every store, one damaged", 3, true, false},
        {"none", 0, false, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir_ / "SaveData");
        engine::SaveLibrary::ClearCache();
        for (int i = 0; i < 3; ++i) {
            const auto& [key, file] = stores[i];
            if (i >= c.storesUnderOther && c.storesUnderOther == 1) continue;  // only that one store there
            // With two under the other password, i = 0 and 1 use it and i = 2 uses the game's own
            // settings.
            const auto settings = i < c.storesUnderOther ? engine::SaveSettings::Encrypted(file, "Another_pw_9")
                                                         : DataManager::StoreSettings(file);
            ASSERT_TRUE(engine::SaveLibrary::Save(key, 1, settings));
            // The second save turns the first into the backup, so file and .bak are both under the
            // same password.
            ASSERT_TRUE(engine::SaveLibrary::Save(key, 2, settings));
        }
        // Cuts only the main file to 20 bytes; its backup stays whole under the other password,
        // and that still must not be told as a mismatch.
        if (c.damageOne) std::filesystem::resize_file(Path(DataManager::kGamedataFile), 20);
        std::vector<std::string> before;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "SaveData"))
            before.push_back(e.path().filename().string());
        // The saves above may have left their values in memory, where no password is needed, so
        // the check has to start from the files.
        engine::SaveLibrary::ClearCache();
        // An empty text means no mismatch. Otherwise it has to point to the setting and its file
        // without giving a password away.
        const std::string message = DataManager::SavePasswordMismatch();
        EXPECT_EQ(!message.empty(), c.mismatch) << c.what << ": " << message;
        if (c.mismatch) {
            EXPECT_NE(message.find("save_password"), std::string::npos) << message;
            EXPECT_NE(message.find("settings.json"), std::string::npos) << message;
            EXPECT_EQ(message.find("Another_pw_9"), std::string::npos) << "no password in the message";
        }
        std::vector<std::string> after;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "SaveData"))
            after.push_back(e.path().filename().string());
        EXPECT_EQ(after, before) << c.what << ": nothing moved";
    }
}

TEST_F(DataManagerTest, StoresRoundTripKeepingInsertionOrder) {
    auto* friends = engine::GameObject::Create("Friends")->AddComponent<System_Friend>();
    // The keys are neither in rising nor falling order, so a store that sorted them would not
    // bring "zed" back first.
    for (const char* key : {"zed", "amy", "mo"}) friends->DATAS_FriendList.insert_or_assign(key, {"1", key, key});
    data_->ES3_DATAS_FriendsList("save");
    // A copy, taken before the live map is cleared, to compare with what comes back.
    const FriendListMap saved = friends->DATAS_FriendList;
    friends->DATAS_FriendList.clear();
    data_->ES3_DATAS_FriendsList("load");
    EXPECT_EQ(friends->DATAS_FriendList, saved);
    EXPECT_EQ(friends->DATAS_FriendList.begin()->first, "zed");

    // Without a friend manager the homestay manager's copy is the one saved and loaded.
    engine::Object::Destroy(&friends->gameObject());
    // The frame lets the destruction take effect, so the friend manager no longer counts as loaded
    // when the homestay manager takes its place.
    Frames(1);
    auto* homestay = engine::GameObject::Create("Homestay")->AddComponent<System_Homestay>();
    data_->ES3_DATAS_FriendsList("load");
    EXPECT_EQ(homestay->DATAS_FriendList, saved);
}

TEST_F(DataManagerTest, InventoryGoesToTheWorldMapWhenItIsLoadedElseTheVillage) {
    auto* village = Village("V001");
    village->DATAS_Inventory.insert_or_assign(1, {"village copy"});
    // No world map exists yet, so this save takes the village's map.
    data_->ES3_DATAS_Inventory("save");
    auto* world = engine::GameObject::Create("World")->AddComponent<System_World>();
    EXPECT_EQ(world->DATAS_Inventory.at(1), std::vector<std::string>{"village copy"});  // loaded on creation
    world->DATAS_Inventory.insert_or_assign(2, {"world copy"});
    // Both are loaded now and the world map goes first: its two rows are saved, not the single row
    // of the village.
    data_->ES3_DATAS_Inventory("save");
    village->DATAS_Inventory.clear();
    data_->ES3_DATAS_Inventory("load");
    // The village map was cleared and stays empty, so the load filled only the world map.
    EXPECT_TRUE(village->DATAS_Inventory.empty());
    EXPECT_EQ(world->DATAS_Inventory.size(), 2u);
}

TEST_F(DataManagerTest, TileStoreNeedsALoadedVillageAndDeleteRemovesAllThree) {
    // Without a loaded village there is no code to choose a file by, so the save does nothing.
    data_->ES3_DATAS_TileSave("save");
    EXPECT_FALSE(FileThere("SaveData/data_tileSave_Ville001.es3"));

    auto* village = Village("V002");
    // The code V002 selects the Ville002 file, and the load below fills the village's own map
    // through the lent address.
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
    // These two calls write the scratch map for villages 1 and 3. With the Ville002 file from
    // above, the delete has all three to remove.
    data_->ES3_DATAS_TempTileSave("save", "V001");
    data_->ES3_DATAS_TileTimeRenewSave("V003");
    engine::Object::Destroy(&village->gameObject());
    Frames(1);
    // The village never signs off; its destruction alone makes LoadedVillage return null. The
    // delete that follows therefore works without a village, unlike the save at the top.
    EXPECT_EQ(DataManager::LoadedVillage(), nullptr);
    data_->ES3_DATAS_TileSave("delete");
    for (const char* f : {"SaveData/data_tileSave_Ville001.es3", "SaveData/data_tileSave_Ville002.es3",
                          "SaveData/data_tileSave_Ville003.es3"})
        EXPECT_FALSE(FileThere(f)) << f;
}

TEST_F(DataManagerTest, ScratchTileMapLoads) {
    data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(kTiles);
    data_->ES3_DATAS_TempTileSave("save", "V003");
    // A second owner of the same map. It keeps the old object alive, so the pointers can be
    // compared after the load.
    auto handedOut = data_->_TempDATAS_TileSave;

    data_->ES3_DATAS_TempTileSave("load", "V003");
    EXPECT_EQ(*data_->_TempDATAS_TileSave, kTiles);
    EXPECT_NE(data_->_TempDATAS_TileSave, handedOut);  // a new map object; the old one is kept by its holder

    // Missing file: the scratch load gives an empty map, the renew load leaves it as it is.
    data_->ES3_DATAS_TempTileSave("load", "V001");
    EXPECT_TRUE(data_->_TempDATAS_TileSave->empty());
    // Null is set on purpose: it tells "left as it is" apart from "replaced by an empty map",
    // which an empty map could not.
    data_->_TempDATAS_TileSave = nullptr;
    data_->ES3_DATAS_TileTimeRenewLoad("V001");
    EXPECT_EQ(data_->_TempDATAS_TileSave, nullptr);
    data_->ES3_DATAS_TileTimeRenewLoad("V003");
    ASSERT_NE(data_->_TempDATAS_TileSave, nullptr);
    EXPECT_EQ(*data_->_TempDATAS_TileSave, kTiles);
    // An unknown village code leaves the scratch map alone, whereas V001, a known code without a
    // file, emptied it above.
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
    // Loading a preset also writes the stores, but of the tile files only the loaded village's
    // own.
    EXPECT_TRUE(FileThere("SaveData/data_tileSave_Ville002.es3"));
    EXPECT_FALSE(FileThere("SaveData/data_tileSave_Ville001.es3"));
    auto rows = engine::SaveLibrary::Load<std::vector<std::string>>(
        DataManager::kGamedataKey, DataManager::StoreSettings(DataManager::kGamedataFile));
    ASSERT_TRUE(rows);
    // The play count opens the first row, so 240 appears on disk as "240,". The preset thus
    // reached the store as well as the live game.
    EXPECT_EQ(rows->at(0).substr(0, 4), "240,");

    // The save writes into the player's data folder, in the clear, never into data/.
    village->DATAS_TileSave.insert_or_assign(60, {"1", "1", "3", "t", "30"});
    data_->SavePresetData_Low();
    // Read with plain File settings, without the encryption of the stores; a file written
    // encrypted would not give its map back here.
    auto tiles = engine::SaveLibrary::Load<TileSaveMap>(DataManager::kTileSaveKey,
                                                        engine::SaveSettings::File("PresetDatas/Low/data_tileSave_Ville002.bytes"));
    ASSERT_TRUE(tiles);
    EXPECT_TRUE(tiles->contains(60));
    EXPECT_TRUE(FileThere("PresetDatas/Low/data_gamedata.bytes"));
    EXPECT_FALSE(FileThere("PresetDatas/Low/data_tileSave_Ville001.bytes"));
}

TEST_F(DataManagerTest, PresetsNeedALoadedVillage) {
    data_->LoadPresetData_Low();
    // The count is still 1 and not a preset's value, so the load did nothing without a village.
    // The save below must likewise write no file.
    EXPECT_EQ(gm_->playCount, 1);
    data_->SavePresetData_High();
    EXPECT_FALSE(FileThere("PresetDatas/High/data_gamedata.bytes"));
}

TEST_F(DataManagerTest, PackedPresetRowsAreSound) {
    for (const char* set : {"PresetDatas/High/data_gamedata.bytes", "PresetDatas/Low/data_gamedata.bytes",
                            "PresetDatas/data_gamedata.bytes"}) {
        auto rows = engine::SaveLibrary::Load<std::vector<std::string>>(DataManager::kGamedataKey,
                                                                        engine::SaveSettings::Resource(set));
        // ASSERT and not EXPECT, because the next line dereferences rows, which is undefined when
        // nothing was loaded.
        ASSERT_TRUE(rows) << set;
        EXPECT_EQ(GameDataRows::Parse(*gm_, *rows), 0) << set;
    }
    // Runs after the loop has parsed other sets against the same game manager, so the 3 expected
    // here has to come from this load.
    gm_->LoadPresetData();
    EXPECT_EQ(gm_->playCount, 3);
}

}  // namespace

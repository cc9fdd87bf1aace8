/*
 * Drives whole game starts against real save files: the fixture starts the game, a test changes
 * values or damages a file, and a restart shows what was loaded. Start-up saves by itself, and
 * each later save turns the previous file into the ".bak" beside it, so how many saves a test
 * makes decides what the backup holds. The play count tells the outcomes apart: 1 after a fresh
 * start, 2 once a stored game was read. The damage tests also follow the bad file to its new name
 * beside the store, and the log entries and the player notice that come with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"
#include "GameFixture.h"
#include "worldmap/System_World.h"

namespace {

class StartupTest : public GameFixture {
protected:
    // Adds the world map's hub next to the title managers so the inventory store can be written.
    void SaveInventory(InventoryMap inventory) {
        auto* world = engine::GameObject::Create("World")->AddComponent<System_World>();
        world->DATAS_Inventory = std::move(inventory);
        data_->ES3_DATAS_Inventory("save");
        engine::Object::Destroy(&world->gameObject());
        Frames(1);
    }
    // Overwrites 23 bytes from offset 40 in place. Opening with both in and out keeps the rest of
    // the file and its front intact, where out alone would empty it. That mode doesn't create a
    // missing file either, so the store must have been saved before this is called.
    void Corrupt(const std::string& relative) {
        std::fstream f(Path(relative), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f.write("garbage-garbage-garbage", 23);
    }
    // One building number with one copy record. The tests compare the whole map after a reload, so
    // the record's text has to come back unchanged, field for field.
    const InventoryMap kInventory{{7, {"7,1,1,0,time,1,0,10,12,0,0,0,0,manager,0,0,0,0,0,0,0,0,0"}}};
};

TEST_F(StartupTest, FirstRunStartsFromFirstPlayValuesAndSaves) {
    auto* gm = StartGame();
    EXPECT_EQ(gm->playCount, 1);
    EXPECT_DOUBLE_EQ(gm->totalGold, 100100100);
    EXPECT_EQ(gm->stepTutorial, 1);
    EXPECT_EQ(*gm->villeName_VilleU1, "Tova");
    EXPECT_EQ(gm->spotRecycle_maxGabage, 300);
    EXPECT_FALSE(gm->recoveredStart());
    EXPECT_EQ(prefs_->GetInt("V1_TuneCount"), 15);
    // No test code has called SaveData here, so the file comes from the start-up itself. Other
    // tests rely on this first save, since it is what their next save pushes into the backup.
    EXPECT_TRUE(FileThere(DataManager::kGamedataFile));
}

TEST_F(StartupTest, LaterRunLoadsWhatTheLastSaveWrote) {
    auto* gm = StartGame();
    gm->totalGold = 123456.5;
    gm->userNickname = "Guest_K4821";
    gm->spotLighthouse_slot2 = 2;
    gm->SaveData();

    gm = Restart();
    // The first run stored a count of 1 and this start added one. A start that fell back to
    // first-play values would show 1 again.
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_DOUBLE_EQ(gm->totalGold, 123456.5);
    EXPECT_EQ(*gm->userNickname, "Guest_K4821");
    EXPECT_EQ(gm->spotLighthouse_slot2, 2);
    EXPECT_FALSE(gm->recoveredStart());
    // Not saved in the rows, yet the pick-box prices need them on this run too.
    EXPECT_FLOAT_EQ(gm->var_calcPriceFloat1, 2.8f);
    EXPECT_FLOAT_EQ(gm->var_calcPriceFloat2, 0.035f);
    EXPECT_FLOAT_EQ(gm->var_calcPriceFloat3, 1.3f);
}

// A reset in a run that started normally (the debug panel's, a rows-only identity reset) never
// deletes a game: with any store beside the rows, all of them go to a replaced folder; the rows
// alone are deleted as a first start deletes them.
TEST_F(StartupTest, ResetMovesAGameAsideAndDeletesOnlyRowsThatStandAlone) {
    auto* gm = StartGame();
    gm->InitGameData();
    EXPECT_FALSE(FileThere(DataManager::kGamedataFile)) << "rows alone are deleted";
    EXPECT_FALSE(FileThere(std::string(DataManager::kGamedataFile) + ".bak"));

    // Saved twice on purpose: the first call creates the inventory file, the second turns it into
    // the backup and writes a new one. The loop over the other stores and the two SaveData calls
    // do the same, which is how each store comes to have two files.
    SaveInventory(kInventory);
    SaveInventory(kInventory);
    const std::pair<const char*, std::string> stores[] = {
        {DataManager::kBuildingCountKey, DataManager::kBuildingCountFile},
        {DataManager::kTileSaveKey, "SaveData/data_tileSave_Ville001.es3"},
        {DataManager::kTileSaveKey, "SaveData/data_tileSave_Ville002.es3"},
        {DataManager::kTileSaveKey, "SaveData/data_tileSave_Ville003.es3"},
        {DataManager::kFlightsKey, DataManager::kFlightsFile},
        {DataManager::kFriendsListKey, DataManager::kFriendsListFile},
        {DataManager::kToDoListKey, DataManager::kToDoListFile},
    };
    for (const auto& [key, file] : stores) {
        ASSERT_TRUE(engine::SaveLibrary::Save(key, 1, DataManager::StoreSettings(file))) << file;
        ASSERT_TRUE(engine::SaveLibrary::Save(key, 2, DataManager::StoreSettings(file))) << file;
    }
    gm->SaveData();
    gm->SaveData();
    // Directory iteration has no guaranteed order, so both name lists are sorted before they are
    // compared. The 18 names are the seven stores in the table, the inventory and the game data,
    // each with its backup: 9 x 2.
    std::vector<std::string> before;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "SaveData"))
        before.push_back(e.path().filename().string());
    std::sort(before.begin(), before.end());
    ASSERT_EQ(before.size(), 18u) << "nine stores and their backups";

    gm->InitGameData();
    EXPECT_FALSE(DataManager::AnyStoreExists());
    // The replaced folder is looked up by its prefix next to SaveData, because the rest of its
    // name isn't fixed. Exactly one must exist: the earlier reset, with the rows alone, must not
    // have made a folder of its own.
    std::vector<std::filesystem::path> replaced;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        if (e.path().filename().string().rfind("SaveData-replaced-", 0) == 0) replaced.push_back(e.path());
    ASSERT_EQ(replaced.size(), 1u);
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(replaced[0])) kept.push_back(e.path().filename().string());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, before) << "every file kept, byte for byte in its place";
    // Reads the inventory at its new path through the save library, which shows that the moved
    // store still loads and holds the same records.
    auto inventory = engine::SaveLibrary::Load<InventoryMap>(
        DataManager::kInventoryKey,
        DataManager::StoreSettings(replaced[0].filename().string() + "/data_inventory.es3"));
    ASSERT_TRUE(inventory);
    EXPECT_EQ(*inventory, kInventory);
    EXPECT_TRUE(SaveNotices::Raised(SaveNotices::Kind::Reset));
    EXPECT_EQ(*gm->villeName_VilleU1, "Tova");
    EXPECT_EQ(gm->spotLighthouse_slot2, -1);
    EXPECT_EQ(gm->spotRecycle_maxGabage, 300);
    EXPECT_EQ(gm->totalBldNum, 1);
}

TEST_F(StartupTest, CorruptGameDataIsKeptAsideAndOtherStoresSurvive) {
    auto* gm = StartGame();
    gm->totalGold = 5;
    SaveInventory(kInventory);
    gm = Restart();  // second good save: the backup now holds a good file too
    ASSERT_EQ(gm->playCount, 2);
    // Without this the good backup would be loaded instead and the start would not count as
    // recovered. With the backup gone and the main file damaged, first-play values are all that is
    // left: count 1 rather than 3.
    std::filesystem::remove(Path(std::string(DataManager::kGamedataFile) + ".bak"));
    Corrupt(DataManager::kGamedataFile);

    // The capture has to exist before the restart, because the load that reports the damaged file
    // runs inside it.
    engine::Log::Capture log;
    gm = Restart();
    EXPECT_TRUE(gm->recoveredStart());
    EXPECT_EQ(gm->playCount, 1);
    EXPECT_DOUBLE_EQ(gm->totalGold, 100100100);
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("data_gamedata.es3")) << "the log names the file";
    EXPECT_TRUE(SaveNotices::Raised(SaveNotices::Kind::Reset)) << "the player is told";
    EXPECT_TRUE(FileThere(std::string(DataManager::kGamedataFile) + ".corrupt-1"));
    EXPECT_TRUE(FileThere(DataManager::kGamedataFile));  // written again by the start-up's save

    // The identity settlement's reset later in the same run keeps the stores too.
    gm->InitGameData();
    // The same call moves the inventory away in a run that started normally. After a recovered
    // start it must still load from its usual path, so a player who lost the rows keeps the
    // buildings.
    auto stored = engine::SaveLibrary::Load<InventoryMap>(DataManager::kInventoryKey,
                                                          DataManager::StoreSettings(DataManager::kInventoryFile));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, kInventory);
}

TEST_F(StartupTest, CorruptGameDataWithGoodBackupLoadsTheBackup) {
    auto* gm = StartGame();
    gm->totalGold = 777;
    gm->SaveData();  // the backup holds this save
    gm->totalGold = 888;
    // Pushes the 777 file into the backup and writes 888 to the main file. The damage then hits
    // 888 alone, so 777 is the newest value still readable; the gold of the last save is lost.
    gm->SaveData();
    Corrupt(DataManager::kGamedataFile);

    gm = Restart();
    EXPECT_FALSE(gm->recoveredStart());
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_DOUBLE_EQ(gm->totalGold, 777);
}

TEST_F(StartupTest, LostGameDataWithItsBackupLoadsTheBackup) {
    auto* gm = StartGame();
    gm->totalGold = 555;
    gm->SaveData();  // the backup holds this save
    // The second save puts 555 into the backup. After one save the backup would still hold the
    // start-up's first-play gold, and the check below would fail.
    gm->SaveData();
    std::filesystem::remove(Path(DataManager::kGamedataFile));

    gm = Restart();
    EXPECT_FALSE(gm->recoveredStart());
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_DOUBLE_EQ(gm->totalGold, 555);
}

TEST_F(StartupTest, GameDataOfTheWrongKindIsMovedAsideNotOverwritten) {
    StartGame();
    SaveInventory(kInventory);
    // This file is well formed and loads, but its value is a string where the rows should be a
    // list. That is a different case from damaged bytes, and the file gets a different suffix:
    // ".unreadable-1", not ".corrupt-1".
    engine::SaveLibrary::Save(DataManager::kGamedataKey, std::string("not rows"),
                              DataManager::StoreSettings(DataManager::kGamedataFile));
    std::filesystem::remove(Path(std::string(DataManager::kGamedataFile) + ".bak"));  // no good backup
    auto* gm = Restart();
    EXPECT_TRUE(gm->recoveredStart());
    EXPECT_TRUE(FileThere(std::string(DataManager::kGamedataFile) + ".unreadable-1"));
}

TEST_F(StartupTest, GameDataOfTheWrongKindWithAGoodBackupLoadsTheBackup) {
    auto* gm = StartGame();
    gm->totalGold = 321;
    gm->SaveData();
    // Saving the wrong value also pushes the 321 file into the backup, so here the fallback has
    // good rows to load. The bad file is still set aside under its own name.
    engine::SaveLibrary::Save(DataManager::kGamedataKey, std::string("not rows"),
                              DataManager::StoreSettings(DataManager::kGamedataFile));
    gm = Restart();
    EXPECT_FALSE(gm->recoveredStart());
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_DOUBLE_EQ(gm->totalGold, 321);
    EXPECT_TRUE(FileThere(std::string(DataManager::kGamedataFile) + ".unreadable-1"));
}

// Rows read in part are applied as far as they are sound, and the next save writes the state over
// them: the file as it was read is kept beside it, once.
TEST_F(StartupTest, FaultyRowsAreCopiedAsideBeforeTheyAreSavedOver) {
    // In the first case the tenth field, "12x", is no number, but the count "4" reads, so the
    // start is not a recovery and the other rows apply. In the second the count itself is "x", and
    // the start counts as recovered.
    struct Case {
        const char* what;
        std::string row0;
        bool recovered;
    } cases[] = {
        {"gold that does not read", "4,0,0,0,0,1,1,1,0,12x,5", false},
        {"start count that does not read", "x,0,0,0,0,1,1,1,0,100,5", true},
    };
    for (const auto& c : cases) {
        auto* gm = StartGame();
        SaveInventory(kInventory);
        auto rows = gm->Data_Gamemanager;
        rows[0] = c.row0;
        rows[4] = "2,2,40,40,3,3,30,0,2,1,0,0.05,0.9,1,1,5,,Kept,0,0,0,0,0,";
        // The good start-up file becomes the backup here, yet the backup isn't used: the list
        // loads as a list, and only single fields in it are bad. The name "Kept", found after the
        // restart, can come from this file alone.
        engine::SaveLibrary::Save(DataManager::kGamedataKey, rows, DataManager::StoreSettings(DataManager::kGamedataFile));

        engine::Log::Capture log;
        gm = Restart();
        EXPECT_EQ(gm->recoveredStart(), c.recovered) << c.what;
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << c.what;
        EXPECT_TRUE(SaveNotices::Raised(SaveNotices::Kind::Reset)) << c.what << ": the player is told";
        // Clears the notice so that the second case can't pass on the one raised by the first.
        SaveNotices::Reset();
        const std::string copy = std::string(DataManager::kGamedataFile) + ".faulty-1";
        ASSERT_TRUE(FileThere(copy)) << c.what;
        auto kept = engine::SaveLibrary::Load<std::vector<std::string>>(DataManager::kGamedataKey,
                                                                        DataManager::StoreSettings(copy));
        ASSERT_TRUE(kept) << c.what;
        EXPECT_EQ(*kept, rows) << c.what;
        if (!c.recovered) {
            EXPECT_EQ(*gm->villeName_VilleU1, "Kept") << c.what;
        }

        // The start-up saved sound rows: a later load makes no further copy.
        gm->LoadData();
        EXPECT_EQ(gm->lastLoadFaults(), 0) << c.what;
        EXPECT_FALSE(FileThere(std::string(DataManager::kGamedataFile) + ".faulty-2")) << c.what;

        // Brings the next case back to a first run: the game is shut down, its files are deleted,
        // and the library's cache is cleared so that nothing remembered from those files is served
        // in their place.
        engine_->Shutdown();
        std::filesystem::remove_all(dir_ / "SaveData");
        engine::SaveLibrary::ClearCache();
    }
}

TEST_F(StartupTest, FailedSaveKeepsTheOldFileAndLogsTheStore) {
    auto* gm = StartGame();
    gm->totalGold = 4242;
    gm->SaveData();
    // The hook is given the number of bytes written so far and fails the write from 16 on. The
    // save therefore breaks off part way through, the moment at which writing straight over the
    // old file would have ruined it.
    engine::SaveLibrary::SetWriteFaultForTests([](std::size_t written) { return written >= 16; });
    gm->totalGold = 9999;
    engine::Log::Capture log;
    gm->SaveData();
    // An empty function takes the fault away again. It must go before the restart, whose start-up
    // saves as well.
    engine::SaveLibrary::SetWriteFaultForTests({});
    EXPECT_TRUE(log.Contains("DATAS_Gamedata"));
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);

    // 4242 also shows that a restart doesn't save the live state first; otherwise the 9999 still
    // in memory would come back.
    gm = Restart();
    EXPECT_DOUBLE_EQ(gm->totalGold, 4242);
}

TEST_F(StartupTest, StateViewPrintsSetsAndReadsStores) {
    auto* gm = StartGame();
    auto state = engine::StateFields::Snapshot();
    EXPECT_EQ(state["playCount"], 1);
    // An exact comparison with the double 1.6. A float simply widened to double would read
    // 1.60000002 and fail.
    EXPECT_EQ(state["var_priceGoldFloat1"], 1.6);
    EXPECT_TRUE(state["valid_UUID"].is_string());
    EXPECT_TRUE(state["_friendNickname"].is_null());
    // Declared order: the object fields first, the language last.
    std::vector<std::string> names;
    for (auto& [name, value] : state.items()) names.push_back(name);
    EXPECT_EQ(names[1], "gameVersion");
    EXPECT_EQ(names.back(), "currentLangNum");

    engine::StateFields::Set("totalGold", "5000.25");
    EXPECT_DOUBLE_EQ(gm->totalGold, 5000.25);
    // Reads the store from disk, not the live field, so finding the number proves that Set saved
    // as well as assigned.
    auto rows = engine::StateFields::ReadStore(DataManager::kGamedataKey, "");
    ASSERT_TRUE(rows);
    EXPECT_NE(rows->dump().find("5000.25"), std::string::npos);  // saved after the set
    EXPECT_THROW(engine::StateFields::Set("playCount", "many"), std::invalid_argument);
    // A store that can't be read for the given village code gives an empty result, not an
    // exception. No tile save has been written for V001 in this test.
    EXPECT_FALSE(engine::StateFields::ReadStore(DataManager::kTileSaveKey, "V001"));
    EXPECT_FALSE(engine::StateFields::ReadStore(DataManager::kTileSaveKey, "V009"));
}

}  // namespace

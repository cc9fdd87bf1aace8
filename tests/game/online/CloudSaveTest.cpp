/*
 * Plays cloud save and restore end to end. PrepareGame fills the live game, the store files and
 * the snapshot preferences, a save uploads them, LoseTheSaves wipes the local side, and
 * ExpectRestored compares what came back with the copies the fixture kept. PrepareGame sets those
 * copies, so it has to run before the other two helpers. A request is answered while the engine
 * runs, so the tests call Settle before they look at a result. Further tests spoil single records
 * of a good snapshot, overlap requests, make them fail, vary the island level and restore from
 * inside a village scene.
 */
#include <gtest/gtest.h>

#include "core/GameDataRows.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "CloudFixture.h"
#include "core/GameDataRows.h"
#include "core/JsonGameData.h"
#include "missions/ToDoListManager.h"
#include "online/System_Friend.h"
#include "online/System_Homestay.h"
#include "shop/ShopManager.h"
#include "village/CopyRecord.h"
#include "village/TileEntry.h"
#include "online/CloudSnapshotCheck.h"
#include "scenes/VillageMaps.h"
#include "worldmap/System_World.h"

namespace {

using Json = nlohmann::ordered_json;

// Every preference the restore writes, for a game with these friends.
std::vector<std::string> RestoredPreferenceKeys(const FriendListMap& friends) {
    std::vector<std::string> keys;
    for (const auto& s : JsonGameData::TimerStamps()) keys.push_back(s.preference);
    for (int i = 0; i < JsonGameData::kDepartureCount; ++i) keys.push_back(JsonGameData::DepartureKey(i));
    for (const auto& s : JsonGameData::PackStamps()) keys.push_back(s.preference);
    // A friend's code is itself a preference key, so the friends list decides which preferences a
    // restore writes. That is why a snapshot with a friend coded Config_Music has to be refused
    // further down.
    for (const auto& [code, fields] : friends) keys.push_back(code);
    for (const char* k : {"ToDoTimer", "TodayVille_1_001", "TodayVille_2_001", "TodayVille_3_001"}) keys.push_back(k);
    return keys;
}

// Text stamp lying `minutes` before one fixed base instant; a negative argument gives a later one.
// Stamp(30) is 1800 seconds before the base and Stamp(-24 * 60) is 86400 seconds after it.
std::string Stamp(int minutes) {
    return engine::ClockService::Stamp(std::chrono::system_clock::time_point(
        std::chrono::seconds(1'767'225'600 - 60 * minutes)));
}

// Builds the record through TileEntry, so the field order stays in that type. Tile(12, 1, 3, 30,
// 60) is building 12, serial 1, status 3, stamped 30 minutes before the base, with 60 seconds.
TileRecord Tile(int bld, int serial, int status, int minutes, float seconds) {
    TileEntry t;
    t.bldNum = bld;
    t.serial = serial;
    t.status = status;
    t.stamp = Stamp(minutes);
    t.seconds = seconds;
    return t.ToRecord();
}

// One inventory copy in the text form that CopyRecord writes; an InventoryMap holds a list of
// these under each building number.
std::string Copy(int bld, int serial, int status, int level) {
    CopyRecord c;
    c.bldNum = bld;
    c.serial = serial;
    c.status = status;
    c.level = level;
    return c.ToText();
}

}  // namespace

// The members hold the expected side of the comparisons. They are separate copies of what
// PrepareGame put into the game, so wiping or reloading the live objects leaves them as they were.
class CloudSaveTest : public CloudFixture {
protected:
    // A played game on the map, every store and every snapshot preference set.
    void PrepareGame() {
        // Level 8, VIP 3 and this gold differ from the 1, 0 and 0 that LoseTheSaves puts in their
        // place, so game data that was not restored shows up in ExpectRestored.
        gm_->totalLevel = 8;
        gm_->reachedLevel_VilleU1 = 6;
        gm_->totalGold = 98765.25;
        gm_->totalLava = 33;
        gm_->vipLevel = 3;
        gm_->stepTutorial = 100;
        gm_->DATAS_ListFlights = {"2,1,FA120,40", "3,3,FB310,75"};
        gm_->SaveFlights();
        gm_->todoList_KeyAddOrder = {3, 1002};  // the missions below, in their add order
        gm_->todoAddedOrder = "3,1002";
        gm_->SaveData();
        // Read after SaveData, so the expected rows go with the fields set above. A game field
        // changed below this point would not be in them.
        rows_ = gm_->Data_Gamemanager;

        inventory_ = InventoryMap{{12, {Copy(12, 1, 3, 2), Copy(12, 2, 0, 1)}}, {200, {Copy(200, 1, 3, 5)}}};
        counts_ = BuildingCountMap{{12, 2}, {200, 1}};
        // The "save" calls below take no map as an argument, so the live maps have to be assigned
        // first.
        System_World::instance->DATAS_Inventory = inventory_;
        System_World::instance->DATAS_BuildingCount = counts_;
        data_->ES3_DATAS_Inventory("save");
        data_->ES3_DATAS_BuildingCount("save");
        friends_ = FriendListMap{{"a1b2c3d4e5f60718", {"0", "Mira", "Mira"}}, {"0f1e2d3c4b5a6978", {"1", "Oskar", "Oskar"}}};
        System_Friend::instance->DATAS_FriendList = friends_;
        data_->ES3_DATAS_FriendsList("save");
        todo_ = ToDoDataMap{{3, "1,10,4"}, {1002, "1,1,0"}};
        // The mission manager may be absent, so its live map is set only when it exists; the file
        // is written directly in either case.
        if (auto* missions = ToDoListManager::instance.get()) missions->dickList_ToDoData = todo_;
        engine::SaveLibrary::Save(DataManager::kToDoListKey, todo_, DataManager::StoreSettings(DataManager::kToDoListFile));
        // Index v belongs to kCodes[v]. tiles_[1] is left empty on purpose of the check: a village
        // without tiles has to make the round trip as an empty map too.
        tiles_[0] = TileSaveMap{{4, Tile(12, 1, 3, 30, 60)}, {9, Tile(200, 1, 1, 5, 300)}};
        tiles_[2] = TileSaveMap{{1, Tile(12, 2, 9, 12, 60)}};
        // The last tile of village 1 (120) and of village 3 (200) travel like any other.
        tiles_[0][120] = Tile(12, 1, 3, 30, 60);
        tiles_[2][200] = Tile(12, 2, 3, 12, 60);
        for (int v = 0; v < 3; ++v) {
            // All three villages go through the one temporary slot, so it is filled anew before
            // each save; the code passed along picks the village.
            data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(tiles_[v]);
            data_->ES3_DATAS_TempTileSave("save", kCodes[v]);
        }

        int minutes = 1;
        // Stamps lie one minute apart by position in the list, so no two keys get the same one and
        // a value restored under a wrong key does not match.
        for (const auto& key : RestoredPreferenceKeys(friends_)) prefs_->SetString(key, Stamp(minutes++));
        // The mission period runs on past the restore, so the map's clock draws nothing meanwhile.
        prefs_->SetString("ToDoTimer", Stamp(-24 * 60));
        // These three keys hold ids rather than times, so the stamps from the loop are replaced.
        prefs_->SetString("TodayVille_1_001", "P3X9QA");
        prefs_->SetString("TodayVille_2_001", "K7QW2M");
        prefs_->SetString("TodayVille_3_001", "ZZ22AB");
        // Allow_Push travels in the snapshot: LoseTheSaves deletes it and ExpectRestored wants the
        // 2 back. The other two stay out of a restore, and the round-trip test checks that their
        // local values survive.
        prefs_->SetInt("Allow_Push", 2);
        prefs_->SetInt("Config_Music", 0);
        prefs_->SetInt("Other_Flag", 5);
        // A second pass after the overrides, so the expected text is what each preference finally
        // held and not the loop's first stamp.
        for (const auto& key : RestoredPreferenceKeys(friends_)) prefsBefore_[key] = prefs_->GetString(key);
    }

    // What a fresh install shows before the restore: no store files, no stamps, other state.
    void LoseTheSaves() {
        data_->ES3_DATAS_Gamedata("delete");
        data_->ES3_DATAS_Inventory("delete");
        data_->ES3_DATAS_BuildingCount("delete");
        data_->ES3_DATAS_TileSave("delete");
        data_->ES3_DATAS_Flights("delete");
        data_->ES3_DATAS_FriendsList("delete");
        data_->ES3_DATAS_ToDoList("delete");
        // Guards the comparison itself: a store file left behind could satisfy ExpectRestored
        // without the restore having written it.
        ASSERT_FALSE(DataManager::AnyStoreExists());
        for (const auto& key : RestoredPreferenceKeys(friends_)) prefs_->DeleteKey(key);
        prefs_->DeleteKey("Allow_Push");
        // The live state is changed along with the files, so a matching value after the restore
        // cannot be a leftover in memory.
        System_World::instance->DATAS_Inventory.clear();
        System_World::instance->DATAS_BuildingCount.clear();
        System_Friend::instance->DATAS_FriendList.clear();
        gm_->totalLevel = 1;
        gm_->vipLevel = 0;
        gm_->totalGold = 0;
        gm_->DATAS_ListFlights.clear();
    }

    // Reads the store file instead of the live game, so a match shows that the value reached the
    // disk. When nothing can be read, the failure names the file and a default value is returned,
    // which lets the remaining checks run.
    template <class T>
    T Stored(const char* key, const std::string& file) {
        auto value = DataManager::ReadStoreValue<T>(key, file);
        EXPECT_TRUE(value) << file;
        return value ? *value : T{};
    }

    // Call it only once the reload after a restore has finished, because it looks at the new map's
    // objects as well as at the files.
    void ExpectRestored() {
        EXPECT_EQ(ActiveSceneName(), "WorldMap");
        // The restore reloads the map, so the manager is fetched again instead of using the
        // pointer from before the reload.
        gm_ = GameManager::instance.get();
        EXPECT_EQ(gm_->Data_Gamemanager, rows_);
        EXPECT_EQ(gm_->totalLevel, 8);
        EXPECT_EQ(gm_->vipLevel, 3);
        EXPECT_DOUBLE_EQ(gm_->totalGold, 98765.25);
        EXPECT_EQ(Stored<std::vector<std::string>>(DataManager::kGamedataKey, DataManager::kGamedataFile), rows_);
        EXPECT_EQ(Stored<std::vector<std::string>>(DataManager::kFlightsKey, DataManager::kFlightsFile),
                  (std::vector<std::string>{"2,1,FA120,40", "3,3,FB310,75"}));
        EXPECT_EQ(Stored<InventoryMap>(DataManager::kInventoryKey, DataManager::kInventoryFile), inventory_);
        EXPECT_EQ(Stored<BuildingCountMap>(DataManager::kBuildingCountKey, DataManager::kBuildingCountFile), counts_);
        EXPECT_EQ(Stored<FriendListMap>(DataManager::kFriendsListKey, DataManager::kFriendsListFile), friends_);
        EXPECT_EQ(Stored<ToDoDataMap>(DataManager::kToDoListKey, DataManager::kToDoListFile), todo_);
        for (int v = 0; v < 3; ++v) {
            auto file = *DataManager::TileFileOf(kCodes[v]);
            EXPECT_EQ(Stored<TileSaveMap>(DataManager::kTileSaveKey, file), tiles_[v]) << kCodes[v];
        }
        // The reloaded map read the restored stores.
        EXPECT_EQ(System_World::instance->DATAS_Inventory, inventory_);
        // The reloaded map's clock runs, and writes the focus stamp anew.
        for (const auto& [key, value] : prefsBefore_) {
            // The shop's clock ends a free pack's cool-down that is over: its stamp goes.
            const bool freePack = key == ShopManager::kFreeGoldKey || key == ShopManager::kFreeLavaKey;
            // The age decides which outcome is right: a free pack stamp 100 seconds old falls
            // through to the equality below, while one exactly 420 seconds old must already be
            // gone.
            if (freePack && clock_->SecondsSince(value) >= 420) {
                EXPECT_FALSE(prefs_->HasKey(key)) << key;
                continue;
            }
            // The restored game has no accepted flight: an arrival stamp without one is dropped.
            if (key == "TimerCheck_AirportArrival") {
                EXPECT_FALSE(prefs_->HasKey(key)) << key;
                continue;
            }
            EXPECT_EQ(prefs_->GetString(key), key == "Stamp_AppFocus" ? clock_->NowStamp() : value) << key;
        }
        EXPECT_EQ(prefs_->GetInt("Allow_Push"), 2);
        // This key marks a restore that went through; the refused snapshots further down expect it
        // to be absent.
        EXPECT_EQ(prefs_->GetString("LastLoadedTime"), clock_->NowStamp());
    }

    static constexpr const char* kCodes[3] = {"V001", "V002", "V003"};
    std::vector<std::string> rows_;
    InventoryMap inventory_;
    BuildingCountMap counts_;
    FriendListMap friends_;
    ToDoDataMap todo_;
    TileSaveMap tiles_[3];
    // Expected text by preference key, covering the list that RestoredPreferenceKeys gives for
    // friends_.
    std::map<std::string, std::string> prefsBefore_;
};

// Ties the snapshot check's constant to the map data, so a change to the largest map fails here
// until the bound follows. Too low a bound would refuse a genuine save; too high a one would
// accept a tile number that no map has.
TEST(CloudSnapshotTiles, TheTileBoundIsTheLargestVillageMap) {
    size_t largest = 0;
    for (int village = 1; village <= 3; ++village) largest = std::max(largest, scenes::VillageMapOf(village)->tiles.size());
    // Tile numbers start at 1, so the tile count of the largest map is also its highest number:
    // 200 makes the round trip and 201 is refused.
    EXPECT_EQ(static_cast<size_t>(CloudSnapshotCheck::kMaxTileNumber), largest);
}

TEST_F(CloudSaveTest, SaveLoseEverythingAndRestoreBringsTheGameBack) {
    StartOnMap();
    PrepareGame();
    ASSERT_TRUE(Manager()->PV_Save_PrivateData());
    Settle();
    // The save must have been answered before the wipe below, since the restore depends on a
    // finished cloud copy.
    ASSERT_FALSE(PlayVorelManager::saveOut());

    LoseTheSaves();
    prefs_->SetInt("Config_Music", 1);  // changed on this device after the save
    // An hour between save and restore separates the two kinds of stamp: saved ones must come back
    // unshifted, while LastLoadedTime and Stamp_AppFocus must show the new time.
    now_ += 3600;
    ASSERT_TRUE(Manager()->PV_OverLoad_PrivateData());
    // Leaves time for the answer and for the reload of the map that follows it.
    Settle(3);
    ExpectRestored();
    EXPECT_EQ(prefs_->GetInt("Config_Music"), 1) << "settings keep their local values";
    EXPECT_EQ(prefs_->GetInt("Other_Flag"), 5) << "preferences outside the snapshot are untouched";
    EXPECT_FALSE(PlayVorelManager::restoreOut());
}

TEST_F(CloudSaveTest, SecondDeviceOnTheSameAccountRestoresTheSameSnapshot) {
    StartOnMap();
    PrepareGame();
    ASSERT_TRUE(Manager()->PV_Save_PrivateData());
    Settle();

    UseDevice("device-B");
    // The local island level is 1 against the 8 that PrepareGame saved, and this gap raises the
    // conflict flag checked next.
    StartOnMap("account-A", 1);
    // The cloud copy's island level is higher: the map asks after half a second.
    EXPECT_TRUE(gm_->_dataConflict);
    EXPECT_EQ(Manager()->lastSavedLevel, 8);
    // The flag is set at once but the modal waits; 0.6 seconds carry the map past that wait.
    Settle(0.6);
    EXPECT_TRUE(Shown("Modal_DataConflict"));
    ASSERT_TRUE(Manager()->PV_OverLoad_PrivateData());
    Settle(3);
    ExpectRestored();
}

namespace {

// The snapshot's game-data rows with village 2 named `name`.
void RenameVillage2(Json& j, const std::string& name) {
    // Parses into a scratch GameManager, changes the name and builds the rows again. The snapshot
    // stays well formed in all but that name, and this helper need not know which row holds it.
    auto rows = j["GameData"].get<std::vector<std::string>>();
    auto scratch = std::make_unique<GameManager>();
    GameDataRows::Parse(*scratch, rows);
    scratch->villeName_VilleU2 = name;
    GameDataRows::Build(*scratch, rows);
    j["GameData"] = rows;
}

}  // namespace

TEST_F(CloudSaveTest, SnapshotWithOneBadRecordIsRefusedAndNothingChanges) {
    StartOnMap();
    PrepareGame();
    ASSERT_TRUE(Manager()->PV_Save_PrivateData());
    Settle();
    // Each case spoils its own copy of this snapshot, which is otherwise restorable, so a refusal
    // comes from that case's change.
    const Json good = Json::parse(CloudSnapshotText("account-A"));

    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    // The field counts follow from the separators: 48 commas make 49 departures, while "soon"
    // followed by 49 commas makes 50 and fails for its first field alone. erase(9) drops the tenth
    // row. The flight in slot 2 repeats the slot of "2,1,FA120,40" from PrepareGame.
    const Case cases[] = {
        {"building 282 on a tile", [](Json& j) { j["TileSave_V001"]["4"][0] = "282"; }},
        {"tile of four fields", [](Json& j) { j["TileSave_V003"]["1"].erase(4); }},
        {"tile past the largest map", [](Json& j) { j["TileSave_V003"]["201"] = j["TileSave_V003"]["1"]; }},
        {"tile 0", [](Json& j) { j["TileSave_V001"]["0"] = j["TileSave_V001"]["4"]; }},
        {"inventory of building 0", [](Json& j) { j["Inventory"]["0"] = Json::array(); }},
        {"friend code naming a setting", [](Json& j) { j["FriendList"]["Config_Music"] = Json::array({"0", "x", "x"}); }},
        {"featured id of another form", [](Json& j) { j["todayVille_OpenID_2"] = "../x"; }},
        {"nine rows", [](Json& j) { j["GameData"].erase(9); }},
        {"49 departures", [](Json& j) { j["time_DepartureList"] = std::string(48, ','); }},
        {"member missing", [](Json& j) { j.erase("FlightsList"); }},
        // Listed flights and their stamps become list and array indexes.
        {"flight of another form", [](Json& j) { j["FlightsList"].push_back("5,2,40,F120"); }},
        {"flight grade 5", [](Json& j) { j["FlightsList"].push_back("5,5,FA120,40"); }},
        {"flight slot listed twice", [](Json& j) { j["FlightsList"].push_back("2,0,FC120,40"); }},
        {"51 flights", [](Json& j) {
             // k % 50 keeps the slots within 0 to 49, so no entry is refused for a slot out of
             // range; the 51st entry names slot 0 again.
             j["FlightsList"] = Json::array();
             for (int k = 0; k < 51; ++k) j["FlightsList"].push_back(std::to_string(k % 50) + ",0,AB100,1");
         }},
        {"unreadable departure stamp", [](Json& j) { j["time_DepartureList"] = "soon" + std::string(49, ','); }},
        // Village names reach other players: the one check of typed names holds for restored ones.
        {"a village name with a space", [](Json& j) { RenameVillage2(j, "Coral Rest"); }},
        {"a village name of 13 letters", [](Json& j) { RenameVillage2(j, "Abcdefghijklm"); }},
        {"a village name with a control character", [](Json& j) { RenameVillage2(j, "Cor\x01al"); }},
    };
    // The local game moved on since the save.
    gm_->totalLevel = 9;
    // The local game has to differ from the snapshot, or a restore that went through could leave
    // equal files. The cloud copy has level 8 and building 200; the local game now has level 9 and
    // an inventory file without that building.
    System_World::instance->DATAS_Inventory.erase(200);
    data_->ES3_DATAS_Inventory("save");
    // Maps each regular file below dir_ to its bytes, so comparing two results catches a file
    // added, removed or given other content.
    auto files = [this] {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            bytes[entry.path().string()] = s.str();
        }
        return bytes;
    };
    for (const auto& c : cases) {
        Json bad = good;
        c.spoil(bad);
        PutCloudSnapshot("account-A", bad.dump());
        // Taken after the spoiled snapshot is in place, so anything that step wrote belongs to the
        // baseline.
        const auto before = files();
        // True means only that the request went out. The snapshot is judged when the answer
        // arrives, so the refusal shows in the state after Settle and not in this result.
        ASSERT_TRUE(Manager()->PV_OverLoad_PrivateData()) << c.name;
        Settle();
        EXPECT_EQ(files(), before) << c.name;
        EXPECT_EQ(ActiveSceneName(), "WorldMap") << c.name;
        EXPECT_EQ(gm_->totalLevel, 9) << c.name;
        EXPECT_FALSE(PlayVorelManager::restoreOut()) << c.name << ": a refused restore leaves room for the next";
        EXPECT_FALSE(prefs_->HasKey("LastLoadedTime")) << c.name;
    }
}

TEST_F(CloudSaveTest, SecondRestoreOrSaveWhileOneIsOutIsRefused) {
    StartOnMap();
    PrepareGame();
    // Holding the answer back keeps the first request out while the second one is tried.
    plugin_->SetAnswerDelay(5);
    EXPECT_TRUE(Manager()->PV_Save_PrivateData());
    EXPECT_FALSE(Manager()->PV_Save_PrivateData());
    Settle();
    EXPECT_FALSE(PlayVorelManager::saveOut());
    EXPECT_TRUE(Manager()->PV_Save_PrivateData()) << "the next save goes once the first answered";
    Settle();

    // Restoring the same snapshot twice would end in the same state, so the log is what tells one
    // restore from two: each matching line adds 1 to the count.
    engine::Log::Capture log;
    EXPECT_TRUE(Manager()->PV_OverLoad_PrivateData());
    EXPECT_FALSE(Manager()->PV_OverLoad_PrivateData());
    // A plain load and an overwriting one exclude each other, so this is refused although it is a
    // different call.
    EXPECT_FALSE(Manager()->PV_Load_PrivateData());
    Settle(3);
    int restores = 0;
    for (const auto& line : log.Lines()) restores += line.message.find("restored; reloading") != std::string::npos;
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(ActiveSceneName(), "WorldMap");
    EXPECT_FALSE(PlayVorelManager::restoreOut()) << "the reloaded map's manager takes the next one";
}

TEST_F(CloudSaveTest, FailedAnswersChangeNothingAndReachTheSettingsBanner) {
    StartOnMap();
    PrepareGame();
    std::vector<int> alerts;
    bool canvasUp = true;
    int closed = 0;
    // These hooks take the place of the settings screen. An alert is raised only while
    // canvasEnabled returns true, so flipping canvasUp opens or closes the screen for the manager.
    PlayVorelManager::configScreen.canvasEnabled = [&] { return canvasUp; };
    PlayVorelManager::configScreen.activeModalAlert = [&](int n) { alerts.push_back(n); };
    PlayVorelManager::configScreen.closeConfig = [&] { ++closed; };

    // Only the next request fails: the first save raises alert 2, the second succeeds with alert
    // 1, and the third finds the canvas down and adds nothing, which gives {2, 1}.
    plugin_->FailNext(1);
    Manager()->PV_Save_PrivateData();
    Settle();
    Manager()->PV_Save_PrivateData();
    Settle();
    canvasUp = false;
    Manager()->PV_Save_PrivateData();  // a level-up save with the settings closed: silent
    Settle();
    EXPECT_EQ(alerts, (std::vector<int>{2, 1}));

    canvasUp = true;
    alerts.clear();
    plugin_->SetNetworkGone(true);
    // A copy of the rows, so a change to the live ones would show in the comparison below.
    const auto rows = gm_->Data_Gamemanager;
    Manager()->PV_OverLoad_PrivateData();
    Settle();
    Manager()->PV_Load_PrivateData();
    Settle();
    EXPECT_EQ(alerts, (std::vector<int>{3, 3}));
    EXPECT_EQ(gm_->Data_Gamemanager, rows);
    // The settings screen is not closed by a failed load, so the player still sees the banner.
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(PlayVorelManager::restoreOut());
}

TEST_F(CloudSaveTest, AutoSaveNeedsIslandLevelTwoOrVillageLevelThree) {
    StartOnMap();
    struct Case {
        int island, village;
        bool saves;
    };
    // Either level is enough on its own. The case that must not save comes first, while the
    // account has no snapshot yet; afterwards the island level and the rows must both match, so an
    // earlier round's snapshot does not pass for the current one.
    const Case cases[] = {{1, 2, false}, {1, 3, true}, {2, 1, true}};
    for (const auto& c : cases) {
        gm_->totalLevel = c.island;
        gm_->reachedLevel_VilleU1 = c.village;
        gm_->SaveData();
        Manager()->PV_AutoSave_PrivateData();
        Settle();
        const std::string cloud = CloudSnapshotText("account-A");
        // The empty check has to come first, because parsing an empty text throws.
        const bool saved = !cloud.empty() && Json::parse(cloud)["TotalLevel"] == c.island &&
                           Json::parse(cloud)["GameData"] == Json(gm_->Data_Gamemanager);
        EXPECT_EQ(saved, c.saves) << c.island << "/" << c.village;
    }
}

// The comparison at start-up and the settings load, by island level: cloud 12 against local 11,
// 12 and 13.
TEST_F(CloudSaveTest, ComparisonByIslandLevel) {
    struct Case {
        int local;
        bool question;   // the map's conflict question at start-up
        bool overwrite;  // a settings load restores at once
    };
    // Level 12 is the edge where the two rules part: start-up asks only when the cloud is strictly
    // higher, while the settings load overwrites when it is higher or equal.
    const Case cases[] = {{11, true, true}, {12, false, true}, {13, false, false}};
    for (const auto& c : cases) {
        UseDevice("device-" + std::to_string(c.local));
        Json snapshot = JsonGameData().ToJson();
        snapshot["TotalLevel"] = 12;
        PutCloudSnapshot("account-A", snapshot.dump());
        // 0.2 seconds here and 0.4 below put the two looks at the modal on either side of its
        // half-second delay.
        StartOnMap("account-A", c.local, {}, 0.2);
        EXPECT_EQ(Manager()->lastSavedLevel, 12);
        EXPECT_EQ(gm_->_dataConflict, c.question) << c.local;
        EXPECT_FALSE(Shown("Modal_DataConflict")) << "not before half a second";
        Settle(0.4);
        EXPECT_EQ(Shown("Modal_DataConflict"), c.question) << c.local;
        EXPECT_EQ(Shown("Screen_Blue"), c.question) << c.local;

        // The settings load: an empty snapshot fails its check, so "overwrite" shows as the
        // restore's refusal banner; the other way shows the settings conflict question.
        auto* question = engine::GameObject::Create("SettingsConflict");
        // Starts hidden, so finding it active later means that this load showed it.
        question->SetActive(false);
        PlayVorelManager::configScreen.modal_dataConflict = question;
        std::vector<int> alerts;
        PlayVorelManager::configScreen.canvasEnabled = [] { return true; };
        PlayVorelManager::configScreen.activeModalAlert = [&](int n) { alerts.push_back(n); };
        Manager()->PV_Load_PrivateData();
        Settle();
        EXPECT_EQ(question->activeSelf(), !c.overwrite) << c.local;
        EXPECT_EQ(alerts, c.overwrite ? std::vector<int>{3} : std::vector<int>{}) << c.local;
        // The link is static and its hooks refer to this round's locals, so it is emptied before
        // they go out of scope.
        PlayVorelManager::configScreen = ConfigScreenLink{};
    }
}

// In a village the restore goes through the village's own maps and the homestay manager's
// friend map, so nothing the village saves on its way out can undo it.
TEST_F(CloudSaveTest, RestoreInsideAVillageGoesThroughItsMaps) {
    StartOnMap();
    PrepareGame();
    ASSERT_TRUE(Manager()->PV_Save_PrivateData());
    Settle();

    struct Village {
        std::string code = "V002";
        InventoryMap inventory{{1, {Copy(1, 1, 0, 1)}}};
        BuildingCountMap counts{{1, 1}};
        TileSaveMap tiles{{2, Tile(1, 1, 3, 1, 60)}};
    };
    // DataManager is handed the addresses of these maps, so they must outlive the scene; held
    // here, they can also be read after it has been left.
    auto village = std::make_shared<Village>();
    System_Homestay* homestay = nullptr;
    engine_->RegisterScene("TestVille", 9, [&](engine::Scene&) {
        auto* hub = engine::GameObject::Create("Village");
        homestay = hub->AddComponent<System_Homestay>();
        hub->AddComponent<PlayVorelManager>();
        DataManager::SetLoadedVillage(
            {engine::Ref<engine::Component>(homestay), &village->code, &village->inventory, &village->counts, &village->tiles});
    });
    engine_->LoadScene(9);
    Settle(0.2);
    // With no world map loaded, the restore cannot go through System_World's maps and has to use
    // the village's.
    ASSERT_EQ(System_World::instance.get(), nullptr);
    // The friends file still holds two entries. Were this live map not refilled by the restore, a
    // save on leaving would write the empty one over them.
    homestay->DATAS_FriendList.clear();
    auto* manager = engine::GameObject::Find("Village")->GetComponent<PlayVorelManager>();
    ASSERT_TRUE(manager->PV_OverLoad_PrivateData());
    // Takes at most five short steps and stops once the scene changes, so the village's maps are
    // read right after the restore.
    for (int i = 0; i < 5 && ActiveSceneName() == "TestVille"; ++i) engine_->Step(0.05f);
    EXPECT_EQ(village->inventory, inventory_);
    EXPECT_EQ(village->counts, counts_);
    // V002 is index 1, whose expected map is empty, so the tile 2 that the village started with
    // must be gone.
    EXPECT_EQ(village->tiles, tiles_[1]) << "the loaded village's live tiles are the restored ones";
    Settle(3);
    ExpectRestored();
}

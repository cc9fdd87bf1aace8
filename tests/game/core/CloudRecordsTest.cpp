/*
 * Puts a game into a fixed state, takes the two cloud records from it, and checks their JSON
 * against stored fixtures and against the rules for stamps, villages and reading back. PrepareMap
 * has to run before a record is built, because the record is a snapshot of the game manager, the
 * saved tile stores, the preferences and either the live managers or their store files. The
 * reading tests then feed text to FromJsonText, which gives back a record or nothing, with a
 * reason on request.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "core/JsonBuildInfoData.h"
#include "core/JsonGameData.h"
#include "missions/ToDoListManager.h"
#include "online/PlayVorelManager.h"
#include "online/System_Friend.h"
#include "online/System_Homestay.h"
#include "worldmap/System_World.h"

namespace {

using Json = nlohmann::ordered_json;

std::string FixturePath(const std::string& name) {
    return std::string(VEL_SOURCE_DIR) + "/tests/game/online/fixtures/" + name;
}

// Compares with the fixture file; VEL_UPDATE_FIXTURES=1 rewrites it instead.
void ExpectFixture(const Json& actual, const std::string& name) {
    const std::string path = FixturePath(name);
    // Only the exact value "1" rewrites. The function then returns before it compares, so a run in
    // that mode cannot fail on a fixture's content.
    if (const char* update = std::getenv("VEL_UPDATE_FIXTURES"); update && std::string(update) == "1") {
        std::ofstream(path) << actual.dump(2) << "\n";
        return;
    }
    std::ifstream in(path);
    // ASSERT_TRUE leaves this helper only, not the test that called it, so a caller with two
    // fixtures still compares the second when the first file is missing.
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    const Json expected = Json::parse(text.str());
    // Both sides are dumped with the same indent, so spacing in the fixture file does not matter.
    // Member order does, because ordered_json keeps the order in which members were added or read.
    EXPECT_EQ(actual.dump(2), expected.dump(2));
}

size_t Count(const std::string& text, char c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); }

}  // namespace

// A game in a known state on the world map: hub, friends and missions loaded, two of the three
// villages entered, stamps in the preferences.
class CloudRecordsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // PrepareMap writes the static myInviteCode, which outlives the test object, so the
        // statics are reset on both sides of a test.
        PlayVorelManager::ResetStatics();
    }
    void TearDown() override {
        PlayVorelManager::ResetStatics();
        GameFixture::TearDown();
    }

    // With withManagers false the four maps stay in the fixture's own members. The test then has
    // to save them itself before a snapshot can find them.
    void PrepareMap(bool withManagers = true) {
        StartGame();
        gm_->UUID = "account-A";
        gm_->userNickname = "Sunny";
        gm_->totalLevel = 12;
        gm_->totalGold = 1234567.5;
        gm_->totalLava = 40;
        gm_->totalMati = 7;
        gm_->Data_Gamemanager = {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};
        gm_->DATAS_ListFlights = {"3,1,120,F102", "5,2,80,F230"};
        gm_->reachedLevel_VilleU1 = 6;
        gm_->reachedLevel_VilleU2 = 9;
        // The current level of village 2 (7) differs from its highest reached level (9), so a
        // summary that took the wrong one would show.
        gm_->currentLevel_VilleU2 = 7;
        gm_->totalScore_VilleU1 = 3100;
        gm_->totalScore_VilleU2 = 5200;
        gm_->_trophyLvVille001 = 2;
        gm_->_trophyLvVille002 = 1;
        gm_->villeName_VilleU1 = "Lemon Bay";
        gm_->villeName_VilleU2 = "Coral Rest";
        gm_->villeName_VilleU3 = "Uro Cove";
        gm_->reachedLevel_VilleU3 = 1;
        gm_->totalScore_VilleU3 = 0;
        gm_->_trophyLvVille003 = 0;
        PlayVorelManager::myInviteCode = "K7QW2M";

        // A scratch save writes whatever map the pointer holds at that moment, so each map is
        // assigned just before its own save. V002 gets none, which is why its tiles are later
        // expected to be empty.
        data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(
            TileSaveMap{{4, {"12", "1", "3", "2026-01-01T00:00:00Z", "60"}}, {9, {"35", "2", "1", "2026-01-01T00:10:00Z", "300"}}});
        data_->ES3_DATAS_TempTileSave("save", "V001");
        data_->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(TileSaveMap{{1, {"200", "1", "3", "2026-01-01T01:00:00Z", "90"}}});
        data_->ES3_DATAS_TempTileSave("save", "V003");

        // The codes are not in sorted order: sorting would put "0f1e..." first. The gift stamps
        // are joined in this order, so the order itself is under test.
        friends_ = FriendListMap{{"a1b2c3d4e5f60718", {"0", "Mira", "Mira"}},
                                 {"0f1e2d3c4b5a6978", {"1", "Oskar", "Oskar"}},
                                 {"1234abcd5678ef90", {"0", "Tess", "Tessa"}}};
        inventory_ = InventoryMap{{12, {"12,1,1,3,time,2,0,10,5,0,0,0,0,manager,0,0,0,0,0,0,0,0,0"}}};
        counts_ = BuildingCountMap{{12, 1}, {35, 2}};
        todo_ = ToDoDataMap{{3, "1,10,4"}, {1002, "1,1,0"}};
        if (withManagers) {
            auto* hub = engine::GameObject::Create("System_World");
            auto* world = hub->AddComponent<System_World>();
            auto* friends = hub->AddComponent<System_Friend>();
            auto* missions = hub->AddComponent<ToDoListManager>();
            // The frame runs before the maps are filled, so nothing the managers do while starting
            // can replace the values set below.
            Frames(1);
            world->DATAS_Inventory = inventory_;
            world->DATAS_BuildingCount = counts_;
            friends->DATAS_FriendList = friends_;
            missions->dickList_ToDoData = todo_;
        }

        prefs_->SetString("Stamp_AppFocus", "2026-01-01T08:00:00Z");
        prefs_->SetString("TimerCheck_V1", "2026-01-01T07:00:00Z");
        prefs_->SetString("TimerCheck_Farm", "2026-01-01T06:30:00Z");
        prefs_->SetString("TimerCheck_LH_Slot2", "2026-01-01T05:00:00Z");
        // Slots 0 and 49 are the two ends of the departure list; the slots between them have no
        // stamp.
        prefs_->SetString("TimerCheck_AirportDeparture0", "2026-01-01T04:00:00Z");
        prefs_->SetString("TimerCheck_AirportDeparture49", "2026-01-01T03:00:00Z");
        prefs_->SetString("Purchased_FreeGoldPack", "2026-01-01T02:00:00Z");
        // Gift stamps are stored under the friend's code. The second friend has none, which gives
        // an empty entry between the other two.
        prefs_->SetString("a1b2c3d4e5f60718", "2026-01-01T01:00:00Z");
        prefs_->SetString("1234abcd5678ef90", "2026-01-01T01:30:00Z");
        prefs_->SetString("ToDoTimer", "2026-01-01T00:30:00Z");
        prefs_->SetString("TodayVille_2_001", "P3X9QA");
        prefs_->SetInt("Allow_Push", 2);
        prefs_->SetInt("Config_Music", 0);
    }

    FriendListMap friends_;
    InventoryMap inventory_;
    BuildingCountMap counts_;
    ToDoDataMap todo_;
};

TEST_F(CloudRecordsTest, RecordsOfAPreparedGameMatchTheirFixtures) {
    PrepareMap();
    ExpectFixture(JsonGameData(true).ToJson(), "json_game_data.json");
    ExpectFixture(JsonBuildInfoData(true).ToJson(), "json_build_info_data.json");
}

TEST_F(CloudRecordsTest, WithoutManagersTheStoresAsSavedFillTheSnapshot) {
    PrepareMap(false);
    // Saved by the managers of another scene, read here from the files.
    engine::SaveLibrary::Save(DataManager::kFriendsListKey, friends_, DataManager::StoreSettings(DataManager::kFriendsListFile));
    engine::SaveLibrary::Save(DataManager::kInventoryKey, inventory_, DataManager::StoreSettings(DataManager::kInventoryFile));
    engine::SaveLibrary::Save(DataManager::kBuildingCountKey, counts_,
                              DataManager::StoreSettings(DataManager::kBuildingCountFile));
    engine::SaveLibrary::Save(DataManager::kToDoListKey, todo_, DataManager::StoreSettings(DataManager::kToDoListFile));
    // With neither manager present, the friend list in the record can only have come from the file
    // saved above.
    ASSERT_EQ(System_Friend::instance.get(), nullptr);
    ASSERT_EQ(System_Homestay::instance.get(), nullptr);
    // The same record as with the managers loaded.
    ExpectFixture(JsonGameData(true).ToJson(), "json_game_data.json");
}

TEST_F(CloudRecordsTest, StampListsAndVillageSummaryFollowTheirRules) {
    PrepareMap();
    const JsonGameData snapshot(true);
    // Fifty departure slots joined by commas give 49 commas, although only two slots hold a stamp.
    EXPECT_EQ(Count(*snapshot.time_DepartureList, ','), 49u);
    // Three friends give stamp, nothing, stamp, each followed by a comma. An absent stamp keeps
    // its place, so positions still match the friend list.
    EXPECT_EQ(*snapshot.time_friendGiftTimer, "2026-01-01T01:00:00Z,,2026-01-01T01:30:00Z,");
    EXPECT_TRUE(snapshot.TileSave_V002.empty());
    EXPECT_FALSE(snapshot.test_str.has_value());
    EXPECT_EQ(snapshot.ToJson()["TileSave_V002"], Json::object());
    EXPECT_EQ(*snapshot.time_TimerCheck_V2, "");  // absent preference: empty, not none

    const JsonBuildInfoData summary(true);
    EXPECT_EQ(summary.Lv_V002, 9);  // highest reached, not the current 7
}

TEST_F(CloudRecordsTest, FiftyFriendsLeaveNoTrailingComma) {
    PrepareMap();
    FriendListMap many;
    for (int i = 0; i < 50; ++i) {
        // The codes run from "0000000000abc000" upwards and are all different, so the map really
        // holds fifty entries.
        const std::string code = fmt::format("{:016x}", 0xabc000 + i);
        many.insert_or_assign(code, {"0", "F", "F"});
        prefs_->SetString(code, "2026-01-01T00:00:00Z");
    }
    // The live manager's map is replaced, since that is where the snapshot reads friends from
    // while the manager is loaded.
    System_Friend::instance->DATAS_FriendList = many;
    const std::string gifts = *JsonGameData(true).time_friendGiftTimer;
    EXPECT_EQ(Count(gifts, ','), 49u);
    // A list of three friends ends in a comma, but a full list of fifty must end in a stamp.
    EXPECT_NE(gifts.back(), ',');
}

TEST_F(CloudRecordsTest, TextReadsBackToTheSameRecord) {
    PrepareMap();
    const JsonGameData snapshot(true);
    // The last argument makes every member required, so this also shows that ToJsonText leaves
    // none out.
    auto back = JsonGameData::FromJsonText(snapshot.ToJsonText(), nullptr, true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJsonText(), snapshot.ToJsonText());
    EXPECT_EQ(back->GameData.size(), 10u);
    // Friend map order survives the text, so gift stamps go back to the right friends.
    std::vector<std::string> keys;
    for (const auto& [code, fields] : back->FriendList) keys.push_back(code);
    EXPECT_EQ(keys, (std::vector<std::string>{"a1b2c3d4e5f60718", "0f1e2d3c4b5a6978", "1234abcd5678ef90"}));

    auto summary = JsonBuildInfoData::FromJsonText(JsonBuildInfoData(true).ToJsonText());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->ToJsonText(), JsonBuildInfoData(true).ToJsonText());
}

TEST_F(CloudRecordsTest, ReaderTakesMembersPresentAndRefusesWrongShapes) {
    // Unknown members are ignored, and null leaves an optional member unset instead of failing the
    // read.
    auto partial = JsonGameData::FromJsonText(R"({"TotalLevel": 8, "Other": [1, 2], "UUID": null})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->TotalLevel, 8);
    EXPECT_FALSE(partial->UUID.has_value());
    EXPECT_FALSE(JsonGameData::FromJsonText(R"({"TotalLevel": 8})", nullptr, true)) << "a missing member, all required";

    struct Case {
        const char* text;
        const char* why;
    };
    // Each text breaks one rule, and the reason has to name the member at fault. The key "012" is
    // refused although it would read as 12, 8.5 is refused for a whole number, and a tile row
    // needs more than the four fields given here.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"TotalLevel\": \"8\"}", "TotalLevel"},
        {"{\"TotalLevel\": 8.5}", "TotalLevel"},
        {"{\"GameData\": [\"a\", 3]}", "GameData"},
        {"{\"Inventory\": {\"x1\": []}}", "Inventory"},
        {"{\"Inventory\": {\"012\": []}}", "Inventory"},
        {"{\"BuildingCount\": {\"12\": \"1\"}}", "BuildingCount"},
        {"{\"TileSave_V001\": {\"4\": [\"12\", \"1\", \"3\", \"t\"]}}", "TileSave_V001"},
        {"{\"FriendList\": {\"abc\": \"x\"}}", "FriendList"},
        {"{\"time_ToDoTimer\": 5}", "time_ToDoTimer"},
        {"not json", "not JSON"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a reason left by an earlier case cannot satisfy this one.
        std::string why;
        EXPECT_FALSE(JsonGameData::FromJsonText(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
    }
    EXPECT_FALSE(JsonBuildInfoData::FromJsonText(R"({"Lv_V001": "3"})"));
}

/*
 * Plays the start of the game from the title scene on and checks which identity the player gets,
 * what happens to the saves and how the start button leads to the map. Most tests run the title
 * once, change the account, the device or the files, and call RestartTitle to see what a second
 * process makes of them. The play count tells the kinds of start apart: 1 is a first start, and a
 * higher number means the saved game was read. The GameManager pointer has to be taken anew from
 * each restart, because the old object goes with the old engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

#include "StartupFixture.h"
#include "core/LoadingScene.h"
#include "core/TitleScene_Manager.h"
#include "engine/base/Log.h"
#include "engine/base/TextUtil.h"
#include "engine/fx/IdleAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"

namespace {

namespace fs = std::filesystem;

// Lends the stores of a village to the preset load, as the village manager does.
struct VillageStandIn : engine::Component {};

class StartupFlowTest : public StartupFixture {
protected:
    void SaveInventory() {
        engine::SaveLibrary::Save(DataManager::kInventoryKey, kInventory,
                                  DataManager::StoreSettings(DataManager::kInventoryFile));
    }
    // Gives an empty optional when no inventory can be loaded, which the tests take as the sign
    // that the store was deleted or moved away.
    std::optional<InventoryMap> LoadInventory() {
        return engine::SaveLibrary::Load<InventoryMap>(DataManager::kInventoryKey,
                                                       DataManager::StoreSettings(DataManager::kInventoryFile));
    }
    // Finds the folders that hold saves set aside, by the start of their name. The directory order
    // is not fixed, so tests look at the first entry only after checking that there is just one.
    std::vector<fs::path> ReplacedFolders() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("SaveData-replaced-", 0) == 0) out.push_back(e.path());
        return out;
    }
    TitleScene_Manager* Title() {
        auto* obj = engine::GameObject::Find("TitleScene_Manager");
        return obj ? obj->GetComponent<TitleScene_Manager>() : nullptr;
    }
    // One building row under key 7, compared as a whole after a load, so that any change to the
    // stored inventory shows.
    const InventoryMap kInventory{{7, {"7,1,1,0,time,1,0,10,12,0,0,0,0,manager,0,0,0,0,0,0,0,0,0"}}};
};

TEST_F(StartupFlowTest, FirstRunSignedInThenSecondRunKeepsIdentityAndCounts) {
    auto* gm = StartTitle();
    // The two seconds played by StartTitle cover the sign-in answer at about 1 s, so the identity
    // below is already settled.
    EXPECT_TRUE(Login()->isSignInCallback);
    EXPECT_EQ(gm->playCount, 1);
    EXPECT_EQ(gm->stepTutorial, 1);
    EXPECT_DOUBLE_EQ(gm->totalGold, 100100100);
    for (auto* id : {&gm->UUID, &gm->valid_UUID, &gm->SocialID, &gm->valid_SocialID}) EXPECT_EQ(*id, "account-A");
    EXPECT_EQ(*gm->DeviceID, "device-1");
    EXPECT_EQ(*gm->valid_DeviceID, "device-1");
    EXPECT_EQ(*gm->userNickname, "SunnyDay");  // "Sunny Day" without its blank
    EXPECT_TRUE(games_->configured());
    EXPECT_TRUE(games_->options().requestEmail && games_->options().serverAuthCode && games_->options().idToken);
    EXPECT_FALSE(games_->options().forceRefresh);
    // The achievements wrapper starts without cloud saving, signing in and loading by itself.
    ASSERT_TRUE(games_->achievementOptions().has_value());
    EXPECT_FALSE(games_->achievementOptions()->cloudSaving);
    EXPECT_TRUE(games_->achievementOptions()->autoSignIn && games_->achievementOptions()->autoCloudLoad);
    // A value that differs from the first-play gold, so the second run can prove that it read the
    // save and did not set up a new game.
    gm->totalGold = 4321;
    gm->SaveData();

    gm = RestartTitle(false);
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_DOUBLE_EQ(gm->totalGold, 4321) << "no first-play values on a second run";
    EXPECT_EQ(*gm->UUID, "account-A");
    EXPECT_EQ(*gm->userNickname, "SunnyDay");
    EXPECT_TRUE(ReplacedFolders().empty());
}

TEST_F(StartupFlowTest, FailedSignInGivesTheDeviceIdentity) {
    games_->SetSignInFails(true);
    auto* gm = StartTitle();
    // Without an account the device id with "G:" in front serves as the identity, while the social
    // ids are present but empty.
    EXPECT_EQ(*gm->UUID, "G:device-1");
    EXPECT_EQ(*gm->valid_UUID, "G:device-1");
    EXPECT_EQ(*gm->SocialID, "");
    EXPECT_EQ(*gm->valid_SocialID, "");
    // A guest name is one capital letter and a four-digit number that doesn't begin with 0, such
    // as Guest_K4821.
    EXPECT_TRUE(std::regex_match(*gm->userNickname, std::regex("Guest_[A-Z][1-9][0-9]{3}"))) << *gm->userNickname;

    // The same device signs in later: the games-service id takes over, nothing is reset.
    gm->totalGold = 77;
    gm->SaveData();
    gm = RestartTitle(false);
    EXPECT_DOUBLE_EQ(gm->totalGold, 77);
    for (auto* id : {&gm->UUID, &gm->valid_UUID, &gm->SocialID, &gm->valid_SocialID}) EXPECT_EQ(*id, "account-A");
}

TEST_F(StartupFlowTest, AnotherAccountOnTheSameDeviceKeepsTheSavedIdentity) {
    StartTitle();
    // The new account is read when RestartTitle rebuilds the games service. The saved identity
    // wins over it, so the play count goes on.
    engine::Settings::Current().Set("games_service_account_id", "account-B");
    auto* gm = RestartTitle(false);
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_EQ(*gm->UUID, "account-A");
    EXPECT_EQ(*gm->valid_UUID, "account-A");
}

TEST_F(StartupFlowTest, SavesFromAnotherDeviceAreMovedAsideAndANewIdentityMade) {
    games_->SetSignInFails(true);
    auto* gm = StartTitle();
    gm->totalGold = 555;
    gm->SaveData();
    // A second store is written so the test can see that the set is moved together and not the
    // game data alone.
    SaveInventory();

    // Set on the current phone, because MakePlatform copies it to the phone of the next run.
    phone_->id = "other-phone-0123456789";
    // The capture begins after the first run, so it holds only what is logged from the restart on,
    // where the old and the new device id are both at hand.
    engine::Log::Capture log;
    gm = RestartTitle(true);
    EXPECT_EQ(*gm->UUID, "G:other-phone-0123456789");
    EXPECT_EQ(*gm->valid_DeviceID, "other-phone-0123456789");
    EXPECT_DOUBLE_EQ(gm->totalGold, 100100100);
    // A count of 1 shows that the new device begins a new game and takes nothing over from the one
    // set aside.
    EXPECT_EQ(gm->playCount, 1);
    EXPECT_FALSE(LoadInventory()) << "the old inventory is not read back";

    const auto folders = ReplacedFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(std::regex_match(folders[0].filename().string(),
                                 std::regex(R"(SaveData-replaced-\d{8}-\d{6})")));
    EXPECT_TRUE(fs::exists(folders[0] / "data_gamedata.es3"));
    EXPECT_TRUE(fs::exists(folders[0] / "data_inventory.es3"));
    EXPECT_EQ(Login()->lastMovedAside(), folders[0].filename().string());
    EXPECT_TRUE(SaveNotices::Raised(SaveNotices::Kind::Reset)) << "the player is told";
    EXPECT_TRUE(FileThere(DataManager::kGamedataFile)) << "the new identity is saved";
    EXPECT_FALSE(log.Contains("device-1")) << "ids reach the log only masked";
    EXPECT_FALSE(log.Contains("other-phone-0123456789"));

    // The moved set stays where it is on the next start.
    gm = RestartTitle(true);
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_EQ(ReplacedFolders().size(), 1u);
}

TEST_F(StartupFlowTest, MissingGameDataWithOtherStoresWipesNoneOfThem) {
    StartTitle();
    SaveInventory();
    fs::remove(Path(DataManager::kGamedataFile));
    // The backup goes as well, so that no copy of the game data is left while the inventory still
    // is.
    fs::remove(Path(std::string(DataManager::kGamedataFile) + ".bak"));

    auto* gm = RestartTitle(false);
    // The start is marked as recovered, not as a plain first one, although the play count begins
    // at 1 again. That is what separates a lost file from a new player, whose other stores would
    // hold nothing worth keeping.
    EXPECT_TRUE(gm->recoveredStart());
    EXPECT_EQ(gm->playCount, 1);
    EXPECT_EQ(*gm->UUID, "account-A") << "the identity is settled again";
    auto inventory = LoadInventory();
    ASSERT_TRUE(inventory) << "neither the start nor the identity settlement deleted it";
    EXPECT_EQ(*inventory, kInventory);
    EXPECT_TRUE(ReplacedFolders().empty());
}

// Rows that read but carry no identity (row 0 cut before it, or its fields empty as in the debug
// presets) are a later start all the same: no store is deleted, the game as read is kept and given
// the player's identity, signed in or not.
TEST_F(StartupFlowTest, RowsWithoutAnIdentityKeepTheGameAndEveryStore) {
    struct Case {
        const char* what;
        bool signInFails;
        // Damages row 0 in place, before it is written back to the store.
        std::function<void(std::string&)> spoil;
    };
    // Keeps the first `keep` fields of a row. With 22 the fields 0 to 21 stay and the identity,
    // which begins at field 22, is cut off. The minimum prevents a shorter row from being filled
    // up with empty fields.
    const auto fields = [](std::string& row, size_t keep) {
        auto parts = engine::TextUtil::Split(row, ',');
        parts.resize(std::min(parts.size(), keep));
        row = engine::TextUtil::Join(parts, ",");
    };
    const Case cases[] = {
        {"row 0 cut before the identity", false, [&](std::string& row) { fields(row, 22); }},
        {"empty identity fields, signed out", true,
         [](std::string& row) {
             auto parts = engine::TextUtil::Split(row, ',');
             // Fields 22 to 25 hold the identity. They are emptied but not removed, so the row
             // keeps its length and the fields behind them their places.
             for (size_t i = 22; i < 26; ++i) parts[i] = "";
             row = engine::TextUtil::Join(parts, ",");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a first start, so the saves of the case before are removed. The restart
        // that follows also drops the cached copies.
        fs::remove_all(Path("SaveData"));
        auto* gm = RestartTitle(false);
        ASSERT_EQ(gm->playCount, 1);
        gm->totalGold = 4321;
        gm->SaveData();
        SaveInventory();
        // A copy of the rows as just saved. Spoiling the copy leaves the running game as it is.
        auto rows = gm->Data_Gamemanager;
        c.spoil(rows[0]);
        // Written straight to the store and not through gm->SaveData, which would write the rows
        // from the running game with its identity intact.
        ASSERT_TRUE(engine::SaveLibrary::Save(DataManager::kGamedataKey, rows,
                                              DataManager::StoreSettings(DataManager::kGamedataFile)));

        gm = RestartTitle(c.signInFails);
        EXPECT_EQ(gm->playCount, 2) << "a later start, not a first one";
        EXPECT_DOUBLE_EQ(gm->totalGold, 4321) << "the game as read is kept";
        EXPECT_TRUE(gm->recoveredStart());
        EXPECT_EQ(*gm->valid_DeviceID, "device-1");
        // The identity comes from whatever this start offers: the account when signed in,
        // otherwise the device.
        EXPECT_EQ(*gm->UUID, c.signInFails ? "G:device-1" : "account-A");
        auto inventory = LoadInventory();
        ASSERT_TRUE(inventory) << "the inventory was not deleted";
        EXPECT_EQ(*inventory, kInventory);
        EXPECT_TRUE(ReplacedFolders().empty());

        // The identity is saved: the next start is an ordinary one.
        gm = RestartTitle(c.signInFails);
        // The counts run 1, 2, 3 over the three starts. The recovered mark is gone, because the
        // start before saved the identity it had given.
        EXPECT_EQ(gm->playCount, 3);
        EXPECT_FALSE(gm->recoveredStart());
        EXPECT_TRUE(LoadInventory());
    }
}

// The debug panel's preset replaces the game: what it replaces is kept aside, the preset plays on
// after a restart, and nothing is deleted.
TEST_F(StartupFlowTest, APresetKeepsWhatItReplacesAndSurvivesTheNextStart) {
    auto* gm = StartTitle();
    gm->totalGold = 4321;
    gm->SaveData();
    SaveInventory();
    std::string villeCode = "V001";
    InventoryMap inventory;
    BuildingCountMap counts;
    TileSaveMap tiles;
    auto* holder = engine::GameObject::Create("Village")->AddComponent<VillageStandIn>();
    // Hands over the addresses of the local stores, so they must outlive the preset load and be
    // given back with ClearLoadedVillage before this test ends.
    DataManager::SetLoadedVillage({engine::Ref<engine::Component>(holder), &villeCode, &inventory, &counts, &tiles});
    DataManager::instance->LoadPresetData_High();
    DataManager::ClearLoadedVillage();
    // The count comes from the preset. The restart below adds its own start and reads 241, which
    // proves that the preset was saved and not only held in memory.
    EXPECT_EQ(gm->playCount, 240);
    const auto folders = ReplacedFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(fs::exists(folders[0] / "data_gamedata.es3"));
    EXPECT_TRUE(fs::exists(folders[0] / "data_inventory.es3"));
    // The store name is the folder set aside plus the file name, so the old inventory is read with
    // the normal loader from its new place.
    auto old = engine::SaveLibrary::Load<InventoryMap>(
        DataManager::kInventoryKey, DataManager::StoreSettings(folders[0].filename().string() + "/data_inventory.es3"));
    ASSERT_TRUE(old);
    EXPECT_EQ(*old, kInventory) << "the replaced inventory is kept as it was";

    gm = RestartTitle(false);
    EXPECT_EQ(gm->playCount, 241);
    EXPECT_DOUBLE_EQ(gm->totalGold, 9876543210.5);
    EXPECT_EQ(*gm->UUID, "account-A");
    auto now = LoadInventory();
    ASSERT_TRUE(now) << "the preset's inventory was not deleted";
    EXPECT_EQ(now->size(), 12u);
    EXPECT_TRUE(FileThere("SaveData/data_tileSave_Ville001.es3"));
    // Still the one folder from the preset load: the next start accepts the preset's saves as the
    // player's own and moves nothing.
    EXPECT_EQ(ReplacedFolders().size(), 1u);
}

TEST_F(StartupFlowTest, UnstorableIdsAreNeverKeptAsTheyCame) {
    // The rows are split at commas, so an id with a comma would push the later fields out of
    // place. Both ids here contain a comma and a blank.
    engine::Settings::Current().Set("games_service_account_id", "evil,id with blanks");
    phone_->id = "dev ice,1";
    // The service built in SetUp still has the old account, so the platform is made again. The
    // changed phone id is carried over.
    MakePlatform();
    auto* gm = StartTitle();
    ASSERT_TRUE(gm->UUID);
    // The identity falls back to the device, whose id is replaced by 64 lowercase hex digits and
    // so contains neither a comma nor a blank.
    EXPECT_TRUE(std::regex_match(*gm->UUID, std::regex("G:[0-9a-f]{64}"))) << *gm->UUID;
    EXPECT_EQ(*gm->SocialID, "");
    gm = RestartTitle(false);
    EXPECT_EQ(gm->playCount, 2) << "the rows still read back";
    EXPECT_TRUE(std::regex_match(*gm->UUID, std::regex("G:[0-9a-f]{64}")));
}

// A first start signed in with a chosen display name: the name, cleaned of blanks and commas, is
// kept at 3 to 12 units; anything else (or the platform's stand-in name) gives a guest name.
TEST_F(StartupFlowTest, FirstStartNicknameFromTheDisplayName) {
    // Display name and the nickname expected from it. A null pointer means that the name is
    // refused and a guest name is expected.
    const std::pair<const char*, const char*> cases[] = {
        {"Ann", "Ann"},
        {"A, B, C", "ABC"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},  // 12
        {"\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98", "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98"},  // three Hangul units
        {"Al", nullptr},
        {"A l", nullptr},                  // two once the blank is gone
        {"ABCDEFGHIJKLM", nullptr},        // 13
        {" , ", nullptr},
        {platform::GamesService::kPlaceholderUserName, nullptr},
    };
    const std::regex guest("Guest_[A-Z][1-9][0-9]{3}");
    for (const auto& [display, kept] : cases) {
        SCOPED_TRACE(display);
        // The nickname is chosen on a first start, so the saves of the case before must be gone or
        // its name would be read back.
        fs::remove_all(Path("SaveData"));
        engine::Settings::Current().Set("games_service_display_name", display);
        auto* gm = RestartTitle(false);
        ASSERT_EQ(gm->playCount, 1);
        ASSERT_TRUE(gm->userNickname);
        if (kept) EXPECT_EQ(*gm->userNickname, kept);
        else EXPECT_TRUE(std::regex_match(*gm->userNickname, guest)) << *gm->userNickname;
    }
}

// The platform's stand-in user, known by its id or by its name, is kept by device, not by that id.
TEST_F(StartupFlowTest, PlaceholderUserGetsTheDeviceIdentity) {
    const std::pair<const char*, const char*> cases[] = {
        {platform::GamesService::kPlaceholderUserId, "Sunny Day"},
        {"account-A", platform::GamesService::kPlaceholderUserName},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(std::string(id) + "/" + name);
        fs::remove_all(Path("SaveData"));
        engine::Settings::Current().Set("games_service_account_id", id);
        engine::Settings::Current().Set("games_service_display_name", name);
        auto* gm = RestartTitle(false);
        ASSERT_EQ(gm->playCount, 1);
        // Here the social ids take the device identity too, whereas after a failed sign-in they
        // stay empty.
        for (auto* field : {&gm->UUID, &gm->valid_UUID, &gm->SocialID, &gm->valid_SocialID})
            EXPECT_EQ(*field, "G:device-1");
        EXPECT_EQ(*gm->valid_DeviceID, "device-1");
    }
}

TEST_F(StartupFlowTest, StartButtonFadesToTheLoadingSceneAndOnToTheMap) {
    // Only 0.1 s are played, so the button is tapped before the sign-in answer at about 1 s.
    auto* gm = StartTitle(0.1);
    auto* title = Title();
    ASSERT_TRUE(title);
    title->PlayStartButton();
    title->PlayStartButton();  // a second tap is ignored
    // One token and one event after two taps, so the second tap was dropped and not only hidden by
    // the fade.
    ASSERT_EQ(attribution_->tokens.size(), 1u);
    ASSERT_EQ(analytics_->events.size(), 1u);
    EXPECT_EQ(analytics_->events[0].name, platform::Analytics::kEventTutorialBegin);
    EXPECT_EQ(analytics_->events[0].params,
              (std::vector<platform::Analytics::Param>{{"tutorial_tryPlay", int64_t{1}}}));
    Play(2.1);
    // The button has faded out after 2.1 s, and the white screen that covers the change of scene
    // is already active.
    EXPECT_NEAR(title->UI_startButton->alpha(), 0, 1e-4);
    EXPECT_TRUE(title->obj_screenWhite->activeSelf());
    // At 4.9 s after the tap the title is still there, and at 5.2 s the loading scene has replaced
    // it, so the change falls between the two.
    Play(2.8);
    EXPECT_EQ(ActiveSceneName(), "Title");
    Play(0.3);
    ASSERT_EQ(ActiveSceneName(), "Loading");
    EXPECT_EQ(UX_System::instance->sceneNum, 2);
    auto* loading = engine::GameObject::Find("Canvas")->GetComponent<LoadingScene>();
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->tipNumber(), 17);
    EXPECT_EQ(loading->txt_loadingTip->term(), "Tip/Desc_Tip17");
    EXPECT_TRUE(loading->obj_tipGuide[0]->activeSelf()) << "tip 17 has the general picture";
    Play(2);
    EXPECT_EQ(ActiveSceneName(), "WorldMap");
    EXPECT_EQ(GameManager::instance.get(), gm) << "the state object came along";

    // The second load of a new player shows tip 18 (village 1 is open from the start).
    auto* ville = engine::UiDump::FindButtonByBinding("VilleEntrance::ActiveVilleEntryModal", "1");
    ASSERT_TRUE(ville);
    ville->onClick.Invoke();
    // Looked up only after the village button was invoked, since that click opens the entry window
    // with this button. No argument is asked for, so any binding of the method matches.
    auto* enter = engine::UiDump::FindButtonByBinding("SceneMover::SceneMoveByRef", std::nullopt);
    ASSERT_TRUE(enter);
    enter->onClick.Invoke();
    Play(0.2);
    ASSERT_EQ(ActiveSceneName(), "Loading");
    EXPECT_EQ(engine::GameObject::Find("Canvas")->GetComponent<LoadingScene>()->tipNumber(), 18);
    Play(2);
    EXPECT_EQ(ActiveSceneName(), "Ville001");
    // The two passes through the loading scene were both counted, which is what moved the tip from
    // 17 to 18.
    EXPECT_EQ(gm->_tempLoadingNum, 2);
}

TEST_F(StartupFlowTest, FinishedTutorialSendsNoTutorialEvent) {
    auto* gm = StartTitle(2);  // signed in: the first-start reset is behind us
    gm->stepTutorial = 100;
    Title()->PlayStartButton();
    // The attribution token is sent whatever the tutorial step is; only the analytics event
    // depends on it.
    EXPECT_EQ(attribution_->tokens.size(), 1u);
    EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(StartupFlowTest, StartButtonAnimatesAfterTheSignInAnswerOrAfterSixSeconds) {
    StartTitle(0.1);
    // The animation is on the button from the start but disabled, so its enabled flag shows when
    // the title scene lets it run.
    auto* idle = engine::GameObject::Find("StartButton")->GetComponent<engine::IdleAnimation>();
    EXPECT_FALSE(idle->enabled());
    Play(1.5);  // the answer came at about 1 s
    // At 1.6 s the answer is in, but the button waits for the check at 2 s and doesn't react to
    // the answer itself.
    EXPECT_FALSE(idle->enabled());
    Play(0.6);  // the check at 2 s sees it
    EXPECT_TRUE(idle->enabled());

    // Set before the restart, because the delay is handed to the service when it is built.
    answerDelay_ = 100000;  // a service that doesn't answer
    RestartTitle(false, 0.1);
    // The restart built a new scene, so the button has to be looked up again.
    idle = engine::GameObject::Find("StartButton")->GetComponent<engine::IdleAnimation>();
    // 5.8 s in all, just short of the limit. The next 0.4 s lead to 6.2 s, where the button runs
    // although no answer has come, so a silent service can't hold the player at the title.
    Play(5.7);
    EXPECT_FALSE(Login()->isSignInCallback);
    EXPECT_FALSE(idle->enabled());
    Play(0.4);
    EXPECT_TRUE(idle->enabled());
}

}  // namespace

// The world map's hub: its tables, the scene start, the top bar, the spot modals' convention, the
// new-package notice, the frame rate and depth of field, and the map's numbers and gold per second.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "core/CSV_Reader.h"
#include "engine/core/Camera.h"
#include "engine/core/ObjectPool.h"
#include "engine/tween/TweenManager.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/ui/Text.h"
#include "shop/RandomBoxPools.h"
#include "village/CopyRecord.h"
#include "worldmap/System_World.h"
#include "tutorial/Tutorial_Worldmap.h"

using engine::GameObject;

// Tests the hub on a small hand-made scene. MakeWorld builds the hub with its widgets and can
// leave out the scene start, and Leave removes it again, so that one test can enter the map
// several times while the game state and preferences carry over. Tests that need only one method
// call it on a local System_World without any scene.
class WorldHubTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        engine_->RegisterScene("Scene_Multi", 6, [](engine::Scene&) {});
        // Post-processing and frame rate are static settings shared by all tests in the process,
        // so each test begins from known values.
        engine::PostProcess::Reset();
        engine::QualitySettings::targetFrameRate = -1;
        engine_->Step(0.02f);  // the game state's own start, which loads the saved state
    }
    void TearDown() override {
        // The resources root is static as well, and one test points it at a folder of its own; it
        // is put back here so that this happens even when that test fails.
        CSV_Reader::SetResourcesRoot(std::string(VEL_SOURCE_DIR) + "/data");
        VillageFixture::TearDown();
    }

    // Starts inactive, so a later active state shows that the hub itself opened it.
    GameObject* Hidden(const std::string& name) {
        auto* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }

    // The hub with the widgets the scene gives it; `start` also runs the scene start.
    System_World* MakeWorld(bool start = true) {
        System_World* w = nullptr;
        // The fields are filled inside the build callback, before the step that runs the scene
        // start which uses them.
        GameObject::Instantiate([&](GameObject& root) {
            w = root.AddComponent<System_World>();
            w->screen_depth1 = Hidden("Screen_Depth1");
            w->screen_depth2 = Hidden("Screen_Depth2");
            w->spotCamera = GameObject::Create("SpotCamera");
            w->modal_spotFarm = Hidden("Modal_SpotFarm");
            w->modal_IsleLevelUp = Hidden("Modal_IsleLevelUp");
            w->modal_newPackage = Hidden("Modal_NewPackage");
            w->screen_newPackgeblue = Hidden("Screen_NewPackgeBlue");
            w->alarmIcon_menuShop = Hidden("AlarmIcon_MenuShop");
            w->icon_NewVille2 = Hidden("Icon_NewVille2");
            w->icon_NewVille3 = Hidden("Icon_NewVille3");
            auto* tutorial = GameObject::Create("Tutorial_Worldmap");
            tutorial_ = tutorial->AddComponent<Tutorial_Worldmap>();
            w->obj_TutorialManager = tutorial;
            for (auto* field : {&w->txt_totalLevel, &w->txt_totalScore, &w->txt_totalVisitor, &w->txt_totalGold,
                                &w->txt_totalLava, &w->txt_totalMati})
                *field = GameObject::Create("Txt")->AddComponent<engine::Text>();
            // A single spot, so only index 0 is valid; its z of 3 is what the spot camera is
            // checked against.
            w->point_spot = {{1, 2, 3}};
        });
        // Without this step the tables are already loaded but the scene start is still pending,
        // and the next frame a test runs will carry it out.
        if (start) engine_->Step(0.02f);
        return w;
    }
    // A living hub keeps its place as System_World::instance, so it has to be gone before the next
    // MakeWorld; the step lets the destruction finish.
    void Leave(System_World* w) {
        GameObject::Destroy(&w->gameObject());
        engine_->Step(0.02f);
    }
    bool Shows(const engine::Ref<GameObject>& o) const { return o && o->activeSelf(); }
    // A missing key reads as -1, which tells a preference never written from one written as 0.
    int Pref(const char* key) const { return prefs_->GetInt(key, -1); }

    // A copy record of `bldNum` earning `gold` a collection.
    static std::string Copy(int bldNum, double gold, int status) {
        CopyRecord c;
        c.bldNum = bldNum;
        c.serial = 1;
        c.status = status;
        c.earnGold = gold;
        return c.ToText();
    }
    // The first building of `type` in village group `group`.
    static int BuildingOf(const System_World& w, int type, int group) {
        // Numbers are one above the table index, so 0 can report that nothing matched.
        for (size_t i = 0; i < w.bld_Type.size(); ++i)
            if (w.bld_Type[i] == type && w.bld_VilleGroup[i] == group) return static_cast<int>(i) + 1;
        return 0;
    }

    Tutorial_Worldmap* tutorial_ = nullptr;
};

TEST_F(WorldHubTest, TablesLoadInFullWithTheCatalogue) {
    // No scene start is run, so everything checked here was loaded while the hub was being built.
    auto* w = MakeWorld(false);
    EXPECT_EQ(System_World::instance.get(), w);
    EXPECT_EQ(w->world_Lava_rewardLava.size(), 100u);
    EXPECT_EQ(w->world_Recycle_maxGarbage.size(), 100u);
    EXPECT_EQ(w->world_Recycle_upgradeCost.size(), 100u);
    EXPECT_EQ(w->world_Farm_rewardGold.size(), 300u);
    EXPECT_EQ(w->world_Airport_upgradeCost.size(), 300u);
    EXPECT_EQ(w->world_NewHarbor_upgradeCost.size(), 500u);
    EXPECT_FALSE(w->table_totalLevel.empty());
    EXPECT_GE(w->table_runeEarth.size(), 800u);
    EXPECT_EQ(w->table_grade5.size(), 300u);
    EXPECT_EQ(w->bld_Num.size(), 281u);
    EXPECT_EQ(w->bld_Bonus_Value[7].size(), 281u);
    EXPECT_EQ(w->bld_Name.size(), 281u);
    EXPECT_FALSE(w->limitedPick_Num->empty());
    // Without a served schedule the pointer leads to a list of the map's own, not to the game
    // state's.
    EXPECT_NE(w->limitedPick_Num, &gm_->limitedPick_Num);
    // A second hub of the same scene does not take the place of the first.
    System_World* second = nullptr;
    GameObject::Instantiate([&](GameObject& root) { second = root.AddComponent<System_World>(); });
    EXPECT_EQ(System_World::instance.get(), w);
    (void)second;
}

TEST_F(WorldHubTest, WithServedScheduleTheMapUsesGameManagersListsAndSkipsTheTable) {
    // Set before the hub is made, because the hub picks its lists while it is being built.
    gm_->isServerLimitiedBldData = true;
    gm_->limitedPick_Num = {77};
    auto* w = MakeWorld(false);
    // The addresses are compared and not the contents: the map has to look at the same lists, or
    // later changes to them would not reach it.
    EXPECT_EQ(w->limitedPick_Num, &gm_->limitedPick_Num);
    EXPECT_EQ(w->limitedPick_Ratio, &gm_->limitedPick_Ratio);
    EXPECT_EQ(w->limitedPick_StartDate, &gm_->limitedPick_StartDate);
    EXPECT_EQ(w->limitedPick_EndDate, &gm_->limitedPick_EndDate);
    gm_->limitedPick_Num.push_back(78);  // a later served update shows on the map too
    // The served 77 and the added 78 make two, so the table put no rows of its own into the list.
    EXPECT_EQ(w->limitedPick_Num->size(), 2u);
}

TEST_F(WorldHubTest, AMalformedMapTableStopsLoadingNamingTableRowAndColumn) {
    const auto root = dir_ / "res";
    // Works on a copy of the real tables, so one can be damaged while the others still load.
    std::filesystem::create_directories(root / "CSV");
    for (const auto& e : std::filesystem::directory_iterator(std::string(VEL_SOURCE_DIR) + "/data/CSV"))
        std::filesystem::copy_file(e.path(), root / "CSV" / e.path().filename());
    CSV_Reader::SetResourcesRoot(root.string());
    const auto world = root / "CSV/Table_Worldmap_v6.7.csv";
    std::ifstream in(world);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    in.close();
    // Writes the first `count` lines back and, if row3 is given, puts it at index 3. Index 0 is
    // the header, so that is data row 3, the number the error has to name.
    const auto write = [&](size_t count, const std::string& row3) {
        std::ofstream out(world, std::ios::trunc);
        for (size_t i = 0; i < count && i < lines.size(); ++i) out << (i == 3 && !row3.empty() ? row3 : lines[i]) << "\n";
    };
    struct Case {
        size_t lines;
        std::string row3;
        std::vector<std::string> said;
    };
    // 500 lines are the header and 499 rows. The next case has a fraction in the first column,
    // where a whole number is needed, and the last a letter in the seventh; each error has to name
    // its column.
    const Case cases[] = {
        {500, "", {"Table_Worldmap_v6.7", "499 rows"}},                               // one row short
        {lines.size(), "5.5,1,1,300,1,1,1,1", {"Table_Worldmap_v6.7", "row 3", "Lava_rewardLava"}},
        {lines.size(), "5,1,1,300,1,1,x,1", {"Table_Worldmap_v6.7", "row 3", "Airport_upgradeCost"}},
    };
    for (const auto& c : cases) {
        write(c.lines, c.row3);
        // A local object outside any scene, so LoadCSV runs when the test calls it and its
        // exception can be caught here.
        System_World probe;
        try {
            probe.LoadCSV();
            ADD_FAILURE() << "loaded";
        } catch (const CSV_Reader::TableError& e) {
            for (const auto& s : c.said) EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
        }
        // A failed load keeps nothing, neither of the broken table nor of the building catalogue,
        // so no half-filled tables can be used by index.
        EXPECT_TRUE(probe.world_Lava_rewardLava.empty());
        EXPECT_TRUE(probe.bld_Type.empty());
    }
    std::filesystem::remove(root / "CSV/Table_Flight_v1.0.csv");
    // The world table is made whole again, so the missing flight table is the only thing left that
    // can fail.
    write(lines.size(), "");
    System_World probe;
    EXPECT_THROW(probe.LoadCSV(), CSV_Reader::TableError);
    // The level table stays empty too, although its own file was not touched.
    EXPECT_TRUE(probe.table_totalLevel.empty());
}

TEST_F(WorldHubTest, TheStartFollowsTheTutorialStep) {
    struct Case {
        int step;
        bool tutorial, notice;
    };
    // Step 98 still starts the tutorial, 99 does neither, and 100 brings the package notice.
    const Case cases[] = {{98, true, false}, {99, false, false}, {100, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The count of shown notices outlasts the hub, so each case begins without it.
        prefs_->DeleteKey(System_World::kNewPackageKey);
        gm_->stepTutorial = c.step;
        // Flags left over from another scene would block the map's modals, so the scene start has
        // to clear all four.
        gm_->_depth1 = gm_->_depth2 = gm_->_depth3 = gm_->_tempMultiSwitch = true;
        auto* w = MakeWorld();
        EXPECT_FALSE(gm_->_depth1 || gm_->_depth2 || gm_->_depth3 || gm_->_tempMultiSwitch);
        Frames(18);  // 0.9 s
        EXPECT_EQ(tutorial_->startRequests, 0);
        EXPECT_FALSE(Shows(w->modal_newPackage));
        // With the 18 frames before, this makes 1.1 s, just past the one-second delay of both
        // tutorial and notice.
        Frames(4);
        EXPECT_EQ(tutorial_->startRequests, c.tutorial ? 1 : 0);
        EXPECT_EQ(Shows(w->modal_newPackage), c.notice);
        EXPECT_EQ(Shows(w->screen_newPackgeblue), c.notice);
        // -1 means that the key was not even written when no notice was shown.
        EXPECT_EQ(Pref(System_World::kNewPackageKey), c.notice ? 1 : -1);
        Leave(w);
    }
}

TEST_F(WorldHubTest, TheTutorialWaitsWhileASaveConflictIsOpen) {
    gm_->stepTutorial = 0;
    gm_->_dataConflict = true;
    MakeWorld();
    // 1.25 s, longer than the delay after which the tutorial would otherwise be asked to start.
    Frames(25);
    EXPECT_EQ(tutorial_->startRequests, 0);
}

TEST_F(WorldHubTest, TheNewPackageNoticeShowsAtMostThreeTimesAndNeverOverTheLevelUp) {
    gm_->stepTutorial = 100;
    for (int entry = 1; entry <= 4; ++entry) {
        SCOPED_TRACE(entry);
        auto* w = MakeWorld();
        Frames(22);
        EXPECT_EQ(Shows(w->modal_newPackage), entry <= 3);
        // The stored count stops at 3: the fourth entry neither shows the notice nor raises the
        // number.
        EXPECT_EQ(Pref(System_World::kNewPackageKey), std::min(entry, 3));
        // Once per start: a second try on the same start counts again only while under three.
        w->DeactiveModalNewPackage();
        EXPECT_FALSE(Shows(w->modal_newPackage));
        EXPECT_FALSE(Shows(w->screen_newPackgeblue));
        Leave(w);
    }
    // Back to 0, so that the limit of three cannot be what holds the notice back below.
    prefs_->SetInt(System_World::kNewPackageKey, 0);
    auto* w = MakeWorld(false);
    w->modal_IsleLevelUp->SetActive(true);
    w->ActivateModalNewPackage();
    EXPECT_FALSE(Shows(w->modal_newPackage));
    EXPECT_EQ(Pref(System_World::kNewPackageKey), 0);  // not counted either
}

TEST_F(WorldHubTest, SceneMultiAndTheShopMarkOnlyOnTheFirstEntryOfARun) {
    // At step 99 neither the tutorial nor the package notice runs, which leaves only the work of
    // the first entry to look at.
    gm_->stepTutorial = 99;
    auto* w = MakeWorld();
    // One more step, so that the scene load asked for by the start is carried out.
    engine_->Step(0.02f);
    EXPECT_TRUE(gm_->loadMultiScene);
    EXPECT_TRUE(engine_->SceneByName("Scene_Multi"));
    EXPECT_EQ(Pref("Shop_NewItem"), 1);
    EXPECT_TRUE(Shows(w->alarmIcon_menuShop));
    EXPECT_EQ(Pref("NewBannerMark"), 0);
    Leave(w);

    // The shop cleared its mark; the next entry of the run sets nothing again.
    prefs_->SetInt("Shop_NewItem", 0);
    // Neither value is what the first entry writes, 1 and 0, so a repeated first entry would show
    // in both.
    prefs_->SetInt("NewBannerMark", 4);
    w = MakeWorld();
    EXPECT_EQ(Pref("Shop_NewItem"), 0);
    EXPECT_FALSE(Shows(w->alarmIcon_menuShop));
    EXPECT_EQ(Pref("NewBannerMark"), 4);
    Leave(w);

    // A mark still pending shows.
    prefs_->SetInt("Shop_NewItem", 1);
    w = MakeWorld();
    EXPECT_TRUE(Shows(w->alarmIcon_menuShop));
}

TEST_F(WorldHubTest, TheVillageIconsFollowTheIslandLevel) {
    const struct {
        int level;
        // Level 8 is the first that shows the second village's icon, as 7 does not; at 20 the
        // third's shows as well.
        bool ville2, ville3;
    } cases[] = {{7, false, false}, {8, true, false}, {20, true, true}};
    for (const auto& c : cases) {
        gm_->totalLevel = c.level;
        auto* w = MakeWorld();
        EXPECT_EQ(Shows(w->icon_NewVille2), c.ville2) << c.level;
        EXPECT_EQ(Shows(w->icon_NewVille3), c.ville3) << c.level;
        Leave(w);
    }
}

TEST_F(WorldHubTest, TheTopBarShowsTheTotalsInTheLanguagesStyle) {
    gm_->totalLevel = 12;
    // The score is far above what the level table covers, so the level of 12 set above is replaced
    // by the table's last one.
    gm_->totalScore = 1234567;
    gm_->totalGold = 1234.5;
    gm_->totalLava = 9999999;
    gm_->totalMati = 10000000;
    auto* w = MakeWorld();
    // The start raised the level to the score's: past the table's last row.
    EXPECT_EQ(w->txt_totalLevel->text(), std::to_string(w->table_totalLevel.size()));
    EXPECT_EQ(w->txt_totalScore->text(), "1,234,567");
    // Gold is shortened from thousands on and cut to two decimals. Lava at 9,999,999 is still
    // written out in full, while Mati, one higher at ten million, turns into the short form 10 B.
    EXPECT_EQ(w->txt_totalGold->text(), "1.23 A");
    EXPECT_EQ(w->txt_totalLava->text(), "9,999,999");
    EXPECT_EQ(w->txt_totalMati->text(), "10 B");
    // The start recounts the visitors from the villages; a later change shows at the next refresh.
    gm_->currentLangNum = 8;
    gm_->totalVisitor = 4321;
    w->UI_refresh();
    EXPECT_EQ(w->txt_totalScore->text(), "1.234.567");
    EXPECT_EQ(w->txt_totalVisitor->text(), "4.321");
    // These lists count from 0 and the types from 1, so index 1 is type 2, and index 4 below names
    // the icon of type 5.
    EXPECT_EQ(w->txt_typeName[1], localization_.Get("UI/Type_Hotel"));
    EXPECT_EQ(w->icon_BldType[4], "Icon_BldType_5");
}

TEST_F(WorldHubTest, FrameRateFollowsTheGraphicsSetting) {
    const struct {
        int setting;  // 0: no preference
        int frameRate;
    } cases[] = {{0, 30}, {1, 60}, {2, 30}, {3, 30}, {7, 45}};
    for (const auto& c : cases) {
        // None of the settings gives 45, so it shows when the rate was left alone, as for the
        // unknown setting 7. A missing preference counts as 30 and is not left alone.
        engine::QualitySettings::targetFrameRate = 45;
        if (c.setting) prefs_->SetInt("Config_Grpahic", c.setting);
        else prefs_->DeleteKey("Config_Grpahic");
        engine::PostProcess::Current().depthOfField = true;
        System_World probe;
        probe.SetSceneGraphic();
        EXPECT_EQ(engine::QualitySettings::targetFrameRate, c.frameRate) << c.setting;
        EXPECT_TRUE(engine::PostProcess::Current().depthOfField) << c.setting;  // not touched here
    }
}

TEST_F(WorldHubTest, SpotModalsToggleTakeTheLevelsAndSwitchDepthOfField) {
    for (int setting : {1, 3}) {
        SCOPED_TRACE(setting);
        prefs_->SetInt("Config_Grpahic", setting);
        auto* w = MakeWorld();
        engine::PostProcess::Current().depthOfField = false;
        auto* modal = w->modal_spotFarm.get();
        // The active flag goes in by reference and is turned over by the call, and the 0 picks the
        // spot the camera moves to. The result tells whether the modal is open afterwards.
        EXPECT_TRUE(w->ToggleSpotModal(modal, w->isSpotFarmActive, 0));
        EXPECT_TRUE(gm_->_depth1 && w->isSpotFarmActive && modal->activeSelf() && Shows(w->screen_depth1));
        EXPECT_TRUE(Shows(w->spotCamera));
        EXPECT_EQ(w->spotCamera->WorldPosition().z, 3);
        // Graphics setting 3 opens the modal without depth of field.
        EXPECT_EQ(engine::PostProcess::Current().depthOfField, setting != 3);
        // Its second call hides it and leaves the first level taken.
        EXPECT_FALSE(w->ToggleSpotModal(modal, w->isSpotFarmActive, 0));
        EXPECT_TRUE(gm_->_depth1);
        EXPECT_FALSE(w->isSpotFarmActive || modal->activeSelf() || Shows(w->screen_depth1) || Shows(w->spotCamera));
        EXPECT_FALSE(engine::PostProcess::Current().depthOfField);
        // The first level is still taken at this point; the next hub's scene start is what frees
        // it.
        Leave(w);
    }
}

TEST_F(WorldHubTest, ClosersRefuseOverASecondLevelAndReturnTheRewardEffects) {
    auto* w = MakeWorld();
    auto* pool = GameObject::Create("FX_Reward")->AddComponent<engine::ObjectPool>();
    // An empty prefab is enough, because only the way back into the pool is tested.
    pool->RegisterPrefab("FX_Reward", [](GameObject&) {});
    w->obj_FXreward = &pool->gameObject();
    auto* inner = Hidden("Modal_CleanUp");
    auto* modal = w->modal_spotFarm.get();

    EXPECT_FALSE(w->OpenSecondLevel(inner));  // no first level yet
    // The tap guard is cleared by hand before each new action, since no frames run here. Otherwise
    // a call could be refused because of the guard and not because of the level being tested.
    gm_->_tempMultiSwitch = false;
    ASSERT_TRUE(w->ToggleSpotModal(modal, w->isSpotFarmActive, 0));
    w->container_FXreward.push_back(pool->Spawn("FX_Reward"));
    w->container_FXreward.push_back(pool->Spawn("FX_Reward"));
    ASSERT_TRUE(w->OpenSecondLevel(inner));
    EXPECT_TRUE(gm_->_depth2 && inner->activeSelf() && Shows(w->screen_depth2));
    gm_->_tempMultiSwitch = false;
    EXPECT_FALSE(w->OpenSecondLevel(inner));  // the second level is taken
    gm_->_tempMultiSwitch = false;
    // Closing the first level under an open second one would leave the second without its base, so
    // the call changes nothing and reports false.
    EXPECT_FALSE(w->CloseSpotModal(modal, w->isSpotFarmActive, true));
    EXPECT_TRUE(w->isSpotFarmActive && gm_->_depth1);
    w->CloseSecondLevel(inner);
    EXPECT_FALSE(gm_->_depth2 || inner->activeSelf() || Shows(w->screen_depth2));
    gm_->_tempMultiSwitch = false;
    EXPECT_TRUE(w->CloseSpotModal(modal, w->isSpotFarmActive, true));
    EXPECT_FALSE(gm_->_depth1 || w->isSpotFarmActive || modal->activeSelf() || Shows(w->screen_depth1));
    EXPECT_TRUE(w->container_FXreward.empty());
    // Both effects are back in the pool, inactive and ready for reuse, and not destroyed.
    EXPECT_EQ(pool->CountInactive("FX_Reward"), 2);
    // The tap guard holds a second close in the same moment.
    EXPECT_FALSE(w->CloseSpotModal(modal, w->isSpotFarmActive, false));
}

TEST_F(WorldHubTest, NumberAndTimeTextsAreTheVillagesThroughTheMapsNames) {
    // 425 s is 7 minutes and 5 seconds. From hours on, the smaller units are dropped without
    // rounding, so 86399 s stays at 23h 59m, and a full 365 days reads as zero.
    const struct {
        int seconds;
        const char* text;
    } times[] = {{425, "07:05"}, {86399, "23h 59m"}, {864000, "10d 00h"}, {365 * 86400, "00d 00h"}};
    for (const auto& c : times) EXPECT_EQ(System_World::TimerCalc(c.seconds), c.text) << c.seconds;
    const struct {
        int lang;
        const char* numeric;
        const char* comma;
    } langs[] = {{1, "1,234.5", "-1,234"}, {3, "1.234,5", "-1.234"}, {5, "1 234,5", "-1 234"}, {8, "1.234,5", "-1.234"}};
    // The same input in four languages: the separators are swapped or replaced, and the minus sign
    // stays in front.
    for (const auto& c : langs) {
        gm_->currentLangNum = c.lang;
        EXPECT_EQ(System_World::TextNumeric("1,234.5"), c.numeric) << c.lang;
        EXPECT_EQ(System_World::TextComma(-1234), c.comma) << c.lang;
    }
    gm_->currentLangNum = 1;
    // Cut and not rounded, since 12,999 would otherwise give 13 A.
    EXPECT_EQ(System_World::TextBigCommaCut(12999), "12 A");
    // Compared with the village's own functions and not with fixed texts, so the two scenes cannot
    // drift apart.
    EXPECT_EQ(System_World::TextBigComma(1234.5), System_VilleU1::TextBigComma(1234.5));
    EXPECT_EQ(System_World::TextBigCommaMini(123456), System_VilleU1::TextBigCommaMini(123456));
    EXPECT_EQ(System_World::TextBigCommaLarge(12345678), System_VilleU1::TextBigCommaLarge(12345678));
}

TEST_F(WorldHubTest, GoldPerSecondOverTheStoreAsTheVillagesRule) {
    auto* w = MakeWorld(false);
    const auto write = [&](const InventoryMap& inventory) {
        w->DATAS_Inventory = inventory;
        data_->ES3_DATAS_Inventory("save");
        w->DATAS_Inventory.clear();  // what the map holds is read again from the store
    };
    const int hotel = BuildingOf(*w, 2, 1);
    ASSERT_GT(hotel, 0);
    // Fixes the building's interval at 2 s, so that the expected rates do not depend on the
    // catalogue's values.
    const auto interval = [&](int n) { w->bld_Earn_Gold_Cooltime[static_cast<size_t>(n - 1)] = 2.0f; };
    interval(hotel);
    struct Case {
        int status;
        double expected;
    };
    // 5 gold every 2 s is 2.5 a second, rounded down to 2. Copies with status 3, 4 or 5 earn,
    // those with 0 or 2 do not.
    for (const Case c : {Case{2, 0}, Case{3, 2}, Case{4, 2}, Case{5, 2}, Case{0, 0}}) {
        write({{hotel, {Copy(hotel, 5, c.status)}}});
        EXPECT_EQ(w->GoldPerSec(), c.expected) << "status " << c.status;
    }
    // Copies of all three villages count alike: restaurants and shops too.
    InventoryMap all;
    for (int group = 1; group <= 3; ++group)
        for (int type : {2, 3, 4}) {
            const int n = BuildingOf(*w, type, group);
            ASSERT_GT(n, 0) << type << " " << group;
            interval(n);
            all[n].push_back(Copy(n, 6, 3));  // 3 a second each
        }
    write(all);
    // Three village groups with three types each make nine copies at 3 a second.
    EXPECT_EQ(w->GoldPerSec(), 27);

    // Skill (0, 6) at 5 and a VIP buff of 0.05: 10 x 1.15 in single precision lies just under 11.5.
    gm_->level_Type0[6] = 5;
    gm_->vipBuff_reward = 0.05f;
    // 20 gold every 2 s is the base of 10 that skill and buff raise.
    write({{hotel, {Copy(hotel, 20, 3)}}});
    EXPECT_EQ(w->GoldPerSec(), 11);
    // Both are taken away again, so the next check sees the plain rate.
    gm_->level_Type0[6] = 0;
    gm_->vipBuff_reward = 0;

    // A refused record, or one naming no building of the catalogue, adds nothing.
    write({{hotel, {Copy(hotel, 20, 3), "not,a,record", Copy(999, 20, 3)}}});
    // Only the first copy counts, 20 gold every 2 s; the two bad ones neither stop the sum nor
    // change it.
    EXPECT_EQ(w->GoldPerSec(), 10);
}

TEST_F(WorldHubTest, RewardCountsByTypeRankAndLevel) {
    auto* w = MakeWorld(false);
    // Gives the table index, not the building number, because CalcRewardCount takes an index; -1
    // means none was found.
    const auto find = [&](int type, int rank) {
        for (size_t i = 0; i < w->bld_Type.size(); ++i)
            if (w->bld_Type[i] == type && w->bld_Rank[i] == rank) return static_cast<int>(i);
        return -1;
    };
    // Levels run from 1 to 5, so 0 and 6 give nothing, and types 4 and 5 have no reward count at
    // any level listed here.
    const struct {
        int type, rank, level, count;
    } cases[] = {// Residences by the map's own table (a village counts 3, 13 and 45 here).
                 {1, 0, 1, 3}, {1, 1, 1, 6}, {1, 1, 3, 15}, {1, 2, 5, 35}, {1, 0, 4, 15},
                 {2, 0, 4, 5}, {2, 2, 5, 13}, {3, 1, 2, 4}, {3, 2, 5, 21}, {1, 0, 0, 0}, {1, 0, 6, 0},  {4, 0, 3, 0}, {5, 0, 1, 0}};
    for (const auto& c : cases) {
        const int index = find(c.type, c.rank);
        ASSERT_GE(index, 0) << c.type << " " << c.rank;
        EXPECT_EQ(w->CalcRewardCount(index, c.level), c.count) << c.type << " " << c.rank << " " << c.level;
    }
    // A rank outside 0..2 yields nothing.
    const int residence = find(1, 0);
    w->bld_Rank[static_cast<size_t>(residence)] = 3;
    EXPECT_EQ(w->CalcRewardCount(residence, 1), 0);
    EXPECT_EQ(w->CalcRewardCount(-1, 1), 0);
    // With 281 rows the last index is 280, so this is the first one past the end.
    EXPECT_EQ(w->CalcRewardCount(281, 1), 0);
}

TEST_F(WorldHubTest, RandomBoxPoolsOnTheMapComeFromTheMapsCatalogueAndInventory) {
    auto* w = MakeWorld(false);
    // The pools are handed no catalogue and have to find the map's on their own.
    RandomBoxPools pools;
    pools.Setup_PickAbleBldList();
    EXPECT_FALSE(pools.list_NormalBlds.empty());
    EXPECT_FALSE(pools.list_RareBlds.empty());
    EXPECT_FALSE(pools.list_HolyBlds.empty());
    const auto hasRare = [&](int index) {
        return std::find(pools.list_RareBlds.begin(), pools.list_RareBlds.end(), index) != pools.list_RareBlds.end();
    };
    // Building 199, a pack's rare, joins the map's draws only once the shared inventory holds it.
    ASSERT_EQ(w->bld_Rank[198], 1);
    EXPECT_FALSE(hasRare(198));
    // The entry holds no copies at all: having the key is enough to count as held.
    w->DATAS_Inventory[199] = {};
    // The pools are filled only by this call, so a change in the inventory needs it again.
    pools.Setup_PickAbleBldList();
    EXPECT_TRUE(hasRare(198));
}

TEST_F(WorldHubTest, TheCameraEntryNarrowsTheViewTo25DegreesOverTwoSeconds) {
    // The tweens advance only through a frame system, so without this the view would stay at 60.
    engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
    auto* w = MakeWorld(false);
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    w->worldCamera = camera;
    // Switched on first, so that the check below proves the camera entry turned it off.
    w->spotCamera->SetActive(true);
    w->Camera_SceneIn();
    EXPECT_FALSE(w->spotCamera->activeSelf());
    // A quarter of the two seconds leaves 0.75 to the fifth power, about 0.24, of the 35 degrees
    // to go, so the view is near 33.3.
    Frames(10);  // 0.5 s: an out-quint ease has done most of the way
    EXPECT_LT(camera->fieldOfView, 35);
    EXPECT_GT(camera->fieldOfView, 25);
    // 42 frames in all, 2.1 s, just past the end of the tween.
    Frames(32);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 25);
}

// A visit of another player's village: the summary's values checked before they index anything,
// the visited buildings on their tiles, the visit screen, nothing of the player's own written, and
// the way back ending the visit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "../village/VillageFixture.h"
#include "buildings/Building_Control.h"
#include "core/JsonBuildInfoData.h"
#include "core/UX_System.h"
#include "engine/save/Preferences.h"
#include "online/VisitModeManager.h"
#include "scenes/VillageMaps.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "worldmap/Menu_WorldMap.h"

namespace {

// Only the building number and the status vary between the tests' records; the other fields are
// fixed valid values, so a record is dropped for one of these two or for its tile.
TileRecord Record(const std::string& building, const std::string& status) {
    return {building, "1", status, "2026-12-20T08:00:00Z", "30"};
}

}  // namespace

class VisitModeTest : public VillageSceneFixture {
protected:
    // Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives
    // an empty string, so two missing files would compare as equal.
    std::string Bytes(const std::string& file) const {
        std::ifstream in(Path(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(VisitModeTest, ASummarysValuesAreCheckedBeforeTheyIndexAnything) {
    JsonBuildInfoData info;
    info.OpenID = "open-mira";
    info.UserName = "Mira";
    info.Name_V002 = "Cove";
    info.Score_V002 = 900;
    // The records sit on either side of each limit. Tiles 0 and 61 are off the 60 tiles passed
    // below, buildings "0" and "282" are off the catalogue, "x" is no number, and statuses "8" and
    // "0" are not placed ones. What remains is tile 1, tile 2 with the last building 281, and tile
    // 8.
    info.TileSave_V002 = {{1, Record("5", "3")},    {2, Record("281", "9")}, {0, Record("5", "3")},
                          {61, Record("5", "3")},   {3, Record("0", "3")},   {4, Record("282", "3")},
                          {5, Record("x", "3")},    {6, Record("5", "8")},   {7, Record("5", "0")},
                          {8, Record("5", "1")}};
    // The first pair is what the summary claims, the second what the game takes. A value out of
    // range reads as 0 and is not cut to the nearest limit: level 16 gives 0, not 15.
    struct Case {
        int level, trophy;
        int levelRead, trophyRead;
    };
    // Village 2 tops at 15; a trophy has grades 0 to 3.
    for (const Case& c : {Case{15, 3, 15, 3}, Case{16, 4, 0, 0}, Case{-1, -1, 0, 0}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        info.Lv_V002 = c.level;
        info.LvTrophy_V002 = c.trophy;
        ASSERT_TRUE(VisitModeManager::TakeVisitedVille(*gm_, info, 2, 60));
        EXPECT_EQ(gm_->otherPlayer_VilleLevel, c.levelRead);
        EXPECT_EQ(gm_->otherPlayer_VilleTrophyLv, c.trophyRead);
        EXPECT_EQ(gm_->otherPlayer_VilleName, "Cove");
        EXPECT_EQ(gm_->otherPlayer_VilleScore, 900);
        // Only the records that fit: tiles 1..60, buildings 1..281, a placed status.
        std::vector<int> kept;
        for (const auto& [tile, record] : gm_->TileSave_Other) kept.push_back(tile);
        EXPECT_EQ(kept, (std::vector<int>{1, 2, 8}));
    }
    // No such village: nothing is taken.
    gm_->otherPlayer_VilleName = "kept";
    for (int ville : {0, 4}) EXPECT_FALSE(VisitModeManager::TakeVisitedVille(*gm_, info, ville, 60));
    EXPECT_EQ(gm_->otherPlayer_VilleName, "kept");
}

TEST_F(VisitModeTest, AVisitShowsTheVisitedVillageAndWritesNothingOfThePlayers) {
    // The player's own village 1: a copy of building 1 in the inventory, saved.
    LoadVillageScene(1);
    ASSERT_TRUE(System_VilleU1::instance);
    // The argument is a catalogue index, so 0 stands for building 1.
    System_VilleU1::instance->AddPickToInven(0);
    gm_->SaveData();
    const std::vector<std::string> files{DataManager::kGamedataFile, DataManager::kInventoryFile,
                                         DataManager::kBuildingCountFile, "SaveData/data_tileSave_Ville001.es3"};
    std::map<std::string, std::string> before;
    // Taken after the player's own save and before the visit, as the state that the visit must
    // leave untouched.
    for (const auto& f : files) before[f] = Bytes(f);
    // Makes sure there is something to compare: an inventory that was never written would pass the
    // last check of this test without proving anything.
    ASSERT_FALSE(before[DataManager::kInventoryFile].empty());

    // Another player's village 1 at level 16 with a working, a garbage-carrying and a building
    // under construction.
    JsonBuildInfoData info;
    info.OpenID = "open-mira";
    info.UserName = "Mira";
    info.Name_V001 = "Mirabel";
    info.Lv_V001 = 16;
    info.Score_V001 = 123456;
    info.LvTrophy_V001 = 2;
    info.TileSave_V001 = {{1, Record("2", "3")}, {2, Record("3", "1")}, {3, Record("4", "9")}};
    const int tiles = static_cast<int>(scenes::VillageMapOf(1)->tiles.size());
    ASSERT_TRUE(VisitModeManager::TakeVisitedVille(*gm_, info, 1, tiles));
    // Set before the load, because the same scene serves the player's own village and a visit, and
    // the flag decides which of the two is built.
    gm_->visitMode = true;
    LoadVillageScene(1);
    auto* v = System_VilleU1::instance.get();
    ASSERT_TRUE(v && v->obj_VisitModeManager);
    auto* visit = v->obj_VisitModeManager->GetComponent<VisitModeManager>();
    ASSERT_TRUE(visit);

    // Tiles 1 and 3 carry the visited buildings, tile 2 stays bare.
    auto* list = List_TilesVilleU1::instance.get();
    std::map<int, int> standing;
    for (auto* control : v->BuildingObject_Container->GetComponentsInChildren<Building_Control>())
        standing[control->builded_tileNum] = control->builded_bldNum;
    EXPECT_EQ(standing, (std::map<int, int>{{1, 2}, {3, 4}}));
    // The list counts from 0, so entry 0 is tile 1. A tile's own object is switched off under a
    // building and stays on where the ground is bare, as on tile 2, whose record is still under
    // construction.
    EXPECT_FALSE(list->tile_VilleU1[0]->activeSelf());
    EXPECT_TRUE(list->tile_VilleU1[1]->activeSelf());
    EXPECT_FALSE(list->tile_VilleU1[2]->activeSelf());

    // The visit screen in place of the village's own.
    EXPECT_FALSE(visit->canvas_Main->activeSelf());
    EXPECT_TRUE(visit->canvas_Visitmode->activeSelf());
    EXPECT_EQ(visit->txt_villeName->text(), "Mirabel");
    EXPECT_EQ(visit->txt_userName->text(), "Mira");
    EXPECT_EQ(visit->txt_villeLV->text(), "16");
    EXPECT_EQ(visit->txt_villeScore->text(), "123,456");
    // The same key is used in the player's preferences to remember a like, with the village number
    // in the middle.
    EXPECT_EQ(visit->_villeCode, "TodayVille_1_001");

    // Their donkey road and cable car stand; none of the player's special levels moves.
    auto* unlock = v->unlockManager->GetComponent<UnlockManager_VilleU1>();
    EXPECT_TRUE(unlock->Group_Donkey->activeSelf());
    EXPECT_TRUE(unlock->Group_CableCar->activeSelf());
    // The road and the cable car are shown for the visited village's level 16, while the player's
    // own levels stay at 0. Raising them here would carry a stranger's progress into the player's
    // game.
    EXPECT_EQ(gm_->level_donkeyRoad_VilleU1, 0);
    EXPECT_EQ(gm_->level_cableCar_VilleU1, 0);
    EXPECT_EQ(gm_->level_mainSquare_VilleU1, 0);

    // Every save of the village's stores is refused while the visit lasts.
    auto* data = DataManager::instance.get();
    // The saves are called directly, so the refusal has to come from the stores themselves. The
    // frames that follow give a delayed write time to reach the files before they are compared.
    data->ES3_DATAS_Inventory("save");
    data->ES3_DATAS_BuildingCount("save");
    data->ES3_DATAS_TileSave("save");
    Frames(20);
    for (const auto& f : files) EXPECT_EQ(Bytes(f), before[f]) << f;
}

TEST_F(VisitModeTest, TheHeartShowsALikeOfThisPlayerInThisVillageOnly) {
    gm_->otherPlayer_OpenID = "open-mira";
    // A like is stored as the liked player's id under the village's key. Village 1 holds the id of
    // the player being visited and village 2 holds another, so the heart may be filled in village
    // 1 only.
    engine::Preferences::Current()->SetString("TodayVille_1_001", "open-mira");
    engine::Preferences::Current()->SetString("TodayVille_2_001", "someone-else");
    gm_->visitMode = true;
    for (int ville : {1, 2}) {
        SCOPED_TRACE(ville);
        LoadVillageScene(ville);
        auto* visit = System_VilleU1::instance->obj_VisitModeManager->GetComponent<VisitModeManager>();
        // The test puts in an image of its own and runs Start() again, so that the heart is drawn
        // on an image it can read.
        auto* heart = engine::GameObject::Create("Heart")->AddComponent<engine::Image>();
        visit->img_Heart = heart;
        visit->Start();
        EXPECT_EQ(heart->sprite.find(VisitModeManager::kHeartFilled) != std::string::npos, ville == 1);
    }
}

TEST_F(VisitModeTest, LeavingAVisitEndsItAndGoesToTheMapThroughTheLoadingScene) {
    // ExitVille hands the target scene to this object. It is created before the village and kept
    // through scene loads, since it would otherwise be gone by the time the visit is left.
    auto* ux = engine::GameObject::Create("UX_System");
    ux->AddComponent<UX_System>();
    ux->DontDestroyOnLoad();
    // An empty scene is enough here: it only has to exist under this name for the way out to load
    // it.
    engine_->RegisterScene("Loading", 1, [](engine::Scene&) {});
    gm_->visitMode = true;
    LoadVillageScene(1);
    auto* menu = System_VilleU1::instance->obj_VisitModeManager->GetComponent<Menu_WorldMap>();
    ASSERT_TRUE(menu);
    menu->ExitVille();
    EXPECT_FALSE(gm_->visitMode);
    ASSERT_TRUE(UX_System::instance);
    EXPECT_EQ(UX_System::instance->sceneNum, 2);
    // The scene change needs frames to take effect. The village's instance then reads as null,
    // which shows that its scene was really unloaded.
    Frames(2);
    EXPECT_EQ(System_VilleU1::instance.get(), nullptr);
}

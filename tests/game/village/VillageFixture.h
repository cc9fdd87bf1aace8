#pragma once
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/StoreTypes.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "scenes/VillageScene.h"
#include "village/System_VilleU1.h"

// The title scene's managers (not started) and a village manager of "V001" built over the shipped
// tables and terms.
class VillageFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(localization_.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv"));
        StartGame(false);
    }

    // Village 1's tile records as the store on disk holds them (none when it can't be read).
    static std::optional<TileSaveMap> SavedTiles() {
        return DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey, "SaveData/data_tileSave_Ville001.es3");
    }
    // Field `field` (2: the status) of tile n's record on disk, "" when there is none.
    static std::string SavedTileField(int tile, size_t field = 2) {
        const auto tiles = SavedTiles();
        if (!tiles || !tiles->contains(tile) || tiles->at(tile).size() <= field) return "";
        return tiles->at(tile)[field];
    }
    // Fills `into` with the game state as the store on disk holds it.
    static void LoadSavedGame(GameManager& into) {
        into.Data_Gamemanager =
            DataManager::ReadStoreValue<std::vector<std::string>>(DataManager::kGamedataKey, DataManager::kGamedataFile)
                .value_or(std::vector<std::string>{});
        into.SetLoadedData();
    }

    // Village `village`'s scene as the game builds it, registered once, loaded, built at the end of
    // the first frame and started in the next.
    void LoadVillageScene(int village) {
        const int index = 2 + village;
        if (villageScenes_.insert(village).second)
            engine_->RegisterScene("Ville" + std::to_string(village), index,
                                   [village](engine::Scene& s) { scenes::BuildVillageScene(s, village); });
        engine_->LoadScene(index);
        Frames(2);
    }
    std::set<int> villageScenes_;

    System_VilleU1* MakeVillage(const std::string& code = "V001") {
        // As the scene does: the code is wired before the manager's Awake runs.
        System_VilleU1* village = nullptr;
        engine::GameObject::Instantiate([&](engine::GameObject& root) {
            village = root.AddComponent<System_VilleU1>();
            village->villeCode = code;
        });
        return village;
    }

    // Catalogue row `row` (building number - 1), bonus slot k in order Top_L .. Bot_R.
    static void SetBonusSlot(System_VilleU1& v, size_t row, size_t k, int type, float value, int unlockLv) {
        const std::array<std::vector<int>*, 8> types{&v.bld_Bonus_Top_L_Type, &v.bld_Bonus_Top_C_Type,
                                                     &v.bld_Bonus_Top_R_Type, &v.bld_Bonus_Mid_L_Type,
                                                     &v.bld_Bonus_Mid_R_Type, &v.bld_Bonus_Bot_L_Type,
                                                     &v.bld_Bonus_Bot_C_Type, &v.bld_Bonus_Bot_R_Type};
        const std::array<std::vector<float>*, 8> values{&v.bld_Bonus_Top_L_Value, &v.bld_Bonus_Top_C_Value,
                                                        &v.bld_Bonus_Top_R_Value, &v.bld_Bonus_Mid_L_Value,
                                                        &v.bld_Bonus_Mid_R_Value, &v.bld_Bonus_Bot_L_Value,
                                                        &v.bld_Bonus_Bot_C_Value, &v.bld_Bonus_Bot_R_Value};
        const std::array<std::vector<int>*, 8> unlocks{&v.bld_Bonus_Top_L_UnlockLv, &v.bld_Bonus_Top_C_UnlockLv,
                                                       &v.bld_Bonus_Top_R_UnlockLv, &v.bld_Bonus_Mid_L_UnlockLv,
                                                       &v.bld_Bonus_Mid_R_UnlockLv, &v.bld_Bonus_Bot_L_UnlockLv,
                                                       &v.bld_Bonus_Bot_C_UnlockLv, &v.bld_Bonus_Bot_R_UnlockLv};
        (*types[k])[row] = type;
        (*values[k])[row] = value;
        (*unlocks[k])[row] = unlockLv;
    }
};

// A village fixture for tests of the scenes the game builds: the game manager survives the scene
// loads, past its tutorial and saved.
class VillageSceneFixture : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        gm_->gameObject().DontDestroyOnLoad();
        Frames(1);
        gm_->stepTutorial = 100;
        gm_->SaveData();
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }
};

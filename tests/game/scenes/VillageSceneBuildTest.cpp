// The village scene as its builder makes it: the tiles of its map, the containers sized to them,
// the objects the manager's start hides, the managers it hands over to, the camera's default view
// and the sections that open with the village's level.
#include <gtest/gtest.h>


#include "../village/VillageFixture.h"
#include "buildings/Tile_Control.h"
#include "buildings/UI_BonusTypeRecommend.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_SpotBonus.h"
#include "core/PopupManager.h"
#include "core/TimeManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Physics.h"
#include "engine/fx/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "online/System_Homestay.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "online/PlayVorelManager.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageScene.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU3.h"
#include "village_features/VisitorManager.h"
#include "village_features/CableCar_Control.h"
#include "engine/fx/PathTween.h"
#include "missions/ToDoListManager.h"
#include "village_features/V1_SpecialBldManager.h"
#include "village_features/V2_SpecialBldManager.h"
#include "village_features/V3_SpecialBldManager.h"

class VillageSceneBuildTest : public VillageSceneFixture {
protected:
    System_VilleU1* Load(int village) {
        LoadVillageScene(village);
        return System_VilleU1::instance.get();
    }
};

TEST_F(VillageSceneBuildTest, EachVillageHasItsMapsTilesAndContainersOfThatSize) {
    for (int village : {1, 3}) {
        SCOPED_TRACE(village);
        auto* v = Load(village);
        ASSERT_TRUE(v);
        const size_t tiles = scenes::VillageMapOf(village)->tiles.size();
        EXPECT_EQ(List_TilesVilleU1::instance->tile_VilleU1.size(), tiles);
        EXPECT_EQ(v->Container_Building_VilleU1.size(), tiles);
        EXPECT_EQ(v->Container_Timer_VilleU1.size(), tiles);
        EXPECT_EQ(v->unlockManager->GetComponent<UnlockManager_VilleU1>() != nullptr, village == 1);
        EXPECT_EQ(v->unlockManager->GetComponent<UnlockManager_VilleU3>() != nullptr, village == 3);
    }
    EXPECT_EQ(System_VilleU1::instance->Container_Timer_VilleU1.size(), 200u);
}

TEST_F(VillageSceneBuildTest, TheManagersFindWhatTheyNeedAndTheStartHidesItsPanels) {
    auto* v = Load(1);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->obj_popupManager && v->obj_popupManager->GetComponent<PopupManager>());
    EXPECT_TRUE(v->UI_OverInfoGroup && v->UI_OverLevelUpGroup && v->UI_OverDestroyGroup);
    EXPECT_TRUE(TimeManager::instance);
    // The trophy's pedestal and cups stand in the scene, hidden while the village has no grade.
    for (const auto& part : v->unlockManager->GetComponent<UnlockManager_VilleU1>()->rewardGroup) {
        ASSERT_TRUE(part);
        EXPECT_FALSE(part->activeSelf()) << part->name();
    }
    // The tile marker, the bonus tags and the collect icon with its target.
    EXPECT_TRUE(v->Object_Marker && v->Object_Marker->FindChild("Arrow")->GetComponent<engine::Renderer>());
    EXPECT_TRUE(v->UI_SpotBonus && v->UI_SpotBonus->GetComponent<UI_SpotBonus>());
    EXPECT_TRUE(v->UI_BonusRecommend && v->UI_BonusRecommend->GetComponent<UI_BonusTypeRecommend>());
    EXPECT_TRUE(v->FX_Collect && v->FX_CollectContainer && v->obj_LevelIcon);
    // Every effect the manager plays at a tile is a model that draws.
    for (const engine::Prefab* fx : {&v->FX_Construct, &v->FX_Dust, &v->FX_LevelUp, &v->FX_Destroy, &v->FX_BldSelect,
                                     &v->FX_BldCleanUp}) {
        ASSERT_TRUE(*fx);
        auto* shown = engine::GameObject::Instantiate(*fx);
        EXPECT_FALSE(shown->GetComponentsInChildren<engine::Renderer>().empty()) << shown->name();
        engine::GameObject::Destroy(shown);
    }
    auto* visitors = VisitorManager::instance.get();
    ASSERT_TRUE(visitors);
    // Only the visitors the village's level lets walk are out.
    int walking = 0;
    for (size_t i = 0; i < VisitorManager::kPerContainer; ++i) {
        ASSERT_TRUE(visitors->visitorManContainer[i] && visitors->visitorWomanContainer[i]);
        walking += visitors->visitorManContainer[i]->activeSelf() + visitors->visitorWomanContainer[i]->activeSelf();
    }
    EXPECT_EQ(walking, visitors->currentActiveVisitor);
    for (const auto* o : {&v->modal_PickBox, &v->screen_PickBox, &v->modal_PickInfo, &v->screen_PickInfo,
                          &v->modal_BldBuild, &v->screen_BldInfo, &v->modal_ConfirmSameBuild, &v->screenBlack_Depth2,
                          &v->modal_LevelUp, &v->screen_LvUP, &v->alarmIcon_menuWorldmap}) {
        ASSERT_TRUE(*o);
        EXPECT_FALSE((*o)->activeSelf()) << (*o)->name();
    }
    // The old header is gone; the head-up display names the village; the pick box draws last.
    EXPECT_EQ(engine::GameObject::Find("Canvas/Header"), nullptr);
    EXPECT_TRUE(v->txt_villeName);
    auto* canvas = engine::GameObject::Find("Canvas");
    EXPECT_EQ(v->screen_PickBox->parent(), canvas);
    EXPECT_GT(v->modal_PickBox->GetSiblingIndex(), v->modal_BldBuild->GetSiblingIndex());
    EXPECT_GT(v->modal_BldBuild->GetSiblingIndex(), v->OverUI_Container->GetSiblingIndex());
    // The start measured the build modal as laid out.
    EXPECT_EQ(v->originSize_BldBuild_x, v->modal_BldBuild->transform.sizeDelta.x);
    EXPECT_EQ(v->originPos_BldBuildContentTop_y, v->group_bldBuildTopContent->transform.anchoredPosition.y);
    // The management panel: hidden, measured, under the level-up panel and the demolition question
    // it opens, with the homestay's panels wired.
    ASSERT_TRUE(v->modal_BldManage && v->bldManageBonusDetail && v->txt_MaterialName);
    EXPECT_FALSE(v->modal_BldManage->activeSelf());
    EXPECT_EQ(v->originSize_BldManage_y, v->modal_BldManage->transform.sizeDelta.y);
    EXPECT_LT(v->modal_BldManage->GetSiblingIndex(), v->modal_LevelUpManage->GetSiblingIndex());
    EXPECT_LT(v->modal_BldManage->GetSiblingIndex(), v->modal_ConfirmDestroy->GetSiblingIndex());
    auto* homestay = System_Homestay::instance.get();
    ASSERT_TRUE(homestay && homestay->modal_StayOut && homestay->modal_HomestayList);
    EXPECT_FALSE(homestay->modal_StayOut->activeSelf());
}

TEST_F(VillageSceneBuildTest, TheSceneWiresItsBackendManagerAndTheBubblesOwnContainer) {
    auto* v = Load(1);
    ASSERT_TRUE(v);
    // A village level-up publishes and auto-saves through the village's own backend manager.
    ASSERT_TRUE(v->obj_PlayVorelManager);
    EXPECT_TRUE(v->obj_PlayVorelManager->GetComponent<PlayVorelManager>());
    // The status bubbles stay when a panel hides the timers, and draw under every button.
    ASSERT_TRUE(v->OverStatusUI_Container);
    EXPECT_EQ(v->StatusBubbleParent(), v->OverStatusUI_Container.get());
    v->OverUI_Container->SetActive(false);
    EXPECT_TRUE(v->OverStatusUI_Container->activeInHierarchy());
    v->OverUI_Container->SetActive(true);
    auto* canvas = engine::GameObject::Find("Canvas");
    EXPECT_EQ(v->OverStatusUI_Container->parent(), canvas);
    for (auto* above : {engine::GameObject::Find("Canvas/BackToMap"), v->modal_BldBuild.get(), v->modal_PickBox.get()}) {
        ASSERT_TRUE(above);
        EXPECT_LT(v->OverStatusUI_Container->GetSiblingIndex(), above->GetSiblingIndex()) << above->name();
    }
}

TEST_F(VillageSceneBuildTest, TheFinishButtonAndTheTileHintSayWhatTheyDoInEveryLanguage) {
    auto* v = Load(1);
    ASSERT_TRUE(v);
    auto* overlay = engine::GameObject::Instantiate(v->UI_OverInfoGroup, v->OverUI_Container.get());
    auto* info = overlay->GetComponent<UI_OverInfo>();
    ASSERT_TRUE(info && info->UI_TimerFinish);
    auto* done = info->UI_TimerFinish->FindChild("txt_done")->GetComponent<engine::Text>();
    auto* tutorial = v->obj_tutorialManager->GetComponent<Tutorial_Ville>();
    ASSERT_TRUE(tutorial && tutorial->obj_tileBuildGuide);
    auto* hint = tutorial->obj_tileBuildGuide->FindChild("Txt_TileBuild");
    ASSERT_TRUE(done && hint);
    auto* hintText = hint->GetComponent<engine::Text>();
    const float buttonWidth = info->UI_TimerFinish->transform.sizeDelta.x;
    for (int language = 1; language <= engine::Localization::kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(localization_.SetLanguage(language));
        EXPECT_FALSE(done->text().empty());
        EXPECT_NE(done->text(), "UI/Btn_TimerDone");
        EXPECT_LE(done->PreferredWidth(), buttonWidth - 20) << done->text();
        EXPECT_NE(hintText->text(), "Village/Title_TapMarkedTile");
        // At most two lines inside the hint's box.
        EXPECT_LE(hintText->PreferredHeight(), hint->transform.sizeDelta.y) << hintText->text();
    }
}

TEST_F(VillageSceneBuildTest, TheDefaultViewShowsEveryStartingTileBetweenTheBarsAndATapThereHitsIt) {
    // The head-up display covers the top of the 1080 x 1920 screen, the buttons its bottom.
    constexpr float kHudBottom = 1920 - 260, kButtonsTop = 380;
    for (int village : {1, 2, 3}) {
        SCOPED_TRACE(village);
        ASSERT_TRUE(Load(village));
        auto* camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        EXPECT_FALSE(camera->orthographic);
        for (int n = 1; n <= scenes::kFirstAreaTiles; ++n) {
            auto* tile = List_TilesVilleU1::instance->tile_VilleU1[static_cast<size_t>(n - 1)].get();
            const engine::Vec3 at = camera->WorldToScreenPoint(tile->WorldPosition());
            EXPECT_GT(at.z, 0) << n;
            EXPECT_TRUE(at.x > 0 && at.x < 1080 && at.y > kButtonsTop && at.y < kHudBottom)
                << "tile " << n << " at " << at.x << "," << at.y;
            EXPECT_EQ(engine::Physics::Tap({at.x, at.y}, camera), tile) << n;
        }
    }
}

TEST_F(VillageSceneBuildTest, TappingATileWithASpotBonusShowsItsTypeAndRateOverIt) {
    auto* v = Load(1);
    ASSERT_TRUE(v);
    const scenes::MapTile* spot = nullptr;
    for (const auto& t : scenes::VillageMapOf(1)->tiles)
        if (t.section < 0 && t.spotBonusType != 0) spot = spot ? spot : &t;
    ASSERT_TRUE(spot);
    auto* tile = List_TilesVilleU1::instance->tile_VilleU1[static_cast<size_t>(spot->number - 1)].get();
    tile->GetComponent<Tile_Control>()->TileAction();
    Frames(2);
    auto* tag = v->UI_SpotBonus->GetComponent<UI_SpotBonus>();
    ASSERT_TRUE(v->UI_SpotBonus->activeSelf());
    EXPECT_TRUE(tag->icon_spotType[static_cast<size_t>(spot->spotBonusType - 1)]->activeSelf());
    EXPECT_FALSE(tag->txt_bonusRate->text().empty());
    // It stands on the tile as the camera sees it.
    const engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint(tile->WorldPosition());
    const engine::Vec2 shown = engine::ScreenPosition(*v->UI_SpotBonus);
    EXPECT_NEAR(shown.x, at.x, 2);
    EXPECT_NEAR(shown.y, at.y, 2);
}

TEST_F(VillageSceneBuildTest, SectionsStayCoveredUntilTheirLevelAndThenOpen) {
    auto* v = Load(1);
    ASSERT_TRUE(v);
    // Find sees active objects only; the hidden ones are reached through their parents.
    auto child = [](const char* root, const std::string& path) {
        auto* r = engine::GameObject::Find(root);
        return r ? r->FindChild(path) : nullptr;
    };
    auto* section0 = child("Tiles", "Tiles_Section_0");
    auto* forest0 = child("World", "Forest_0");
    auto* section1 = child("Tiles", "Tiles_Section_1");
    ASSERT_TRUE(section0 && forest0 && section1);
    // Level 1: the first section's tiles are hidden under its forest, so no tap can reach them.
    EXPECT_FALSE(section0->activeSelf());
    EXPECT_TRUE(forest0->activeSelf());
    EXPECT_FALSE(section1->activeSelf());
    EXPECT_TRUE(engine::GameObject::Find("Tiles/Tiles_Open")->activeInHierarchy());
    auto* donkey = child("World", "Landmarks/Group_Donkey");
    ASSERT_TRUE(donkey);
    EXPECT_FALSE(donkey->activeSelf());

    // Reaching level 4 opens section 0 only; level 5 also the second and the donkey road.
    gm_->reachedLevel_VilleU1 = 4;
    auto* unlock = v->unlockManager->GetComponent<UnlockManager_VilleU1>();
    unlock->UnlockSection();
    EXPECT_TRUE(section0->activeSelf());
    EXPECT_FALSE(forest0->activeSelf());
    EXPECT_FALSE(section1->activeSelf());
    gm_->reachedLevel_VilleU1 = 5;
    unlock->UnlockSection();
    EXPECT_TRUE(section1->activeSelf());
    EXPECT_TRUE(donkey->activeSelf());

    // Villages 2 and 3 pair their forms the other way round (open form at 2k): their first
    // section opens at its own level and the second stays covered.
    struct Other {
        int village, firstLevel;
        int* reached;
    };
    for (const Other& o : {Other{2, 2, &gm_->reachedLevel_VilleU2}, Other{3, 4, &gm_->reachedLevel_VilleU3}}) {
        SCOPED_TRACE(o.village);
        *o.reached = 1;
        gm_->SaveData();
        ASSERT_TRUE(Load(o.village));
        EXPECT_FALSE(child("Tiles", "Tiles_Section_0")->activeSelf());
        EXPECT_TRUE(child("World", "Forest_0")->activeSelf());
        *o.reached = o.firstLevel;
        gm_->SaveData();
        ASSERT_TRUE(Load(o.village));
        EXPECT_TRUE(child("Tiles", "Tiles_Section_0")->activeSelf());
        EXPECT_FALSE(child("World", "Forest_0")->activeSelf());
        EXPECT_FALSE(child("Tiles", "Tiles_Section_1")->activeSelf());
        EXPECT_TRUE(child("World", "Forest_1")->activeSelf());
    }

    // A graded village shows its pedestal and the one cup of its grade.
    gm_->totalBuildings_VilleU1 = UnlockManager_VilleU1::kTrophyBuildings;
    gm_->SaveData();
    ASSERT_TRUE(Load(1));
    const auto& trophy = System_VilleU1::instance->unlockManager->GetComponent<UnlockManager_VilleU1>()->rewardGroup;
    EXPECT_EQ(gm_->_trophyLvVille001, 1);
    EXPECT_TRUE(trophy[0]->activeSelf());
    EXPECT_TRUE(trophy[1]->activeSelf());
    EXPECT_FALSE(trophy[2]->activeSelf());
    EXPECT_FALSE(trophy[3]->activeSelf());

    // A village loaded at a higher level starts with its sections open.
    gm_->reachedLevel_VilleU1 = 7;
    gm_->SaveData();
    ASSERT_TRUE(Load(1));
    EXPECT_TRUE(child("Tiles", "Tiles_Section_2")->activeSelf());
    EXPECT_FALSE(child("World", "Forest_2")->activeSelf());
    EXPECT_FALSE(child("Tiles", "Tiles_Section_3")->activeSelf());
}

TEST_F(VillageSceneBuildTest, TheMissionsOfTheSpecialBuildingsLeadToTheirModalsInTheirOwnVillage) {
    struct Case {
        int village, kind;
        bool opens;
    };
    for (const Case& c : {Case{1, 20, true}, Case{2, 21, true}, Case{3, 22, true}, Case{1, 21, false},
                          Case{3, 20, false}}) {
        SCOPED_TRACE(std::to_string(c.village) + " kind " + std::to_string(c.kind));
        auto* v = Load(c.village);
        ASSERT_TRUE(v && v->obj_specialBldManager && ToDoListManager::instance);
        gm_->_depth1 = false;
        gm_->_tempMultiSwitch = false;
        ToDoListManager::instance->ShortCut(c.kind);
        const SpecialModal* ui = nullptr;
        if (auto* m = v->obj_specialBldManager->GetComponent<V1_SpecialBldManager>()) ui = &m->donkey;
        if (auto* m = v->obj_specialBldManager->GetComponent<V2_SpecialBldManager>()) ui = &m->parasol;
        if (auto* m = v->obj_specialBldManager->GetComponent<V3_SpecialBldManager>()) ui = &m->castle;
        ASSERT_TRUE(ui && ui->modal);
        EXPECT_EQ(ui->modal->activeSelf(), c.opens);
        EXPECT_EQ(gm_->_depth1, c.opens);
    }
}

TEST_F(VillageSceneBuildTest, TheParasolTakesItsFirstLevelOnTheFirstEntryOnlyAndNeverInAVisit) {
    // A visit of another player's village 2 first: nothing of the player's moves.
    gm_->visitMode = true;
    gm_->otherPlayer_VilleLevel = 9;
    Load(2);
    EXPECT_EQ(gm_->level_parasol_VilleU2, 0);
    gm_->visitMode = false;
    // The player's own first entry: level 1, saved.
    Load(2);
    EXPECT_EQ(gm_->level_parasol_VilleU2, 1);
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.level_parasol_VilleU2, 1);
    // Later entries keep what the upgrades made of it.
    gm_->level_parasol_VilleU2 = 4;
    gm_->SaveData();
    Load(2);
    EXPECT_EQ(gm_->level_parasol_VilleU2, 4);
}

TEST_F(VillageSceneBuildTest, TheStationsWheelTurnsWithTheCableCarAndChangesDirectionEvery40Turns) {
    engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
    gm_->reachedLevel_VilleU1 = 16;
    gm_->SaveData();
    auto* v = Load(1);
    ASSERT_TRUE(v);
    auto* grip = engine::GameObject::Find("World/Landmarks/Group_CableCar/Wheels/Grip");
    ASSERT_TRUE(grip);
    auto* wheels = grip->GetComponent<CableCar_Wheels>();
    ASSERT_TRUE(wheels);
    // One turn every 2 s: the 40th turn sends it back, the 80th forward again.
    Frames(790, 0.1f);
    EXPECT_EQ(wheels->reversals, 0);
    EXPECT_EQ(wheels->_cycleCount, 39);
    Frames(20, 0.1f);
    EXPECT_EQ(wheels->reversals, 1);
    EXPECT_TRUE(grip->GetComponent<engine::PathTween>()->isBackwards());
}

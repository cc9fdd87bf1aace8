// The village scene as its builder makes it: the tiles of its map, the containers sized to them,
// the objects the manager's start hides, the managers it hands over to, and the stand-in plan
// under the overlays.
#include <gtest/gtest.h>

#include "../village/VillageFixture.h"
#include "buildings/UI_OverInfo.h"
#include "core/PopupManager.h"
#include "core/TimeManager.h"
#include "engine/core/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageScene.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU3.h"
#include "village_features/VisitorManager.h"

class VillageSceneBuildTest : public VillageFixture {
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
    System_VilleU1* Load(int village) {
        const int index = 2 + village;
        engine_->RegisterScene("Ville" + std::to_string(village), index,
                               [village](engine::Scene& s) { scenes::BuildVillageScene(s, village); });
        engine_->LoadScene(index);
        Frames(2);  // built at the end of the first frame, started in the next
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
        EXPECT_EQ(engine::GameObject::Find("Canvas/TilePlan")->ChildCount(), static_cast<int>(tiles));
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
    auto* visitors = VisitorManager::instance.get();
    ASSERT_TRUE(visitors);
    for (size_t i = 0; i < VisitorManager::kPerContainer; ++i) {
        ASSERT_TRUE(visitors->visitorManContainer[i] && visitors->visitorWomanContainer[i]);
        EXPECT_FALSE(visitors->visitorManContainer[i]->activeSelf());
    }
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
}

TEST_F(VillageSceneBuildTest, AnOverlayFloatsOverItsTilesPlot) {
    auto* v = Load(1);
    ASSERT_TRUE(v);
    for (int tile : {1, 40, 120}) {
        v->tempTilePositon = List_TilesVilleU1::instance->tile_VilleU1[static_cast<size_t>(tile - 1)]->WorldPosition();
        auto* overlay = engine::GameObject::Instantiate(v->UI_OverInfoGroup, v->OverUI_Container.get());
        Frames(1);
        auto* info = overlay->GetComponent<UI_OverInfo>();
        const auto screen = engine::Camera::main()->WorldToScreenPoint(info->thisPos - engine::Vec3{0, UI_OverInfo::kRaise, 0});
        const auto plot = engine::ScreenPosition(*engine::GameObject::Find("Canvas/TilePlan/Plot_" + std::to_string(tile)));
        EXPECT_NEAR(screen.x, plot.x, 1.0f) << tile;
        EXPECT_NEAR(screen.y, plot.y, 1.0f) << tile;
        engine::GameObject::Destroy(overlay);
    }
}

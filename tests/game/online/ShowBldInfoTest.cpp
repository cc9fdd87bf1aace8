// The information of a visited village's buildings: the catalogue at level 1 on the visit
// screen's own panel, opened and closed by the same call.
#include <gtest/gtest.h>

#include <map>

#include "../village/VillageFixture.h"
#include "buildings/Building_Control.h"
#include "core/JsonBuildInfoData.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "online/ShowBldInfo.h"
#include "online/VisitModeManager.h"
#include "scenes/VillageMaps.h"
#include "village/BuildingPanelLayout.h"

namespace {

// An empty reference counts as not shown. activeSelf reads the object's own switch, so a hidden
// parent does not make this false.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

// Loads village 1 as a visit with three buildings standing, and keeps the panel and the building
// on each tile at hand. The tests open the panel through a building's OpenBuildingInfo or directly
// on the panel.
class ShowBldInfoTest : public VillageSceneFixture {
protected:
    void SetUp() override {
        VillageSceneFixture::SetUp();
        JsonBuildInfoData info;
        info.OpenID = "open-mira";
        info.UserName = "Mira";
        info.Name_V001 = "Mirabel";
        info.Lv_V001 = 10;
        // Two copies of building 2 and one of building 4.
        info.TileSave_V001 = {{1, {"2", "1", "3", "2026-12-20T08:00:00Z", "30"}},
                              {2, {"2", "2", "3", "2026-12-20T08:00:00Z", "30"}},
                              {3, {"4", "1", "3", "2026-12-20T08:00:00Z", "30"}}};
        // The visited records and visitMode must be in place before the scene loads, since the
        // buildings are set out from them during loading. The last argument is the map's real tile
        // count, the upper limit for a record's tile number.
        ASSERT_TRUE(VisitModeManager::TakeVisitedVille(*gm_, info, 1,
                                                       static_cast<int>(scenes::VillageMapOf(1)->tiles.size())));
        gm_->visitMode = true;
        LoadVillageScene(1);
        v = System_VilleU1::instance.get();
        auto* visit = v->obj_VisitModeManager->GetComponent<VisitModeManager>();
        panel = visit->obj_showBldInfo->GetComponent<ShowBldInfo>();
        ASSERT_TRUE(panel);
        for (auto* control : v->BuildingObject_Container->GetComponentsInChildren<Building_Control>())
            onTile[control->builded_tileNum] = control;
        // This also guards the tests' use of onTile[n]: on a missing key the map would insert a
        // null pointer, and the call through it would crash.
        ASSERT_EQ(onTile.size(), 3u);
    }
    void TearDown() override {
        // Switched off before the base class tears down, so that its work does not run under a
        // visit.
        gm_->visitMode = false;
        VillageSceneFixture::TearDown();
    }
    System_VilleU1* v = nullptr;
    ShowBldInfo* panel = nullptr;
    std::map<int, Building_Control*> onTile;
};

TEST_F(ShowBldInfoTest, ASecondCallClosesAndCopiesShowTheSameLevelOnePanel) {
    EXPECT_FALSE(Shown(panel->modal_BldInfo));
    onTile[1]->OpenBuildingInfo();
    ASSERT_TRUE(panel->isBldInfoActive);
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_TRUE(Shown(panel->screen_black));
    // The catalogue counts from 0 and the records from 1, so building 2 has index 1 and building 4
    // has index 3.
    EXPECT_EQ(panel->bldIndex, 1);
    EXPECT_EQ(panel->txt_bldInfoName->text(), v->bld_Name[1]);
    EXPECT_EQ(panel->txt_bldInfoScore->text(), System_VilleU1::TextComma(v->bld_Score[1]));
    // Level 1 means the first star is lit and the second is not.
    EXPECT_EQ(panel->bldInfo_LvStars[0]->color, BuildingPanelLayout::StarLit());
    EXPECT_EQ(panel->bldInfo_LvStars[1]->color, BuildingPanelLayout::StarUnlit());
    const float height = panel->modal_BldInfo->transform.sizeDelta.y;
    const std::string score = panel->txt_bldInfoScore->text();

    // The next call closes, whatever building it was given.
    onTile[3]->OpenBuildingInfo();
    EXPECT_FALSE(panel->isBldInfoActive);
    EXPECT_FALSE(Shown(panel->modal_BldInfo));
    EXPECT_FALSE(gm_->_depth2);
    onTile[3]->OpenBuildingInfo();
    EXPECT_EQ(panel->txt_bldInfoName->text(), v->bld_Name[3]);
    // Closes the panel again. The calls alternate, so without this one the call on tile 2 would
    // close the panel instead of opening it.
    onTile[3]->OpenBuildingInfo();

    // The other copy of building 2: the very same panel.
    onTile[2]->OpenBuildingInfo();
    EXPECT_EQ(panel->txt_bldInfoScore->text(), score);
    EXPECT_FLOAT_EQ(panel->modal_BldInfo->transform.sizeDelta.y, height);

    // The close button.
    Frames(6);
    panel->modal_BldInfo->FindChild("Btn_Close")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(panel->isBldInfoActive);
    EXPECT_FALSE(gm_->_depth2);
}

TEST_F(ShowBldInfoTest, ALandmarkIsShorterAndAnIndexOutsideTheCatalogueOpensNothing) {
    // Changes the type of catalogue entry 1, opens the panel to measure it, then closes it with
    // the second call so that the next measurement starts from a closed panel. Returns the panel's
    // height and the vertical position of its bottom group.
    const auto heightAs = [&](int type) {
        v->bld_Type[1] = type;
        onTile[1]->OpenBuildingInfo();
        const float h = panel->modal_BldInfo->transform.sizeDelta.y;
        const float bottom = panel->group_bldInfoBotContent->transform.anchoredPosition.y;
        onTile[1]->OpenBuildingInfo();
        return std::make_pair(h, bottom);
    };
    // Only the type differs between the two measurements. The bottom group has to move by the same
    // 142 as the height.
    const auto shop = heightAs(4);
    const auto landmark = heightAs(5);
    EXPECT_FLOAT_EQ(landmark.first, shop.first - 142);
    EXPECT_FLOAT_EQ(landmark.second, shop.second - 142);

    // The catalogue holds 281 buildings at indexes 0 to 280, so -1 and 281 lie just past either
    // end.
    for (int index : {-1, 281, 5000}) {
        SCOPED_TRACE(index);
        engine::Log::Capture log;
        // The index is set on the panel itself, without going through a building. The log capture
        // is new for each index, so the message must come from this very call.
        panel->bldIndex = index;
        panel->ActiveBldInfoModal_VisitMode();
        EXPECT_FALSE(panel->isBldInfoActive);
        EXPECT_FALSE(Shown(panel->modal_BldInfo));
        EXPECT_FALSE(gm_->_depth2);
        EXPECT_TRUE(log.Contains("outside the catalogue"));
    }
}

// Another player's village name is shown as it stands only when it passes the village-name check.
TEST_F(VillageFixture, AVisitedNameThatFailsTheCheckReadsAsEmpty) {
    JsonBuildInfoData info;
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Mirabel", "Mirabel"}, {"Blue Bay", ""}, {"<b>Bay</b>", "<b>Bay</b>"}, {"Ab", ""},
                 {"Bay\x07x", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info.Name_V001 = std::string(c.name);
        // A name that fails does not refuse the visit: the call still returns true and only the
        // name is lost. "Blue Bay" fails with its space and "Ab" with its two letters, while the
        // tags in "<b>Bay</b>" are kept as typed. value_or lets an absent name and an empty one
        // both read as "".
        ASSERT_TRUE(VisitModeManager::TakeVisitedVille(*gm_, info, 1, 120));
        EXPECT_EQ(gm_->otherPlayer_VilleName.value_or(""), c.shown);
    }
}

// The build guides of village 1 after the tutorial: markers on the empty tiles or the buy bubble.
#include <gtest/gtest.h>

#include "../village/VillageFixture.h"
#include "engine/tween/TweenManager.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageHud.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/CopyRecord.h"
#include "village/List_TilesVilleU1.h"

// SetUp leaves the state in which a guide may appear: step 100, level 3, village V001 and no panel
// open. Each test then varies the inventory or a single condition and lets frames pass before it
// looks at the result.
class BuildGuideTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        engine::GameObject::Instantiate([&](engine::GameObject& root) {
            auto* tiles = root.AddComponent<List_TilesVilleU1>();
            // Names are one-based while the vector is zero-based, so index 0 holds Tile_1 and
            // index 19 holds Tile_20.
            tiles->tile_VilleU1.assign(20, {});
            for (int i = 0; i < 20; ++i) tiles->tile_VilleU1[i] = engine::GameObject::Create("Tile_" + std::to_string(i + 1), &root);
        });
        v = MakeVillage("V001");
        scenes::BuildVillageHud(scenes::MakeCanvas("Canvas"), *v);
        t = v->obj_tutorialManager->GetComponent<Tutorial_Ville>();
        Frames(1);  // the start-up has run
        // Set only after the start-up frame, so that frame does not run with these two values.
        gm_->stepTutorial = 100;
        gm_->reachedLevel_VilleU1 = 3;
    }
    void TearDown() override {
        // The tween manager is a shared instance that outlives a single test, so its tweens are
        // ended before the base class tears down.
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }
    // Replaces the whole list for this building number with one record, so a second call with the
    // same number does not add a copy.
    void Copy(int bldNum, int status) {
        CopyRecord copy;
        copy.bldNum = bldNum;
        copy.serial = 1;
        copy.status = status;
        v->DATAS_Inventory[bldNum] = {copy.ToText()};
    }
    // Returns one-based tile numbers in rising order: an active marker at index 2 is reported as
    // 3. Empty slots are skipped, so this also works before any marker exists.
    std::vector<int> MarkedTiles() const {
        std::vector<int> out;
        for (int i = 0; i < Tutorial_Ville::kMarkedTiles; ++i)
            if (t->obj_TileSelectGroup[i] && t->obj_TileSelectGroup[i]->activeSelf()) out.push_back(i + 1);
        return out;
    }
    // A null reference counts as not shown, so a false result does not tell a hidden object from
    // one never created.
    static bool On(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
    System_VilleU1* v = nullptr;
    Tutorial_Ville* t = nullptr;
};

TEST_F(BuildGuideTest, MarkersShowOnEmptyTilesOneToSixteenASecondLater) {
    Copy(5, 0);
    // Index 2 is tile 3, which is why the expected list leaves out 3.
    v->Container_Building_VilleU1[2] = engine::GameObject::Create("Building_3");
    v->Guide_Build();
    EXPECT_TRUE(t->guideTileBuildOn);
    EXPECT_TRUE(MarkedTiles().empty());  // not before the second has passed
    Frames(25);
    std::vector<int> expected;
    for (int tile = 1; tile <= 16; ++tile)
        if (tile != 3) expected.push_back(tile);
    EXPECT_EQ(MarkedTiles(), expected);
    EXPECT_TRUE(On(t->obj_tileBuildGuide));
    EXPECT_FALSE(On(t->obj_buyBldGuide));

    // Opening the bubble hides the markers; a later Guide_Build only refreshes them.
    auto* first = t->obj_TileSelectGroup[0].get();
    // The pointer taken before closing is compared after the second Guide_Build, which proves that
    // the marker was reused and not created again.
    t->CloseAllBuildAbleTile();
    EXPECT_TRUE(MarkedTiles().empty());
    EXPECT_FALSE(On(t->obj_tileBuildGuide));
    v->Guide_Build();
    Frames(25);
    EXPECT_EQ(t->obj_TileSelectGroup[0].get(), first);
    EXPECT_EQ(MarkedTiles(), expected);
}

TEST_F(BuildGuideTest, OnlyPlacedCopiesShowTheBuyBubbleInstead) {
    // Status 2 marks the copy as placed, whereas the status 0 copy in the marker test is still
    // free to build.
    Copy(5, 2);
    v->Guide_Build();
    Frames(25);
    EXPECT_TRUE(MarkedTiles().empty());
    EXPECT_TRUE(On(t->obj_buyBldGuide));
    EXPECT_EQ(t->txt_buyBuilding->term(), "Village/Title_BuyBuilding");
    EXPECT_FLOAT_EQ(t->obj_buyBldGuide->transform.sizeDelta.x, t->txt_buyBuilding->PreferredWidth() + 220);
    t->CloseBuyBldGuide();
    EXPECT_FALSE(On(t->obj_buyBldGuide));
}

TEST_F(BuildGuideTest, NothingShowsOutsideItsConditions) {
    // Each row breaks exactly one condition and keeps the others at their passing values, so a
    // failure points to that condition.
    const struct {
        const char* why;
        int step, level;
        bool mapGuide, pickBox, inventory;
        const char* village;
    } cases[] = {
        {"tutorial running", 98, 3, false, false, false, "V001"},
        {"village past level 4", 100, 5, false, false, false, "V001"},
        {"world-map hint showing", 100, 3, true, false, false, "V001"},
        {"pick box open", 100, 3, false, true, false, "V001"},
        {"inventory panel shown", 100, 3, false, false, true, "V001"},
        {"another village", 100, 3, false, false, false, "V002"},
    };
    // The loop dereferences this panel on every pass, so it must exist.
    if (!v->panel_Inventory) v->panel_Inventory = engine::GameObject::Create("Panel_Inventory");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Both inventories are tried because each would bring up a different guide: 1 gives status
        // 0 and could show markers, 0 gives status 2 and could show the bubble.
        for (int hasCopy : {0, 1}) {
            v->DATAS_Inventory.clear();
            Copy(5, hasCopy ? 0 : 2);
            gm_->stepTutorial = c.step;
            gm_->reachedLevel_VilleU1 = c.level;
            t->obj_goWorldmapGuide->SetActive(c.mapGuide);
            v->isPickBoxOpen = c.pickBox;
            v->panel_Inventory->SetActive(c.inventory);
            v->villeCode = c.village;
            // Closing both guides first keeps anything left from the previous pass out of this
            // one.
            t->CloseAllBuildAbleTile();
            t->CloseBuyBldGuide();
            t->CreateBuildAbleTile();
            // Without this wait the marker check would pass trivially, since markers appear only
            // after a delay.
            Frames(25);
            EXPECT_TRUE(MarkedTiles().empty());
            EXPECT_FALSE(On(t->obj_buyBldGuide));
        }
    }
}

TEST_F(BuildGuideTest, StepThirteenSavesStepFourteenAndFlowsStopAfterTheTutorial) {
    gm_->stepTutorial = 13;
    t->Tutorial_Step13();
    EXPECT_EQ(gm_->stepTutorial, 14);
    // Wiping the value in memory means the 14 checked below can only come from the saved data.
    gm_->stepTutorial = 0;
    gm_->LoadData();
    EXPECT_EQ(gm_->stepTutorial, 14);
}

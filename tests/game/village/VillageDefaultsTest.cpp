// What the village manager and its scene-held tables start with, the mission draw reading its
// weights from their own component, and the trophy the unlock managers grade.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "VillageFixture.h"
#include "engine/base/Random.h"
#include "missions/Ratio_PickArray.h"
#include "missions/ToDoListManager.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU2.h"
#include "village_features/UnlockManager_VilleU3.h"

namespace {

// Adds nothing to the village fixture and only gives these tests their own suite name. MakeVillage
// sets a village code before Awake, so a test that needs the bare defaults creates its component
// directly.
class VillageDefaultsTest : public VillageFixture {};

TEST_F(VillageDefaultsTest, AManagerStartsWithTheDesignedValues) {
    auto* v = engine::GameObject::Create("Village")->AddComponent<System_VilleU1>();
    EXPECT_EQ(v->villeCode, "");
    EXPECT_EQ(v->repickMatiCost, 3);
    EXPECT_EQ(v->inven_Status, 0);
    // The words time and manager are the same placeholders that a new CopyRecord writes, as are
    // status 0 and level 1. The two sets of defaults have to change together.
    EXPECT_EQ(v->inven_BaseTime, "time");
    EXPECT_EQ(v->inven_Level, 1);
    EXPECT_EQ(v->inven_Upgrade_Count, 0);
    EXPECT_EQ(v->inven_Manager_Type, 0);
    EXPECT_EQ(v->inven_Manager_ID, "manager");
    EXPECT_EQ(v->inven_Return_Gold, 0);
    for (int bonus : v->inven_Bonus) EXPECT_EQ(bonus, 0);
    EXPECT_EQ(v->Container_Building_VilleU1.size(), 67u);
    EXPECT_EQ(v->Container_Timer_VilleU1.size(), 67u);
    EXPECT_TRUE(v->newInventoryList.empty());
    EXPECT_TRUE(v->choosenMaterialList.empty());
    EXPECT_TRUE(v->MaterialItems.empty());
    EXPECT_EQ(v->pickNum.size(), 4u);
    EXPECT_EQ(v->icon_BonusUnlock.size(), 4u);
    EXPECT_EQ(v->newUnlockContents.size(), 3u);
}

TEST_F(VillageDefaultsTest, TheTileListKeepsTheLiveOneRegistered) {
    // The registration is static and can outlast a test, so it is cleared first. Otherwise a list
    // left from earlier could keep the first one here from registering.
    List_TilesVilleU1::instance = nullptr;
    auto* first = engine::GameObject::Create("Tiles1")->AddComponent<List_TilesVilleU1>();
    EXPECT_EQ(first->tile_VilleU1.size(), 150u);
    EXPECT_EQ(List_TilesVilleU1::instance.get(), first);
    auto* second = engine::GameObject::Create("Tiles2")->AddComponent<List_TilesVilleU1>();
    EXPECT_EQ(List_TilesVilleU1::instance.get(), first);  // a live list stays
    engine::GameObject::Destroy(&first->gameObject());
    // No frame runs between the Destroy call and this creation, so the destroyed list must count
    // as gone at once for the third to take its place.
    auto* third = engine::GameObject::Create("Tiles3")->AddComponent<List_TilesVilleU1>();
    EXPECT_EQ(List_TilesVilleU1::instance.get(), third);  // a destroyed one counts as none
    (void)second;
}

TEST_F(VillageDefaultsTest, TheMissionDrawReadsItsWeightsFromTheirComponent) {
    auto* fresh = engine::GameObject::Create("Ratio")->AddComponent<Ratio_PickArray>();
    EXPECT_EQ(fresh->pickRatio, std::vector<int>(38, 0));  // one entry per kind the maker knows

    // The stored timer is set before the component exists, so it is already there for whatever the
    // component reads when it is created.
    prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
    auto* todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
    ASSERT_TRUE(todo->obj_pickRatio);
    auto* ratio = todo->obj_pickRatio->GetComponent<Ratio_PickArray>();
    ASSERT_NE(ratio, nullptr);
    ASSERT_EQ(ratio->pickRatio.size(), 38u);
    // The weights are shares of 1000, and with none at zero every kind can be drawn. A change to
    // one weight has to be balanced by the others.
    EXPECT_EQ(std::accumulate(ratio->pickRatio.begin(), ratio->pickRatio.end(), 0), 1000);
    for (int w : ratio->pickRatio) EXPECT_GT(w, 0);

    // Only kind 34 has weight on the scene's component: every draw lands there.
    ratio->pickRatio.assign(38, 0);
    // Kind n has its weight at index n - 1, so kind 34 is index 33. Giving it all 1000 keeps the
    // total and makes the outcome the same for any seed.
    ratio->pickRatio[33] = 1000;
    engine::Random::Shared().Seed(3);
    todo->RandomPick();
    EXPECT_TRUE(todo->dickList_ToDoData.contains(34));
}

TEST_F(VillageDefaultsTest, TheTrophyBuildsOnItsThreeConditions) {
    struct Case {
        int buildings, level;
        float view;
        int trophy;
    };
    // The conditions count in order: buildings, then level, then view. With 99 of 100 buildings
    // the grade is 0 although level and view are both met, and a view of 0.99 stops it at 2.
    const Case cases[] = {{99, 30, 1.0f, 0}, {100, 29, 1.0f, 1}, {100, 30, 0.99f, 2}, {100, 30, 1.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trophy);
        EXPECT_EQ(UnlockManager_VilleU1::TrophyLevel(c.buildings, 100, c.level, 30, c.view), c.trophy);
    }

    // Through the village manager, by its code; the trophy objects follow.
    auto* v = MakeVillage("V002");
    auto* holder = engine::GameObject::Create("Unlock");
    auto* manager = holder->AddComponent<UnlockManager_VilleU2>();
    for (auto& obj : manager->rewardGroup) obj = engine::GameObject::Create("Trophy", holder);
    v->unlockManager = holder;
    gm_->totalBuildings_VilleU2 = 40;
    gm_->currentLevel_VilleU2 = 15;
    // The 40 buildings and level 15 meet village 2's first two conditions while a view of 0.5
    // misses the third, which gives grade 2. That grade shows object 0 together with the object at
    // its own index.
    gm_->ratioView_VilleU2 = 0.5f;
    v->UnlockTrophy();
    EXPECT_EQ(gm_->_trophyLvVille002, 2);
    EXPECT_TRUE(manager->rewardGroup[0]->activeSelf());
    EXPECT_FALSE(manager->rewardGroup[1]->activeSelf());
    EXPECT_TRUE(manager->rewardGroup[2]->activeSelf());
    EXPECT_FALSE(manager->rewardGroup[3]->activeSelf());

    gm_->visitMode = true;  // a visited village shows its own trophy and writes nothing
    // Grade 4 switches on none of the objects, not even object 0, and the stored grade of 2 stays
    // because it belongs to the player's own village.
    gm_->otherPlayer_VilleTrophyLv = 4;
    v->UnlockTrophy();
    EXPECT_EQ(gm_->_trophyLvVille002, 2);
    for (auto& obj : manager->rewardGroup) EXPECT_FALSE(obj->activeSelf());
    gm_->visitMode = false;

    // The village 2 manager is still attached and its building count drops to 0, so the unchanged
    // grade shows that UnlockTrophy goes by villeCode.
    v->villeCode = "V009";  // no village: nothing changes
    gm_->totalBuildings_VilleU2 = 0;
    v->UnlockTrophy();
    EXPECT_EQ(gm_->_trophyLvVille002, 2);
}

}  // namespace

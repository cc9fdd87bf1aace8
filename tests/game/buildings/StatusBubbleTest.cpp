// The status bubble over a placed building: which indicator shows, what lowering one leaves, and
// the pool it comes from and goes back to with its fields kept.
#include <gtest/gtest.h>

#include <string>

#include "../village/VillageFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverStatus.h"
#include "engine/core/ObjectPool.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "village/CopyRecord.h"
#include "village/TileEntry.h"

namespace {

class StatusBubbleTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        v = MakeVillage();
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }
    // A building on `tile` with a tile record (the bubble's taps need one).
    Building_Control* Building(int tile) {
        auto* b = engine::GameObject::Create("Building_" + std::to_string(tile))->AddComponent<Building_Control>();
        b->builded_tileNum = tile;
        b->builded_bldNum = 37;
        b->builded_bldSubNum = 1;
        b->goldReward = 1234;
        v->Container_Building_VilleU1[static_cast<size_t>(tile - 1)] = &b->gameObject();
        v->DATAS_TileSave[tile] = TileRecord{"37", "1", "3", "2026-12-26T09:00:00Z", "60"};
        return b;
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 0.1f) engine_->Step(0.1f);
    }
    // Names of the shown indicators.
    static std::string Shown(const UI_OverStatus& s) {
        std::string out;
        const auto add = [&out](const engine::Ref<engine::GameObject>& o, const char* name) {
            if (o && o->activeSelf()) out += out.empty() ? name : std::string(" ") + name;
        };
        add(s.UI_RewardGold, "gold");
        add(s.UI_RewardGoldAmount, "amount");
        add(s.UI_ViewBlocked, "view");
        add(s.UI_Garbage, "garbage");
        add(s.UI_Upgrade, "upgrade");
        return out;
    }
    System_VilleU1* v = nullptr;
};

TEST_F(StatusBubbleTest, OneIndicatorShowsByPrecedence) {
    struct Case {
        std::vector<int> raised;
        const char* shown;
    };
    const Case cases[] = {
        {{1}, "gold"},        {{5}, "upgrade"},        {{1, 5}, "gold"},     {{5, 3}, "garbage"},
        {{1, 3}, "garbage"},  {{1, 2}, "view"},        {{2, 3}, "garbage"},  {{5, 4}, "amount"},
    };
    int tile = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto* b = Building(tile++);
        for (int n : c.raised) b->OpenOverUI(n);
        engine_->Step(0.0f);
        ASSERT_NE(b->Status(), nullptr);
        EXPECT_EQ(Shown(*b->Status()), c.shown);
        EXPECT_FALSE(b->Status()->switchPos);
    }
}

TEST_F(StatusBubbleTest, AfterTheCollectedAmountTheUpgradableMarkComesBack) {
    auto* b = Building(2);
    b->OpenOverUI(1);
    b->OpenOverUI(5);
    engine_->Step(0.0f);
    auto* s = b->Status();
    s->reward_Gold = 250;
    s->Close_UI(1);  // the building was paid
    EXPECT_EQ(Shown(*s), "amount");
    EXPECT_EQ(s->txt_rewardGold->text(), "+250");
    Frames(1.3f);
    EXPECT_EQ(Shown(*s), "upgrade");
    EXPECT_EQ(s->reward_Gold, 0);
    EXPECT_EQ(b->Status(), s);  // stays with its building

    s->Close_UI(4);  // only the upgradable mark was left
    EXPECT_EQ(b->UI_Object.get(), nullptr);
    EXPECT_FALSE(s->gameObject().activeSelf());
}

TEST_F(StatusBubbleTest, APooledBubbleKeepsItsFieldsForTheNextBuilding) {
    auto* first = Building(3);
    first->OpenOverUI(4);  // an automatically collected amount
    auto* bubble = first->Status();
    engine_->Step(0.0f);
    Frames(1.3f);
    EXPECT_EQ(first->Status(), bubble);  // the empty bubble stays attached
    EXPECT_EQ(Shown(*bubble), "");
    first->OpenOverUI(3);                // reused, no new one taken
    EXPECT_EQ(first->Status(), bubble);
    bubble->Close_UI(3);                 // nothing left: back to the pool
    EXPECT_EQ(first->UI_Object.get(), nullptr);

    auto* second = Building(9);
    second->OpenOverUI(1);
    EXPECT_EQ(second->Status(), bubble);  // the same object, from the pool
    EXPECT_EQ(bubble->gameObject().name(), "Status_9");
    EXPECT_EQ(bubble->tileNum, 9);
    EXPECT_TRUE(bubble->bool_AutoRewardBld);  // never cleared
    EXPECT_TRUE(bubble->switchUI_RewardGold);
    EXPECT_FALSE(bubble->switchUI_Garbage);
}

TEST_F(StatusBubbleTest, GarbageRaisedWhileAnAmountRisesKeepsTheBubble) {
    auto* b = Building(4);
    b->OpenOverUI(4);
    engine_->Step(0.0f);
    ASSERT_EQ(Shown(*b->Status()), "amount");
    Frames(0.5f);
    b->OpenOverUI(3);  // garbage comes mid-rise
    engine_->Step(0.0f);
    Frames(1.0f);      // the amount's end comes after it
    ASSERT_NE(b->Status(), nullptr);
    EXPECT_EQ(Shown(*b->Status()), "garbage");
    b->Status()->Close_UI(3);
    EXPECT_EQ(b->UI_Object.get(), nullptr);
}

TEST_F(StatusBubbleTest, TapsReachTheBuildingOnlyWhenItsTileIsRecorded) {
    auto* b = Building(6);
    b->switchOn = true;
    b->OpenOverUI(5);
    engine_->Step(0.0f);
    gm_->stepTutorial = 100;  // after the game state's first start
    auto* upgrade = b->Status()->UI_Upgrade.get();
    ASSERT_NE(upgrade->GetComponent<engine::Button>(), nullptr);

    v->DATAS_TileSave.erase(6);
    upgrade->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(b->switchOn);  // nothing happened

    v->DATAS_TileSave[6] = TileRecord{"37", "1", "3", "2026-12-26T09:00:00Z", "60"};
    upgrade->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(b->switchOn);  // the building's own tap: the management panel's bounce runs
}

}  // namespace

// The upgradable mark follows the spare copies: raised when enough wait in the inventory,
// lowered again by the per-building walk when they are gone.
TEST_F(StatusBubbleTest, UpgradableMarkFollowsTheSpareCopies) {
    auto* b = Building(5);
    v->AddPickToInven(36);  // building 37, serials 1 and 2
    v->AddPickToInven(36);
    v->EditInvenData(37, 1, CopyRecord::Status, "3");
    ASSERT_TRUE(v->FindCopy(37, 2));
    v->SearchAll_UpgradeAbleBuilding();
    engine_->Step(0.0f);
    ASSERT_NE(b->Status(), nullptr);
    EXPECT_EQ(Shown(*b->Status()), "upgrade");

    v->DeleteInvenData(37, 2);  // the spare copy was sold
    v->SearchNum_UpgradeAbleBuilding(37);
    engine_->Step(0.0f);
    EXPECT_EQ(b->Status(), nullptr);
}

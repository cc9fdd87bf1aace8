// A visitor's accepted offer: paid once by its kind, with its popup, events and save; the building
// card draws only normal buildings the player can get.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../RecordingAnalytics.h"
#include "../village/VillageFixture.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"
#include "village_features/VisitorManager.h"

// Builds a village and one visitor manager with bare popups, calls the manager's reward methods
// directly, and reads the outcome from the game manager, the inventory and the recorded events.
// SetUp wires what both tests share, and a test then sets the manager's fields as a pending offer
// would. Totals carry over from case to case, so the checks compare against values read just
// before the call.
class VisitorAdRewardTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        Frames(1);
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken before the move empties the local; from then on platform_ owns
        // the recorder.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        auto* events = engine::GameObject::Create("Firebase");
        events->AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = events;
        gm_->stepTutorial = 100;
        gm_->reachedLevel_VilleU1 = 3;
        v = MakeVillage();
        visitors = engine::GameObject::Create("Visitors")->AddComponent<VisitorManager>();
        // The popups start hidden, so an active one later shows that a reward call opened it.
        for (auto* modal : {&visitors->modal_rewardGold, &visitors->modal_rewardLava, &visitors->modal_rewardMati,
                            &visitors->modal_rewardBld}) {
            *modal = engine::GameObject::Create("Modal");
            (*modal)->SetActive(false);
        }
        for (auto* text : {&visitors->txt_rewardGold, &visitors->txt_rewardLava, &visitors->txt_rewardMati})
            *text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
        Frames(1);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics_->events) names.push_back(e.first);
        return names;
    }
    // Sums over every building number, because the gift is drawn at random and the test cannot
    // know which entry gains the copy.
    size_t Copies() const {
        size_t n = 0;
        for (const auto& [num, copies] : v->DATAS_Inventory) n += copies.size();
        return n;
    }

    System_VilleU1* v = nullptr;
    VisitorManager* visitors = nullptr;
    RecordingAnalytics* analytics_ = nullptr;
};

TEST_F(VisitorAdRewardTest, AnAcceptedOfferPaysItsKindOnceAndEnds) {
    struct Case {
        int type;
        double gold;
        int lava, mati, copies;
        std::vector<std::string> events;
        const char* text;  // the popup's line; null for none
    };
    // Event lists are compared in order, so kind 3 must report its completion before the gain.
    // Type 0 is an offer without a kind: it pays and reports nothing, yet must still be ended.
    const Case cases[] = {
        {1, 1500, 0, 0, 0, {"Ads_giftGold_comp"}, "+1.5 A"},
        {2, 0, 50, 0, 0, {"Ads_giftLava_comp"}, "+50"},
        {3, 0, 0, 5, 0, {"Ads_giftMati_comp", "Mati_get_Ads"}, "+5"},
        {4, 0, 0, 0, 1, {"Ads_giftBldg_comp"}, nullptr},
        {0, 0, 0, 0, 0, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        analytics_->events.clear();
        const double gold = gm_->totalGold;
        const int lava = gm_->totalLava, mati = gm_->totalMati;
        const size_t copies = Copies();
        visitors->statusReward = true;
        visitors->rewardType = c.type;
        // Set for every kind, so that kinds 2 to 4 are also shown to leave this amount unpaid.
        visitors->_rewardGoldAmount = 1500;
        visitors->OpenAdReward();
        EXPECT_EQ(gm_->totalGold, gold + c.gold);
        EXPECT_EQ(gm_->totalLava, lava + c.lava);
        EXPECT_EQ(gm_->totalMati, mati + c.mati);
        EXPECT_EQ(Copies(), copies + static_cast<size_t>(c.copies));
        EXPECT_EQ(EventNames(), c.events);
        EXPECT_FALSE(visitors->statusReward);
        EXPECT_EQ(visitors->rewardType, 0);
        if (c.text) {
            const auto& text = c.type == 1 ? visitors->txt_rewardGold : c.type == 2 ? visitors->txt_rewardLava
                                                                                  : visitors->txt_rewardMati;
            EXPECT_EQ(text->text(), c.text);
        }
        // The same completion again, with no offer pending, pays nothing.
        visitors->OpenAdReward();
        EXPECT_EQ(gm_->totalGold, gold + c.gold);
        EXPECT_EQ(gm_->totalLava, lava + c.lava);
        EXPECT_EQ(gm_->totalMati, mati + c.mati);
        EXPECT_EQ(Copies(), copies + static_cast<size_t>(c.copies));
    }
    // Saved with the last payment.
    const int mati = gm_->totalMati;
    // Cleared in memory so that only a stored value can bring the total back through LoadData.
    gm_->totalMati = 0;
    gm_->LoadData();
    EXPECT_EQ(gm_->totalMati, mati);
}

TEST_F(VisitorAdRewardTest, TheCardDrawsOnlyNormalBuildingsOfReachedGroupsAndLevels) {
    const int group = gm_->CheckVilleGroup();
    std::set<int> drawn;
    // Each seed restarts the shared source, which makes the 60 draws repeatable while still
    // covering many outcomes.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::Shared().Seed(seed);
        visitors->OpenBldReward();
        const int i = visitors->rewardBldIndex;
        // Ends the test on a negative index, which the cast below would turn into a huge one.
        ASSERT_GE(i, 0);
        const auto at = static_cast<size_t>(i);
        EXPECT_EQ(v->bld_Rank[at], 0) << i;
        EXPECT_LE(v->bld_VilleGroup[at], group) << i;
        EXPECT_LE(v->bld_Unlock_Lv[at], gm_->reachedLevel_VilleU1) << i;
        drawn.insert(i);
    }
    // At least four different buildings must turn up, so a draw stuck on one valid building fails
    // too.
    EXPECT_GT(drawn.size(), 3u);
    EXPECT_TRUE(visitors->modal_rewardBld->activeSelf());
}

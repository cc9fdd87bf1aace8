// Visitor rewards: the schedule's gates, the bubble's time-out and tap, the gift or offer by the
// drawn bands, the amounts from gold per second, the offer's decline and its fixed gold.
#include <gtest/gtest.h>

#include "VisitorFixture.h"
#include "engine/ui/Text.h"
#include "village/CopyRecord.h"

// Checks the visitor reward from the moment a bubble may open to the payment. Each test builds a
// crowd and sets its state by hand, with fixed numbers fed through the script while draws records
// the bounds that were asked for. A tap on the bubble either pays a gift at once or leaves an
// offer pending in the crowd, which a decline drops and a finished video pays. The pending flag,
// the panel flag and the tap guard decide whether a step is taken, so they have to be set before
// the tap.
class VisitorRewardTest : public VisitorFixture {
protected:
    // The reward steps switch these panels and write these texts, so they have to exist before a
    // tap. The panels start hidden, so one found active was opened by the step under test.
    void Popups() {
        for (auto* modal : {&crowd->modal_rewardGold, &crowd->modal_rewardLava, &crowd->modal_rewardMati,
                            &crowd->modal_rewardAd, &crowd->modal_rewardBld, &crowd->screen_black,
                            &crowd->rewardType_Gold, &crowd->rewardType_Lava, &crowd->rewardType_Mati,
                            &crowd->rewardType_Building}) {
            *modal = engine::GameObject::Create("Popup");
            (*modal)->SetActive(false);
        }
        for (auto* text : {&crowd->txt_rewardGold, &crowd->txt_rewardLava, &crowd->txt_rewardMati,
                           &crowd->txt_rewardPreviewGold, &crowd->txt_rewardPreviewLava, &crowd->txt_rewardPreviewMati,
                           &crowd->txt_rewardInfo})
            *text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    }
    // A working hotel earning `perSecond` gold a second, the village's whole income.
    void Income(double perSecond) {
        // Dropping the earlier records first makes a second call replace the income instead of
        // adding to it; zero stops here and leaves none.
        v->DATAS_Inventory.clear();
        if (perSecond <= 0) return;
        // Only the first building of type 2 gets a record. With a cooltime of 1 its earnGold is
        // also its gold per second, and the record's number is the index plus one.
        for (size_t i = 0; i < v->bld_Type.size(); ++i)
            if (v->bld_Type[i] == 2) {
                v->bld_Earn_Gold_Cooltime[i] = 1;
                CopyRecord copy;
                copy.bldNum = static_cast<int>(i) + 1;
                copy.serial = 1;
                copy.status = 3;
                copy.earnGold = perSecond;
                v->DATAS_Inventory[copy.bldNum] = {copy.ToText()};
                return;
            }
    }
    // A reward bubble over walker 1, tapped.
    void TapReward() {
        // The bubble is put up directly and not through RewardManager, so the pending flag has to
        // be raised here as well. The tap guard is lowered because an armed guard swallows the
        // tap.
        Walker(1)->Emotion_Reward();
        crowd->statusReward = true;
        gm_->_tempMultiSwitch = false;
        Walker(1)->Bubble()->GetReward();
    }
};

TEST_F(VisitorRewardTest, TheScheduleNeedsSixWalkersAndNothingPending) {
    struct Case {
        const char* code;
        int level;
        bool pending;
        bool opens;
    };
    // V001 has 2 walkers a level and V002 has 4. Level 3 of V001 gives exactly 6 and opens; V001
    // at 2 and V002 at 1 give 4 and stay closed. The last case has 20 walkers and fails only on
    // the pending reward.
    const Case cases[] = {{"V001", 3, false, true},  {"V001", 2, false, false}, {"V002", 2, false, true},
                          {"V002", 1, false, false}, {"V001", 10, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.level));
        gm_->currentLevel_VilleU1 = gm_->currentLevel_VilleU2 = c.level;
        MakeCrowd(c.code);
        crowd->statusReward = c.pending;
        crowd->RewardManager();
        EXPECT_EQ(CountStatus(3), c.opens ? 1 : 0);
        EXPECT_EQ(crowd->statusReward, c.opens || c.pending);
        engine::GameObject::Destroy(&crowd->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        Frames(1);
    }
    // A bubble left alone closes after 180 s and frees its visitor; it also comes in a festival.
    gm_->currentLevel_VilleU1 = 5;
    MakeCrowd();
    // Clears the crowd's own scheduled calls, so that no second bubble opens during the 180 s
    // played below.
    crowd->CancelInvoke();
    crowd->statusFestival = true;
    crowd->RewardManager();
    ASSERT_EQ(CountStatus(3), 1);
    crowd->statusFestival = false;
    Play(180.1f);
    EXPECT_EQ(CountStatus(3), 0);
    EXPECT_FALSE(crowd->statusReward);
}

TEST_F(VisitorRewardTest, TheDrawnBandsGiveTheGiftOrTheOffer) {
    gm_->currentLevel_VilleU1 = 5;
    MakeCrowd();
    crowd->CancelInvoke();
    Popups();
    struct Case {
        const char* what;
        bool firstOffer;
        // r up to 37 means a gift, from 38 an offer; the second number then picks the kind within
        // its own bands.
        std::vector<int> draws;  // r, then b or d
        int gold, lava, mati;    // a gift paid at once
        // 0 is no offer, 1 gold, 2 lava, 3 Mati and 4 the building card.
        int rewardType;          // an offer
    };
    // The cases sit on the band edges. A gift pays gold up to 449, lava up to 899 and Mati from
    // 900. A first offer is gold up to 359, lava up to 719, then the card; a later one turns to
    // lava at 350, to the card at 700 and to Mati at 800.
    const Case cases[] = {
        {"gold gift", false, {37, 449}, 12, 0, 0, 0},
        {"lava gift", false, {0, 450}, 0, 5, 0, 0},
        {"lava gift to its end", false, {37, 899}, 0, 5, 0, 0},
        {"Mati gift", false, {10, 900}, 0, 0, 1, 0},
        {"first offer, gold", true, {38, 359}, 0, 0, 0, 1},
        {"first offer, lava", true, {99, 360}, 0, 0, 0, 2},
        {"first offer, lava to its end", true, {50, 719}, 0, 0, 0, 2},
        {"first offer, card", true, {50, 720}, 0, 0, 0, 4},
        {"later offer, gold", false, {38, 349}, 0, 0, 0, 1},
        {"later offer, lava", false, {38, 350}, 0, 0, 0, 2},
        {"later offer, card", false, {38, 700}, 0, 0, 0, 4},
        {"later offer, card to its end", false, {38, 799}, 0, 0, 0, 4},
        {"later offer, Mati", false, {38, 800}, 0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        crowd->preventMatiCheat = c.firstOffer;
        crowd->CloseRewardModal();
        const double gold = gm_->totalGold;
        const int lava = gm_->totalLava, mati = gm_->totalMati;
        draws.clear();
        script = {c.draws.begin(), c.draws.end()};
        TapReward();
        // The draws' bounds: a gift's b from 0 to 999, a first offer's d from 0 to 799.
        ASSERT_GE(draws.size(), 2u);
        EXPECT_EQ(draws[0], (std::pair<int, int>{0, 100}));
        // The first offer is drawn below 800 and its last band is the card, so it cannot be Mati.
        EXPECT_EQ(draws[1].second, c.draws[0] <= 37 ? 1000 : c.firstOffer ? 800 : 1000);
        EXPECT_EQ(gm_->totalGold, gold + c.gold);
        EXPECT_EQ(gm_->totalLava, lava + c.lava);
        EXPECT_EQ(gm_->totalMati, mati + c.mati);
        EXPECT_EQ(crowd->rewardType, c.rewardType);
        EXPECT_EQ(crowd->modal_rewardAd->activeSelf(), c.rewardType != 0);
        EXPECT_EQ(crowd->statusReward, c.rewardType != 0);  // a gift ends at once, an offer waits
        EXPECT_EQ(gm_->_depth1, c.rewardType != 0);
        EXPECT_EQ(Walker(1)->AI_Status, 0);
        // The tap uses up the first-offer flag, so the next offer is drawn from the later bands.
        EXPECT_FALSE(crowd->preventMatiCheat);
        if (c.rewardType) {
            gm_->_tempMultiSwitch = false;
            crowd->CancelAdReward();  // declined: nothing paid, the next bubble may come
            EXPECT_FALSE(crowd->statusReward);
            EXPECT_FALSE(gm_->_depth1);
            EXPECT_FALSE(crowd->modal_rewardAd->activeSelf());
            EXPECT_EQ(gm_->totalGold, gold);
        }
        script.clear();
    }
}

TEST_F(VisitorRewardTest, GoldAmountsFollowGoldPerSecondAndTheOfferKeepsItsAmount) {
    gm_->currentLevel_VilleU1 = 5;
    MakeCrowd();
    crowd->CancelInvoke();
    Popups();
    struct Case {
        double perSecond;
        double gift, offer;
        const char* giftText;
    };
    // A gift is worth 12 seconds of income and an offer 120. No income counts as 1 gold a second,
    // which gives 12 and 120.
    const Case cases[] = {{0, 12, 120, "+12"}, {50, 600, 6000, "+600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perSecond);
        Income(c.perSecond);
        ASSERT_EQ(v->GoldPerSec(), c.perSecond);
        const double gold = gm_->totalGold;
        script = {0, 0};
        TapReward();
        EXPECT_EQ(gm_->totalGold, gold + c.gift);
        EXPECT_EQ(crowd->txt_rewardGold->text(), c.giftText);
        crowd->preventMatiCheat = false;
        script = {50, 0};
        TapReward();
        EXPECT_EQ(crowd->rewardType, 1);
        EXPECT_EQ(crowd->_rewardGoldAmount, c.offer);
        // Accepted: the income changes while the video plays, the amount does not.
        gm_->_depth1 = false;  // as the watch button leaves it while the video plays
        // An amount worked out again at payment would show here: in the second case 120 x 150 =
        // 18000 instead of 6000.
        Income(c.perSecond + 100);
        const double before = gm_->totalGold;
        crowd->OpenAdReward();
        EXPECT_EQ(gm_->totalGold, before + c.offer);
        EXPECT_EQ(crowd->rewardType, 0);
        EXPECT_FALSE(crowd->statusReward);
        crowd->OpenAdReward();  // a repeated completion pays nothing
        EXPECT_EQ(gm_->totalGold, before + c.offer);
    }
}

TEST_F(VisitorRewardTest, ATapUnderAnotherPanelLeavesTheBubble) {
    gm_->currentLevel_VilleU1 = 5;
    MakeCrowd();
    crowd->CancelInvoke();
    Popups();
    Walker(1)->Emotion_Reward();
    crowd->statusReward = true;
    // The raised flag stands for another open panel. The tap must then leave the bubble and its
    // visitor as they are, so the reward can still be taken later.
    gm_->_depth1 = true;
    gm_->_tempMultiSwitch = false;
    Walker(1)->Bubble()->GetReward();
    EXPECT_EQ(Walker(1)->AI_Status, 3);
    EXPECT_TRUE(Walker(1)->UI_Object);
    EXPECT_FALSE(crowd->modal_rewardAd->activeSelf());
    // With the tap guard armed nothing happens either.
    gm_->_depth1 = false;
    gm_->_tempMultiSwitch = true;
    Walker(1)->Bubble()->GetReward();
    EXPECT_EQ(Walker(1)->AI_Status, 3);
}

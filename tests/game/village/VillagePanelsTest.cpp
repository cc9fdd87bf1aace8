// The village's head-up display, level-up cards and the notices and prompts that follow them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "VillageFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/tween/TweenManager.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageHud.h"
#include "services/AllowPushManager.h"
#include "services/ReviewManager.h"
#include "tutorial/Tutorial_Ville.h"
#include "village_features/Item_UnlockContent.h"
#include "village_features/V1_SpecialBldManager.h"

// The helpers share v and canvas, which Hud fills, so Hud has to run before any of them is called.
// A test then puts values into the game state, calls a handler of the village directly and reads
// the panels back through On. The game state outlives a village, so a test that loads several has
// to reset the flags it depends on.
class VillagePanelsTest : public VillageFixture {
protected:
    // The tween manager is a single shared instance, so its tweens are killed before the base
    // class takes the scene down. Otherwise one could still be running when its target is gone or
    // when the next test starts.
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }
    // Overwrites v and canvas without destroying what they pointed to. Tests that call it in a
    // loop destroy both objects themselves at the end of each pass.
    System_VilleU1* Hud(const std::string& code) {
        v = MakeVillage(code);
        canvas = scenes::MakeCanvas("Canvas");
        scenes::BuildVillageHud(canvas, *v);
        Frames(1);  // the prompts hide their screens when they start
        return v;
    }
    // A new tap: the guard of the previous one has run out.
    void Tap(void (System_VilleU1::*handler)()) {
        // Just the guard is cleared. The depth flags stay as the previous handler left them, so a
        // close that depends on them is still put to the test.
        gm_->_tempMultiSwitch = false;
        (v->*handler)();
    }
    // Writes the level to the field of the loaded village before opening the modal, which picks
    // its cards by that level. With a code outside these three no field changes.
    void LevelUp(int reached) {
        if (v->villeCode == "V001") gm_->reachedLevel_VilleU1 = reached;
        if (v->villeCode == "V002") gm_->reachedLevel_VilleU2 = reached;
        if (v->villeCode == "V003") gm_->reachedLevel_VilleU3 = reached;
        v->ActiveLevelUpModal();
    }
    // An unset reference counts as hidden, so an EXPECT_FALSE on it also passes for an object that
    // was never assigned.
    static bool On(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
    // Lists the visible cards in slot order and skips hidden ones, so comparing the result checks
    // the choice of buildings, their order and their number at once.
    std::vector<int> CardNumbers() const {
        std::vector<int> out;
        for (const auto& card : v->newUnlockContents)
            if (On(card)) out.push_back(card->GetComponent<Item_UnlockContent>()->item_BldNum);
        return out;
    }
    ReviewManager* Review() const {
        return v->obj_specialBldManager->GetComponent<V1_SpecialBldManager>()->obj_reviewManager->GetComponent<ReviewManager>();
    }
    System_VilleU1* v = nullptr;
    engine::GameObject* canvas = nullptr;
};

// Ratios are shown as percentages with one decimal: 0.875 becomes 87.5, or 87,5 in language 3,
// which also swaps the thousands separator. From 1.0 up the text is a plain 100, so 1.25 is capped
// and loses its decimal.
TEST_F(VillagePanelsTest, RefreshWritesTheLoadedVillageInTheLanguagesSeparators) {
    const struct {
        int lang;
        float view;
        const char* viewText;
        const char* score;
    } cases[] = {
        {1, 0.875f, "87.5", "12,345"}, {3, 0.875f, "87,5", "12.345"}, {1, 1.0f, "100", "12,345"},
        {3, 1.25f, "100", "12.345"},   {1, 0.0f, "0.0", "12,345"},    {1, 0.333f, "33.3", "12,345"},
    };
    // The values below go into the fields ending in _VilleU2, so the labels come out right only if
    // the refresh reads the fields of the loaded village.
    Hud("V002");
    gm_->totalGold = 1500;
    gm_->totalScore_VilleU2 = 12345;
    gm_->currentLevel_VilleU2 = 7;
    gm_->villeName_VilleU2 = std::string("Sandy");
    gm_->ratioFood_VilleU2 = 1;
    gm_->ratioClean_VilleU2 = 0.5f;
    for (const auto& c : cases) {
        gm_->currentLangNum = c.lang;
        gm_->ratioView_VilleU2 = c.view;
        v->UI_refresh();
        EXPECT_EQ(v->txt_ratioView->text(), c.viewText) << c.lang << " " << c.view;
        EXPECT_EQ(v->txt_score_Ville->text(), c.score) << c.lang;
        EXPECT_EQ(v->txt_ratioFood->text(), "100");
    }
    // Sets the language again, so that the expected 50.0 doesn't hang on which row happens to be
    // last in the table.
    gm_->currentLangNum = 1;
    v->UI_refresh();
    EXPECT_EQ(v->txt_level_Ville->text(), "7");
    EXPECT_EQ(v->txt_villeName->text(), "Sandy");
    EXPECT_EQ(v->txt_ratioClean->text(), "50.0");
    EXPECT_EQ(v->txt_totalGold->text(), System_VilleU1::TextBigComma(1500));
}

TEST_F(VillagePanelsTest, AnotherVillageCodeRefreshesOnlyTheCurrencies) {
    Hud("V009");
    gm_->totalGold = 777;
    gm_->totalMati = 12;
    // This score belongs to the first village. A refresh that fell back to that village for an
    // unknown code would show 500 in the score label.
    gm_->totalScore_VilleU1 = 500;
    v->UI_refresh();
    EXPECT_EQ(v->txt_totalGold->text(), System_VilleU1::TextBigComma(777));
    EXPECT_EQ(v->txt_totalMati->text(), System_VilleU1::TextBigCommaLarge(12));
    EXPECT_EQ(v->txt_score_Ville->text(), "");
    EXPECT_EQ(v->txt_ratioView->text(), "");
}

TEST_F(VillagePanelsTest, CardsComeFromTheCatalogueInRowOrderAndNeverFromGroupZero) {
    Hud("V003");
    // Every level a village can newly reach (2 and up) unlocks at most three buildings of its group
    // in the shipped catalogue; level 1's starting buildings are never presented.
    std::map<std::pair<int, int>, int> perLevel;
    // The key is the pair of group and unlock level. The limit of three is the number of cards the
    // modal can fill; a fourth match is dropped, as shown further down.
    for (size_t i = 0; i < v->bld_VilleGroup.size(); ++i)
        if (v->bld_VilleGroup[i] >= 1 && v->bld_Unlock_Lv[i] >= 2) ++perLevel[{v->bld_VilleGroup[i], v->bld_Unlock_Lv[i]}];
    for (const auto& [key, count] : perLevel) EXPECT_LE(count, 3) << key.first << " level " << key.second;

    // Rows 10, 40 and 200 of group 3 at level 6, rows 20 and 30 of group 0 at level 6.
    for (size_t i = 0; i < v->bld_VilleGroup.size(); ++i)
        if (v->bld_Unlock_Lv[i] == 6) v->bld_Unlock_Lv[i] = 99;
    // Building numbers start at 1 and catalogue rows at 0, hence n - 1. The numbers are given out
    // of order, so the expected 10, 40, 200 can't come from the order of assignment.
    for (int n : {200, 10, 40}) v->bld_VilleGroup[n - 1] = 3, v->bld_Unlock_Lv[n - 1] = 6;
    // Rows 20 and 30 lie between 10 and 40, so if group 0 were let in they would take the second
    // and third card.
    for (int n : {20, 30}) v->bld_VilleGroup[n - 1] = 0, v->bld_Unlock_Lv[n - 1] = 6;
    // Building 40 is the second match and so sits on card index 1, where rank 2 has to light the
    // holy icon and leave the rare one dark.
    v->bld_Rank[40 - 1] = 2;
    LevelUp(6);
    EXPECT_EQ(CardNumbers(), (std::vector<int>{10, 40, 200}));
    auto* holy = v->newUnlockContents[1]->GetComponent<Item_UnlockContent>();
    EXPECT_EQ(holy->item_BldRank, 2);
    EXPECT_EQ(holy->item_bldType, v->bld_Type[40 - 1]);
    EXPECT_TRUE(On(holy->icon_gradeHoly));
    EXPECT_FALSE(On(holy->icon_gradeRare));
    EXPECT_TRUE(v->isLevalUpModalActive);
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(On(v->OverUI_Container));

    // "V003" level 6: cards but no notice.
    Tap(&System_VilleU1::DeactiveLevelUpModal);
    EXPECT_FALSE(On(v->modal_newContent));
    EXPECT_FALSE(On(v->screen_LvUP));
    EXPECT_TRUE(CardNumbers().empty());

    // A fourth match fills no card and is logged.
    v->bld_VilleGroup[50 - 1] = 3, v->bld_Unlock_Lv[50 - 1] = 6;
    engine::Log::Capture log;
    LevelUp(6);
    // Building 50 comes before 200 in row order and takes the third card. The one left out is
    // therefore 200, the last match, and not the row that was added last.
    EXPECT_EQ(CardNumbers(), (std::vector<int>{10, 40, 50}));
    EXPECT_TRUE(log.Contains("building 200"));

    // A level with no rows opens the modal with no cards.
    Tap(&System_VilleU1::DeactiveLevelUpModal);
    // Level 99 wouldn't do here, because the shipped rows of level 6 were moved there above.
    LevelUp(98);
    EXPECT_TRUE(On(v->modal_LevelUp));
    EXPECT_TRUE(CardNumbers().empty());
}

TEST_F(VillagePanelsTest, ClosingTheModalOpensItsFollowUp) {
    // Notice 1 is the new spot and 2 the new area. The tutorial step matters as much as the level:
    // V001 at level 6 opens the push screen at step 100, but at step 98 it moves the tutorial to
    // 14 and opens nothing. V003 at step 98 keeps its step.
    const struct {
        const char* code;
        int level;
        int step;
        int notice;     // _newContentType after the close
        bool push;      // push screen shown
        bool mapGuide;  // go-to-world-map guide shown
        int stepAfter;
    } cases[] = {
        {"V001", 5, 100, 1, false, false, 100},  {"V001", 10, 100, 1, false, false, 100},
        {"V001", 16, 100, 1, false, false, 100}, {"V001", 4, 100, 2, false, false, 100},
        {"V001", 28, 100, 2, false, false, 100}, {"V001", 3, 100, 0, false, true, 100},
        {"V001", 6, 100, 0, true, false, 100},   {"V001", 20, 100, 0, true, false, 100},
        {"V001", 6, 98, 0, false, false, 14},    {"V001", 2, 13, 0, false, false, 14},
        {"V001", 8, 100, 0, false, false, 100},  {"V002", 2, 100, 2, false, false, 100},
        {"V002", 3, 100, 0, false, false, 100},  {"V002", 14, 100, 2, false, false, 100},
        {"V003", 36, 100, 2, false, false, 100}, {"V003", 6, 100, 0, false, false, 100},
        {"V003", 5, 98, 0, false, false, 98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " level " + std::to_string(c.level) + " step " + std::to_string(c.step));
        // The preference is kept outside the village, so it is reset for each row and no row
        // starts from an answer stored by an earlier one.
        engine::Preferences::Current()->SetInt(AllowPushManager::kAllowPush, 0);
        Hud(c.code);
        gm_->stepTutorial = c.step;
        // A row that ends in a notice leaves _depth1 set in the shared game state, which would
        // carry over into the next row.
        gm_->_depth1 = gm_->_depth2 = false;
        LevelUp(c.level);
        Tap(&System_VilleU1::DeactiveLevelUpModal);
        EXPECT_FALSE(On(v->modal_LevelUp));
        EXPECT_FALSE(v->isLevalUpModalActive);
        EXPECT_EQ(v->_newContentType, c.notice);
        EXPECT_EQ(On(v->modal_newContent), c.notice != 0);
        // A notice keeps the backdrop and the first-level flag; otherwise the village is back.
        EXPECT_EQ(On(v->screen_LvUP), c.notice != 0);
        EXPECT_EQ(gm_->_depth1, c.notice != 0);
        EXPECT_EQ(On(v->OverUI_Container), c.notice == 0);
        EXPECT_EQ(On(v->obj_PushAllowManager->GetComponent<AllowPushManager>()->screen_pushAllow), c.push);
        EXPECT_EQ(On(v->obj_tutorialManager->GetComponent<Tutorial_Ville>()->obj_goWorldmapGuide), c.mapGuide);
        EXPECT_EQ(gm_->stepTutorial, c.stepAfter);
        engine::GameObject::Destroy(&v->gameObject());
        engine::GameObject::Destroy(canvas);
        Frames(1);
    }
}

// Level 16 runs through two notices: _newContentType goes from 1 to 2 to 0, one step for each
// accepted close. Only the last close gives back the backdrop, the depth flag and the village's
// display.
TEST_F(VillagePanelsTest, NewSpotLeadsToTheAreaNoticeAndThenBackToTheVillage) {
    Hud("V001");
    gm_->stepTutorial = 100;
    LevelUp(16);
    Tap(&System_VilleU1::DeactiveLevelUpModal);
    EXPECT_EQ(v->_newContentType, 1);
    EXPECT_TRUE(On(v->obj_newSpotContent));
    EXPECT_FALSE(On(v->obj_newAreaContent));
    EXPECT_EQ(v->txt_titleNewContent->term(), "Village/Title_CableCar");
    EXPECT_EQ(v->txt_descNewContent->term(), "Village/Desc_NewSpotCableCar");
    EXPECT_EQ(v->icon_content->gameObject().transform.sizeDelta, (engine::Vec2{110, 86}));
    // The box grows with its text, so the height is measured and not written down. A description
    // 80 high gives a frame of 180 and a modal of 770; with the area notice's smaller margin of
    // 540 it would be 720.
    const float desc = v->txt_descNewContent->PreferredHeight();
    EXPECT_FLOAT_EQ(v->frame_descNewContentBox->transform.sizeDelta.y, desc + 100);
    EXPECT_FLOAT_EQ(v->modal_newContent->transform.sizeDelta.y, desc + 100 + 590);

    Tap(&System_VilleU1::DeactiveNewContentModal);
    EXPECT_EQ(v->_newContentType, 2);
    EXPECT_TRUE(On(v->modal_newContent));
    EXPECT_FALSE(On(v->obj_newSpotContent));
    EXPECT_TRUE(On(v->obj_newAreaContent));
    EXPECT_EQ(v->txt_titleContentFlag->term(), "UI/Title_VilleAreaExtended");
    EXPECT_FLOAT_EQ(v->modal_newContent->transform.sizeDelta.y,
                    v->txt_descNewContent->PreferredHeight() + 100 + 540);
    EXPECT_TRUE(gm_->_depth1);

    // A second tap inside the guard does not skip the area notice.
    v->DeactiveNewContentModal();
    // The call above goes past Tap, so _tempMultiSwitch is still set from the close before it and
    // the handler has to refuse.
    EXPECT_TRUE(On(v->modal_newContent));

    Tap(&System_VilleU1::DeactiveNewContentModal);
    EXPECT_EQ(v->_newContentType, 0);
    EXPECT_FALSE(On(v->modal_newContent));
    EXPECT_FALSE(On(v->screen_LvUP));
    EXPECT_TRUE(On(v->OverUI_Container));
    EXPECT_FALSE(gm_->_depth1);
}

// In a store build the closing notice doesn't release the backdrop and _depth1 but leaves them to
// the review prompt, and SendReview releases them. In a review build no prompt opens, so the
// notice has to release both itself.
TEST_F(VillagePanelsTest, LevelFourHandsTheBackdropToTheReviewPromptUnlessReviewBuild) {
    for (bool reviewBuild : {false, true}) {
        SCOPED_TRACE(reviewBuild ? "review build" : "store build");
        Hud("V001");
        gm_->stepTutorial = 100;
        gm_->isReviewVersion = reviewBuild;
        LevelUp(4);
        Tap(&System_VilleU1::DeactiveLevelUpModal);
        // The rest of the pass closes this notice, so without it the later checks would mean
        // nothing.
        ASSERT_EQ(v->_newContentType, 2);
        Tap(&System_VilleU1::DeactiveNewContentModal);
        auto* review = Review();
        EXPECT_EQ(v->_newContentType, 0);
        EXPECT_FALSE(On(v->modal_newContent));
        EXPECT_EQ(On(review->modal_review), !reviewBuild);
        EXPECT_EQ(On(v->screen_LvUP), !reviewBuild);
        EXPECT_EQ(gm_->_depth1, !reviewBuild);
        EXPECT_TRUE(On(v->OverUI_Container));
        if (!reviewBuild) {
            EXPECT_EQ(review->text_descReview->term(), "UI/Desc_ReviewMessage");
            // The send button stays hidden until a rating has been chosen.
            EXPECT_FALSE(On(review->btn_sendReview));
            review->RateGame(5);
            EXPECT_TRUE(On(review->btn_sendReview));
            review->SendReview();
            EXPECT_FALSE(On(review->modal_review));
            EXPECT_FALSE(On(v->screen_LvUP));
            EXPECT_FALSE(gm_->_depth1);
        }
        engine::GameObject::Destroy(&v->gameObject());
        engine::GameObject::Destroy(canvas);
        Frames(1);
    }
}

// A close needs the guard off, _depth1 on and _depth2 off. Each row breaks one of these
// conditions, and the refused call has to leave the modal, the backdrop and the flags alone.
TEST_F(VillagePanelsTest, CloseIsRefusedUnderTheGuardWithoutDepthOneOrWithDepthTwo) {
    const struct {
        bool guard, depth1, depth2;
    } cases[] = {{true, true, false}, {false, false, false}, {false, true, true}};
    Hud("V001");
    gm_->stepTutorial = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.guard) + std::to_string(c.depth1) + std::to_string(c.depth2));
        LevelUp(8);
        // The flags are set after LevelUp because opening the modal sets _depth1 itself and would
        // overwrite the row's value.
        gm_->_tempMultiSwitch = c.guard;
        gm_->_depth1 = c.depth1;
        gm_->_depth2 = c.depth2;
        v->DeactiveLevelUpModal();
        EXPECT_TRUE(On(v->modal_LevelUp));
        EXPECT_TRUE(On(v->screen_LvUP));
        EXPECT_TRUE(v->isLevalUpModalActive);
        EXPECT_EQ(gm_->_depth1, c.depth1);
    }
    // The last row left the guard off and _depth1 on, so clearing _depth2 is all that separates
    // the refusal from the close that now succeeds.
    gm_->_depth2 = false;
    Tap(&System_VilleU1::DeactiveLevelUpModal);
    EXPECT_FALSE(On(v->modal_LevelUp));
}

TEST_F(VillagePanelsTest, CloseButtonsAreBoundByName) {
    Hud("V001");
    gm_->stepTutorial = 100;
    LevelUp(5);
    auto* close = v->modal_LevelUp->FindChild("Btn_Close")->GetComponent<engine::Button>();
    // Goes through the button and not the handler, so it fails if the child is renamed or the
    // click isn't bound.
    ASSERT_TRUE(close->Click());
    EXPECT_TRUE(On(v->modal_newContent));
    // Click doesn't pass through Tap, so the guard set by the first close has to be cleared by
    // hand.
    gm_->_tempMultiSwitch = false;
    ASSERT_TRUE(v->modal_newContent->FindChild("Btn_Close")->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(v->_newContentType, 2);
}

// The rows fit perSec * factor * (1 + 0.13 * (level - 1)). For 5, level 2 and 30 the exact product
// is 169.5, which would round to the even 170, but 1.13 in single precision lies just below and
// gives 169. For 1, level 10 and 50 the exact 108.5 would go to 108; the single-precision factor
// ends just above 2.17 and gives 109.
TEST(SpecialUpgradeGoldTest, FactorInSinglePrecisionThenHalvesToEven) {
    const struct {
        double perSec;
        int level, factor;
        double gold;
    } cases[] = {
        {100, 1, 30, 3000}, {100, 1, 40, 4000}, {100, 1, 50, 5000}, {100, 2, 30, 3390}, {5, 2, 30, 169}, {1, 10, 50, 109},
    };
    for (const auto& c : cases)
        EXPECT_EQ(V1_SpecialBldManager::UpgradeGold(c.perSec, c.level, c.factor), c.gold) << c.perSec << " " << c.level;
}

// Building cards: the rank badge from the catalogue, and their catalogue view of the village's
// information panel over the level-up popup and the village info panel.
#include <gtest/gtest.h>

#include <string>

#include "../village/VillageFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "missions/CollectionInfo.h"
#include "village/BuildingPanelLayout.h"
#include "village_features/Item_UnlockContent.h"

namespace {

// Opens the building information panel from a card and checks where it lies, what it shows and
// what closing it restores. The card comes from a real level-up popup or is made bare with just
// its number; either way the values come from the catalogue arrays of the village object v, at
// index number - 1. Opening needs gm_->_depth1 set and sets _depth2, which stays set until
// DeactiveBldInfoModal, so openings and closings have to alternate. A missing object counts as not
// shown.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

class BuildingCardTest : public VillageSceneFixture {
protected:
    void SetUp() override {
        VillageSceneFixture::SetUp();
        // The fixture does not step the tweens by itself here, so a frame system drives them with
        // both time steps.
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        LoadVillageScene(1);
        v = System_VilleU1::instance.get();
        ASSERT_TRUE(v);
    }
    // The level-up popup of a level that brings at least one card; its first card.
    Item_UnlockContent* LevelUpCard() {
        // Not each level brings a card, so the levels are tried upwards from 2 and the popup is
        // closed again where the first slot stays hidden. On success the popup is left open, which
        // the callers rely on; null means that no level up to 30 had one.
        for (int level = 2; level <= 30; ++level) {
            gm_->reachedLevel_VilleU1 = level;
            Frames(6);
            v->ActiveLevelUpModal();
            if (Shown(v->newUnlockContents[0])) return v->newUnlockContents[0]->GetComponent<Item_UnlockContent>();
            Frames(6);
            v->DeactiveLevelUpModal();
        }
        return nullptr;
    }
    void TapPicture(Item_UnlockContent& card) {
        Frames(6);
        // Goes through the button of the picture, so the wiring from the click to the card is
        // covered along with the card's own method.
        card.gameObject().FindChild("Image_Bld")->GetComponent<engine::Button>()->Click();
    }
    float PanelHeight() const { return v->modal_BldInfo->transform.sizeDelta.y; }
    float TopY() const { return v->group_bldInfoTopContent->transform.anchoredPosition.y; }
    float BottomY() const { return v->group_bldInfoBotContent->transform.anchoredPosition.y; }
    System_VilleU1* v = nullptr;
};

TEST_F(BuildingCardTest, TheCatalogueViewLiesOverTheLevelUpPopupAndGoesBackUnder) {
    Item_UnlockContent* card = LevelUpCard();
    ASSERT_TRUE(card);
    const int n = card->item_BldNum;
    const auto i = static_cast<size_t>(n - 1);
    TapPicture(*card);
    EXPECT_TRUE(Shown(v->modal_BldInfo));
    EXPECT_TRUE(v->isNextUnlockInfoActive);
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_FALSE(Shown(v->disableDeleteBld));
    EXPECT_TRUE(Shown(v->screen_OverVilleInfo));
    // The order of siblings decides what is drawn on top: the popup lowest, then the dark screen,
    // then the panel. All three have to be siblings for these indices to compare.
    const int popup = v->modal_LevelUp->GetSiblingIndex();
    EXPECT_GT(v->screen_OverVilleInfo->GetSiblingIndex(), popup);
    EXPECT_GT(v->modal_BldInfo->GetSiblingIndex(), v->screen_OverVilleInfo->GetSiblingIndex());
    // Level 1 with the catalogue's values.
    EXPECT_EQ(v->bldInfo_LvStars[0]->color, BuildingPanelLayout::StarLit());
    for (int s = 1; s < 5; ++s) EXPECT_EQ(v->bldInfo_LvStars[static_cast<size_t>(s)]->color, BuildingPanelLayout::StarUnlit());
    EXPECT_EQ(v->txt_bldInfoScore->text(), System_VilleU1::TextComma(v->bld_Score[i]));
    // The score is changed behind the open panel. If the second tap filled the panel again, the
    // text would show the raised score; the old one, 1000 less, proves that nothing was refilled.
    EXPECT_EQ(v->txt_bldInfoName->text(), v->bld_Name[i]);

    // A second tap is refused by the depth rule: nothing closes or refills.
    v->bld_Score[i] += 1000;
    TapPicture(*card);
    EXPECT_TRUE(Shown(v->modal_BldInfo));
    EXPECT_EQ(v->txt_bldInfoScore->text(), System_VilleU1::TextComma(v->bld_Score[i] - 1000));

    Frames(6);
    v->DeactiveBldInfoModal();
    EXPECT_FALSE(Shown(v->modal_BldInfo));
    EXPECT_FALSE(Shown(v->screen_OverVilleInfo));
    EXPECT_TRUE(Shown(v->disableDeleteBld));
    EXPECT_FALSE(v->isNextUnlockInfoActive);
    EXPECT_FALSE(gm_->_depth2);
    // Closing puts the panel back at its remembered place, below the popup. Left on top, it would
    // cover the popup the next time the village opened it.
    EXPECT_EQ(v->modal_BldInfo->GetSiblingIndex(), v->order_modalBldInfo);
    EXPECT_LT(v->modal_BldInfo->GetSiblingIndex(), v->modal_LevelUp->GetSiblingIndex());
    EXPECT_TRUE(Shown(v->modal_LevelUp));
}

TEST_F(BuildingCardTest, RefusalsWithoutAFirstLevelPanelOrUnderTheCollectionsView) {
    auto* card = engine::GameObject::Create("Card")->AddComponent<Item_UnlockContent>();
    card->item_BldNum = 1;
    Frames(6);
    card->ActiveBldInfoModal();  // no first-level panel open
    EXPECT_FALSE(Shown(v->modal_BldInfo));
    EXPECT_FALSE(gm_->_depth2);
    gm_->_depth1 = true;
    // _depth1 is set now, so the refusal can come from the collections view alone.
    v->isCollectionInfoActive = true;
    Frames(6);
    card->ActiveBldInfoModal();
    EXPECT_FALSE(Shown(v->modal_BldInfo));
    EXPECT_FALSE(gm_->_depth2);
    v->isCollectionInfoActive = false;
    gm_->_depth1 = false;
}

TEST_F(BuildingCardTest, TheRankBadgeFollowsTheCatalogueWhateverTheFillerSet) {
    Item_UnlockContent* card = LevelUpCard();
    ASSERT_TRUE(card);
    const auto i = static_cast<size_t>(card->item_BldNum - 1);
    // Rank 1 lights the rare badge and rank 2 the holy one; 0 and 7 light neither, so an unknown
    // rank is copied but shows no badge.
    for (int rank : {0, 1, 2, 7}) {
        SCOPED_TRACE(rank);
        v->bld_Rank[i] = rank;
        card->item_BldRank = 0;  // a card that carries only its number
        card->showCardInfo();
        EXPECT_EQ(card->item_BldRank, rank);
        EXPECT_EQ(Shown(card->icon_gradeRare), rank == 1);
        EXPECT_EQ(Shown(card->icon_gradeHoly), rank == 2);
    }
}

// The catalogue view's rows of differences from an owned copy's panel, on one catalogue row made to
// order.
TEST_F(BuildingCardTest, TheCatalogueViewDrawsLevelOneFromTheCatalogue) {
    // One row is filled by hand so that the expected texts do not depend on the shipped catalogue.
    // The last argument of each slot is the level that unlocks it: slot 0 is open at level 1, slot
    // 1 shows the lock for level 2 and slot 2 stays empty.
    constexpr int n = 1;
    constexpr size_t i = n - 1;
    SetBonusSlot(*v, i, 0, 2, 0.125f, 1);
    SetBonusSlot(*v, i, 1, 3, 0.2f, 2);
    SetBonusSlot(*v, i, 2, 4, 0.3f, 3);
    for (size_t k = 3; k < 8; ++k) SetBonusSlot(*v, i, k, 0, 0, 0);
    auto* card = engine::GameObject::Create("Card")->AddComponent<Item_UnlockContent>();
    card->item_BldNum = n;
    // Each opening rewrites type, rank and height first, because the panel reads them when it
    // opens. _depth1 is set by hand as no popup stands behind this card.
    const auto open = [&](int type, int rank, int height) {
        v->bld_Type[i] = type;
        v->bld_Rank[i] = rank;
        v->bld_Bld_Height[i] = height;
        gm_->_depth1 = true;
        Frames(6);
        card->ActiveBldInfoModal();
        EXPECT_TRUE(Shown(v->modal_BldInfo));
    };
    // _depth1 is cleared here by hand, in step with the opening that set it.
    const auto close = [&] {
        Frames(6);
        v->DeactiveBldInfoModal();
        gm_->_depth1 = false;
    };
    open(2, 1, 6);
    // A rare building of 6 m is the yardstick: the cases below are differences from these three
    // numbers, not absolute sizes.
    const float rare6 = PanelHeight(), top = TopY(), bottom = BottomY();
    EXPECT_EQ(v->bldInfo_BonusText[0]->text(), "12.5%");
    EXPECT_TRUE(v->bldInfo_BonusTypeIcon[0]->enabled());
    EXPECT_EQ(v->bldInfo_BonusTypeIcon[1]->sprite, v->icon_BonusUnlock[0]);
    EXPECT_EQ(v->bldInfo_BonusTypeBox[1]->color, BuildingPanelLayout::SlotBoxLocked());
    EXPECT_FALSE(v->bldInfo_BonusTypeIcon[2]->enabled());  // unlock level 3: an empty slot
    EXPECT_EQ(v->bldInfo_BonusTypeBox[2]->color, BuildingPanelLayout::SlotBoxRest());
    EXPECT_TRUE(Shown(v->bldInfo_TypeResource[1]));
    EXPECT_EQ(v->txt_bldInfoResType2_Gold->text(), "+" + System_VilleU1::TextBigComma(v->bld_Earn_Gold[i]));
    close();

    const struct {
        const char* what;
        int type, rank, height;
        // grows is added to the panel's height, while topDown and bottomDown are subtracted from
        // the y of the two groups. At 20 m the panel is 200 higher and its top group 200 lower; at
        // 70 m both stop at 250. A landmark is 142 shorter and its bottom group lies 142 lower.
        float grows, topDown, bottomDown;
    } cases[] = {
        {"a normal building", 2, 0, 6, -80, 0, 0},
        {"a holy one", 2, 2, 6, 0, 0, 0},
        {"20 m", 2, 1, 20, 200, 200, 0},
        {"70 m stops at 250", 2, 1, 70, 250, 250, 0},
        {"a landmark", 5, 1, 6, -142, 0, 142},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.type, c.rank, c.height);
        EXPECT_FLOAT_EQ(PanelHeight(), rare6 + c.grows);
        EXPECT_FLOAT_EQ(TopY(), top - c.topDown);
        EXPECT_FLOAT_EQ(BottomY(), bottom - c.bottomDown);
        // A landmark has no resource line, so none of the groups may remain from the building
        // shown before it.
        if (c.type == 5) {
            for (const auto& group : v->bldInfo_TypeResource) EXPECT_FALSE(Shown(group));
        }
        close();
    }
    // A residence shows its level-1 workers as a plain number.
    open(1, 1, 6);
    EXPECT_TRUE(Shown(v->bldInfo_TypeResource[0]));
    EXPECT_EQ(v->txt_bldInfoResType1_Worker->text(), "+" + std::to_string(v->CalcRewardCount(0, 1)));
    close();
}

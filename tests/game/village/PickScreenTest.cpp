// The pick box screen, its open and close rules, and the detail card of one slot.
#include <gtest/gtest.h>

#include "VillageFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/PopupManager.h"
#include "scenes/PickBoxScreen.h"
#include "scenes/PopupLayer.h"
#include "scenes/UiBuild.h"
#include "tutorial/Tutorial_Ville.h"
#include "village_features/PickRerollGuide.h"
#include "village/BuildingPanelLayout.h"

namespace {

// Zero-based index into the catalogue arrays such as bld_Type and bld_Rank. DATAS_Inventory is
// keyed by the one-based building number, so the yields test writes kHouse + 1 there.
constexpr int kHouse = 0;  // building 1, a normal residence
// Slot index into pickNum, where the fixture puts kHouse. Changing bld_Type[kHouse] and its sister
// arrays therefore changes what this card shows at its next opening.
constexpr int kCard = 1;   // the gold slot the card tests show

// Only the tail is compared, so a sprite's leading path may change freely. The size check has to
// come first: a text of 3 characters against a tail of 6 would wrap the unsigned subtraction and
// make compare throw.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Builds a village whose tutorial is finished, with the pick box screen, an overlay container and
// a popup layer, and gives the tests press helpers. The screen and its card both open and close
// through flags on the game manager: _depth1 is held by a first-level panel, _depth2 by a
// second-level one. Tests set those flags by hand to play the part of other panels.
class PickScreenTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        Frames(1);  // the game manager's own start-up first: it sets a first play's values
        gm_->stepTutorial = 100;
        // Level 8 lies beyond the early levels at which the reroll guide opens, so only the
        // guide's own test, which lowers the level, has to deal with it.
        gm_->currentLevel_VilleU1 = gm_->reachedLevel_VilleU1 = 8;
        v = MakeVillage();
        auto* canvas = scenes::MakeCanvas("Canvas");
        overlays = engine::GameObject::Create("OverUI_Container", canvas);
        v->OverUI_Container = overlays;
        popups = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        scenes::BuildPickBoxScreen(canvas, *v);
        // Comes after the screen is built and before a card opens. The layout test measures the
        // card's content against the originPos_PickInfoContent values.
        v->RecordPickInfoLayout();
        // Catalogue indices by slot. Slots 0 to 2 are the gold slots and slot 3 is paid in Mati;
        // slot kCard holds kHouse.
        v->pickNum = {35, kHouse, 95, 170};
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();  // the cards' sequences outlive their objects
        VillageFixture::TearDown();
    }
    // A press, then time enough for the tap guard to let the next one through.
    template <class Fn>
    void Press(Fn fn) {
        // Pass one press per call. Two presses inside the same function would fall within the tap
        // guard, and the second would be dropped.
        fn();
        Frames(4);
    }
    // ActivePickModal is a toggle, so this must be called with the screen closed; on an open
    // screen it would close it and the assertion would fail. A failed ASSERT here returns from the
    // helper only, and the calling test runs on.
    void OpenScreen() {
        Press([&] { v->ActivePickModal(); });
        ASSERT_TRUE(v->isModalActive);
    }
    // Needs the screen open and no other card up. Loops close the card at the end of every round
    // for this reason, since a request on top of an open card is not a plain opening.
    void OpenCard(int slot) {
        Press([&] { v->ActivePickInfoModal(slot); });
        ASSERT_TRUE(v->isPickInfoActive);
    }
    float CardHeight() const { return v->modal_PickInfo->transform.sizeDelta.y; }
    // A null reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes for an object
    // that was not built. Tests that rely on it check the same object as shown elsewhere.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }

    System_VilleU1* v = nullptr;
    engine::GameObject* overlays = nullptr;
    PopupManager* popups = nullptr;
};

// Follows one full toggle. The flag, the first-level lock, the modal with its screen, and the
// overlay container must change together; a leftover _depth1 would block every other first-level
// panel.
TEST_F(PickScreenTest, MenuButtonOpensAndClosesTheScreen) {
    Press([&] { v->ActivePickModal(); });
    EXPECT_TRUE(v->isModalActive);
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_TRUE(Shown(v->modal_PickBox));
    EXPECT_TRUE(Shown(v->screen_PickBox));
    EXPECT_FALSE(overlays->activeSelf());

    // The same call closes the screen because isModalActive is now set. The overlays hidden at
    // opening have to come back.
    Press([&] { v->ActivePickModal(); });
    EXPECT_FALSE(v->isModalActive);
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_FALSE(Shown(v->modal_PickBox));
    EXPECT_FALSE(Shown(v->screen_PickBox));
    EXPECT_TRUE(overlays->activeSelf());

    // The close button does the same.
    OpenScreen();
    // The screen was reopened just before, because the toggle had left it closed and a closer on a
    // closed screen would prove nothing.
    Press([&] { v->DeactivePickModal(); });
    EXPECT_FALSE(v->isModalActive);
    EXPECT_FALSE(Shown(v->modal_PickBox));
}

// Calls the methods directly instead of through Press, so no frame passes between the two calls.
// Had the second call counted, the toggle would have closed the screen again and isModalActive
// would be false.
TEST_F(PickScreenTest, SecondPressWithinTheTapGuardIsIgnored) {
    v->ActivePickModal();
    v->ActivePickModal();
    EXPECT_TRUE(v->isModalActive);
    // Lets the guard run out, so that the first card request is accepted and only the second one
    // is dropped. tempPickNum then keeps slot 2 instead of 3.
    Frames(4);
    v->ActivePickInfoModal(2);
    v->ActivePickInfoModal(3);
    EXPECT_EQ(v->tempPickNum, 2);
}

// The card lies over the screen, so the menu button must not pull the screen away beneath it.
// Neither the screen's state nor the card's may change, and _depth1 stays taken.
TEST_F(PickScreenTest, MenuPressWithACardOpenLeavesTheScreenOpen) {
    OpenScreen();
    OpenCard(kCard);
    Press([&] { v->ActivePickModal(); });
    EXPECT_TRUE(v->isModalActive);
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_TRUE(Shown(v->modal_PickBox));
    EXPECT_TRUE(v->isPickInfoActive);
    EXPECT_TRUE(Shown(v->modal_PickInfo));

    // Once the card is gone the next press closes the screen.
    Press([&] { v->DeactivePickInfoModal_Tutorial(); });
    // The tutorial closer works here because the fixture leaves stepTutorial at 100; at step 40 it
    // would leave the card open.
    EXPECT_FALSE(v->isPickInfoActive);
    Press([&] { v->ActivePickModal(); });
    EXPECT_FALSE(v->isModalActive);
    EXPECT_FALSE(Shown(v->modal_PickBox));
}

// _depth1 is taken while isModalActive is false, which is how the village tells another panel's
// lock from its own. The press must neither open the screen nor release a lock it does not hold.
TEST_F(PickScreenTest, MenuPressOverAnotherFirstLevelPanelLeavesItAlone) {
    gm_->_depth1 = true;  // say the management panel is open
    Press([&] { v->ActivePickModal(); });
    EXPECT_FALSE(v->isModalActive);
    EXPECT_FALSE(Shown(v->modal_PickBox));
    EXPECT_TRUE(gm_->_depth1);
}

TEST_F(PickScreenTest, OpeningOverThePlacementPanelChangesNothingSoBothPanelsStillClose) {
    // The inventory is open and the placement panel over it.
    v->panel_Inventory = engine::GameObject::Create("Panel_Inventory");
    // Sets up by hand the state the two panels would leave: the inventory's own flag, its
    // first-level lock, and the second-level lock of the placement panel over it.
    v->isInvenActive = true;
    gm_->_depth1 = true;
    gm_->_depth2 = true;
    Press([&] { v->ActivePickModal(); });
    EXPECT_FALSE(v->isModalActive);
    EXPECT_FALSE(Shown(v->modal_PickBox));
    EXPECT_TRUE(v->isInvenActive);
    EXPECT_TRUE(Shown(v->panel_Inventory));
    // The refused press must leave both locks in place, since each panel's closer still has to
    // find the lock it releases.
    EXPECT_TRUE(gm_->_depth1 && gm_->_depth2);
    // The placement panel's closer, then the inventory's, leave no flag behind; the screen opens.
    gm_->_depth2 = false;
    // Releases _depth1 only; _depth2 was cleared by hand just before, standing for the placement
    // panel's closer. With both free, the next press opens the screen.
    v->DeactiveInvenPanel();
    EXPECT_FALSE(gm_->_depth1);
    Press([&] { v->ActivePickModal(); });
    EXPECT_TRUE(v->isModalActive);
    Press([&] { v->DeactivePickModal(); });
    EXPECT_FALSE(gm_->_depth1 || gm_->_depth2);
}

// A card needs two things: the pick box screen open beneath it and the second level free. Each row
// breaks one of them.
TEST_F(PickScreenTest, CardOpensOnlyOverTheOpenScreen) {
    struct Case {
        const char* what;
        bool screenOpen;
        bool secondLevelTaken;
    };
    // The order of the rows matters. The first needs the screen closed as the fixture leaves it;
    // the second opens it, and nothing in the loop closes it again.
    const Case cases[] = {{"screen closed", false, false}, {"another second-level panel", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.screenOpen && !v->isModalActive) OpenScreen();
        // Set after the screen has opened, so the flag can affect only the card request and not
        // the opening of the screen.
        gm_->_depth2 = c.secondLevelTaken;
        Press([&] { v->ActivePickInfoModal(kCard); });
        EXPECT_FALSE(v->isPickInfoActive);
        EXPECT_FALSE(Shown(v->modal_PickInfo));
        // A refused request must leave the flag as it found it: clearing it would free a level
        // another panel holds, and setting it would lock the level with no card up.
        EXPECT_EQ(gm_->_depth2, c.secondLevelTaken);
    }
}

TEST_F(PickScreenTest, CardOpensOverTheScreenAndItsTutorialCloserWaitsForTheTutorial) {
    OpenScreen();
    OpenCard(3);
    EXPECT_EQ(v->tempPickNum, 3);
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_TRUE(Shown(v->screen_PickInfo));

    // The screen refuses to close under its card.
    v->ClosePickModal();
    // The card holds the second level, so even the direct close is refused. Otherwise the card
    // would be left standing without its screen.
    EXPECT_TRUE(v->isModalActive);
    EXPECT_TRUE(Shown(v->modal_PickBox));

    // Any step before the end of the tutorial would do for the idea; 40 is the one tried. The
    // closer must then leave both the card and its _depth2 lock alone.
    gm_->stepTutorial = 40;
    Press([&] { v->DeactivePickInfoModal_Tutorial(); });
    EXPECT_TRUE(v->isPickInfoActive);
    EXPECT_TRUE(gm_->_depth2);

    gm_->stepTutorial = 100;
    Press([&] { v->DeactivePickInfoModal_Tutorial(); });
    EXPECT_FALSE(v->isPickInfoActive);
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_FALSE(Shown(v->modal_PickInfo));
    // Closing the card steps back one level only: _depth2 is released and the screen stays open.
    EXPECT_TRUE(v->isModalActive);
}

// The guide depends on slots 0 to 2 being sold, on the level and on the tutorial step. Slot 3 has
// no say: the two opening rows have it unsold and sold.
TEST_F(PickScreenTest, RerollGuideOpensWhenTheGoldSlotsAreSoldEarlyInVillageOne) {
    auto* holder = engine::GameObject::Create("Tutorial");
    auto* tutorial = holder->AddComponent<Tutorial_Ville>();
    auto* guideObj = engine::GameObject::Create("RerollGuide", holder);
    auto* guide = guideObj->AddComponent<PickRerollGuide>();
    guide->obj_rerollGuide = engine::GameObject::Create("Pointer", guideObj);
    guide->obj_rerollGuide->SetActive(false);
    tutorial->obj_rerollGuide = guideObj;
    struct Case {
        std::array<bool, 4> sold;
        int level, step;
        bool opens;
    };
    // Each refusing row differs from the first row in what blocks it: slot 1 unsold, level 5
    // instead of 4, or step 60 instead of 100.
    const Case cases[] = {
        {{true, true, true, false}, 4, 100, true},  {{true, true, true, true}, 1, 100, true},
        {{true, false, true, true}, 4, 100, false}, {{true, true, true, false}, 5, 100, false},
        {{true, true, true, false}, 4, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " step " << c.step);
        // Resets the pointer before each row. Without it a guide opened by the second row would
        // still be showing in the third, which expects it hidden.
        guide->CloseRerollGuide();
        v->isSlotSold = c.sold;
        gm_->currentLevel_VilleU1 = c.level;
        gm_->stepTutorial = c.step;
        OpenScreen();
        EXPECT_EQ(guide->obj_rerollGuide->activeSelf(), c.opens);
        // Closes the screen through the toggle, so that the next row's OpenScreen is a real
        // opening; the guide is decided as the screen opens.
        Press([&] { v->ActivePickModal(); });
    }
}

TEST_F(PickScreenTest, OpeningACardHidesTheLastPurchasesPopup) {
    // The fixture does not link the popup layer to the village itself. If the link were missing or
    // led to another layer, the checks below would fail for the wrong reason, so the test stops
    // here.
    ASSERT_EQ(v->obj_popupManager.get(), &popups->gameObject());
    OpenScreen();
    popups->modal_rewardBuilding->SetActive(true);  // as a purchase leaves it
    OpenCard(2);
    EXPECT_FALSE(popups->modal_rewardBuilding->activeSelf());
    // While the card is open the layer's close-all keeps its hands off the popup.
    EXPECT_TRUE(popups->villagePickInfoShown && popups->villagePickInfoShown());
}

// Builds a mismatch: isPickInfoActive is set but _depth2 is free. A request for slot 2 then closes
// the stale card instead of opening a new one, and tempPickNum still names the old slot.
TEST_F(PickScreenTest, CardFlaggedOpenWithoutItsLevelIsClosedByTheNextRequest) {
    OpenScreen();
    OpenCard(kCard);
    gm_->_depth2 = false;  // something else let go of the second level
    Press([&] { v->ActivePickInfoModal(2); });
    EXPECT_FALSE(v->isPickInfoActive);
    EXPECT_FALSE(Shown(v->modal_PickInfo));
    EXPECT_EQ(v->tempPickNum, kCard);
}

TEST_F(PickScreenTest, PricesOfGoldAndMatiSlotsAndTheSoldLook) {
    const int mati = v->pickNum[3];
    v->bld_Price_Mati[static_cast<size_t>(mati)] = 25;
    // Indexed by slot. The last entry is 0 because slot 3 takes its price from bld_Price_Mati, at
    // the catalogue index found in pickNum[3].
    v->temp_PickGoldPrice = {30, 830, 229, 0};
    struct Case {
        int slot;
        float saleRate;
        bool sold;
        const char* price;
        const char* icon;
        const char* button;
    };
    // The sale lowers Mati prices only: 25 at 0.2 gives 20, and 25 at 0.5 gives 12.5, shown as 12.
    // Slot 1 still costs 830 at the same 0.2. A sold slot keeps its price and icon but turns the
    // button gray and the text grey.
    const Case cases[] = {
        {3, 0.2f, false, "20", "Mati_s", "Frame_Button(Purple)_m"},
        {3, 0.0f, false, "25", "Mati_s", "Frame_Button(Purple)_m"},
        {3, 0.5f, true, "12", "Mati_s", "Frame_Button(Gray)_m"},
        {1, 0.2f, false, "830", "Gold_s", "Frame_Button(Blue)_m"},
        {2, 0.0f, true, "229", "Gold_s", "Frame_Button(Gray)_m"},
    };
    const engine::Color grey(85.0f / 255, 85.0f / 255, 85.0f / 255, 1);
    OpenScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " sale " << c.saleRate << " sold " << c.sold);
        v->saleRate = c.saleRate;
        // Clears all four flags first, so a slot sold in an earlier row does not stay sold.
        v->isSlotSold.fill(false);
        v->isSlotSold[static_cast<size_t>(c.slot)] = c.sold;
        OpenCard(c.slot);
        EXPECT_EQ(v->txt_pickInfoPrice->text(), c.price);
        EXPECT_TRUE(EndsWith(v->bldPickInfo_CostIcon->sprite, c.icon)) << v->bldPickInfo_CostIcon->sprite;
        EXPECT_TRUE(EndsWith(v->bldPickInfo_CostBtn->sprite, c.button)) << v->bldPickInfo_CostBtn->sprite;
        EXPECT_EQ(v->txt_pickInfoPrice->color, c.sold ? grey : engine::Color::White());
        Press([&] { v->DeactivePickInfoModal_Tutorial(); });
    }
}

// A fresh copy is level 1. Slots it has reached are lit, those one level away show a lock, and
// those further off stay at rest; a slot without a type rests whatever its unlock level, as slots
// 5 and 7 show.
TEST_F(PickScreenTest, BonusSlotsShowWhatALevelOneCopyHas) {
    const auto i = static_cast<size_t>(kHouse);
    // Slot: type, value, unlock level -> look.
    enum class Look { Rest, Lit, Locked };
    struct Slot {
        int type;
        float value;
        int unlock;
        Look look;
        const char* text;
    };
    const Slot slots[8] = {
        {2, 0.055f, 1, Look::Lit, "5.5%"}, {3, 0.08f, 2, Look::Locked, ""}, {4, 0.1f, 3, Look::Rest, ""},
        {5, 0.1f, 4, Look::Rest, ""},      {1, 0.1f, 5, Look::Rest, ""},    {0, 0.1f, 1, Look::Rest, ""},
        {5, 0.12f, 0, Look::Lit, "12%"},   {0, 0.0f, 2, Look::Rest, ""},
    };
    for (size_t k = 0; k < 8; ++k) SetBonusSlot(*v, i, k, slots[k].type, slots[k].value, slots[k].unlock);
    v->icon_BldType = {"T1", "T2", "T3", "T4", "T5"};
    v->icon_BonusUnlock = {"Lock2", "Lock3", "Lock4", "Lock5"};

    // Open another card first so every slot has something to be reset from.
    v->pickNum[2] = 35;
    OpenScreen();
    OpenCard(2);
    Press([&] { v->DeactivePickInfoModal_Tutorial(); });
    OpenCard(kCard);
    for (size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(testing::Message() << "slot " << k);
        const auto& s = slots[k];
        auto* icon = v->pickInfo_BonusTypeIcon[k].get();
        auto* box = v->pickInfo_BonusTypeBox[k].get();
        auto* text = v->pickInfo_BonusText[k].get();
        auto* textBox = v->pickInfo_BonusTextBox[k].get();
        // A locked slot still shows an icon, namely the lock; the percentage and its box belong to
        // lit slots only.
        EXPECT_EQ(icon->enabled(), s.look != Look::Rest);
        EXPECT_EQ(text->enabled(), s.look == Look::Lit);
        EXPECT_EQ(textBox->enabled(), s.look == Look::Lit);
        // Checked for hidden text boxes too: each opening puts the lit colour back, whatever the
        // slot's look.
        EXPECT_EQ(textBox->color, BuildingPanelLayout::SlotBoxLit());
        switch (s.look) {
            case Look::Lit:
                EXPECT_EQ(box->color, BuildingPanelLayout::SlotBoxLit());
                EXPECT_EQ(icon->sprite, v->icon_BldType[static_cast<size_t>(s.type - 1)]);
                EXPECT_EQ(text->text(), s.text);
                break;
            case Look::Locked:
                EXPECT_EQ(box->color, BuildingPanelLayout::SlotBoxLocked());
                EXPECT_EQ(icon->sprite, "Lock2");
                break;
            case Look::Rest: EXPECT_EQ(box->color, BuildingPanelLayout::SlotBoxRest()); break;
        }
    }
}

TEST_F(PickScreenTest, YieldsAreThoseOfAFreshLevelOneCopy) {
    // Own a levelled copy: the card still shows the catalogue's level-1 values.
    v->DATAS_Inventory[kHouse + 1] = {"1,1,1,3,time,4,0,999,0,17,0,0,0,manager,0,0,0,0,0,0,0,0,0"};
    const auto i = static_cast<size_t>(kHouse);
    v->bld_Earn_Gold[i] = 1234;
    v->bld_Score[i] = 4321;
    struct Expect {
        // A pointer to a member lets each row name the text fields it expects. It is resolved
        // against the village only when read, in the inner loop below.
        engine::Ref<engine::Text> System_VilleU1::*text;
        std::string value;
    };
    struct Row {
        int type, rank;
        float cooltime;
        int group;  // -1: none
        std::vector<Expect> texts;
    };
    const std::string gold = "+" + System_VilleU1::TextBigComma(1234);
    // Workers are 3 at rank 0 and 5 at rank 2; beds are 2 at rank 1 and food 3 at rank 2. The
    // cooltimes end in .5 on purpose: halves round to the even second, so 56.5 gives 00:56 and
    // 57.5 gives 00:58.
    const Row rows[] = {
        {1, 0, 56.0f, 0, {{&System_VilleU1::txt_pickInfoResType1_Worker, "+3"}}},
        {1, 2, 56.0f, 0, {{&System_VilleU1::txt_pickInfoResType1_Worker, "+5"}}},
        {2, 1, 56.5f, 1,
         {{&System_VilleU1::txt_pickInfoResType2_Bed, "+2"},
          {&System_VilleU1::txt_pickInfoResType2_Gold, gold},
          {&System_VilleU1::txt_pickInfoResType2_Timer, "00:56"}}},
        {3, 2, 57.5f, 2,
         {{&System_VilleU1::txt_pickInfoResType3_Food, "+3"},
          {&System_VilleU1::txt_pickInfoResType3_Gold, gold},
          {&System_VilleU1::txt_pickInfoResType3_Timer, "00:58"}}},
        {4, 0, 3725.0f, 3,
         {{&System_VilleU1::txt_pickInfoResType4_Gold, gold},
          {&System_VilleU1::txt_pickInfoResType4_Timer, System_VilleU1::TimerCalc(3725)}}},
        {5, 0, 136.0f, -1, {}},
    };
    OpenScreen();
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " rank " << r.rank);
        v->bld_Type[i] = r.type;
        v->bld_Rank[i] = r.rank;
        v->bld_Earn_Gold_Cooltime[i] = r.cooltime;
        OpenCard(kCard);
        // One group at most is visible. For type 5 the group is -1, which no index matches, so all
        // five must be hidden.
        for (int g = 0; g < 5; ++g) EXPECT_EQ(Shown(v->pickInfo_TypeResource[static_cast<size_t>(g)]), g == r.group);
        for (const auto& e : r.texts) EXPECT_EQ((v->*e.text)->text(), e.value);
        EXPECT_EQ(v->txt_pickInfoScore->text(), System_VilleU1::TextComma(4321));
        EXPECT_EQ(v->txt_pickInfoName->text(), v->bld_Name[i]);
        Press([&] { v->DeactivePickInfoModal_Tutorial(); });
    }
}

TEST_F(PickScreenTest, CardLayoutByRankTypeAndHeightStartsAfreshEachTime) {
    const auto i = static_cast<size_t>(kHouse);
    v->bld_Bld_Height[i] = 5;
    // Opens the card with the given building data, measures it while it is open and closes it
    // again. The result holds height, top content y and bottom content y, in that order.
    auto heightOf = [&](int type, int rank, int metres) {
        v->bld_Type[i] = type;
        v->bld_Rank[i] = rank;
        v->bld_Bld_Height[i] = metres;
        OpenCard(kCard);
        const float h = CardHeight();
        const float top = v->group_pickInfoTopContent->transform.anchoredPosition.y;
        const float bottom = v->group_pickInfoBotContent->transform.anchoredPosition.y;
        Press([&] { v->DeactivePickInfoModal_Tutorial(); });
        return std::array<float, 3>{h, top, bottom};
    };
    OpenScreen();
    // The order is part of the test: the plain card is opened after a rare one and again after a
    // tall one, so any size or offset carried over would show up.
    const auto rare = heightOf(1, 1, 5);
    const auto normal = heightOf(1, 0, 5);
    const auto landmark = heightOf(5, 0, 5);
    const auto tall = heightOf(1, 0, 30);
    const auto again = heightOf(1, 0, 5);
    // A rare rank adds 80 units and a landmark takes away 142, which also moves its bottom content
    // by 142. At 30 metres the card grows by 250 and its top content moves down by as much.
    EXPECT_FLOAT_EQ(rare[0] - normal[0], 80);
    EXPECT_FLOAT_EQ(normal[0] - landmark[0], 142);
    EXPECT_FLOAT_EQ(landmark[2], v->originPos_PickInfoContentBot_y - 142);
    EXPECT_FLOAT_EQ(tall[0] - normal[0], 250);
    EXPECT_FLOAT_EQ(tall[1], v->originPos_PickInfoContentTop_y - 250);
    // Compared exactly, not within a tolerance: a card laid out from the recorded origin each time
    // gives the very same floats.
    EXPECT_EQ(again, normal);
    EXPECT_TRUE(EndsWith(v->txt_pickInfoHeight->text(), "5m"));
}

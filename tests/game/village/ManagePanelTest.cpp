// The management panel of a placed building: its texts, its slots against the buildings around,
// its layout, its closers and the way from a tap on the building to the level-up and demolition.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PanelTestHelpers.h"
#include "VillageClockFixture.h"
#include "buildings/Tile_Control.h"
#include "core/PopupManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/System_Homestay.h"
#include "platform/Device.h"
#include "scenes/DestroyConfirm.h"
#include "scenes/LevelUpPanel.h"
#include "scenes/ManagePanel.h"
#include "scenes/PlacementPanel.h"
#include "scenes/PopupLayer.h"
#include "scenes/UiBuild.h"
#include "village/BuildingPanelLayout.h"
#include "village/List_TilesVilleU1.h"

namespace {

using Look = System_VilleU1::BonusLook;

// Figures below 100 keep one decimal and a sign, while 100 and above drop both. The choice rests
// on the unrounded value, so 99.96 stays on the signed branch and still prints as "+100.0%", next
// to a plain "100%" for exactly 100. Zero is a bare "0%" and NaN gives an empty text.
TEST(ManagePanelTextTest, PercentTextsTotalsAndViewStatus) {
    struct Percent {
        float data;
        const char* text;
    };
    for (const auto& c : {Percent{12.345f, "+12.3%"}, Percent{0.0f, "0%"}, Percent{-5.0f, "-5.0%"},
                          Percent{150.0f, "150%"}, Percent{100.0f, "100%"}, Percent{99.96f, "+100.0%"},
                          Percent{std::numeric_limits<float>::quiet_NaN(), ""}})
        EXPECT_EQ(System_VilleU1::TextPercent(c.data), c.text) << c.data;

    // Surround 12.5, view 5, spot 3, landmark 1, research 2: (1.205 x 1.03 - 1) x 100 = 24.115.
    EXPECT_EQ(System_VilleU1::TextPercent(System_VilleU1::TotalBonus(12.5f, 5, 3, 1, 2, 0)), "+24.1%");
    // With every bonus at zero both factors of the product are 1, so the total is exactly 0 and
    // takes the unsigned zero text.
    EXPECT_EQ(System_VilleU1::TextPercent(System_VilleU1::TotalBonus(0, 0, 0, 0, 0, 0)), "0%");

    // Each view bonus the scoring leaves, as the score writes it (100 x the single-precision step).
    struct View {
        float bonus;
        const char* term;
    };
    for (const auto& c : {View{0.15f, "UI/ViewStatus_Perfect"}, View{0.1f, "UI/ViewStatus_Great"},
                          View{0.05f, "UI/ViewStatus_Good"}, View{0.0f, "UI/ViewStatus_Average"},
                          View{-0.05f, "UI/ViewStatus_Bad"}, View{-0.1f, "UI/ViewStatus_Worst"}}) {
        // Kept in single precision on purpose: the product must carry the same rounding error as
        // the score, which a double or a literal 15.0f would hide.
        const float percent = 100.0f * c.bonus;
        const char* term = System_VilleU1::ViewStatusTerm(percent);
        ASSERT_NE(term, nullptr) << c.bonus;
        EXPECT_STREQ(term, c.term) << c.bonus;
    }
    EXPECT_NE(100.0f * 0.15f, 15.0f);  // why the comparison rounds first
    // A value between the steps has no term. The lookup answers null rather than the nearest
    // status, so a caller has to check the pointer before using it.
    EXPECT_EQ(System_VilleU1::ViewStatusTerm(7.0f), nullptr);
    EXPECT_EQ(System_VilleU1::ViewStatusTerm(std::numeric_limits<float>::quiet_NaN()), nullptr);
}

// The level is checked first: below the unlock level a slot is Locked with or without a type. Once
// reached, a type in 1..5 gives Active if the neighbour has the same type and Available if not,
// while a slot without a valid type is at Rest. For example type 2, unlock 3, level 2 stays Locked
// although the neighbour is also type 2.
TEST(ManageBonusLookTest, SlotAgainstItsNeighbourAndTheCopysLevel) {
    struct Case {
        const char* what;
        int type, unlock, level, neighbour;
        Look look;
    };
    const Case cases[] = {
        {"neighbour of the slot's type, level reached", 2, 1, 1, 2, Look::Active},
        {"neighbour of the slot's type, level not reached", 2, 3, 2, 2, Look::Locked},
        {"neighbour of another type", 2, 1, 3, 4, Look::Available},
        {"nothing next door", 3, 2, 2, 0, Look::Available},
        {"no type, level reached", 0, 1, 5, 3, Look::Rest},
        {"no type, level not reached: locked all the same", 0, 2, 1, 3, Look::Locked},
        {"no type and nothing next door, not reached", 0, 4, 1, 0, Look::Locked},
        {"a type outside 1..5 never matches", 7, 1, 5, 7, Look::Rest},
        {"a negative type counts as none", -1, 3, 1, 0, Look::Locked},
    };
    for (const auto& c : cases)
        EXPECT_EQ(System_VilleU1::ManageBonusLook(c.type, c.unlock, c.level, c.neighbour), c.look) << c.what;
}

}  // namespace

// Fixture with a village, its panels and ten tiles. Tests put building copies on tiles with Stand,
// open the management panel with Open and then read the village's widget fields. The flags
// gm_->_depth1 and gm_->_depth2 mark an open first-level and second-level panel; they decide
// whether opening and closing are accepted, so a test that sets one by hand has to clear it again.
class ManagePanelTest : public VillageClockFixture {
protected:
    // Tiles 1..9 in a 3 x 3 square (tile 5 in the middle, tile 1 top left) plus tile 10 alone.
    static constexpr int kMiddle = 5;
    // No other tile touches this one, so a building here has no neighbours and its surround bonus
    // is 0.
    static constexpr int kAlone = 10;
    static constexpr int kHotel = 37;     // normal, 19 m
    static constexpr int kResidence = 1;  // normal, 8 m
    static constexpr int kRestaurant = 96;
    static constexpr int kShop = 142;
    static constexpr int kLandmark = 173;
    static constexpr int kHolyHotel = 53;

    void SetUp() override {
        VillageClockFixture::SetUp();
        RunTweens();
        StartClock();
        Frames(1);
        // Step 100 counts as past the tutorial for both tutorial closers; tests that need a
        // running tutorial lower it themselves.
        gm_->stepTutorial = 100;
        gm_->totalLava = 500;
        gm_->totalWorker = 50;
        v = MakeVillage();
        popups_ = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        v->obj_popupManager = &popups_->gameObject();
        // Created before the panels because BuildManagePanel takes the homestay as an argument.
        homestay = engine::GameObject::Create("System_Homestay")->AddComponent<System_Homestay>();
        auto* canvas = scenes::MakeCanvas("Canvas");
        overlays = engine::GameObject::Create("OverUI_Container", canvas);
        v->OverUI_Container = overlays;
        scenes::BuildPlacementPanel(canvas, *v);
        scenes::BuildManagePanel(canvas, *v, homestay);
        scenes::BuildLevelUpPanel(canvas, *v);
        scenes::BuildLevelUpHeader(*v);
        scenes::BuildDestroyConfirm(canvas, *v);
        // The layout tests measure growth against these origin fields, so they have to be set
        // while the panel still has its designed size, before a test opens it.
        RecordPanel(v->modal_BldManage, v->group_bldManageTopContent, v->group_bldManageBotContent,
                    {v->originSize_BldManage_x, v->originSize_BldManage_y, v->originPos_BldManageContentTop_x,
                     v->originPos_BldManageContentTop_y, v->originPos_BldManageContentBot_x,
                     v->originPos_BldManageContentBot_y});
        v->originSize_LvUpManage_x = 1000;
        v->originSize_LvUpManage_y = 1400;
        GivePanelIcons(*v);
        GiveTypeNames(*v, canvas);

        MakeSquareTiles(*v, kAlone);
    }
    void TearDown() override {
        // Tweens are stopped before the base fixture is torn down, so that none started by a panel
        // is left to run into the next test.
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }

    int Copy(int bldNum, int level = 1) { return NewCopy(*v, bldNum, level); }
    // A copy of bldNum standing on a tile in a status; returns its serial.
    int Stand(int tile, int bldNum, int status, int level = 1) {
        // Each call makes a new copy with its own serial, so the same building can stand on
        // several tiles at once. The status goes into the tile's entry, not into the copy.
        const int serial = Copy(bldNum, level);
        EXPECT_TRUE(v->SetTilePhase(tile, EntryNow(bldNum, serial, status), false));
        return serial;
    }
    void Open(int tile, int bldNum, int serial) {
        // The panel takes building, serial, tile, while this helper takes tile, building, serial.
        // All are plain ints, so a swapped pair would compile without a warning.
        v->ActiveBldManageModal(bldNum, serial, tile);
        Frames(4);  // past the tap guard
    }
    // Each triple is type, bonus value, unlock level. The value is a fraction, so 0.05 shows as
    // 5%; type and level are small whole numbers that survive the trip through float. Building
    // numbers start at 1 and the table index at 0, hence the subtraction.
    void SetSlots(int bldNum, const std::array<std::array<float, 3>, 8>& slots) {
        for (size_t k = 0; k < 8; ++k)
            SetBonusSlot(*v, static_cast<size_t>(bldNum - 1), k, static_cast<int>(slots[k][0]), slots[k][1],
                         static_cast<int>(slots[k][2]));
    }
    Look LookOf(size_t k) const { return SlotLook(v->bldManage_BonusTypeBox[k].get()); }
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    // A missing widget yields a marker text, so the comparison fails with a readable message
    // instead of dereferencing null.
    std::string Text(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }
    float PanelHeight() const { return v->modal_BldManage->transform.sizeDelta.y; }
    // Looks for the button inside the management panel only. A failed ASSERT leaves just this
    // helper, not the calling test, so the checks after a failed Press still run and may fail as a
    // consequence.
    void Press(const std::string& name) {
        auto* o = v->modal_BldManage->FindChild(name);
        ASSERT_TRUE(o) << name;
        auto* button = o->GetComponent<engine::Button>();
        ASSERT_TRUE(button) << name;
        button->Click();
        Frames(6);
    }

    System_VilleU1* v = nullptr;
    System_Homestay* homestay = nullptr;
    engine::GameObject* overlays = nullptr;
};

TEST_F(ManagePanelTest, SlotsAreActiveOnlyNextToAWorkingBuildingOfTheirType) {
    // Every slot rewards hotels from level 1.
    SetSlots(kResidence, {{{2, 0.05f, 1}, {2, 0.05f, 1}, {2, 0.05f, 1}, {2, 0.05f, 1},
                           {2, 0.05f, 1}, {2, 0.05f, 1}, {2, 0.05f, 1}, {2, 0.05f, 1}}});
    // Around tile 5, by slot: hotels working (3), levelling up (4), level-up done (5), under garbage
    // (9); under construction (1), built and waiting (2), demolishing (6); nothing on tile 9.
    const int statuses[8] = {3, 4, 5, 9, 1, 2, 6, 0};
    // Slot k looks at tiles[k]: the square is read row by row with the middle tile left out, so
    // slot 3 is tile 4, slot 4 is tile 6 and slot 7 is tile 9.
    const int tiles[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    // Status 0 stands for an empty tile here, so nothing is placed for slot 7.
    for (size_t k = 0; k < 8; ++k)
        if (statuses[k] != 0) Stand(tiles[k], kHotel, statuses[k]);
    const int serial = Stand(kMiddle, kResidence, 3);
    Open(kMiddle, kResidence, serial);
    // A slot that does not count is Available rather than Locked, since all eight open at level 1
    // and the residence has reached that level.
    const std::array<Look, 8> expected{Look::Active,    Look::Active,    Look::Active,    Look::Active,
                                       Look::Available, Look::Available, Look::Available, Look::Available};
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(LookOf(k), expected[k]) << "slot " << k << " next to status " << statuses[k];
        // The figure is shown for inactive slots too; it tells what the slot would give, not what
        // it gives now.
        EXPECT_EQ(Text(v->bldManage_BonusText[k]), "5%") << k;
        EXPECT_TRUE(v->bldManage_BonusText[k]->enabled()) << k;
    }
    // Four active slots at 5% each make 20%; the four Available ones add nothing, though they show
    // the same figure.
    EXPECT_EQ(Text(v->txt_bldManageSurroundBounus), "20%");

    // Demolished and waiting (7) is no neighbour either; the sum follows the active slots only.
    v->CloseBldManageModal();
    // Opening is refused while a first-level panel counts as open, so the close gets time to
    // finish before the panel is opened again.
    Frames(6);
    // Tile 9 was left empty above, so slot 7 can now be checked against status 7 without
    // disturbing the other seven neighbours.
    Stand(9, kHotel, 7);
    Open(kMiddle, kResidence, serial);
    EXPECT_EQ(LookOf(7), Look::Available);
    EXPECT_EQ(Text(v->txt_bldManageSurroundBounus), "20%");
}

TEST_F(ManagePanelTest, LevelsLockSlotsAndDoubleTheirValueFromLevelFour) {
    // Slot 0 opens at 1 (0.05), slot 1 at 2, slot 2 at 3 without a type, slot 3 at 5, slot 4 at 7
    // (no lock mark exists for it), the rest empty.
    SetSlots(kResidence, {{{3, 0.05f, 1}, {2, 0.1f, 2}, {0, 0.0f, 3}, {4, 0.05f, 5},
                           {5, 0.05f, 7}, {0, 0.0f, 0}, {0, 0.0f, 1}, {0, 0.0f, 0}}});
    struct Row {
        int level;
        std::array<Look, 5> looks;
        const char* slot0;
        std::array<const char*, 5> icons;
    };
    // The building has no neighbours in any row, so no slot can be Active and only the level
    // changes the looks. Level 3 opens slots 1 and 2; the latter has no type and goes to Rest with
    // no icon. Level 4 opens nothing new but doubles slot 0 from 0.05 to 0.1, shown as "10%".
    const Row rows[] = {
        {1, {Look::Available, Look::Locked, Look::Locked, Look::Locked, Look::Locked}, "5%",
         {"T3", "Lock2", "Lock3", "Lock5", ""}},
        {3, {Look::Available, Look::Available, Look::Rest, Look::Locked, Look::Locked}, "5%",
         {"T3", "T2", "", "Lock5", ""}},
        {4, {Look::Available, Look::Available, Look::Rest, Look::Locked, Look::Locked}, "10%",
         {"T3", "T2", "", "Lock5", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << row.level);
        const int serial = Stand(kMiddle, kResidence, 3, row.level);
        Open(kMiddle, kResidence, serial);
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(LookOf(k), row.looks[k]) << "slot " << k;
            auto* icon = v->bldManage_BonusTypeIcon[k].get();
            // A switched-off icon counts as an empty name, so a sprite left over from an earlier
            // opening does not matter as long as it is hidden. Slot 4 relies on this.
            EXPECT_EQ(icon->enabled() ? icon->sprite : std::string(), row.icons[k]) << "slot " << k;
        }
        EXPECT_EQ(Text(v->bldManage_BonusText[0]), row.slot0);
        // Slot 3 opens at level 5 and the highest row is level 4, so this holds in each row.
        EXPECT_FALSE(v->bldManage_BonusText[3]->enabled());  // a locked slot hides its figure
        // Slots 5 to 7 have no type and unlock levels of 0 or 1, which even level 1 reaches, so
        // they are at Rest in every row.
        for (size_t k = 5; k < 8; ++k) EXPECT_EQ(LookOf(k), Look::Rest) << "slot " << k;
        v->CloseBldManageModal();
        Frames(6);
        // The tile has to be free before the next row can stand a fresh copy with its own level on
        // it.
        ASSERT_TRUE(v->ReturnTileToInventory(kMiddle));
    }
}

TEST_F(ManagePanelTest, AHotelShowsItsScoreViewYieldsBonusesAndTheLevelUpHeader) {
    const int serial = Stand(kAlone, kHotel, 3, 2);
    Open(kAlone, kHotel, serial);
    ASSERT_TRUE(Shown(v->modal_BldManage));
    // Opening raises the first-level flag and hides the overlay container, and closing has to undo
    // both; the closers test checks that side.
    EXPECT_TRUE(v->isBldManageActive);
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(Shown(v->OverUI_Container));
    EXPECT_TRUE(Shown(v->screen_BldInfo));
    const auto copy = v->FindCopy(kHotel, serial);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Text(v->txt_bldManageScore), System_VilleU1::TextComma(copy->score));  // rescored on its tile
    EXPECT_EQ(Text(v->txt_bldManageHeight), "19m");
    EXPECT_EQ(Text(v->txt_bldManageName), v->bld_Name[kHotel - 1]);
    // Alone on its tile: nothing blocks the view.
    EXPECT_EQ(v->txt_bldManageScenery->term(), "UI/ViewStatus_Perfect");
    EXPECT_TRUE(Shown(v->bldManage_TypeResource[1]));
    EXPECT_EQ(Text(v->txt_bldManageResType2_Bed), "+" + System_VilleU1::TextComma(copy->beds));
    EXPECT_EQ(Text(v->txt_bldManageResType2_Gold), "+" + System_VilleU1::TextBigComma(v->GoldReward(kHotel, 2)));
    EXPECT_EQ(Text(v->txt_bldManageResType2_Timer), System_VilleU1::TimerCalc(52));
    EXPECT_EQ(Text(v->txt_bldManageSurroundBounus), "0%");
    // The surround part is passed as 0 because the tile has no neighbours. The other parts are the
    // ratios the opening left in the village's temp fields, so the total is checked against the
    // same inputs the panel used.
    const float total = System_VilleU1::TotalBonus(0, v->tempViewRatio, v->tempSpotRatio, v->tempLandmarkRatio,
                                                   v->tempResearchRatio, v->tempSpecialRatio);
    EXPECT_EQ(Text(v->txt_bldManageTotalBonus), System_VilleU1::TextPercent(total));
    EXPECT_EQ(Text(v->bldManage_BonusDetailText[0]), "0%");
    // The second detail line is the view bonus: a Perfect view is worth 0.15, which becomes
    // "+15.0%" after rounding to one decimal.
    EXPECT_EQ(Text(v->bldManage_BonusDetailText[1]), "+15.0%");
    EXPECT_EQ(Text(v->txt_MaterialName), v->bld_Name[kHotel - 1]);
    EXPECT_EQ(v->txt_MaterialTypeName->term(), "UI/Type_Hotel");
    EXPECT_FALSE(Shown(v->bldManage_ManagerBtn));  // residences only
    // Opening also stores the type and level for a later demolition; type 2 is the hotel. Closing
    // sets these fields back to 0.
    EXPECT_EQ(v->_tempDestroyTypeNum, 2);
    EXPECT_EQ(v->_tempDestroyBldLevel, 2);
    // Level 2 lights stars 0 and 1 and leaves the other three unlit.
    for (size_t s = 0; s < 5; ++s)
        EXPECT_EQ(v->bldManage_LvStars[s]->color, s < 2 ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit());

    // The detail popup slides up to its place and closes.
    v->ActiveBldManageBonusDetail();
    ASSERT_TRUE(Shown(v->bldManageBonusDetail));
    // Read before any frame has run, so this is the start of the slide, 40 units below the anchor.
    // Ten frames later the popup must sit exactly on the anchor, not merely close to it.
    EXPECT_EQ(v->bldManageBonusDetail->transform.anchoredPosition.y, v->rect_bonusDetail->transform.anchoredPosition.y - 40);
    Frames(10);
    EXPECT_EQ(v->bldManageBonusDetail->transform.anchoredPosition.y, v->rect_bonusDetail->transform.anchoredPosition.y);
    v->DeactiveBldManageBonusDetail();
    EXPECT_FALSE(Shown(v->bldManageBonusDetail));
}

TEST_F(ManagePanelTest, TheLayoutFollowsRankHeightDescriptionAndType) {
    const float designed = v->originSize_BldManage_y;
    // Heights 7, 12 and 30 m grow the panel by 28, 120 and 250; rank and description as the
    // other building panels; a landmark loses its yield group.
    struct Case {
        int bldNum, height;
        float growth;
        bool ribbon;
    };
    // The shop at 12 m grows the panel by 120 and moves the top content down by the same 120. The
    // landmark shortens the panel by 142 instead, and its top content stays where it was designed,
    // as only positive growth moves it.
    const Case cases[] = {{kShop, 7, 28, false}, {kShop, 12, 120, false}, {kShop, 30, 250, false},
                          {kShop, 6, 0, false},  {kHolyHotel, 6, 0, true}, {kLandmark, 6, -142, false}};
    int tile = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "building " << c.bldNum << " at " << c.height << " m");
        // Overwrites the height in the village's own building table, so one shop can serve for
        // several heights. It has to happen before the panel is opened, which lays itself out from
        // this value.
        v->bld_Bld_Height[static_cast<size_t>(c.bldNum - 1)] = c.height;
        const int serial = Stand(tile, c.bldNum, 3);
        Open(tile, c.bldNum, serial);
        // Signed: a description taller than designed lengthens the panel and a shorter one shrinks
        // it.
        const float description = v->txt_bldManageDesc->PreferredHeight() - BuildingPanelLayout::kDescriptionDesigned;
        const float rank = c.ribbon ? 0 : -BuildingPanelLayout::kNormalRankShorter;
        EXPECT_FLOAT_EQ(PanelHeight(), designed + rank + c.growth + description);
        EXPECT_EQ(Shown(v->bldManage_RibbonHoly), c.ribbon);
        EXPECT_FLOAT_EQ(v->group_bldManageTopContent->transform.anchoredPosition.y,
                        v->originPos_BldManageContentTop_y - std::max(0.0f, c.growth));
        v->CloseBldManageModal();
        Frames(6);
        // The buildings of earlier cases stay on their tiles, so each case needs a new one; six
        // cases use tiles 1 to 6.
        ++tile;
    }
}

TEST_F(ManagePanelTest, ClosersGuardsAndAMissingCopy) {
    const int serial = Stand(kAlone, kResidence, 3, 3);
    // The tutorial's closer waits for the tutorial's end; the plain one closes at any step.
    gm_->stepTutorial = 40;
    Open(kAlone, kResidence, serial);
    EXPECT_EQ(v->_tempDestroyType1Worker, v->FindCopy(kResidence, serial)->workers);
    v->DeactiveBldManageModal_Tutorial();
    Frames(6);
    EXPECT_TRUE(Shown(v->modal_BldManage));
    // A second-level panel open over it keeps it open.
    gm_->_depth2 = true;
    v->DeactiveBldManageModal();
    Frames(6);
    EXPECT_TRUE(Shown(v->modal_BldManage));
    gm_->_depth2 = false;
    v->DeactiveBldManageModal();
    Frames(6);
    EXPECT_FALSE(Shown(v->modal_BldManage));
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_TRUE(Shown(v->OverUI_Container));
    // The demolition context is wiped with the panel, so values of one building cannot leak into
    // the next.
    EXPECT_EQ(v->_tempDestroyTypeNum, 0);
    EXPECT_EQ(v->_tempDestroyBldLevel, 0);
    EXPECT_EQ(v->_tempDestroyType1Worker, 0);

    gm_->stepTutorial = 100;
    Open(kAlone, kResidence, serial);
    v->DeactiveBldManageModal_Tutorial();
    Frames(6);
    EXPECT_FALSE(Shown(v->modal_BldManage));

    // The placement panel's tutorial closer likewise.
    gm_->_depth1 = true;
    v->select_TileNum = 9;
    v->ActiveBldBuildModal(kResidence, serial);
    Frames(6);
    // Steps 40 and 50 are both refused and 100 is accepted. The test does not fix where between
    // them the tutorial ends.
    gm_->stepTutorial = 50;
    v->DeactiveBldBuildModal_Tutorial();
    Frames(6);
    EXPECT_TRUE(Shown(v->modal_BldBuild));
    gm_->stepTutorial = 100;
    v->DeactiveBldBuildModal_Tutorial();
    Frames(6);
    EXPECT_FALSE(Shown(v->modal_BldBuild));
    gm_->_depth1 = false;

    // Refused while another first-level panel is open, and while the tap guard is armed.
    gm_->_depth1 = true;
    v->ActiveBldManageModal(kResidence, serial, kAlone);
    Frames(6);
    EXPECT_FALSE(Shown(v->modal_BldManage));
    gm_->_depth1 = false;

    // A copy that is gone leaves the panel open as it was reset, its texts untouched.
    Open(kAlone, kResidence, serial);
    // The panel is filled once with a real copy and closed, so the reset has something to clear.
    // Only then is the name replaced with a marker that would show any later write.
    v->CloseBldManageModal();
    Frames(6);
    v->txt_bldManageName->SetText("before");
    // No copy has serial 99. The panel still takes the first-level flag, so it has to be closed
    // like any other; its height is back to the designed one, the yield groups are hidden and the
    // demolition type stays 0.
    Open(kAlone, kResidence, 99);
    EXPECT_TRUE(Shown(v->modal_BldManage));
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_EQ(Text(v->txt_bldManageName), "before");
    EXPECT_FLOAT_EQ(PanelHeight(), v->originSize_BldManage_y);
    for (const auto& group : v->bldManage_TypeResource) EXPECT_FALSE(Shown(group));
    EXPECT_EQ(v->_tempDestroyTypeNum, 0);
}

TEST_F(ManagePanelTest, AResidenceHandsItsContextToTheHomestay) {
    const int empty = Stand(kAlone, kResidence, 3);
    Open(kAlone, kResidence, empty);
    ASSERT_TRUE(Shown(v->bldManage_ManagerBtn));
    // Opening the panel fills the homestay's temp fields, and its dialogs work from them. The
    // building's serial goes into _tempSubBldNum, and status 0 means nobody is staying.
    EXPECT_EQ(homestay->_tempBldNum, kResidence);
    EXPECT_EQ(homestay->_tempSubBldNum, empty);
    EXPECT_EQ(homestay->_tempTileNum, kAlone);
    EXPECT_EQ(homestay->_tempWorker, v->FindCopy(kResidence, empty)->workers);
    EXPECT_EQ(homestay->_tempStatus, 0);
    EXPECT_NE(v->bldManage_ManagerIcon->sprite.find("Icon_HomeStayAdd"), std::string::npos);

    // Without a network the list of friends is refused with the network alert.
    device_->reachability = platform::Device::Reachability::None;
    Press("Btn_Homestay");
    EXPECT_EQ(AlertTerm(), "Alert/NetworkFail");
    // The refused attempt must leave the second-level flag clear, otherwise the panel below could
    // not be closed.
    EXPECT_FALSE(gm_->_depth2);
    device_->reachability = platform::Device::Reachability::LAN;
    Press("Btn_Homestay");
    EXPECT_TRUE(Shown(homestay->modal_HomestayList));
    EXPECT_TRUE(gm_->_depth2);
    homestay->CloseHomestayList();
    EXPECT_FALSE(Shown(homestay->modal_HomestayList));
    EXPECT_FALSE(gm_->_depth2);
    v->CloseBldManageModal();
    Frames(6);

    // A friend staying: the stay-out question with the friend's nickname.
    const int staying = Stand(9, kResidence, 3);
    // The record is edited before opening because the panel hands the manager data over at that
    // moment. The value is written as text, and "1" comes back as the number 1 in _tempStatus.
    v->EditInvenData(kResidence, staying, CopyRecord::ManagerType, "1");
    v->EditInvenData(kResidence, staying, CopyRecord::ManagerId, "Mira");
    Open(9, kResidence, staying);
    EXPECT_EQ(homestay->_tempStatus, 1);
    EXPECT_EQ(homestay->_homestayNickName, "Mira");
    EXPECT_NE(v->bldManage_ManagerIcon->sprite.find("Icon_HomeStayIn"), std::string::npos);
    // The same button leads to the friends list or to the stay-out question, depending on the
    // status handed over.
    Press("Btn_Homestay");
    EXPECT_TRUE(Shown(homestay->modal_StayOut));
    EXPECT_EQ(Text(homestay->txt_stayOutNickName), "Mira");
    homestay->CloseStayOut();
    EXPECT_FALSE(gm_->_depth2);
}

TEST_F(ManagePanelTest, ATapOnAWorkingBuildingOpensThePanelWhoseButtonsLeadOn) {
    const int spare = Copy(kHotel);  // material for the level-up
    const int serial = Stand(kAlone, kHotel, 3);
    auto* building = PlaceBuilding(*v, kAlone, kHotel, serial);
    building->TouchAction();
    Frames(10);  // the bounce, then the panel
    ASSERT_TRUE(Shown(v->modal_BldManage));
    EXPECT_EQ(v->select_TileNum, kAlone);
    EXPECT_EQ(v->select_BldSubNum, serial);
    EXPECT_TRUE(building->switchOn);

    Press("Btn_LevelUp");
    ASSERT_TRUE(Shown(v->modal_LevelUpManage));
    // Two hotels of this kind exist, but the one being levelled up must not be offered as its own
    // material, so only the spare is listed.
    ASSERT_EQ(v->MaterialItems.size(), 1u);
    EXPECT_EQ(v->MaterialItems[0]._item_BldSubNum, spare);
    v->LevelUpCancel();
    Frames(6);
    // Cancelling has to release the second-level flag. The test stops here if it does not, since
    // the demolish step would then start from a wrong state.
    ASSERT_FALSE(gm_->_depth2);

    Press("Btn_Demolish");
    EXPECT_TRUE(Shown(v->modal_ConfirmDestroy));
    EXPECT_EQ(Text(v->txt_returnWorker), "+1");
}

TEST_F(ManagePanelTest, EveryLabelFitsItsBoxInEveryLanguage) {
    const int serial = Stand(kAlone, kResidence, 3);
    Open(kAlone, kResidence, serial);
    std::vector<engine::Text*> labels;
    std::vector<engine::GameObject*> roots{v->modal_BldManage.get(), homestay->modal_StayOut.get(),
                                           homestay->modal_HomestayList.get(),
                                           v->modal_LevelUpManage->FindChild("Plate_MaterialHeader")};
    // Walks the whole tree, hidden objects included, so dialogs that are not open are measured
    // too. Texts without a term are skipped because they do not change with the language.
    std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& o) {
        if (auto* t = o.GetComponent<engine::Text>(); t && t->HasTerm()) labels.push_back(t);
        for (int c = 0; c < o.ChildCount(); ++c) collect(*o.GetChild(c));
    };
    for (auto* root : roots) {
        ASSERT_TRUE(root);
        collect(*root);
    }
    const char* views[] = {"UI/ViewStatus_Perfect", "UI/ViewStatus_Great", "UI/ViewStatus_Good",
                           "UI/ViewStatus_Average", "UI/ViewStatus_Bad",   "UI/ViewStatus_Worst"};
    for (int language = 1; language <= 11; ++language) {
        ASSERT_TRUE(localization_.SetLanguage(language));
        for (const char* view : views) {
            v->txt_bldManageScenery->SetTerm(view);
            // The view label is added for one round and removed after it, so the list does not
            // grow over the 11 x 6 rounds. It is measured with each status because its term
            // depends on the building's view.
            labels.push_back(v->txt_bldManageScenery.get());
            for (auto* label : labels) {
                // Changing the language alone is not relied on to refresh a label; the width has
                // to be taken after its text is translated again.
                label->Retranslate();
                EXPECT_LE(label->PreferredWidth(), label->gameObject().transform.sizeDelta.x)
                    << "language " << language << ": " << label->gameObject().Path() << " \"" << label->text() << "\"";
            }
            labels.pop_back();
        }
    }
    localization_.SetLanguage(1);
}

TEST_F(ManagePanelTest, EveryBuildingsPanelHoldsItsContentOnTheScreenWithoutOverlaps) {
    // The whole catalogue: every rank, tall buildings up to the growth cap, landmarks, one- to
    // three-line descriptions.
    std::string faults;
    int failing = 0;
    for (int b = 1; b <= static_cast<int>(v->bld_Type.size()); ++b) {
        const int serial = Stand(kAlone, b, 3);
        Open(kAlone, b, serial);
        auto* modal = v->modal_BldManage.get();
        auto* bottom = v->group_bldManageBotContent.get();
        // The bottom group starts with a ribbon for rare and holy buildings and with the bonus
        // title for the rest, so the topmost visible element is chosen for the overlap check.
        const engine::GameObject* first = Shown(v->bldManage_RibbonRare)   ? v->bldManage_RibbonRare.get()
                                          : Shown(v->bldManage_RibbonHoly) ? v->bldManage_RibbonHoly.get()
                                                                           : bottom->FindChild("Txt_BonusTitle");
        std::vector<const engine::GameObject*> column{&v->bldManage_BldImage->gameObject(),
                                                      v->group_bldManageTopContent->FindChild("Group_Stars"),
                                                      v->rect_bldManageDesc.get(), first,
                                                      bottom->FindChild("Group_Bonus/TextBox_7")};
        const int type = v->bld_Type[static_cast<size_t>(b - 1)];
        // Types 1 to 4 each have a yield group at index type - 1. Other types, such as landmarks,
        // show none, and a hidden group must not take part in the check.
        if (type >= 1 && type <= 4) column.push_back(v->bldManage_TypeResource[static_cast<size_t>(type - 1)].get());
        for (const char* path : {"Group_View", "Group_Bonus", "Btn_LevelUp"}) column.push_back(modal->FindChild(path));
        const std::string f = ColumnFaults(*modal, column);
        // Each faulty building is counted, but only the first five are described, which keeps the
        // message short. The counter moves only when a fault was found, because the left side of
        // the condition is tested first.
        if (!f.empty() && failing++ < 5) faults += "\n  building " + std::to_string(b) + ":" + f;
        v->CloseBldManageModal();
        // Frees the tile for the next building; a failure stops the loop, as every later placement
        // would fail as well.
        ASSERT_TRUE(v->ReturnTileToInventory(kAlone));
    }
    EXPECT_EQ(failing, 0) << faults;
}

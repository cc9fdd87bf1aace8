// The building information panel: an owned copy's slots, yield and layout, and the one closer of
// its three views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestHelpers.h"
#include "VillageFixture.h"
#include "core/PopupManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/PopupLayer.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageScene.h"
#include "village/BuildingPanelLayout.h"

namespace {

using Look = System_VilleU1::BonusLook;

constexpr int kHouse = 1;       // a normal residence
constexpr int kRestaurant = 96;  // a restaurant

TEST(InfoBonusLookTest, CatalogueSlotAgainstTheCopysLevel) {
    struct Case {
        int type, unlock, level;
        Look look;
    };
    // The type is judged before the level: {-1, 3, 1} has its unlock above the level and still
    // expects Rest. Within types 1..5 an unlock equal to the level already opens the slot (5 at
    // 5), one above it locks (3 at 2), and an unlock of 0 is open from level 1.
    const Case cases[] = {
        {2, 1, 1, Look::Available}, {2, 0, 1, Look::Available}, {3, 5, 5, Look::Available},
        {3, 3, 2, Look::Locked},    {5, 2, 1, Look::Locked},    {0, 1, 5, Look::Rest},
        {0, 4, 1, Look::Rest},      // no type: nothing to lock either
        {6, 1, 5, Look::Rest},      {-1, 3, 1, Look::Rest},  // types outside 1..5 are no slot
    };
    for (const auto& c : cases)
        EXPECT_EQ(System_VilleU1::InfoBonusLook(c.type, c.unlock, c.level), c.look)
            << "type " << c.type << " unlock " << c.unlock << " level " << c.level;
}

}  // namespace

// Builds the panel on a bare canvas instead of loading the scene, so SetUp itself records the
// design sizes and positions that the layout later starts from. The tests add copies to the
// inventory, open one by building number and serial, and read the widgets through the village
// object.
class InfoPanelTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // Tweens move only when the manager is updated, so it is hooked into the engine's frames
        // and Frames() can carry the panel's animations forward.
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        Frames(1);
        gm_->stepTutorial = 100;
        v = MakeVillage();
        popups = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        v->obj_popupManager = &popups->gameObject();
        auto* canvas = scenes::MakeCanvas("Canvas");
        // The panel hides this container while it is open and shows it again on closing, so the
        // tests read its active flag for both.
        overlays = engine::GameObject::Create("OverUI_Container", canvas);
        v->OverUI_Container = overlays;
        scenes::BuildBuildingInfoPanel(canvas, *v);
        // What the scene's start records.
        RecordPanel(v->modal_BldInfo, v->group_bldInfoTopContent, v->group_bldInfoBotContent,
                    {v->originSize_BldInfo_x, v->originSize_BldInfo_y, v->originPos_BldInfoContentTop_x,
                     v->originPos_BldInfoContentTop_y, v->originPos_BldInfoContentBot_x, v->originPos_BldInfoContentBot_y});
        GivePanelIcons(*v);
        GiveTypeNames(*v, canvas);
    }
    void TearDown() override {
        // The manager is reached through a shared instance and not owned by the fixture, so its
        // tweens are ended before the base teardown; none is then left working on this test's
        // objects.
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }
    // A new copy of a building at a level; returns its serial.
    int Copy(int bldNum, int level) {
        // The pick is a zero-based catalogue index, while the inventory, the counter and the panel
        // use building numbers from 1: house 1 is pick 0.
        v->AddPickToInven(bldNum - 1);
        // Read after the pick, when the building's counter equals the serial of the copy just
        // added.
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        return serial;
    }
    // The call toggles: on a panel that is already open it closes it. A test that opens several
    // copies has to close in between.
    void Open(int bldNum, int serial) {
        v->ActiveBldInfoModal(bldNum, serial);
        Frames(4);  // past the tap guard
    }
    void Close() {
        v->DeactiveBldInfoModal();
        Frames(1);
    }
    // Catalogue slots of a building: type, value, unlock level, in slot order.
    struct Slot {
        int type;
        float value;
        int unlock;
    };
    // Takes a building number from 1 and overwrites all eight slots, so no bonus of the loaded
    // catalogue is left to disturb the expectations.
    void SetSlots(int bldNum, const std::array<Slot, 8>& slots) {
        const auto i = static_cast<size_t>(bldNum - 1);
        for (size_t k = 0; k < 8; ++k) SetBonusSlot(*v, i, k, slots[k].type, slots[k].value, slots[k].unlock);
    }
    // Reads the object's own flag, and a null reference counts as not shown. An EXPECT_FALSE on it
    // therefore also passes when the object was never built.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }

    System_VilleU1* v = nullptr;
    PopupManager* popups = nullptr;
    engine::GameObject* overlays = nullptr;
};

TEST_F(InfoPanelTest, SlotsShowTheCatalogueValuesWithoutResearchOrDoubling) {
    gm_->level_Type1[1] = 50;  // the museum skill the placement panel would apply
    // The value is a fraction shown as a percentage: 0.125 reads 12.5%. The fifth slot has a value
    // but type 0, so it must stay at rest whatever the level.
    SetSlots(kHouse, {{{2, 0.125f, 1},
                       {3, 0.1f, 2},
                       {4, 0.05f, 3},
                       {5, 0.05f, 5},
                       {0, 0.2f, 1},
                       {9, 0.1f, 1},  // a type no building has
                       {1, 0.1f, 7},  // a level no copy reaches
                       {0, 0.0f, 0}}});
    struct Expect {
        Look look;
        // Empty on a Locked slot means that no lock icon is drawn, as for the unlock level 7; the
        // lock sprites expected here are named after the unlock level.
        const char* sprite;
        const char* text;
    };
    struct Row {
        int level;
        std::array<Expect, 8> slots;
    };
    // Level 5 comes first and lights four slots. The level 1 row then also proves that a later
    // opening clears what an earlier one lit: the slot with unlock 2 goes from "10%" back to Lock2
    // with its text off.
    const Row rows[] = {
        {5,
         {{{Look::Available, "T2", "12.5%"},
           {Look::Available, "T3", "10%"},
           {Look::Available, "T4", "5%"},
           {Look::Available, "T5", "5%"},
           {Look::Rest, "", ""},
           {Look::Rest, "", ""},
           {Look::Locked, "", ""},
           {Look::Rest, "", ""}}}},
        {1,
         {{{Look::Available, "T2", "12.5%"},
           {Look::Locked, "Lock2", ""},
           {Look::Locked, "Lock3", ""},
           {Look::Locked, "Lock5", ""},
           {Look::Rest, "", ""},
           {Look::Rest, "", ""},
           {Look::Locked, "", ""},
           {Look::Rest, "", ""}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level);
        // The level 5 copy is still owned when the level 1 copy is added, so the second row passes
        // only if the panel reads the level of the opened serial and not the building's best.
        const int serial = Copy(kHouse, row.level);
        Open(kHouse, serial);
        ASSERT_TRUE(v->isBldInfoActive);
        for (size_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(testing::Message() << "slot " << k);
            const auto& e = row.slots[k];
            auto* icon = v->bldInfo_BonusTypeIcon[k].get();
            auto* box = v->bldInfo_BonusTypeBox[k].get();
            auto* text = v->bldInfo_BonusText[k].get();
            // The dereference tests the first character, so a Locked slot with an empty sprite
            // name expects its icon to be off.
            const bool iconShown = e.look == Look::Available || (e.look == Look::Locked && *e.sprite);
            EXPECT_EQ(icon->enabled(), iconShown);
            if (iconShown) {
                EXPECT_EQ(icon->sprite, e.sprite);
            }
            EXPECT_EQ(text->enabled(), e.look == Look::Available);
            EXPECT_EQ(v->bldInfo_BonusTextBox[k]->enabled(), e.look == Look::Available);
            if (e.look == Look::Available) {
                EXPECT_EQ(text->text(), e.text);
            }
            // The box is coloured in all three looks, unlike the icon and text, which are switched
            // off when they have nothing to show.
            const engine::Color boxColor = e.look == Look::Available ? BuildingPanelLayout::SlotBoxLit()
                                           : e.look == Look::Locked  ? BuildingPanelLayout::SlotBoxLocked()
                                                                     : BuildingPanelLayout::SlotBoxRest();
            EXPECT_EQ(box->color, boxColor);
        }
        Open(kHouse, serial);  // the second call closes it
        // The panel has to be closed here, or the next row's Open would shut it instead of showing
        // the new copy.
        EXPECT_FALSE(v->isBldInfoActive);
    }
}

TEST_F(InfoPanelTest, HeaderStarsAndYieldOfTheStoredCopy) {
    const auto r = static_cast<size_t>(kRestaurant - 1);
    ASSERT_EQ(v->bld_Type[r], 3);
    v->bld_Earn_Gold_Cooltime[r] = 90.5f;  // halves to even: 90 s
    gm_->level_Type3[4] = 50;              // the food skill is not shown here
    const int serial = Copy(kRestaurant, 3);
    // Written into the stored record before the opening, each as text. The three numbers differ,
    // so a yield shown in the wrong field is noticed.
    v->EditInvenData(kRestaurant, serial, CopyRecord::Food, "7");
    v->EditInvenData(kRestaurant, serial, CopyRecord::EarnGold, "1234");
    v->EditInvenData(kRestaurant, serial, CopyRecord::Score, "12345");
    Open(kRestaurant, serial);

    EXPECT_EQ(v->tempBldNum, kRestaurant);
    EXPECT_EQ(v->tempBldSubNum, serial);
    for (size_t s = 0; s < 5; ++s)
        EXPECT_EQ(v->bldInfo_LvStars[s]->color,
                  s < 3 ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit()) << s;
    EXPECT_EQ(v->bldInfo_TypeIcon->sprite, "T3");
    // Compares the localization term and not the translated text, so the check does not depend on
    // the current language.
    EXPECT_EQ(v->txt_bldInfoTypeName->term(), "UI/Type_Restaurant");
    EXPECT_EQ(v->txt_bldInfoScore->text(), System_VilleU1::TextComma(12345));
    EXPECT_EQ(v->txt_bldInfoName->text(), v->bld_Name[r]);
    // The groups are indexed by type minus one: type 3 shows group 2 and hides the other four.
    for (size_t g = 0; g < 5; ++g) EXPECT_EQ(Shown(v->bldInfo_TypeResource[g]), g == 2) << g;
    EXPECT_EQ(v->txt_bldInfoResType3_Food->text(), "+7");
    EXPECT_EQ(v->txt_bldInfoResType3_Gold->text(), "+" + System_VilleU1::TextBigComma(1234));
    // 90.5 lies midway between 90 and 91 and goes to the even 90; rounding halves up would show 91
    // seconds.
    EXPECT_EQ(v->txt_bldInfoResType3_Timer->text(), System_VilleU1::TimerCalc(90));
    EXPECT_FALSE(overlays->activeSelf());
    EXPECT_TRUE(Shown(v->screen_BldInfo));
}

TEST_F(InfoPanelTest, LayoutStartsFromTheDesignEveryOpening) {
    const auto i = static_cast<size_t>(kHouse - 1);
    // Edits the catalogue entry first, because the layout is worked out on opening, then returns
    // the panel height and the y of the top and bottom groups. It closes the panel before
    // returning so that the next call opens it again.
    auto open = [&](int type, int rank, int metres) {
        v->bld_Type[i] = type;
        v->bld_Rank[i] = rank;
        v->bld_Bld_Height[i] = metres;
        Open(kHouse, Copy(kHouse, 1));
        const std::array<float, 3> out{v->modal_BldInfo->transform.sizeDelta.y,
                                       v->group_bldInfoTopContent->transform.anchoredPosition.y,
                                       v->group_bldInfoBotContent->transform.anchoredPosition.y};
        Close();
        return out;
    };
    const auto rare = open(1, 1, 5);
    const auto normal = open(1, 0, 5);
    const auto landmark = open(5, 0, 5);
    const auto tall = open(1, 2, 11);
    const auto again = open(1, 0, 5);
    EXPECT_FLOAT_EQ(rare[0] - normal[0], 80);
    // Same rank and height, so the 142 comes from the type alone; the landmark's bottom group is
    // shifted by the same amount.
    EXPECT_FLOAT_EQ(normal[0] - landmark[0], 142);
    EXPECT_FLOAT_EQ(landmark[2], v->originPos_BldInfoContentBot_y - 142);
    // Measured against the rare panel, not the normal one, so that the 80 added for a ranked
    // building cancels out and 44 remains for the greater height. Against the normal panel it
    // would be 124.
    EXPECT_FLOAT_EQ(tall[0] - rare[0], 44);
    EXPECT_FLOAT_EQ(tall[1], v->originPos_BldInfoContentTop_y - 44);
    // Exact equality after a landmark and a tall building: offsets added to the previous layout
    // instead of the recorded one would pile up and show here.
    EXPECT_EQ(again, normal);
    // The last opening had rank 0, so the ribbon shown by the first one must have been switched
    // off again.
    EXPECT_FALSE(Shown(v->bldInfo_RibbonRare));
}

TEST_F(InfoPanelTest, UnknownCopyLeavesTheResetPanelOpen) {
    // Opening a real level 4 copy first leaves stars lit and a yield group shown; only a reset can
    // then explain the dark stars and hidden groups below.
    const int serial = Copy(kHouse, 4);
    Open(kHouse, serial);
    Close();
    // No copy has this serial, as only one was added. The panel still opens and must remain
    // closable.
    Open(kHouse, serial + 5);
    EXPECT_TRUE(v->isBldInfoActive);
    EXPECT_TRUE(Shown(v->modal_BldInfo));
    for (const auto& star : v->bldInfo_LvStars) EXPECT_EQ(star->color, BuildingPanelLayout::StarUnlit());
    for (const auto& group : v->bldInfo_TypeResource) EXPECT_FALSE(Shown(group));
    Close();
    EXPECT_FALSE(v->isBldInfoActive);
    EXPECT_FALSE(Shown(v->modal_BldInfo));
    EXPECT_TRUE(overlays->activeSelf());
}

TEST_F(InfoPanelTest, CloserEndsEachViewThatIsOpen) {
    int reopened = 0;
    v->reopenCollection = [&] { ++reopened; };
    struct Case {
        const char* what;
        bool collection, catalogue;
        int reopens;
    };
    // The collection flag alone decides the reopening, and with both flags set it happens once,
    // not twice.
    const Case cases[] = {{"collection view", true, false, 1},
                          {"catalogue view", false, true, 0},
                          {"both flagged", true, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reopened = 0;
        // The views are not opened for real: the flags and objects are put by hand into the state
        // the closer has to undo, afresh for each case.
        v->isCollectionInfoActive = c.collection;
        v->isNextUnlockInfoActive = c.catalogue;
        v->disableDeleteBld->SetActive(false);
        v->screen_OverVilleInfo->SetActive(c.catalogue);
        v->modal_BldInfo->SetActive(true);
        gm_->_depth2 = true;
        Close();
        EXPECT_FALSE(gm_->_depth2);
        EXPECT_FALSE(Shown(v->modal_BldInfo));
        EXPECT_TRUE(Shown(v->disableDeleteBld));
        EXPECT_FALSE(Shown(v->screen_OverVilleInfo));
        EXPECT_FALSE(v->isCollectionInfoActive);
        EXPECT_FALSE(v->isNextUnlockInfoActive);
        EXPECT_EQ(reopened, c.reopens);
    }
}

TEST_F(InfoPanelTest, ClosingOverTheLevelUpPopupRestoresTheDrawOrder) {
    auto* parent = v->modal_BldInfo->parent();
    const int screenAt = v->screen_OverVilleInfo->GetSiblingIndex();
    // The fixture does not run the scene's start, so the resting index is recorded here; the
    // closer puts the panel back to it.
    v->order_modalBldInfo = v->modal_BldInfo->GetSiblingIndex();
    // The closer returns the backdrop to the place just below the panel, so the test needs them to
    // be neighbours beforehand.
    ASSERT_EQ(screenAt, v->order_modalBldInfo - 1);
    // The catalogue view lifted both to the top, over the level-up popup.
    v->screen_OverVilleInfo->SetSiblingIndex(parent->ChildCount() - 1);
    // Moved second, the panel takes the last place and the backdrop drops to the one before it. In
    // the reverse order the backdrop would cover the panel.
    v->modal_BldInfo->SetSiblingIndex(parent->ChildCount() - 1);
    v->isLevalUpModalActive = true;
    v->isNextUnlockInfoActive = true;
    Close();
    EXPECT_EQ(v->modal_BldInfo->GetSiblingIndex(), v->order_modalBldInfo);
    EXPECT_EQ(v->screen_OverVilleInfo->GetSiblingIndex(), v->order_modalBldInfo - 1);
}

TEST_F(InfoPanelTest, EveryBuildingsPanelHoldsItsContentOnTheScreenWithoutOverlaps) {
    std::string faults;
    int failing = 0;
    for (int b = 1; b <= static_cast<int>(v->bld_Type.size()); ++b) {
        Open(b, Copy(b, 1));
        auto* bottom = v->group_bldInfoBotContent.get();
        // The topmost item of the bottom group: a ribbon when the building has one, otherwise the
        // bonus title.
        const engine::GameObject* first = Shown(v->bldInfo_RibbonRare)   ? v->bldInfo_RibbonRare.get()
                                          : Shown(v->bldInfo_RibbonHoly) ? v->bldInfo_RibbonHoly.get()
                                                                         : bottom->FindChild("Txt_BonusTitle");
        std::vector<const engine::GameObject*> column{&v->bldInfo_BldImage->gameObject(),
                                                      v->group_bldInfoTopContent->FindChild("Group_Stars"),
                                                      v->rect_bldInfoDesc.get(), first,
                                                      bottom->FindChild("Group_Bonus/TextBox_7")};
        const int type = v->bld_Type[static_cast<size_t>(b - 1)];
        // Types 1 to 4 have a yield group in the column, at index type minus one; a landmark, type
        // 5, adds none.
        if (type >= 1 && type <= 4) column.push_back(v->bldInfo_TypeResource[static_cast<size_t>(type - 1)].get());
        column.push_back(v->disableDeleteBld.get());
        const std::string f = ColumnFaults(*v->modal_BldInfo, column);
        // The counter goes up for each faulty building, but only the first five are described,
        // which keeps the message short while the total stays right.
        if (!f.empty() && failing++ < 5) faults += "\n  building " + std::to_string(b) + ":" + f;
        Close();
    }
    EXPECT_EQ(failing, 0) << faults;
}

// The village scene as built: the building panels open over the inventory, each over its backdrop.
class BuildingPanelOrderTest : public VillageSceneFixture {};

TEST_F(BuildingPanelOrderTest, PanelsAndTheirBackdropDrawOverTheInventory) {
    LoadVillageScene(1);
    auto* v = System_VilleU1::instance.get();
    ASSERT_TRUE(v && v->panel_Inventory && v->screen_BldInfo && v->modal_BldInfo && v->modal_BldBuild);
    const auto at = [](const engine::Ref<engine::GameObject>& o) { return o->GetSiblingIndex(); };
    // Sibling indexes say something about draw order only under a common parent, so that is
    // checked before they are compared; the higher index draws later and lies on top.
    EXPECT_EQ(v->screen_BldInfo->parent(), v->panel_Inventory->parent());
    EXPECT_GT(at(v->screen_BldInfo), at(v->panel_Inventory));
    EXPECT_GT(at(v->modal_BldInfo), at(v->screen_BldInfo));
    EXPECT_GT(at(v->modal_BldBuild), at(v->screen_BldInfo));
    // Exact neighbours, not just in order, because closing over the level-up popup restores the
    // backdrop to the panel's recorded index minus one.
    EXPECT_EQ(at(v->screen_OverVilleInfo) + 1, at(v->modal_BldInfo));
    // The scene must have recorded the index the panel really has, or that restoring would move it
    // elsewhere.
    EXPECT_EQ(v->order_modalBldInfo, at(v->modal_BldInfo));
    EXPECT_GT(at(v->modal_ConfirmSameBuild), at(v->modal_BldBuild));
    // Every second-level question draws over the one second-level backdrop, the sale one too.
    ASSERT_TRUE(v->screenBlack_Depth2 && v->modal_ConfirmDelete && v->modal_ConfirmSameBuild);
    EXPECT_GT(at(v->modal_ConfirmDelete), at(v->screenBlack_Depth2));
    EXPECT_GT(at(v->modal_ConfirmSameBuild), at(v->screenBlack_Depth2));
}

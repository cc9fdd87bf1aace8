// The placement panel: a copy's slots against the buildings working around the chosen tile, its
// price as the construction charges it, and its build button.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "PanelTestHelpers.h"
#include "VillageClockFixture.h"
#include "buildings/Tile_Control.h"
#include "buildings/UI_OverInfo.h"
#include "core/PopupManager.h"
#include "engine/base/Rounding.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "scenes/PlacementPanel.h"
#include "scenes/PopupLayer.h"
#include "scenes/UiBuild.h"
#include "village/BuildingPanelLayout.h"
#include "village/List_TilesVilleU1.h"

namespace {

using Look = System_VilleU1::BonusLook;

// Tests the rule alone, as a static function without a village. A slot is active only if its type
// is 1 to 5, equals the working neighbour's type, and the copy's level has reached the unlock
// level.
TEST(PlacementBonusLookTest, SlotAgainstItsNeighbourAndTheCopysLevel) {
    struct Case {
        const char* what;
        // A neighbour of 0 means that nothing is working on that side.
        int type, unlock, level, neighbour;
        Look look;
    };
    // A slot without a type depends on the neighbour: next to a working building it rests even
    // when its unlock level is not reached (0, 5, 1, 3), but with nothing working it shows as
    // locked (0, 3, 1, 0).
    const Case cases[] = {
        {"working neighbour of the slot's type", 2, 1, 1, 2, Look::Active},
        {"same type, unlock reached exactly", 3, 4, 4, 3, Look::Active},
        {"same type, unlock not reached", 2, 3, 2, 2, Look::Locked},
        {"working neighbour of another type", 2, 1, 3, 4, Look::Available},
        {"other type, unlock not reached", 2, 5, 4, 4, Look::Locked},
        {"no type next to a working neighbour", 0, 5, 1, 3, Look::Rest},
        {"nothing working, slot reached", 4, 2, 2, 0, Look::Available},
        {"nothing working, unlock not reached", 4, 3, 1, 0, Look::Locked},
        {"nothing working, no type, unlock not reached", 0, 3, 1, 0, Look::Locked},
        {"nothing working, no type, reached", 0, 1, 1, 0, Look::Rest},
        {"a type outside 1..5 never matches", 7, 1, 5, 7, Look::Rest},
        {"a type outside 1..5 counts as none", -2, 4, 1, 0, Look::Locked},
    };
    for (const auto& c : cases)
        EXPECT_EQ(System_VilleU1::PlacementBonusLook(c.type, c.unlock, c.level, c.neighbour), c.look) << c.what;
}

}  // namespace

// Sets up a small map, a running clock and the placement panel, with the inventory counted as
// open. Tests put buildings on tiles, open the panel for one copy on a chosen tile, and read back
// its slots, price and layout.
class PlacementPanelTest : public VillageClockFixture {
protected:
    // Tiles 1..9 in a 3 x 3 square (tile 5 in the middle, tile 1 top left) plus tile 10 alone.
    static constexpr int kMiddle = 5;
    static constexpr int kAlone = 10;
    // These are one-based building numbers, as the panel and the inventory take them. The
    // catalogue arrays need the number minus 1.
    static constexpr int kHotel = 37;
    static constexpr int kResidence = 1;
    static constexpr int kLandmark = 173;

    void SetUp() override {
        VillageClockFixture::SetUp();
        RunTweens();
        StartClock();  // 2026-12-26 09:00
        Frames(1);
        gm_->stepTutorial = 100;
        // Enough for the price test, which builds three times in a row and spends 100 lava and 8
        // workers in all.
        gm_->totalLava = 500;
        gm_->totalWorker = 50;
        v = MakeVillage();
        popups = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        v->obj_popupManager = &popups->gameObject();
        auto* canvas = scenes::MakeCanvas("Canvas");
        overlays = engine::GameObject::Create("OverUI_Container", canvas);
        v->OverUI_Container = overlays;
        v->UI_OverInfoGroup = UI_OverInfo::Template();
        scenes::BuildPlacementPanel(canvas, *v);
        // Has to follow the building of the panel, whose untouched size and content positions it
        // works from. The layout test checks offsets against these origin values.
        RecordPanel(v->modal_BldBuild, v->group_bldBuildTopContent, v->group_bldBuildBotContent,
                    {v->originSize_BldBuild_x, v->originSize_BldBuild_y, v->originPos_BldBuildContentTop_x,
                     v->originPos_BldBuildContentTop_y, v->originPos_BldBuildContentBot_x, v->originPos_BldBuildContentBot_y});
        GivePanelIcons(*v);

        MakeSquareTiles(*v, kAlone);
        // The panel refuses to open without a first-level panel beneath it, so nearly every test
        // depends on this flag.
        gm_->_depth1 = true;  // the inventory, opened from a tile
    }
    void TearDown() override {
        // The pulse of an active slot goes on after the panel is closed, so tweens may still hold
        // its images here. They are stopped before the base class takes the village down.
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }

    // Returns the new copy's serial. One building can have several copies, so the panel is told
    // both the building number and the serial.
    int Copy(int bldNum, int level = 1) { return NewCopy(*v, bldNum, level); }
    // A copy of bldNum standing on a tile in a status.
    void Stand(int tile, int bldNum, int status) {
        // Makes a new copy on each call, so the same hotel number can stand on several tiles at
        // once. A failed ASSERT leaves only this helper, not the test.
        const int serial = Copy(bldNum);
        ASSERT_TRUE(v->SetTilePhase(tile, EntryNow(bldNum, serial, status), false));
    }
    // The tile is chosen first, because the panel judges the slots by that tile's neighbours.
    // Nothing is asserted here, since some tests expect the call to be refused or to close the
    // panel.
    void Open(int tile, int bldNum, int serial) {
        v->select_TileNum = tile;
        v->ActiveBldBuildModal(bldNum, serial);
        Frames(4);
    }
    void Close() {
        v->DeactiveBldBuildModal();
        Frames(4);
    }
    // Each triple is type, value and unlock level. They share one float array for short tables,
    // and type and unlock level are cast back to int. The slots belong to the building, so all its
    // copies get them.
    void SetSlots(int bldNum, const std::array<std::array<float, 3>, 8>& slots) {
        for (size_t k = 0; k < 8; ++k)
            SetBonusSlot(*v, static_cast<size_t>(bldNum - 1), k, static_cast<int>(slots[k][0]), slots[k][1],
                         static_cast<int>(slots[k][2]));
    }
    Look LookOf(size_t k) const { return SlotLook(v->bldBuild_BonusTypeBox[k].get()); }
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    // Gives null both when the panel has no child of that name and when the child carries no
    // button; callers must check before clicking.
    engine::Button* ButtonNamed(const std::string& name) const {
        auto* o = v->modal_BldBuild->FindChild(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }

    System_VilleU1* v = nullptr;
    PopupManager* popups = nullptr;
    engine::GameObject* overlays = nullptr;
};

// Slots follow the surrounding tiles row by row, leaving out the middle: around tile 5, slots 0 to
// 7 look at tiles 1, 2, 3, 4, 6, 7, 8 and 9. Statuses 3, 4 and 9 count as working here, while 1
// and 6 do not.
TEST_F(PlacementPanelTest, SlotsAreJudgedAgainstTheBuildingsWorkingAround) {
    // Every slot rewards hotels (type 2) from level 1, except slot 7 (restaurants from level 3).
    SetSlots(kResidence, {{{2, 0.05f, 1}, {2, 0.05f, 1}, {2, 0.05f, 1}, {2, 0.05f, 1},
                           {2, 0.05f, 1}, {2, 0.05f, 1}, {2, 0.05f, 1}, {3, 0.05f, 3}}});
    // Around tile 5: hotels working (3), levelling up (4), under garbage (9), being built (1) and
    // demolished (6); a restaurant working below right; a shop working at the top.
    Stand(1, kHotel, 3);
    Stand(2, 142, 3);
    Stand(3, kHotel, 4);
    Stand(4, kHotel, 9);
    Stand(6, kHotel, 1);
    Stand(7, kHotel, 6);
    Stand(9, 96, 3);
    // The expected looks rest on these two catalogue types. If the catalogue changes, the test
    // stops here rather than failing slot by slot.
    ASSERT_EQ(v->bld_Type[142 - 1], 4);
    ASSERT_EQ(v->bld_Type[96 - 1], 3);
    struct Row {
        const char* what;
        int tile, level;
        std::array<Look, 8> looks;
    };
    // Tile 9's restaurant faces slot 7, which unlocks at level 3: locked for a level 1 copy,
    // active for a level 3 one. Seen from tile 1, the hotel on tile 4 lies straight below, which
    // is slot 6, so only that slot is active.
    const Row rows[] = {
        {"middle, level 1",
         kMiddle,
         1,
         {Look::Active, Look::Available, Look::Active, Look::Active, Look::Available, Look::Available, Look::Available,
          Look::Locked}},
        {"middle, level 3",
         kMiddle,
         3,
         {Look::Active, Look::Available, Look::Active, Look::Active, Look::Available, Look::Available, Look::Available,
          Look::Active}},
        // Tile 1's right-hand and lower neighbours: the shop (2), the hotel under garbage (4) and
        // tile 5, empty; the rest lies off the map.
        {"corner, level 1",
         1,
         1,
         {Look::Available, Look::Available, Look::Available, Look::Available, Look::Available, Look::Available,
          Look::Active, Look::Locked}},
        // No neighbours at all: nothing can be active.
        {"tile alone, level 3",
         kAlone,
         3,
         {Look::Available, Look::Available, Look::Available, Look::Available, Look::Available, Look::Available,
          Look::Available, Look::Available}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const int serial = Copy(kResidence, row.level);
        Open(row.tile, kResidence, serial);
        ASSERT_TRUE(v->isBldBuildActive);
        // The slot number in the message tells which neighbour was misjudged, as the slot order
        // maps straight to a direction.
        for (size_t k = 0; k < 8; ++k) EXPECT_EQ(LookOf(k), row.looks[k]) << "slot " << k;
        Close();
    }
}

TEST_F(PlacementPanelTest, ActiveSlotsPulseUntilTheNextOpening) {
    SetSlots(kResidence, {{{2, 0.05f, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    Stand(1, kHotel, 3);
    // The same copy is opened on both tiles, so only the surroundings can make the difference
    // between pulsing and standing still.
    const int serial = Copy(kResidence);
    Open(kMiddle, kResidence, serial);
    auto* box = v->bldBuild_BonusTypeBox[0].get();
    auto* textBox = v->bldBuild_BonusTextBox[0].get();
    EXPECT_NE(box->color, BuildingPanelLayout::SlotBoxLit());  // on its way to green
    // The box and its text box must change colour in step, so they are compared with each other
    // and not with a fixed colour, which would depend on the frame.
    EXPECT_EQ(box->color, textBox->color);
    EXPECT_TRUE(textBox->enabled());
    EXPECT_TRUE(v->bldBuild_BonusText[0]->enabled());
    Close();
    Frames(10);  // still pulsing behind the closed panel
    // Closing does not stop the pulse. Stopping it is left to the next opening, which is what the
    // second half checks.
    EXPECT_TRUE(engine::TweenManager::Instance().IsTweening(box));

    // Opened on a tile with no hotel next to it, the slot is only available and stays purple.
    Open(kAlone, kResidence, serial);
    Frames(10);
    // Opening has to stop the old pulse as well as reset the colour. With the tween still running,
    // the colour would drift away again during the ten frames.
    EXPECT_FALSE(engine::TweenManager::Instance().IsTweening(box));
    EXPECT_FALSE(engine::TweenManager::Instance().IsTweening(textBox));
    EXPECT_EQ(box->color, BuildingPanelLayout::SlotBoxLit());
    EXPECT_EQ(textBox->color, BuildingPanelLayout::SlotBoxLit());
}

// The text is the slot's value, raised by the research percentage and doubled for a copy of level
// 4 or more. The slots unlock at level 1, and on the lone tile they are merely available, yet the
// text is still filled in.
TEST_F(PlacementPanelTest, PercentagesCarryResearchAndDoubleFromLevelFour) {
    SetSlots(kHotel, {{{1, 0.05f, 1}, {1, 0.125f, 1}, {1, 0.1f, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                       {0, 0, 0}}});
    struct Case {
        int research, level;
        std::array<const char*, 3> texts;
    };
    // Rounding to one decimal comes last. With research 10, 12.5 becomes 13.75 and shows as 13.8;
    // doubled at level 5 it is 27.5, not twice the rounded 13.8. A trailing zero is dropped, as in
    // 11%.
    const Case cases[] = {
        {0, 1, {"5%", "12.5%", "10%"}},
        {0, 3, {"5%", "12.5%", "10%"}},
        {0, 4, {"10%", "25%", "20%"}},
        {10, 1, {"5.5%", "13.8%", "11%"}},
        {10, 5, {"11%", "27.5%", "22%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "research " << c.research << " level " << c.level);
        gm_->level_Type2[1] = c.research;
        Open(kAlone, kHotel, Copy(kHotel, c.level));
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(v->bldBuild_BonusText[k]->text(), c.texts[k]) << k;
        Close();
    }
    // The decimal mark follows the language.
    gm_->level_Type2[1] = 0;
    // The text is made when the panel opens, so the language must be set before Open.
    gm_->currentLangNum = 8;
    Open(kAlone, kHotel, Copy(kHotel, 1));
    EXPECT_EQ(v->bldBuild_BonusText[1]->text(), "12,5%");
    gm_->currentLangNum = 1;
}

// Ties three things together: the price shown, the amounts taken when the button is clicked, and
// the time the tile's overlay counts.
TEST_F(PlacementPanelTest, PriceIsWhatTheConstructionChargesAndCounts) {
    gm_->vipBuff_build = 0.1f;
    gm_->level_Type2[2] = 10;
    struct Case {
        const char* what;
        int bldNum, level;
        int lava, workers;
    };
    // Lava is 10 per level for all three. The hotel and the landmark also need one worker per
    // level, while the residence needs none.
    const Case cases[] = {
        {"residence level 2", kResidence, 2, 20, 0},
        {"hotel level 3", kHotel, 3, 30, 3},
        {"landmark level 5", kLandmark, 5, 50, 5},
    };
    int tile = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int serial = Copy(c.bldNum, c.level);
        // The buff takes a tenth off the build time, and rounding to whole seconds happens once,
        // after the reduction.
        const int seconds = engine::RoundToInt(v->CalcBuildTime(c.bldNum, c.level) * (1.0f - 0.1f));
        // Cleared so that a selection left by the previous round cannot help: the entry checked
        // below gets the right building only if the panel selected it.
        v->select_BldNum = v->select_BldSubNum = 0;  // the panel selects what it shows
        Open(tile, c.bldNum, serial);
        EXPECT_EQ(v->txt_bldBuildCost_Lava->text(), System_VilleU1::TextComma(c.lava));
        EXPECT_EQ(v->txt_bldBuildCost_Worker->text(), System_VilleU1::TextComma(c.workers));
        EXPECT_EQ(v->txt_bldBuildCost_Time->text(), System_VilleU1::TimerCalc(seconds));

        // The build button builds it for that price, and the overlay counts that time.
        const int lava = gm_->totalLava, workers = gm_->totalWorker;
        auto* build = ButtonNamed("Btn_Build");
        ASSERT_NE(build, nullptr);
        // Clicks the real button instead of calling the build method, so the button's wiring is
        // tested too.
        ASSERT_TRUE(build->Click());
        EXPECT_EQ(gm_->totalLava, lava - c.lava);
        EXPECT_EQ(gm_->totalWorker, workers - c.workers);
        // The tile must hold this very copy, told by its serial, with status 1 for a building
        // under construction.
        const auto entry = v->TileAt(tile);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->bldNum, c.bldNum);
        EXPECT_EQ(entry->serial, serial);
        EXPECT_EQ(entry->status, 1);
        auto* overlay = v->Container_Timer_VilleU1[static_cast<size_t>(tile - 1)].get();
        ASSERT_NE(overlay, nullptr);
        // The overlay keeps its time as a float, so it is rounded before it is compared with the
        // whole seconds the panel showed.
        EXPECT_EQ(engine::RoundToInt(overlay->GetComponent<UI_OverInfo>()->completeTime), seconds);
        // A successful build closes the panel by itself and brings the overlays back; no call to
        // Close is needed in this loop.
        EXPECT_FALSE(v->isBldBuildActive);
        EXPECT_FALSE(Shown(v->modal_BldBuild));
        EXPECT_TRUE(overlays->activeSelf());
        gm_->_depth1 = true;  // the build closed the inventory; open it again
        Frames(4);
        // The tile just used now holds a building, so each round takes the next one.
        ++tile;
    }
}

TEST_F(PlacementPanelTest, TimeFontSwitchesAtOneHour) {
    // A landmark of level 1 takes 5 x B x 60 s; B = 12 gives exactly an hour.
    gm_->var_buildtimeFloat1 = 12;
    struct Case {
        float vip;
        const char* font;
        float size;
    };
    // With the buff at 0.0002, 3600 seconds become 3599.28, rounded to 3599: just under the hour,
    // shown in the larger single font. Exactly 3600 already takes the other font at size 36.
    const Case cases[] = {{0.0002f, "System/SingleFont", 40}, {0.0f, "System/GlobalFont", 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        gm_->vipBuff_build = c.vip;
        const int serial = Copy(kLandmark);
        // Checks the boundary itself first, so that a change in the time formula is not mistaken
        // for a fault in the choice of font.
        ASSERT_EQ(v->PlacementPrice(kLandmark, 1).seconds, c.vip > 0 ? 3599 : 3600);
        Open(kAlone, kLandmark, serial);
        EXPECT_EQ(v->txt_bldBuildCost_Time->fontTerm(), c.font);
        EXPECT_EQ(v->txt_bldBuildCost_Time->fontSize, c.size);
        Close();
    }
}

TEST_F(PlacementPanelTest, LayoutYieldAndButtonOfTheShownCopy) {
    const auto r = static_cast<size_t>(96 - 1);  // a restaurant
    v->bld_Rank[r] = 0;
    v->bld_Bld_Height[r] = 12;
    // Raises the food yield by half, which turns the copy's 5 into 7.5.
    gm_->level_Type3[4] = 50;
    const int serial = Copy(96, 2);
    // Written to the copy's record and not to the catalogue: unlike the pick card, this panel
    // shows what the copy itself has.
    v->EditInvenData(96, serial, CopyRecord::Food, "5");  // x 1.5 = 7.5, halves to even: 8
    Open(kAlone, 96, serial);
    EXPECT_EQ(v->txt_bldBuildResType3_Food->text(), "+8");
    // The groups are indexed by type minus 1, so a restaurant, type 3, shows group 2 alone.
    for (size_t g = 0; g < 5; ++g) EXPECT_EQ(Shown(v->bldBuild_TypeResource[g]), g == 2) << g;
    for (size_t s = 0; s < 5; ++s)
        EXPECT_EQ(v->bldBuild_LvStars[s]->color, s < 2 ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit());
    EXPECT_TRUE(v->bldBuild_BtnImage->sprite.find("Frame_Button(Green)_m") != std::string::npos);
    const float normal = v->modal_BldBuild->transform.sizeDelta.y;
    // The building is 12 metres high, and the top content sits 120 units lower for it.
    EXPECT_FLOAT_EQ(v->group_bldBuildTopContent->transform.anchoredPosition.y, v->originPos_BldBuildContentTop_y - 120);
    Close();

    // A placed copy greys the button; a landmark is 140 units shorter.
    v->bld_Type[r] = 5;
    v->EditInvenData(96, serial, CopyRecord::Status, "3");
    Open(kAlone, 96, serial);
    EXPECT_TRUE(v->bldBuild_BtnImage->sprite.find("Frame_Button(Gray)_m") != std::string::npos);
    EXPECT_FLOAT_EQ(normal - v->modal_BldBuild->transform.sizeDelta.y, 140);
    EXPECT_FLOAT_EQ(v->group_bldBuildBotContent->transform.anchoredPosition.y, v->originPos_BldBuildContentBot_y - 140);
    for (const auto& group : v->bldBuild_TypeResource) EXPECT_FALSE(Shown(group));
}

// Covers three answers to the same call: refused when the levels do not fit, opened over a lone
// first-level panel, and closed when the panel is already up.
TEST_F(PlacementPanelTest, OpensOnlyOverTheInventoryAndASecondCallCloses) {
    const int serial = Copy(kHotel);
    struct Case {
        const char* what;
        bool depth1, depth2;
    };
    const Case refused[] = {{"no first-level panel", false, false}, {"a second-level panel open", true, true}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        gm_->_depth1 = c.depth1;
        gm_->_depth2 = c.depth2;
        Open(kAlone, kHotel, serial);
        EXPECT_FALSE(v->isBldBuildActive);
        EXPECT_FALSE(Shown(v->modal_BldBuild));
        // A refusal must not touch _depth2, which in the second row belongs to another panel.
        EXPECT_EQ(gm_->_depth2, c.depth2);
    }
    // The refused rows left both flags set, so they are put back to the inventory alone being
    // open.
    gm_->_depth1 = true;
    gm_->_depth2 = false;
    Open(kAlone, kHotel, serial);
    EXPECT_TRUE(v->isBldBuildActive);
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_TRUE(Shown(v->screen_BldInfo));
    EXPECT_FALSE(overlays->activeSelf());
    EXPECT_EQ(v->tempBldNum, kHotel);
    EXPECT_EQ(v->tempBldSubNum, serial);

    // Leaves isBldBuildActive set with its level released. The next call must then close the
    // panel, even though the flags alone would allow an opening.
    gm_->_depth2 = false;  // something let go of the second level while the panel stayed up
    Open(kAlone, kHotel, serial);
    EXPECT_FALSE(v->isBldBuildActive);
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_FALSE(Shown(v->modal_BldBuild));
    EXPECT_TRUE(overlays->activeSelf());
}

TEST_F(PlacementPanelTest, EveryBuildingsPanelHoldsItsContentOnTheScreenWithoutOverlaps) {
    // The whole catalogue: normal and rare ranks, tall buildings up to the growth cap, landmarks,
    // one- to three-line descriptions.
    std::string faults;
    // Counts every building with a fault, while only the first five are written out, which keeps
    // the message readable when a layout change breaks the whole catalogue.
    int failing = 0;
    for (int b = 1; b <= static_cast<int>(v->bld_Type.size()); ++b) {
        Open(kAlone, b, Copy(b));
        auto* modal = v->modal_BldBuild.get();
        auto* bottom = v->group_bldBuildBotContent.get();
        // The bottom part starts with a ribbon if one is showing and otherwise with the bonus
        // title; the rare ribbon is asked for first.
        const engine::GameObject* first = Shown(v->bldBuild_RibbonRare)   ? v->bldBuild_RibbonRare.get()
                                          : Shown(v->bldBuild_RibbonHoly) ? v->bldBuild_RibbonHoly.get()
                                                                          : bottom->FindChild("Txt_BonusTitle");
        // The parts go in as one ordered column, from the picture down to the build button. A part
        // added to the panel needs its place in this order.
        std::vector<const engine::GameObject*> column{&v->bldBuild_BldImage->gameObject(),
                                                      v->group_bldBuildTopContent->FindChild("Group_Stars"),
                                                      v->rect_bldBuildDesc.get(), first,
                                                      bottom->FindChild("Group_Bonus/TextBox_7")};
        const int type = v->bld_Type[static_cast<size_t>(b - 1)];
        // Landmarks, type 5, show no yield group, so none is added for them; adding a hidden group
        // would measure something the player does not see.
        if (type >= 1 && type <= 4) column.push_back(v->bldBuild_TypeResource[static_cast<size_t>(type - 1)].get());
        for (const char* path : {"Group_Cost/Txt_CostTitle", "Group_Cost", "Btn_Build"}) column.push_back(modal->FindChild(path));
        const std::string f = ColumnFaults(*modal, column);
        // The counter goes up only when there is a fault, because the empty check comes first and
        // cuts the condition short.
        if (!f.empty() && failing++ < 5) faults += "\n  building " + std::to_string(b) + ":" + f;
        // Without this the next Open would meet a panel still up and close it instead of showing
        // the next building.
        Close();
    }
    EXPECT_EQ(failing, 0) << faults;
}

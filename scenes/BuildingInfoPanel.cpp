/*
 * Lays out the building information panel: picture, stars, name, figures, bonus slots and one
 * yield row per building type. BuildBuildingPanelBody creates the widgets and collects them in a
 * BuildingPanelBody, which is then copied into the village manager's fields or, through
 * WireInfoWidgets, into a separate BldInfoWidgets. The bonus, yield and figure builders take a
 * parent of the caller's choice, so they can be used apart from the full body. Texts and pictures
 * set here are mostly placeholders or captions; the values are filled in later through the stored
 * widgets.
 */
#include "scenes/BuildingInfoPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/CollectionInfo.h"
#include "scenes/UiBuild.h"
#include "village/BuildingPanelLayout.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

const Color kSell(0.85f, 0.55f, 0.25f);
const Color kSelf(0.86f, 0.84f, 0.80f);

// Column and row of each bonus slot in slot order (Top_L .. Bot_R); the middle is the building.
constexpr std::array<Vec2, 8> kSlotCells{{{-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, 2}, {0, 2}, {1, 2}}};

// The picture of a figure chip by its name: workers, beds, gold, interval, food.
std::string ChipSprite(const std::string& chip) {
    // Chips are matched by exact object name, so a chip renamed in BuildYieldGroups without a
    // change here falls through to the star below.
    static const std::array<std::pair<const char*, const char*>, 5> kSprites{{{"Chip_Worker", "Icon_Worker"},
                                                                               {"Chip_Bed", "Icon_Bed"},
                                                                               {"Chip_Gold", "icon_Gold"},
                                                                               {"Chip_Timer", "Icon_Interval"},
                                                                               {"Chip_Food", "Icon_Food"}}};
    for (const auto& [name, sprite] : kSprites)
        if (chip == name) return std::string("atlas_global/") + sprite;
    return "atlas_global/Icon_Star";
}

// One figure of the yield row: its caption over its value.
engine::Text* YieldChip(GameObject* row, const std::string& name, float x, const char* caption) {
    GameObject* chip = MakeRect(row, name, {0.5f, 0.5f}, {x, 0}, {260, 130});
    MakeImage(chip, "Icon", {0.5f, 1}, {-80, -34}, {48, 48}, Color::White(), ChipSprite(name));
    auto* title = MakeTermLabel(chip, "Txt_Caption", {0.5f, 1}, {36, -34}, {170, 44}, 28, kSoftInk, caption);
    title->alignment = engine::Text::HAlign::Left;
    return MakeTermLabel(chip, "Txt_Value", {0.5f, 0}, {0, 34}, {250, 60}, 44, kInk);
}

}  // namespace

// Fills the eight slot entries of body; slot k of each array belongs to the same cell, and the
// object names count from 1. The grid's own height does not matter, because its children are
// placed from its centre and reach below it.
void BuildBonusSlots(GameObject* group, BuildingPanelBody& body) {
    MakeTermLabel(group, "Txt_BonusTitle", {0.5f, 1}, {0, -125}, {820, 44}, 32, kSoftInk, "Pick/Title_Bonus");
    GameObject* grid = MakeRect(group, "Group_Bonus", {0.5f, 1}, {0, -205}, {420, 10});
    MakeImage(grid, "Slot_Self", {0.5f, 0.5f}, {0, -120}, {120, 116}, kSelf, "atlas_global/Frame_SubBox(Sky)");
    for (size_t k = 0; k < kSlotCells.size(); ++k) {
        // Columns are 140 apart and rows 120, with y pointing up, so later rows get lower values.
        // Slot 4 (k = 3) is cell {-1, 1}, giving (-140, -120): level with Slot_Self and left of
        // it. Its icon box then goes to y -100 and its text box to y -160.
        const Vec2 cell{kSlotCells[k].x * 140.0f, -kSlotCells[k].y * 120.0f};
        auto* box = MakeImage(grid, "Slot_" + std::to_string(k + 1), {0.5f, 0.5f}, {cell.x, cell.y + 20}, {120, 76},
                              BuildingPanelLayout::SlotBoxRest());
        body.slotBox[k] = box;
        auto* icon = MakeImage(&box->gameObject(), "Icon_Type", {0.5f, 0.5f}, {0, 0}, {56, 56}, Color::White(),
                               "atlas_global/Icon_BldType_1");
        // Icon, text box and text start switched off one by one, each through its own component,
        // while the slot box stays visible in its resting colour. Code that fills a slot has to
        // enable each of the three it needs.
        icon->SetEnabled(false);
        body.slotIcon[k] = icon;
        auto* textBox = MakeImage(grid, "TextBox_" + std::to_string(k + 1), {0.5f, 0.5f}, {cell.x, cell.y - 40},
                                  {120, 38}, BuildingPanelLayout::SlotBoxLit());
        textBox->SetEnabled(false);
        body.slotTextBox[k] = textBox;
        auto* text =
            MakeTermLabel(&textBox->gameObject(), "Txt_Value", {0.5f, 0.5f}, {0, 0}, {120, 38}, 28, Color::White());
        text->SetEnabled(false);
        body.slotText[k] = text;
    }
}

// Creates the yield rows in building-type order and stores row n at yieldGroups[n - 1]. Without
// landmarkGroup, entry 4 is not written here, so a caller that reads all five must pass true.
void BuildYieldGroups(GameObject* group, BuildingPanelBody& body, bool landmarkGroup) {
    // Every row gets the same position and size, so they lie on top of each other; whoever shows a
    // building has to leave just the matching one active.
    auto row = [&](int index) {
        GameObject* r =
            MakeModalFrame(group, "Group_Yield" + std::to_string(index + 1), {0.5f, 0}, {0, 71}, {880, 142}, kBand);
        body.yieldGroups[static_cast<size_t>(index)] = r;
        return r;
    };
    GameObject* residence = row(0);
    body.worker = YieldChip(residence, "Chip_Worker", 0, "Pick/Title_Workers");
    GameObject* hotel = row(1);
    body.hotelBed = YieldChip(hotel, "Chip_Bed", -280, "Pick/Title_Beds");
    body.hotelGold = YieldChip(hotel, "Chip_Gold", 0, "Pick/Title_Gold");
    body.hotelTimer = YieldChip(hotel, "Chip_Timer", 280, "Pick/Title_Interval");
    GameObject* restaurant = row(2);
    body.food = YieldChip(restaurant, "Chip_Food", -280, "Pick/Title_Food");
    body.foodGold = YieldChip(restaurant, "Chip_Gold", 0, "Pick/Title_Gold");
    body.foodTimer = YieldChip(restaurant, "Chip_Timer", 280, "Pick/Title_Interval");
    GameObject* shopping = row(3);
    body.shopGold = YieldChip(shopping, "Chip_Gold", -140, "Pick/Title_Gold");
    body.shopTimer = YieldChip(shopping, "Chip_Timer", 140, "Pick/Title_Interval");
    // One group per building type; a landmark's yields no figure and is never shown.
    if (landmarkGroup) row(4);
}

BuildingFigures BuildBuildingFigures(GameObject* top, float rowY, float descY) {
    // Places a right-aligned caption and a left-aligned value around x, so the two meet there
    // whatever their lengths. For Score, x is -200: the caption is centred at -300 and 190 wide,
    // ending at -205, and the value is centred at -110 and 170 wide, starting at -195.
    auto pair = [&](const std::string& field, float x, const char* caption) {
        auto* title = MakeTermLabel(top, "Txt_" + field + "Title", {0.5f, 1}, {x - 100, rowY}, {190, 50}, 32,
                                    kSoftInk, caption);
        title->alignment = engine::Text::HAlign::Right;
        auto* value = MakeTermLabel(top, "Txt_" + field, {0.5f, 1}, {x + 90, rowY}, {170, 50}, 36, kInk);
        value->alignment = engine::Text::HAlign::Left;
        return value;
    };
    BuildingFigures figures;
    figures.score = pair("Score", -200, "Pick/Title_Score");
    figures.height = pair("Height", 220, "Pick/Title_Height");
    figures.desc = MakeTermLabel(top, "Txt_Desc", {0.5f, 1}, {0, descY}, {820, 70}, 32, kSoftInk);
    // The pivot makes descY the top edge of the description, so a longer text can extend downwards
    // without moving up into the figures.
    figures.desc->gameObject().transform.pivot = {0.5f, 1};
    figures.desc->verticalAlignment = engine::Text::VAlign::Top;
    return figures;
}

// Makes sure the shared backdrop exists before the panel is created; the overload without a
// manager builds the body alone and leaves any backdrop to its caller.
BuildingPanelBody BuildBuildingPanelBody(GameObject* canvas, System_VilleU1& ville, const std::string& name,
                                         float bottomRoom) {
    BuildingPanelBackdrop(canvas, ville);
    return BuildBuildingPanelBody(canvas, name, bottomRoom);
}

BuildingPanelBody BuildBuildingPanelBody(GameObject* canvas, const std::string& name, float bottomRoom) {
    // bottomRoom is a free strip under the content for the caller's buttons, and the panel grows
    // by exactly that much.
    const float height = kBuildingPanelBody + bottomRoom;
    BuildingPanelBody body;
    // Centred on the screen: the growth of a tall building or a long description spreads over
    // both edges, so even the tallest panel stays on the screen.
    GameObject* modal = MakeModalFrame(canvas, name, {0.5f, 0.5f}, {0, 0}, {920, height}, kPanel);
    body.modal = modal;

    body.typeIcon = MakeImage(modal, "Icon_Type", {0, 1}, {64, -64}, {60, 60}, Color::White(), "atlas_global/Icon_BldType_1");
    body.typeName = MakeTermLabel(modal, "Txt_TypeName", {0, 1}, {250, -64}, {300, 60}, 34, kSoftInk);
    body.typeName->alignment = engine::Text::HAlign::Left;
    body.image = MakeImage(modal, "Img_Building", {0.5f, 1}, {0, -200}, {300, 300}, kPicture);

    GameObject* top = MakeRect(modal, "Group_TopContent", {0.5f, 1}, {0, -360}, {880, 280});
    // Hangs from its top edge, 360 below the modal's top. The picture, 300 high and centred at
    // 200, ends at 350, which leaves a gap of 10.
    top->transform.pivot = {0.5f, 1};
    body.top = top;
    GameObject* stars = MakeRect(top, "Group_Stars", {0.5f, 1}, {0, -25}, {300, 44});
    // Centres five stars on the group: s - 2 runs from -2 to 2, giving x of -112, -56, 0, 56 and
    // 112. All start unlit.
    for (size_t s = 0; s < body.stars.size(); ++s)
        body.stars[s] = MakeImage(stars, "Star_" + std::to_string(s + 1), {0.5f, 0.5f},
                                  {(static_cast<float>(s) - 2.0f) * 56.0f, 0}, {44, 44},
                                  BuildingPanelLayout::StarUnlit(), "atlas_global/Icon_LevelStarPlain");
    body.name = MakeTermLabel(top, "Txt_Name", {0.5f, 1}, {0, -85}, {840, 70}, 52, kInk);
    FitOnOneLine(body.name);
    // Relative to the group's top, the figures are centred at 155 and end at 180; the description
    // starts at 200 and, at 70 high, ends at 270 within the group's 280.
    const BuildingFigures figures = BuildBuildingFigures(top, -155, -200);
    body.score = figures.score;
    body.height = figures.height;
    body.desc = figures.desc;

    GameObject* bottom = MakeRect(modal, "Group_BotContent", {0.5f, 0}, {0, bottomRoom}, {880, 660});
    // Standing on its bottom edge at bottomRoom, the group rests right on top of the caller's
    // strip.
    bottom->transform.pivot = {0.5f, 0};
    body.bottom = bottom;
    // Both ribbons share one spot and start inactive. The object is returned rather than the
    // image, so that activating it brings the label along.
    auto ribbon = [&](const char* ribbonName, Color color, const char* term) {
        auto* image = MakeImage(bottom, ribbonName, {0.5f, 1}, {0, -45}, {340, 58}, color);
        MakeTermLabel(&image->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {340, 58}, 34, Color::White(), term);
        image->gameObject().SetActive(false);
        return &image->gameObject();
    };
    body.ribbonRare = ribbon("Ribbon_Rare", kRare, "Pick/Title_RareBuilding");
    body.ribbonHoly = ribbon("Ribbon_Holy", kHoly, "Pick/Title_HolyBuilding");
    BuildBonusSlots(bottom, body);
    BuildYieldGroups(bottom, body, true);
    return body;
}

// Copies the widgets of a finished body into w. It mirrors the assignments in
// BuildBuildingInfoPanel, so a widget added to the body usually has to be added in both places.
// Buttons are not part of the body and are left to the caller.
void WireInfoWidgets(BldInfoWidgets& w, const BuildingPanelBody& body) {
    w.modal_BldInfo = body.modal;
    w.group_bldInfoTopContent = body.top;
    w.group_bldInfoBotContent = body.bottom;
    w.bldInfo_BldImage = body.image;
    w.bldInfo_TypeIcon = body.typeIcon;
    w.txt_bldInfoTypeName = body.typeName;
    w.bldInfo_RibbonRare = body.ribbonRare;
    w.bldInfo_RibbonHoly = body.ribbonHoly;
    w.txt_bldInfoName = body.name;
    w.txt_bldInfoScore = body.score;
    w.txt_bldInfoHeight = body.height;
    w.txt_bldInfoDesc = body.desc;
    // The same object that carries the description text, handed over as a GameObject so that its
    // rectangle can be reached.
    w.rect_bldInfoDesc = &body.desc->gameObject();
    // The fixed bounds 5 and 8 must match the arrays on both sides. Entry 4 of the yield groups is
    // the landmark's row.
    for (size_t s = 0; s < 5; ++s) {
        w.bldInfo_LvStars[s] = body.stars[s];
        w.bldInfo_TypeResource[s] = body.yieldGroups[s];
    }
    for (size_t k = 0; k < 8; ++k) {
        w.bldInfo_BonusTypeIcon[k] = body.slotIcon[k];
        w.bldInfo_BonusTypeBox[k] = body.slotBox[k];
        w.bldInfo_BonusText[k] = body.slotText[k];
        w.bldInfo_BonusTextBox[k] = body.slotTextBox[k];
    }
    w.txt_bldInfoResType1_Worker = body.worker;
    w.txt_bldInfoResType2_Bed = body.hotelBed;
    w.txt_bldInfoResType2_Gold = body.hotelGold;
    w.txt_bldInfoResType2_Timer = body.hotelTimer;
    w.txt_bldInfoResType3_Food = body.food;
    w.txt_bldInfoResType3_Gold = body.foodGold;
    w.txt_bldInfoResType3_Timer = body.foodTimer;
    w.txt_bldInfoResType4_Gold = body.shopGold;
    w.txt_bldInfoResType4_Timer = body.shopTimer;
}

// Returns the backdrop the manager already holds, or creates and stores one, so several panels can
// share it. BuildBuildModal sets the same field without looking: run earlier, its backdrop is
// reused here; run later, it replaces the stored one.
GameObject* BuildingPanelBackdrop(GameObject* canvas, System_VilleU1& ville) {
    if (auto* existing = ville.screen_BldInfo.get()) return existing;
    GameObject* backdrop = MakeBackdrop(canvas, "Screen_BldInfo", kBackdrop);
    ville.screen_BldInfo = backdrop;
    return backdrop;
}

void BuildBuildingInfoPanel(GameObject* canvas, System_VilleU1& ville) {
    // Called before the next line so that Screen_BldInfo is created ahead of Screen_OverVilleInfo;
    // the call inside BuildBuildingPanelBody then finds it and adds nothing.
    BuildingPanelBackdrop(canvas, ville);
    ville.screen_OverVilleInfo = MakeBackdrop(canvas, "Screen_OverVilleInfo", kBackdrop);

    BuildingPanelBody body = BuildBuildingPanelBody(canvas, ville, "Modal_BldInfo", 170);
    ville.modal_BldInfo = body.modal;
    ville.group_bldInfoTopContent = body.top;
    ville.group_bldInfoBotContent = body.bottom;
    ville.bldInfo_BldImage = body.image;
    ville.bldInfo_TypeIcon = body.typeIcon;
    ville.txt_bldInfoTypeName = body.typeName;
    ville.bldInfo_RibbonRare = body.ribbonRare;
    ville.bldInfo_RibbonHoly = body.ribbonHoly;
    ville.txt_bldInfoName = body.name;
    ville.txt_bldInfoScore = body.score;
    ville.txt_bldInfoHeight = body.height;
    ville.txt_bldInfoDesc = body.desc;
    ville.rect_bldInfoDesc = &body.desc->gameObject();
    for (size_t s = 0; s < 5; ++s) {
        ville.bldInfo_LvStars[s] = body.stars[s];
        ville.bldInfo_TypeResource[s] = body.yieldGroups[s];
    }
    for (size_t k = 0; k < 8; ++k) {
        ville.bldInfo_BonusTypeIcon[k] = body.slotIcon[k];
        ville.bldInfo_BonusTypeBox[k] = body.slotBox[k];
        ville.bldInfo_BonusText[k] = body.slotText[k];
        ville.bldInfo_BonusTextBox[k] = body.slotTextBox[k];
    }
    ville.txt_bldInfoResType1_Worker = body.worker;
    ville.txt_bldInfoResType2_Bed = body.hotelBed;
    ville.txt_bldInfoResType2_Gold = body.hotelGold;
    ville.txt_bldInfoResType2_Timer = body.hotelTimer;
    ville.txt_bldInfoResType3_Food = body.food;
    ville.txt_bldInfoResType3_Gold = body.foodGold;
    ville.txt_bldInfoResType3_Timer = body.foodTimer;
    ville.txt_bldInfoResType4_Gold = body.shopGold;
    ville.txt_bldInfoResType4_Timer = body.shopTimer;

    engine::Ref<System_VilleU1> ref(&ville);
    // The button group is centred at 85, half of the 170 reserved as bottomRoom above; at 120 high
    // it covers 25 to 145 and stays clear of the yield rows. Change the two numbers together.
    GameObject* sellGroup = MakeRect(body.modal, "DisableDeleteBld", {0.5f, 0}, {0, 85}, {460, 120});
    // The manager gets the group around the button, not the button itself, so switching the group
    // covers everything in it.
    ville.disableDeleteBld = sellGroup;
    auto* sell =
        MakeTermButton(sellGroup, "Btn_Sell", {0.5f, 0.5f}, {0, 0}, {460, 120}, kSell, "Building/Btn_Sell", 44);
    // Like the close button below, this captures a Ref instead of the plain reference, so the
    // handler does nothing once the manager is gone.
    sell->onClick.Bind("System_VilleU1::ActiveDeleteModal", [ref] {
        if (auto* v = ref.get()) v->ActiveDeleteModal();
    });

    auto* close = MakeCloseX(body.modal);
    close->onClick.Bind("System_VilleU1::DeactiveBldInfoModal", [ref] {
        if (auto* v = ref.get()) v->DeactiveBldInfoModal();
    });
}

}  // namespace scenes

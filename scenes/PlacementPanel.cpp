/*
 * Assembles the village's placement panel and the smaller confirmation that can stand over it,
 * then hands their parts to the village manager. The manager's fields are the only link between
 * the two sides: the builders create objects and store them there, and the buttons call back into
 * the manager. The shared body builder returns a bundle of parts, WireBody copies it into the
 * fields, and BuildPlacementPanel adds the price row and the buttons. Creation order matters
 * throughout, because later siblings on the canvas draw over earlier ones.
 */
#include "scenes/PlacementPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/UiBuild.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

const Color kDark(0, 0, 0, 0.7f);
const Color kBuild(0.25f, 0.60f, 0.35f);
const Color kCancel(0.55f, 0.55f, 0.60f);

// Under the bottom group: the build button, the cost row and the cost caption over it.
constexpr float kBottomRoom = 345;

// One figure of the cost row: icon, caption, value.
engine::Text* CostChip(GameObject* row, const std::string& name, float x, const char* caption) {
    // Chips are 270 wide and the caller places them at -290, 0 and 290, which leaves gaps of 20
    // and fills 850 of the row's 880.
    GameObject* chip = MakeRect(row, name, {0.5f, 0.5f}, {x, 0}, {270, 120});
    // The icon follows from the object's name: "Chip_Lava" and "Chip_Worker" have their own, and
    // any other name, such as "Chip_Time", gets the interval icon. Renaming a chip therefore
    // changes its picture.
    const std::string sprite = name == "Chip_Lava" ? "Icon_Lava" : name == "Chip_Worker" ? "Icon_Worker" : "Icon_Interval";
    MakeRect(chip, "Icon", {0.5f, 1}, {-85, -32}, {48, 48})->AddComponent<engine::Image>()->sprite =
        "atlas_global/" + sprite;
    auto* title = MakeTermLabel(chip, "Txt_Caption", {0.5f, 1}, {30, -32}, {180, 44}, 28, kSoftInk, caption);
    title->alignment = engine::Text::HAlign::Left;
    return MakeTermLabel(chip, "Txt_Value", {0.5f, 0}, {0, 30}, {260, 56}, 40, kInk);
}

void WireBody(const BuildingPanelBody& body, System_VilleU1& ville) {
    ville.modal_BldBuild = body.modal;
    ville.group_bldBuildTopContent = body.top;
    ville.group_bldBuildBotContent = body.bottom;
    ville.bldBuild_BldImage = body.image;
    ville.bldBuild_TypeIcon = body.typeIcon;
    ville.txt_bldBuildTypeName = body.typeName;
    ville.bldBuild_RibbonRare = body.ribbonRare;
    ville.bldBuild_RibbonHoly = body.ribbonHoly;
    ville.txt_bldBuildName = body.name;
    ville.txt_bldBuildScore = body.score;
    ville.txt_bldBuildHeight = body.height;
    ville.txt_bldBuildDesc = body.desc;
    // The description is stored twice, as a text and as the object carrying it, so both fields
    // refer to the same label.
    ville.rect_bldBuildDesc = &body.desc->gameObject();
    // The bounds 5 and 8 must match the array sizes in both the body bundle and the manager; slot
    // k of one goes to slot k of the other.
    for (size_t s = 0; s < 5; ++s) {
        ville.bldBuild_LvStars[s] = body.stars[s];
        ville.bldBuild_TypeResource[s] = body.yieldGroups[s];
    }
    for (size_t k = 0; k < 8; ++k) {
        ville.bldBuild_BonusTypeIcon[k] = body.slotIcon[k];
        ville.bldBuild_BonusTypeBox[k] = body.slotBox[k];
        ville.bldBuild_BonusText[k] = body.slotText[k];
        ville.bldBuild_BonusTextBox[k] = body.slotTextBox[k];
    }
    ville.txt_bldBuildResType1_Worker = body.worker;
    ville.txt_bldBuildResType2_Bed = body.hotelBed;
    ville.txt_bldBuildResType2_Gold = body.hotelGold;
    ville.txt_bldBuildResType2_Timer = body.hotelTimer;
    ville.txt_bldBuildResType3_Food = body.food;
    ville.txt_bldBuildResType3_Gold = body.foodGold;
    ville.txt_bldBuildResType3_Timer = body.foodTimer;
    ville.txt_bldBuildResType4_Gold = body.shopGold;
    ville.txt_bldBuildResType4_Timer = body.shopTimer;
}

// The same-building question, a second-level modal over the placement panel.
void BuildSameBuildConfirm(GameObject* canvas, System_VilleU1& ville) {
    // The dark backdrop is made before the frame so that it covers what lies below but not the
    // question itself.
    ville.screenBlack_Depth2 = MakeBackdrop(canvas, "ScreenBlack_Depth2", kDark);
    GameObject* confirm = MakeModalFrame(canvas, "Modal_ConfirmSameBuild", {0.5f, 0.5f}, {0, 0}, {820, 520}, kPanel);
    ville.modal_ConfirmSameBuild = confirm;
    auto* desc = MakeTermLabel(confirm, "Txt_DescSameBuild", {0.5f, 1}, {0, -130}, {740, 70}, 38, kInk,
                       "Village/Desc_SameBuildConfirm");
    ville.txt_descSameBuild = desc;
    FitInBox(desc);
    // Confirming calls the same operation as the panel's own build button, so ProceedBuild is
    // reached from two places.
    BindVille(MakeTermButton(confirm, "Btn_ConfirmSameBuild", {0.5f, 0}, {-190, 110}, {340, 120}, kBuild,
                    "Config/Btn_Confirm", 44),
         "System_VilleU1::ProceedBuild", ville, &System_VilleU1::ProceedBuild);
    BindVille(MakeTermButton(confirm, "Btn_CancelSameBuild", {0.5f, 0}, {190, 110}, {340, 120}, kCancel,
                             "Config/Btn_Cancel", 44),
              "System_VilleU1::DeactiveSameBuildModal", ville, &System_VilleU1::DeactiveSameBuildModal);
}

}  // namespace

// Works bottom to top: shared backdrop, raised information panel, placement body with its price
// and buttons, and last the same-building question.
void BuildPlacementPanel(GameObject* canvas, System_VilleU1& ville) {
    BuildingPanelBackdrop(canvas, ville);
    // The shared backdrop and the information panel were made before the inventory, yet both
    // panels open over it: they move up to just under this one.
    for (auto* o : {ville.screen_BldInfo.get(), ville.screen_OverVilleInfo.get(), ville.modal_BldInfo.get()})
        if (o && o->parent() == canvas) o->SetAsLastSibling();
    // Must follow the loop above: the body is added as a new last child and so lands over the
    // panels just raised.
    const BuildingPanelBody body = BuildBuildingPanelBody(canvas, ville, "Modal_BldBuild", kBottomRoom);
    WireBody(body, ville);

    // The price of building: time, lava, workers, over the build button.
    GameObject* cost = MakeRect(body.modal, "Group_Cost", {0.5f, 0}, {0, 220}, {880, 120});
    cost->AddComponent<engine::Image>()->color = kBand;
    MakeTermLabel(cost, "Txt_CostTitle", {0.5f, 1}, {0, 30}, {600, 44}, 30, kSoftInk, "Building/Title_BuildCost");
    ville.txt_bldBuildCost_Time = CostChip(cost, "Chip_Time", -290, "Building/Title_BuildTime");
    ville.txt_bldBuildCost_Lava = CostChip(cost, "Chip_Lava", 0, "Building/Title_Lava");
    ville.txt_bldBuildCost_Worker = CostChip(cost, "Chip_Worker", 290, "Pick/Title_Workers");

    auto* build =
        MakeTermButton(body.modal, "Btn_Build", {0.5f, 0}, {0, 85}, {460, 110}, kBuild, "Building/Btn_Build", 44);
    // The image on the button's own object, kept so that the manager can reach the button's look
    // as well as its click.
    ville.bldBuild_BtnImage = build->gameObject().GetComponent<engine::Image>();
    BindVille(build, "System_VilleU1::ProceedBuild", ville, &System_VilleU1::ProceedBuild);

    auto* close = MakeCloseX(body.modal);
    BindVille(close, "System_VilleU1::DeactiveBldBuildModal", ville, &System_VilleU1::DeactiveBldBuildModal);

    BuildSameBuildConfirm(canvas, ville);
}

}  // namespace scenes

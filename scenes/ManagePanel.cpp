/*
 * Builds the management modal of a placed building: a body from BuildBuildingPanelBody, then the
 * view row, bonus row and buttons in the room kept free below it. WireBody copies the body's parts
 * into System_VilleU1, whose methods most of the buttons call. System_Homestay is optional:
 * without it, its two panels are left out and its button gets no handler. BuildLevelUpHeader
 * stands apart, adding a name plate to the level-up modal, and has to run once that modal exists.
 */
#include "scenes/ManagePanel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/System_Homestay.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/UiBuild.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {


// Under the bottom group: the buttons, the bonus row and the view row over them.
constexpr float kBottomRoom = 330;

// Hands the parts of the finished body to the manager's fields and creates nothing itself.
// body.desc is dereferenced to reach its object, so it must not be null.
void WireBody(const BuildingPanelBody& body, System_VilleU1& ville) {
    ville.modal_BldManage = body.modal;
    ville.group_bldManageTopContent = body.top;
    ville.group_bldManageBotContent = body.bottom;
    ville.bldManage_BldImage = body.image;
    ville.bldManage_TypeIcon = body.typeIcon;
    ville.txt_bldManageTypeName = body.typeName;
    ville.bldManage_RibbonRare = body.ribbonRare;
    ville.bldManage_RibbonHoly = body.ribbonHoly;
    ville.txt_bldManageName = body.name;
    ville.txt_bldManageScore = body.score;
    ville.txt_bldManageHeight = body.height;
    ville.txt_bldManageDesc = body.desc;
    ville.rect_bldManageDesc = &body.desc->gameObject();
    // Stars and yield groups share a loop because both have five entries; the arrays on both sides
    // have to keep at least that size.
    for (size_t s = 0; s < 5; ++s) {
        ville.bldManage_LvStars[s] = body.stars[s];
        ville.bldManage_TypeResource[s] = body.yieldGroups[s];
    }
    for (size_t k = 0; k < 8; ++k) {
        ville.bldManage_BonusTypeIcon[k] = body.slotIcon[k];
        ville.bldManage_BonusTypeBox[k] = body.slotBox[k];
        ville.bldManage_BonusText[k] = body.slotText[k];
        ville.bldManage_BonusTextBox[k] = body.slotTextBox[k];
    }
    // The number after ResType matches the body's kinds: 1 worker, 2 hotel, 3 food, 4 shop. Two
    // swapped lines of the same kind of label would still compile and put figures in the wrong
    // group.
    ville.txt_bldManageResType1_Worker = body.worker;
    ville.txt_bldManageResType2_Bed = body.hotelBed;
    ville.txt_bldManageResType2_Gold = body.hotelGold;
    ville.txt_bldManageResType2_Timer = body.hotelTimer;
    ville.txt_bldManageResType3_Food = body.food;
    ville.txt_bldManageResType3_Gold = body.foodGold;
    ville.txt_bldManageResType3_Timer = body.foodTimer;
    ville.txt_bldManageResType4_Gold = body.shopGold;
    ville.txt_bldManageResType4_Timer = body.shopTimer;
}

// A caption over its value, both centred on x.
engine::Text* Figure(GameObject* row, const std::string& name, float x, float width, const char* caption) {
    // The caption keeps its fixed term and is not returned; the caller stores only the value
    // label. In the 124-high bonus row the caption spans 76 to 116 from the bottom and the value 4
    // to 56, so they do not touch.
    MakeTermLabel(row, name + "_Caption", {0.5f, 1}, {x, -28}, {width, 40}, 28, kSoftInk, caption);
    return MakeTermLabel(row, name, {0.5f, 0}, {x, 30}, {width, 52}, 40, kInk);
}

// The popup with the six parts of the total bonus, hidden; it slides up to `rect_bonusDetail`.
void BuildBonusDetail(GameObject* modal, System_VilleU1& ville) {
    // One constant places both the marker and the popup, so the popup is built exactly where its
    // slide ends. The marker is a separate object and keeps that target while the popup moves.
    constexpr Vec2 kPlace{0, 640};
    GameObject* anchor = MakeRect(modal, "rect_bonusDetail", {0.5f, 0}, kPlace, {10, 10});
    ville.rect_bonusDetail = anchor;
    GameObject* popup = MakeModalFrame(modal, "BldManageBonusDetail", {0.5f, 0}, kPlace, {700, 560}, kCard);
    ville.bldManageBonusDetail = popup;
    MakeTermLabel(popup, "Txt_Title", {0.5f, 1}, {0, -55}, {540, 56}, 38, kInk, "Building/Title_BonusDetail");
    static constexpr std::array<const char*, 6> kCaptions{"Building/Detail_Neighbour", "Building/Detail_View",
                                                          "Building/Detail_Spot",      "Building/Detail_Landmark",
                                                          "Building/Detail_Research",  "Building/Detail_Special"};
    for (size_t d = 0; d < kCaptions.size(); ++d) {
        // Rows go down 66 at a time, from -130 for the first to -460 for the sixth, within the
        // popup's height of 560. Across, the caption box ends at 90 and the value box begins at
        // 100.
        const float y = -130 - 66 * static_cast<float>(d);
        auto* caption = MakeTermLabel(popup, "Txt_DetailCaption_" + std::to_string(d + 1), {0.5f, 1}, {-110, y},
                                      {400, 52}, 32, kSoftInk, kCaptions[d]);
        caption->alignment = engine::Text::HAlign::Left;
        auto* value = MakeTermLabel(popup, "Txt_Detail_" + std::to_string(d + 1), {0.5f, 1}, {200, y}, {200, 52}, 34,
                                    kInk);
        value->alignment = engine::Text::HAlign::Right;
        // Slot d follows the order of kCaptions, from 0 for the neighbour part to 5 for the
        // special part. Reordering the captions alone would put the figures beside the wrong
        // names.
        ville.bldManage_BonusDetailText[d] = value;
    }
    BindVille(MakeCloseX(popup), "System_VilleU1::DeactiveBldManageBonusDetail", ville,
              &System_VilleU1::DeactiveBldManageBonusDetail);
}

// The homestay button beside the picture: its cap and its icon.
void BuildHomestayButton(GameObject* modal, System_VilleU1& ville, System_Homestay* homestay) {
    auto* button = MakeButton(modal, "Btn_Homestay", {1, 1}, {-150, -210}, {180, 180}, Color::White());
    GameObject& obj = button->gameObject();
    // The button's own image is made fully transparent, so what shows is the cap, the icon and the
    // caption.
    if (auto* frame = obj.GetComponent<engine::Image>()) frame->color = Color(1, 1, 1, 0);
    ville.bldManage_ManagerBtn = &obj;
    ville.bldManage_ManagerBtnCap =
        MakeImage(&obj, "Img_Cap", {0.5f, 0.5f}, {0, 10}, {150, 150}, kGrey, "atlas_global/Image_BigCircle");
    ville.bldManage_ManagerIcon = MakeImage(&obj, "Img_Icon", {0.5f, 0.5f}, {0, 10}, {110, 110}, Color::White(),
                                            "atlas_global/Icon_HomeStayAdd");
    MakeTermLabel(&obj, "Txt_Caption", {0.5f, 0}, {0, 0}, {180, 40}, 26, kInk, "Building/Btn_Homestay");
    // Hidden until bldManage_ManagerBtn is switched on. The fields are set before the return
    // below, so the manager has the button even when there is no homestay to open.
    obj.SetActive(false);
    if (!homestay) return;
    engine::Ref<System_Homestay> ref(homestay);
    button->onClick.Bind("System_Homestay::OpenHomestayList", [ref] {
        if (auto* h = ref.get()) h->OpenHomestayList();
    });
}

// The homestay's two second-level panels: the stay-out question and the list of friends to host.
void BuildHomestayPanels(GameObject* canvas, System_VilleU1& ville, System_Homestay& homestay) {
    engine::Ref<System_Homestay> ref(&homestay);
    // Both managers work with one depth 2 screen. The reference is copied at this moment, so the
    // village's field has to be filled earlier for the homestay to share it.
    homestay.screenBlack_Depth2 = ville.screenBlack_Depth2;
    GameObject* stayOut = MakeModalFrame(canvas, "Modal_StayOut", {0.5f, 0.5f}, {0, 0}, {860, 520}, kPanel);
    homestay.modal_StayOut = stayOut;
    MakeTermLabel(stayOut, "Txt_Title", {0.5f, 1}, {0, -70}, {760, 60}, 44, kInk, "Homestay/Title_StayOut");
    auto* nick = MakeTermLabel(stayOut, "Txt_NickName", {0.5f, 1}, {0, -170}, {760, 70}, 44, kInk);
    // Sets a font term but no text term, since a nickname is not a translated phrase.
    nick->SetFontTerm("System/GlobalFont");
    homestay.txt_stayOutNickName = nick;
    auto* close = MakeTermButton(stayOut, "Btn_Cancel", {0.5f, 0}, {0, 100}, {340, 120}, kGrey, "Config/Btn_Cancel", 40);
    // These handlers call the homestay, not the village manager, so they are bound directly and
    // not through BindVille. The Ref is tested at each tap, and nothing happens if the homestay is
    // gone.
    close->onClick.Bind("System_Homestay::CloseStayOut", [ref] {
        if (auto* h = ref.get()) h->CloseStayOut();
    });

    GameObject* list = MakeModalFrame(canvas, "Modal_HomestayList", {0.5f, 0.5f}, {0, 0}, {900, 1100}, kPanel);
    homestay.modal_HomestayList = list;
    MakeTermLabel(list, "Txt_Title", {0.5f, 1}, {0, -70}, {700, 60}, 44, kInk, "Homestay/Title_FriendList");
    auto* closeList = MakeCloseX(list);
    closeList->onClick.Bind("System_Homestay::CloseHomestayList", [ref] {
        if (auto* h = ref.get()) h->CloseHomestayList();
    });
}

}  // namespace

void BuildManagePanel(GameObject* canvas, System_VilleU1& ville, System_Homestay* homestay) {
    // The body comes first because it supplies the modal that the rows and buttons below are
    // attached to.
    const BuildingPanelBody body = BuildBuildingPanelBody(canvas, ville, "Modal_BldManage", kBottomRoom);
    WireBody(body, ville);
    GameObject* modal = body.modal;

    // Measured from the modal's bottom edge, the lower buttons take 23 to 133, the bonus row 143
    // to 267 and this row 272 to 328, just inside the 330 of kBottomRoom. After moving or
    // enlarging one of them, check the others and that constant.
    GameObject* view = MakeRect(modal, "Group_View", {0.5f, 0}, {0, 300}, {880, 56});
    auto* viewCaption = MakeTermLabel(view, "Txt_ViewCaption", {0.5f, 0.5f}, {-280, 0}, {300, 56}, 32, kSoftInk,
                                      "Building/Title_ViewStatus");
    viewCaption->alignment = engine::Text::HAlign::Right;
    // The average term is a starting text; it stands until txt_bldManageScenery is written.
    auto* scenery = MakeTermLabel(view, "txt_bldManageScenery", {0.5f, 0.5f}, {170, 0}, {560, 56}, 36, kInk,
                                  "UI/ViewStatus_Average");
    scenery->alignment = engine::Text::HAlign::Left;
    ville.txt_bldManageScenery = scenery;

    GameObject* bonus = MakeModalFrame(modal, "Group_Bonus", {0.5f, 0}, {0, 205}, {880, 124}, kBand);
    // This frame is a fixed row and not a popup, so it is switched on here and then shows and
    // hides with the modal around it.
    bonus->SetActive(true);
    ville.txt_bldManageSurroundBounus = Figure(bonus, "txt_bldManageSurroundBounus", -260, 320, "Building/Title_SurroundBonus");
    ville.txt_bldManageTotalBonus = Figure(bonus, "txt_bldManageTotalBonus", 80, 320, "Building/Title_TotalBonus");
    BindVille(MakeTermButton(bonus, "Btn_BonusDetail", {0.5f, 0.5f}, {330, 0}, {180, 90}, kAction,
                             "Building/Btn_BonusDetail", 30),
              "System_VilleU1::ActiveBldManageBonusDetail", ville, &System_VilleU1::ActiveBldManageBonusDetail);

    BindVille(MakeTermButton(modal, "Btn_LevelUp", {0.5f, 0}, {-220, 78}, {400, 110}, kAction, "Village/Btn_LevelUp", 42),
              "System_VilleU1::LevelUpBuilding", ville, &System_VilleU1::LevelUpBuilding);
    BindVille(MakeTermButton(modal, "Btn_Demolish", {0.5f, 0}, {220, 78}, {400, 110}, kDanger,
                             "Village/Btn_Demolish", 42),
              "System_VilleU1::DestroyBuilding", ville, &System_VilleU1::DestroyBuilding);
    BuildHomestayButton(modal, ville, homestay);
    BindVille(MakeCloseX(modal), "System_VilleU1::DeactiveBldManageModal", ville, &System_VilleU1::DeactiveBldManageModal);
    // Made after the modal's rows and buttons, so the popup draws over them.
    BuildBonusDetail(modal, ville);
    // These panels go on the canvas after the manage modal, so they draw above it.
    if (homestay) BuildHomestayPanels(canvas, ville, *homestay);
}

void BuildLevelUpHeader(System_VilleU1& ville) {
    GameObject* modal = ville.modal_LevelUpManage.get();
    // BuildLevelUpPanel fills this field and so has to run first; with no modal there is nothing
    // to attach to and the call does nothing.
    if (!modal) return;
    GameObject* plate = MakeModalFrame(modal, "Plate_MaterialHeader", {0.5f, 1}, {0, 0}, {760, 110}, kPanel);
    // The plate's bottom edge rests on the modal's top edge, so its 110 units stand above the
    // modal and take no room inside it. As a child of the modal it is hidden and shown with it.
    plate->transform.pivot = {0.5f, 0};
    plate->SetActive(true);
    auto* typeName = MakeTermLabel(plate, "txt_MaterialTypeName", {0.5f, 1}, {0, -28}, {700, 36}, 26, kSoftInk);
    ville.txt_MaterialTypeName = typeName;
    ville.txt_MaterialName = MakeTermLabel(plate, "txt_MaterialName", {0.5f, 0}, {0, 34}, {700, 56}, 40, kInk);
    FitOnOneLine(ville.txt_MaterialName.get());
}

}  // namespace scenes

/*
 * Builds the hidden level-up modal and the confirmation above it, and stores in System_VilleU1 the
 * labels, images and groups that change later. No cost or choice is worked out here: the buttons
 * call the manager's methods, and the manager's fields give access to the labels. Material cells
 * come in two steps: CellTemplate gives the fixed look, then WireCell, run through
 * onMaterialCellMade, adds what depends on the copy. The two steps meet through child names, so a
 * child renamed in one must be renamed in the other. Creation order matters as well, since later
 * objects draw on top.
 */
#include "scenes/LevelUpPanel.h"

#include <string>

#include "buildings/List_BuildingPrefabs.h"
#include "buildings/UI_OverLevelUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "village/BuildingPanelLayout.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

// Star slots per cell, shared by CellTemplate and WireCell. The star groups stop at current level
// 4, because a step up has to start below this maximum.
constexpr int kMaxLevel = 5;

constexpr float kWidth = 1000;
constexpr float kHeight = 1400;
// Distance from one material cell to the next, not the cell's size: a cell is 245 wide, so 20
// units stay free between neighbours.
constexpr float kCellWidth = 265;

GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color color) {
    GameObject* box = MakeRect(parent, name, anchor, pos, size);
    box->AddComponent<engine::Image>()->color = color;
    return box;
}

engine::Image* Icon(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                    const std::string& sprite, Color color = Color::White()) {
    return MakeImage(parent, name, anchor, pos, size, color, ville::GlobalSprite(sprite));
}

// Left value, arrow, right value in one row.
void ValueRow(GameObject* row, engine::Ref<engine::Text>& left, engine::Ref<engine::Text>& right, const char* prefix) {
    // Both labels go out through the references, so one call also wires the manager's two fields.
    // `prefix` is used for the object names alone, as in txt_LvUP_L_Score.
    left = MakeTermLabel(row, std::string("txt_LvUP_L_") + prefix, {0.5f, 0.5f}, {-230, 0}, {320, 80}, 40, kInk);
    Icon(row, "Arrow", {0.5f, 0.5f}, {0, 0}, {64, 64}, "Icon_ArrowRight");
    right = MakeTermLabel(row, std::string("txt_LvUP_R_") + prefix, {0.5f, 0.5f}, {230, 0}, {320, 80}, 40, kInk);
}

// "level stars > next level's stars", drawn as star pictures centred in the row.
GameObject* StarGroup(GameObject* modal, size_t level) {
    GameObject* group = MakeRect(modal, "levelUpStarGroup_" + std::to_string(level), {0.5f, 1}, {0, -150}, {700, 64});
    constexpr float kStep = 50, kGap = 90;
    const auto from = static_cast<float>(level), to = static_cast<float>(level + 1);
    // Distance between the centres of the first and last star: level - 1 steps on the left, level
    // steps on the right, and a gap on each side of the arrow. Level 1 gives (1 + 2 - 2) * 50 +
    // 180 = 230, so x runs from -115 to 115.
    const float width = (from + to - 2) * kStep + 2 * kGap;
    float x = -width / 2;
    for (size_t s = 0; s < level; ++s, x += kStep)
        Icon(group, "Star_L" + std::to_string(s + 1), {0.5f, 0.5f}, {x, 0}, {52, 52}, "Icon_LevelStar");
    // The loop leaves x one step past the last star, so that step is taken back as the gap is
    // added. At level 1, x goes from -65 to -25 for the arrow, and the right-hand stars land at 65
    // and 115.
    x += kGap - kStep;
    Icon(group, "Arrow", {0.5f, 0.5f}, {x, 0}, {56, 56}, "Icon_ArrowRight");
    x += kGap;
    for (size_t s = 0; s <= level; ++s, x += kStep)
        Icon(group, "Star_R" + std::to_string(s + 1), {0.5f, 0.5f}, {x, 0}, {52, 52}, "Icon_LevelStar");
    // The four groups share one place in the modal, so they start hidden and no two should be
    // shown together.
    group->SetActive(false);
    return group;
}

// One material cell: picture, stars, and the chosen / not chosen marks; its tap chooses it.
engine::Prefab CellTemplate() {
    // The lambda captures nothing, so cells start out identical; whatever differs between copies
    // has to wait for WireCell.
    return [](GameObject& root) {
        root.SetName("Item_Material");
        // Anchored to the left middle of the parent, so a parent that grows to the right does not
        // shift the cells already placed.
        root.transform.anchorMin = {0, 0.5f};
        root.transform.anchorMax = {0, 0.5f};
        root.transform.sizeDelta = {245, 245};
        root.AddComponent<engine::Image>()->color = kCard;
        root.AddComponent<engine::Button>();
        MakeImage(&root, "Img_Building", {0.5f, 0.5f}, {0, 24}, {170, 170}, Color::White())->preserveAspect = true;
        GameObject* stars = MakeRect(&root, "Stars", {0.5f, 0}, {0, 30}, {230, 44});
        // The stars stand 42 apart from -84 to 84, with the third in the middle. They start unlit,
        // and WireCell sets their colour.
        for (int s = 0; s < kMaxLevel; ++s)
            Icon(stars, "Star_" + std::to_string(s + 1), {0.5f, 0.5f}, {(static_cast<float>(s) - 2) * 42, 0}, {40, 40},
                 "Icon_LevelStarPlain", BuildingPanelLayout::StarUnlit());
        Box(&root, "UI_NoneSelect", {0.5f, 0.5f}, {0, 0}, {245, 245}, Color(1, 1, 1, 0));
        // Rank badges, shown by the copy's catalogue rank.
        Icon(&root, "Icon_GradeRare", {0, 1}, {30, -30}, {44, 44}, "Icon_GradeRare")->gameObject().SetActive(false);
        Icon(&root, "Icon_GradeHoly", {0, 1}, {30, -30}, {44, 44}, "Icon_GradeHoly")->gameObject().SetActive(false);
        auto* chosen = Icon(&root, "UI_Selected", {1, 1}, {-34, -34}, {60, 60}, "Icon_Check");
        chosen->gameObject().SetActive(false);
    };
}

// Fills one cell from its position, building number and rank. Children are looked up by name and
// skipped when absent, so a wrong name shows as a missing picture or mark, not as an error.
void WireCell(System_VilleU1& ville, System_VilleU1::MaterialCell& cell) {
    auto* obj = cell.cell.get();
    if (!obj) return;
    // _item_MaterialNum counts from 0: cell 0 is placed at 132.5 and cell 1 at 397.5, the middle
    // of their 265-wide slots.
    obj->transform.anchoredPosition = {kCellWidth * static_cast<float>(cell._item_MaterialNum) + kCellWidth / 2, 0};
    // A star is lit while its index is below _item_BldRank: rank 3 lights Star_1 to Star_3 and
    // leaves the last two unlit.
    if (auto* stars = obj->FindChild("Stars"))
        for (int s = 0; s < kMaxLevel; ++s)
            if (auto* star = stars->FindChild("Star_" + std::to_string(s + 1)))
                if (auto* image = star->GetComponent<engine::Image>()) image->color =
                        s < cell._item_BldRank ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit();
    // Building numbers start at 1, list indexes at 0. Number 0 would wrap to a huge index in the
    // cast, so `at` is used only after both the >= 1 test and the size test have passed.
    const auto at = static_cast<size_t>(cell._item_BldNum - 1);
    const int rank = cell._item_BldNum >= 1 && at < ville.bld_Rank.size() ? ville.bld_Rank[at] : 0;
    // The badges follow the catalogue rank, not the _item_BldRank behind the stars. Any value
    // other than 1 or 2, including the 0 given to an unknown building, hides both.
    if (auto* rare = obj->FindChild("Icon_GradeRare")) rare->SetActive(rank == 1);
    if (auto* holy = obj->FindChild("Icon_GradeHoly")) holy->SetActive(rank == 2);
    if (auto* picture = obj->FindChild("Img_Building"))
        if (auto* image = picture->GetComponent<engine::Image>()) {
            // Without the catalogue, or with a number outside it, the cell gets an empty sprite
            // name and the list is not read.
            auto* models = List_BuildingPrefabs::instance.get();
            image->sprite = models && cell._item_BldNum >= 1 && at < models->building_Images.size()
                                ? models->building_Images[at]
                                : std::string();
        }
    if (auto* button = obj->GetComponent<engine::Button>()) {
        // The handler keeps its own copy of the index and a Ref, not the `cell` reference, which
        // need not stay valid after this call. The Ref is tested at each tap, so a tap with no
        // manager left does nothing.
        engine::Ref<System_VilleU1> ref(&ville);
        const int index = cell._item_MaterialNum;
        button->onClick.Bind("Item_Material::MaterialSelect", index, [ref, index] {
            if (auto* v = ref.get()) v->MaterialSelect(index);
        });
    }
}

// The dark screen is made before the modal so that it lies beneath it. Both are children of the
// canvas and not of the level-up modal, so they can cover that modal too.
void BuildOverConfirm(GameObject* canvas, System_VilleU1& ville) {
    ville.screenBlack_Depth3 = MakeBackdrop(canvas, "screenBlack_Depth3", kBackdrop);
    GameObject* modal = Box(canvas, "modal_overMaterialConfirm", {0.5f, 0.5f}, {0, 0}, {860, 420}, kPanel);
    modal->SetActive(false);
    ville.modal_overMaterialConfirm = modal;
    auto* info = MakeTermLabel(modal, "txt_overMaterialInfo", {0.5f, 1}, {0, -90}, {760, 100}, 40, kInk);
    info->wrap = true;
    ville.txt_overMaterialInfo = info;
    BindVille(MakeTermButton(modal, "Btn_Confirm", {0.5f, 0}, {170, 90}, {300, 110}, kAction, "Config/Btn_Confirm", 40),
         "System_VilleU1::ConfirmOverMaterial", ville, &System_VilleU1::ConfirmOverMaterial);
    BindVille(MakeTermButton(modal, "Btn_Cancel", {0.5f, 0}, {-170, 90}, {300, 110}, kGrey, "Config/Btn_Cancel", 40),
         "System_VilleU1::DeactiveOverMaterialConfirm", ville, &System_VilleU1::DeactiveOverMaterialConfirm);
}

}  // namespace

void BuildLevelUpPanel(GameObject* canvas, System_VilleU1& ville) {
    // A depth 2 screen already in the field is reused; replacing it would leave the manager with
    // no hold on the first one through this field. One made here comes before the modal and so
    // lies under it.
    if (!ville.screenBlack_Depth2) {
        ville.screenBlack_Depth2 = MakeBackdrop(canvas, "screenBlack_Depth2", kBackdrop);
    }
    GameObject* modal = Box(canvas, "modal_LevelUpManage", {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}, kPanel);
    modal->SetActive(false);
    ville.modal_LevelUpManage = modal;
    // The manager gets the built size from the same constants as the box, so the two still agree
    // when the constants change.
    ville.originSize_LvUpManage_x = kWidth;
    ville.originSize_LvUpManage_y = kHeight;

    MakeTermLabel(modal, "Txt_Title", {0.5f, 1}, {0, -70}, {800, 90}, 54, kInk, "Village/Title_LevelUpBuilding");
    // Current level 1..4: its stars and the bonus the next level brings.
    for (size_t k = 0; k < 4; ++k) {
        // Slot k belongs to current level k + 1, so slot 2 shows three stars, then four. The bonus
        // star at -420 stays clear of the widest group, level 4, whose leftmost star reaches -291.
        ville.levelUpStarGroup[k] = StarGroup(modal, k + 1);
        auto* bonus = Icon(modal, "levelUpBonusStar_" + std::to_string(k + 1), {0.5f, 1}, {-420, -150}, {64, 64},
                           "Icon_Star");
        bonus->gameObject().SetActive(false);
        ville.levelUpBonusStar[k] = &bonus->gameObject();
    }
    auto* effect = MakeTermLabel(modal, "txt_LvUpBonusEffect", {0.5f, 1}, {0, -225}, {900, 70}, 32, kInk);
    effect->wrap = true;
    ville.txt_LvUpBonusEffect = effect;

    // The three rows are 120 high and 130 apart, which leaves 10 units between them.
    GameObject* score = Box(modal, "group_score", {0.5f, 1}, {0, -330}, {920, 120}, kCard);
    ValueRow(score, ville.txt_LvUP_L_Score, ville.txt_LvUP_R_Score, "Score");
    Icon(score, "Icon_Score", {0, 0.5f}, {60, 0}, {72, 72}, "Icon_Score");
    GameObject* gold = Box(modal, "group_materialStat1", {0.5f, 1}, {0, -460}, {920, 120}, kCard);
    ville.group_materialStat1 = gold;
    ValueRow(gold, ville.txt_LvUP_L_Gold, ville.txt_LvUP_R_Gold, "Gold");
    Icon(gold, "Icon_Gold", {0, 0.5f}, {60, 0}, {72, 72}, "icon_Gold");
    GameObject* yield = Box(modal, "group_materialStat2", {0.5f, 1}, {0, -590}, {920, 120}, kCard);
    ville.group_materialStat2 = yield;
    ValueRow(yield, ville.txt_LvUP_L_Reward, ville.txt_LvUP_R_Reward, "Reward");
    // The yield row's icon: workers, beds or food, by the building's type.
    const char* icons[3] = {"group_materialIcon1", "group_materialIcon2", "group_materialIcon3"};
    const char* iconSprites[3] = {"Icon_Worker", "Icon_Bed", "Icon_Food"};
    for (size_t k = 0; k < 3; ++k) {
        // The three icons occupy the same spot and start hidden, so at most one should be switched
        // on at a time.
        auto* icon = Icon(yield, icons[k], {0, 0.5f}, {60, 0}, {72, 72}, iconSprites[k]);
        icon->gameObject().SetActive(false);
        ville.group_materialIcon[k] = &icon->gameObject();
    }

    // Materials: the box grows by one cell width per spare copy.
    GameObject* materials = Box(modal, "group_materials", {0.5f, 1}, {0, -830}, {920, 300}, kCard);
    ville.txt_LvUP_ChooseMaterial =
        MakeTermLabel(materials, "txt_LvUP_ChooseMaterial", {1, 1}, {-120, -30}, {220, 50}, 36, kInk);
    GameObject* box = MakeRect(materials, "box_Material", {0, 0.5f}, {0, -20}, {kCellWidth, 250});
    // With its pivot on the left edge, the box widens to the right only. Three copies need 3 * 265
    // = 795, and the first cell stays where it was.
    box->transform.pivot = {0, 0.5f};
    ville.box_Material = box;
    auto* empty = MakeTermLabel(materials, "group_emptyContents", {0.5f, 0.5f}, {0, -20}, {800, 80}, 36, kInk,
                        "Alert/LackOfBuildingUpgrade");
    FitInBox(empty);
    ville.group_emptyContents = &empty->gameObject();
    ville.materialCellTemplate = CellTemplate();
    engine::Ref<System_VilleU1> ref(&ville);
    // WireCell reads the cell's object, index, building number and rank during this callback, so
    // they have to be set before it is called.
    ville.onMaterialCellMade = [ref](System_VilleU1::MaterialCell& cell) {
        if (auto* v = ref.get()) WireCell(*v, cell);
    };

    // Costs and time.
    GameObject* costs = MakeRect(modal, "group_costs", {0.5f, 0}, {0, 330}, {920, 90});
    Icon(costs, "Icon_Lava", {0, 0.5f}, {80, 0}, {72, 72}, "Icon_Lava");
    ville.txt_LvUP_CostLava = MakeTermLabel(costs, "txt_LvUP_CostLava", {0, 0.5f}, {200, 0}, {140, 80}, 40, kInk);
    Icon(costs, "Icon_Worker", {0.5f, 0.5f}, {-60, 0}, {72, 72}, "Icon_Worker");
    ville.txt_LvUP_CostWorker = MakeTermLabel(costs, "txt_LvUP_CostWorker", {0.5f, 0.5f}, {40, 0}, {100, 80}, 40, kInk);
    ville.txt_LvUP_RequireTime =
        MakeTermLabel(costs, "txt_LvUP_RequireTime", {1, 0.5f}, {-150, 0}, {280, 80}, 40, kInk);

    // MakeButton hands the label back through this pointer, so its term, font and size are set
    // after the call.
    engine::Text* levelUpLabel = nullptr;
    auto* levelUp = MakeButton(modal, "Btn_LevelUp", {0.5f, 0}, {200, 130}, {420, 130}, Color::White(), &levelUpLabel);
    levelUpLabel->SetTerm("Village/Btn_LevelUp", kGlobalFont);
    levelUpLabel->fontSize = 44;
    ville.btnImg_levelUp = levelUp->gameObject().GetComponent<engine::Image>();
    BindVille(levelUp, "System_VilleU1::LevelUpDecider", ville, &System_VilleU1::LevelUpDecider);
    BindVille(
        MakeTermButton(modal, "Btn_AutoPick", {0.5f, 0}, {-250, 130}, {320, 130}, kAction, "Village/Btn_AutoSelect", 40),
        "System_VilleU1::LevelUpMaterialAutoPick", ville, &System_VilleU1::LevelUpMaterialAutoPick);
    BindVille(MakeTermButton(modal, "Btn_Cancel", {1, 1}, {-90, -70}, {120, 100}, kGrey, "Config/Btn_Cancel", 40),
         "System_VilleU1::LevelUpCancel", ville, &System_VilleU1::LevelUpCancel);

    // Comes after the whole level-up modal, so the depth 3 screen and its question draw over it.
    BuildOverConfirm(canvas, ville);
    ville.UI_OverLevelUpGroup = UI_OverLevelUp::Template();
}

}  // namespace scenes

// The level-up panel of a placed building: costs, time, before and after values, the material
// cells and their selection, and the start of the level-up timer.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "buildings/Building_Control.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/services/ClockService.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SpriteAtlas.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

using namespace ville;

namespace {

constexpr float kCellWidth = 265;
// The height the panel loses for each stat row it hides: one row for types 1 and 4, two for type
// 5, so 280 less.
constexpr float kRowHeight = 140;
constexpr float kOverConfirmMargin = 270;
// The tag is how the panel finds its old cell objects again to destroy them. A cell made without
// it would stay behind on the next filling.
constexpr const char* kCellTag = "Item_Material";

void SetHeight(const engine::Ref<engine::GameObject>& object, float height) {
    if (auto* o = object.get()) engine::SetSizeWithCurrentAnchors(*o, engine::RectAxis::Vertical, height);
}

// Answers 0 without a GameManager or when the village code has no fields of its own.
// LevelUpDecider uses the figure to ask whether the recycling facility is full.
int VillageVisitors(const System_VilleU1& village) {
    auto* gm = GameManager::instance.get();
    if (!gm) return 0;
    const auto fields = FieldsOf(*gm, village.villeCode);
    return fields ? *fields->visitor : 0;
}

// Keeps the two marks and the isChoosen flag in step. It leaves the star count, gold total and
// serial list alone; the callers have to bring those in line themselves.
void ShowChosen(System_VilleU1::MaterialCell& cell, bool chosen) {
    Show(cell.UI_NoneSelect, !chosen);
    Show(cell.UI_Selected, chosen);
    cell.isChoosen = chosen;
}

// The level is the present one and the term describes the next: level 2 gives a level 3 text, in
// variant A for the types 1 and 5, which earn no gold, and B for the rest. Outside 1 to 4 there is
// no term, so the caller tests the level first.
const char* BonusTerm(int level, int type) {
    switch (level) {
        case 1: return "Village/Ref_Lv2Bonus";
        case 2: return type == 1 || type == 5 ? "Village/Ref_Lv3BonusA" : "Village/Ref_Lv3BonusB";
        case 3: return "Village/Ref_Lv4Bonus";
        case 4: return "Village/Ref_Lv5Bonus";
        default: return nullptr;
    }
}

}  // namespace

// ---- Terms

int System_VilleU1::LevelUpLava(int level) { return level >= 1 && level <= 4 ? LavaCost(level + 1) : 0; }

// A level-up ties up one worker, except for type 1, the buildings that provide workers. Levels
// outside 1 to 4 have no next step and cost none.
int System_VilleU1::LevelUpWorkers(int type, int level) { return type == 1 || level < 1 || level > 4 ? 0 : 1; }

// ---- Opening and filling the panel

void System_VilleU1::LevelUpBuilding() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (!gm->_depth1 || gm->_depth2) return;
    // Before the tutorial is done the panel opens only at the steps 22 and 27, which teach the
    // level-up; at other steps the tap goes to the tutorial flow instead.
    if (!(gm->stepTutorial >= kTutorialDone || gm->stepTutorial == 22 || gm->stepTutorial == 27)) {
        Flow(*this, 0);
        return;
    }
    const auto copy = FindCopy(select_BldNum, select_BldSubNum);
    if (!copy) return;
    if (copy->level > 4) {
        Refuse(*this, 23);
        Haptic();
        return;
    }
    gm->_depth2 = true;
    Show(screenBlack_Depth2, true);
    Show(modal_LevelUpManage, true);
    LevelUpMaterialManager();
    // Clears what an earlier selection left behind. levelUpSelectedCount is not among these:
    // LevelUpCancel and the start in LevelUpDecider set it to 0, so any new way of closing the
    // panel has to do that too.
    _overRank2Count = 0;
    isLvUpPass = false;
    totalReturnGoldCount = 0;
    choosenMaterialList.clear();
    Haptic();
    if (gm->stepTutorial == 22 || gm->stepTutorial == 27) Flow(*this, 24);
}

void System_VilleU1::LevelUpMaterialManager() {
    auto* gm = GameManager::instance.get();
    CloseSmallPopups(*this);
    if (auto* modal = modal_LevelUpManage.get()) {
        // Brings the modal back to its full size first, because the type branches below shrink it.
        // Without this, a gold building opened after a landmark would keep the landmark's short
        // panel.
        engine::SetSizeWithCurrentAnchors(*modal, engine::RectAxis::Horizontal, originSize_LvUpManage_x);
        engine::SetSizeWithCurrentAnchors(*modal, engine::RectAxis::Vertical, originSize_LvUpManage_y);
    }
    const auto copy = FindCopy(select_BldNum, select_BldSubNum);
    const bool known = select_BldNum >= 1 && select_BldNum <= static_cast<int>(bld_Type.size());
    if (!gm || !copy || !known) {
        engine::Log::Error("LevelUpMaterialManager: copy {}/{} not found; the panel stays empty", select_BldNum,
                           select_BldSubNum);
        return;
    }
    const int level = copy->level;
    const int index = select_BldNum - 1;
    const int type = bld_Type[static_cast<size_t>(index)];

    // The panel is reused, so the type and level marks are put into a neutral state before this
    // building's own are shown. The empty notice and the idle button also stand until the first
    // spare copy is found.
    for (auto& group : levelUpStarGroup) Show(group, false);
    for (auto& star : levelUpBonusStar) Show(star, false);
    Show(group_materialStat1, true);
    Show(group_materialStat2, true);
    for (auto& icon : group_materialIcon) Show(icon, false);
    Show(group_emptyContents, true);
    if (auto* image = btnImg_levelUp.get()) image->sprite = AtlasSprite(atlas_global, "Frame_Button(MidSky)_m");

    // Stored in a member because the counter text and the automatic pick go on using it after this
    // method has returned.
    levelUpMatrialRequired = LevelUpNeed(level);
    if (level >= 1 && level <= 4) {
        Show(levelUpStarGroup[static_cast<size_t>(level - 1)], true);
        Show(levelUpBonusStar[static_cast<size_t>(level - 1)], true);
        if (auto* text = txt_LvUpBonusEffect.get()) text->SetTerm(BonusTerm(level, type));
    }

    CalcBuildingScore(select_TileNum, select_BldNum, select_BldSubNum, false);
    SetText(txt_LvUP_L_Score, TextComma(currentLv_building_Score));
    SetText(txt_LvUP_R_Score, TextComma(nextLv_building_Score));

    SetText(txt_LvUP_ChooseMaterial, std::to_string(levelUpSelectedCount) + " / " + std::to_string(levelUpMatrialRequired));
    SetText(txt_LvUP_CostLava, std::to_string(LevelUpLava(level)));
    SetText(txt_LvUP_CostWorker, type == 1 ? "0" : "1");

    const float t = CalcBuildTime(select_BldNum, level);
    // The time is rounded to whole seconds, cut by the VIP share and rounded again: 100.4 seconds
    // become 100, and with a share of 0.15 the panel shows 85.
    const int seconds = engine::RoundToInt((1.0f - gm->vipBuff_upgrade) * static_cast<float>(engine::RoundToInt(t)));
    if (auto* text = txt_LvUP_RequireTime.get()) {
        text->SetText(TimerCalc(seconds));
        const bool small = seconds < 3600;
        text->SetFontTerm(small ? "System/SingleFont" : "System/GlobalFont");
        text->fontSize = small ? 40.0f : 36.0f;
    }

    // Before and after values by type.
    const float fullHeight = originSize_LvUpManage_y;
    switch (type) {
        case 1:
            SetText(txt_LvUP_L_Reward, "+" + std::to_string(copy->workers));
            if (copy->managerType == 0) SetText(txt_LvUP_R_Reward, "+" + std::to_string(CalcRewardCount(index, level + 1)));
            else if (copy->managerType == 1)
                SetText(txt_LvUP_R_Reward, "+" + std::to_string(CalcRewardCount(index, level + 1) + 5));
            Show(group_materialStat1, false);
            Show(group_materialIcon[0], true);
            SetHeight(modal_LevelUpManage, fullHeight - kRowHeight);
            break;
        case 2:
        case 3:
            // GoldReward takes the building number, which starts at 1, while CalcRewardCount takes
            // the catalogue index, which starts at 0. Building 7 is 7 in one call and 6 in the
            // other.
            SetText(txt_LvUP_L_Gold, "+" + TextBigComma(GoldReward(select_BldNum, level)));
            SetText(txt_LvUP_R_Gold, "+" + TextBigComma(GoldReward(select_BldNum, level + 1)));
            SetText(txt_LvUP_L_Reward, "+" + std::to_string(type == 2 ? copy->beds : copy->food));
            SetText(txt_LvUP_R_Reward, "+" + std::to_string(CalcRewardCount(index, level + 1)));
            Show(group_materialIcon[static_cast<size_t>(type - 1)], true);
            break;
        case 4:
            SetText(txt_LvUP_L_Gold, "+" + TextBigComma(GoldReward(select_BldNum, level)));
            SetText(txt_LvUP_R_Gold, "+" + TextBigComma(GoldReward(select_BldNum, level + 1)));
            Show(group_materialStat2, false);
            SetHeight(modal_LevelUpManage, fullHeight - kRowHeight);
            break;
        case 5:
            Show(group_materialStat1, false);
            Show(group_materialStat2, false);
            SetHeight(modal_LevelUpManage, fullHeight - 2 * kRowHeight);
            break;
        default: break;
    }

    // The material cells: every spare copy of the building, in list order.
    for (auto* old : engine::GameObject::FindGameObjectsWithTag(kCellTag)) engine::GameObject::Destroy(old);
    MaterialItems.clear();
    // The strip starts at the width of one cell and gains another 265 per spare: three spares make
    // 265 + 3 * 265 = 1060. "Add" builds on the present width, so without the reset the strip
    // would grow with every filling.
    ResizeMaterialScroll("Reset");
    auto copies = DATAS_Inventory.find(select_BldNum);
    if (copies == DATAS_Inventory.end()) return;
    for (const auto& text : copies->second) {
        std::string why;
        auto spare = CopyRecord::Parse(text, &why);
        if (!spare) {
            engine::Log::Error("LevelUpMaterialManager: a copy of building {} skipped: {}", select_BldNum, why);
            continue;
        }
        // A building can't be its own material, and neither can a copy that stands on a tile.
        // Comparing the serial alone is enough, since the list holds copies of one building
        // number.
        if (spare->serial == select_BldSubNum || spare->status != 0) continue;
        Show(group_emptyContents, false);
        if (auto* image = btnImg_levelUp.get()) image->sprite = AtlasSprite(atlas_global, "Frame_Button(Blue)_m");
        MaterialCell cell;
        // Taken before the push, so the number equals the cell's place in MaterialItems.
        // MaterialSelect uses it as an index, which means cells must not be removed or reordered
        // singly.
        cell._item_MaterialNum = static_cast<int>(MaterialItems.size());
        cell._item_BldNum = select_BldNum;
        cell._item_BldSubNum = spare->serial;
        cell._item_bldType = type;
        // The rank of a cell is the level of the spare copy, and it counts for that many stars
        // towards the need.
        cell._item_BldRank = spare->level;
        cell._item_BldScore = spare->score;
        // Without a template the cell has no object to show but still enters the list, so
        // selection and automatic pick work on it all the same.
        if (materialCellTemplate) {
            auto* obj = engine::GameObject::Instantiate(materialCellTemplate, box_Material.get());
            obj->SetTag(kCellTag);
            cell.cell = obj;
            cell.UI_NoneSelect = obj->FindChild("UI_NoneSelect");
            cell.UI_Selected = obj->FindChild("UI_Selected");
        }
        ResizeMaterialScroll("Add");
        ShowChosen(cell, false);
        MaterialItems.push_back(cell);
        // Called after the push, when the cell's number is already a valid index for
        // MaterialSelect.
        if (onMaterialCellMade) onMaterialCellMade(MaterialItems.back());
    }
}

void System_VilleU1::ResizeMaterialScroll(const std::string& control) {
    auto* box = box_Material.get();
    if (!box) return;
    const float width = engine::LocalRect(*box).width;
    float next = width;
    if (control == "Add") next = width + kCellWidth;
    else if (control == "Delete") next = width - kCellWidth;
    else if (control == "Reset") next = kCellWidth;
    else return;
    engine::SetSizeWithCurrentAnchors(*box, engine::RectAxis::Horizontal, next);
}

// ---- Choosing materials

void System_VilleU1::MaterialSelect(int materialNum) {
    if (materialNum < 0 || materialNum >= static_cast<int>(MaterialItems.size())) return;
    // LevelUpMaterialChoose and LevelUpMaterialUnChoose find their cell through this member, not
    // through an argument. It has to be set before either call, and the stars passed must be those
    // of the same cell.
    selectMaterialNum = materialNum;
    const auto& cell = MaterialItems[static_cast<size_t>(materialNum)];
    if (cell.isChoosen) LevelUpMaterialUnChoose(cell._item_BldRank);
    else LevelUpMaterialChoose(cell._item_BldRank);
    Haptic();
}

void System_VilleU1::LevelUpMaterialChoose(int countStar) {
    if (selectMaterialNum < 0 || selectMaterialNum >= static_cast<int>(MaterialItems.size())) {
        engine::Log::Error("LevelUpMaterialChoose: no material cell {}", selectMaterialNum);
        return;
    }
    auto& cell = MaterialItems[static_cast<size_t>(selectMaterialNum)];
    if (cell.isChoosen) return;  // a cell counts once
    // Stars are counted, not cells: a level 3 spare moves the counter by 3.
    levelUpSelectedCount += countStar;
    // Counts the chosen cells with two or more stars. LevelUpDecider uses it to pick the wording
    // of its question about too much material.
    if (countStar >= 2) _overRank2Count += 1;
    SetText(txt_LvUP_ChooseMaterial, std::to_string(levelUpSelectedCount) + " / " + std::to_string(levelUpMatrialRequired));
    ShowChosen(cell, true);
    // Adds up what the chosen copies would bring in a sale; at the start of the level-up this sum
    // moves into the building's own return gold.
    if (auto spare = FindCopy(cell._item_BldNum, cell._item_BldSubNum)) totalReturnGoldCount += spare->returnGold;
    choosenMaterialList.push_back(cell._item_BldSubNum);
}

void System_VilleU1::LevelUpMaterialUnChoose(int countStar) {
    if (selectMaterialNum < 0 || selectMaterialNum >= static_cast<int>(MaterialItems.size())) {
        engine::Log::Error("LevelUpMaterialUnChoose: no material cell {}", selectMaterialNum);
        return;
    }
    auto& cell = MaterialItems[static_cast<size_t>(selectMaterialNum)];
    if (!cell.isChoosen) return;
    // Mirrors LevelUpMaterialChoose step by step: star count, high-rank count, marks, gold and
    // serial. A step added to one has to be added to the other, or repeated taps make the totals
    // drift.
    levelUpSelectedCount -= countStar;
    if (countStar >= 2) _overRank2Count -= 1;
    SetText(txt_LvUP_ChooseMaterial, std::to_string(levelUpSelectedCount) + " / " + std::to_string(levelUpMatrialRequired));
    ShowChosen(cell, false);
    if (auto spare = FindCopy(cell._item_BldNum, cell._item_BldSubNum)) totalReturnGoldCount -= spare->returnGold;
    auto at = std::find(choosenMaterialList.begin(), choosenMaterialList.end(), cell._item_BldSubNum);
    if (at != choosenMaterialList.end()) choosenMaterialList.erase(at);
}

void System_VilleU1::LevelUpMaterialAutoPick() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // Starts from nothing, dropping what was chosen by hand, so that marks and totals agree before
    // the picks are counted anew.
    for (auto& cell : MaterialItems) ShowChosen(cell, false);
    levelUpSelectedCount = 0;
    _overRank2Count = 0;
    totalReturnGoldCount = 0;
    choosenMaterialList.clear();
    SetText(txt_LvUP_ChooseMaterial, "0 / " + std::to_string(levelUpMatrialRequired));

    // Lowest stars first; the number of cells, not their stars, is held against the need.
    int picks = 0;
    for (int stars = 1; stars <= 5 && picks < levelUpMatrialRequired; ++stars) {
        for (size_t k = 0; k < MaterialItems.size() && picks < levelUpMatrialRequired; ++k) {
            if (MaterialItems[k]._item_BldRank != stars) continue;
            selectMaterialNum = static_cast<int>(k);
            // With a need of 3 and spares of 1, 1, 2 and 4 stars, the first three cells are picked
            // and the counter reads 4. That is one more than needed, so LevelUpDecider will ask
            // for confirmation.
            LevelUpMaterialChoose(stars);
            picks += 1;
        }
    }
    if (levelUpSelectedCount == 0) Refuse(*this, 11);
    if (gm->stepTutorial == 22 || gm->stepTutorial == 27) Flow(*this, 25);
    Haptic();
}

// ---- The level-up button

void System_VilleU1::LevelUpDecider() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    const auto copy = FindCopy(select_BldNum, select_BldSubNum);
    const bool known = select_BldNum >= 1 && select_BldNum <= static_cast<int>(bld_Type.size());
    if (!copy || !known) {
        engine::Log::Error("LevelUpDecider: copy {}/{} not found", select_BldNum, select_BldSubNum);
        Haptic();
        return;
    }
    const int level = copy->level;
    const int type = bld_Type[static_cast<size_t>(select_BldNum - 1)];
    const int need = LevelUpNeed(level);
    const int lava = LevelUpLava(level);
    const int workers = LevelUpWorkers(type, level);

    // Stars decide here. A need below 99999 is answered with refusal 11, a larger one with 13.
    if (levelUpSelectedCount < need) {
        Refuse(*this, need < 99999 ? 11 : 13);
        Haptic();
        return;
    }
    // Too many stars only raise a question, and an exact match passes without one.
    // ConfirmOverMaterial sets isLvUpPass and calls this method again, which then gets past this
    // point.
    if (levelUpSelectedCount > need && !isLvUpPass) {
        if (auto* text = txt_overMaterialInfo.get()) {
            text->SetTerm(_overRank2Count >= 1 ? "Village/Desc_OverRankMaterialProceed"
                                               : "Village/Desc_OverCountMaterialProceed");
            // Measured after the term is set, because the height depends on the new text. The
            // modal is that height plus the margin: 90 for the text gives 360.
            const float h = text->PreferredHeight();
            engine::SetSizeWithCurrentAnchors(text->gameObject(), engine::RectAxis::Vertical, h);
            SetHeight(modal_overMaterialConfirm, h + kOverConfirmMargin);
        }
        ActiveOverMaterialConfirm();
        Haptic();
        return;
    }
    const bool lavaShort = gm->totalLava < lava;
    const bool workersShort = gm->totalWorker < workers;
    if (lavaShort || workersShort) {
        // Three answers for what is missing: 5 for both, 2 for lava alone, 4 for the worker alone.
        Refuse(*this, lavaShort && workersShort ? 5 : lavaShort ? 2 : 4);
        Haptic();
        return;
    }

    // Checked before anything is charged: a building that carries garbage levels up only once the
    // recycling facility can take it, else it would leave status 9 with the village keeping the
    // garbage's penalty for good.
    auto* building = BuildingOn(*this, select_TileNum);
    if (copy->status == 9) {
        if (Building_Control::RecyclingFull(VillageVisitors(*this))) {
            if (building) building->RemoveGarbage();  // its refusal: alarm, alert 10, sound, event
            else Refuse(*this, 10);
            Haptic();
            return;
        }
        if (!building) {
            engine::Log::Error("LevelUpDecider: tile {} carries garbage but has no placed building; not started",
                               select_TileNum);
            PlaySound(kSoundRefused);
            Haptic();
            return;
        }
    }
    auto* clock = engine::ClockService::Current();
    auto tile = TileAt(select_TileNum);
    // The selected tile must hold this very copy, by number and serial; otherwise the new phase
    // would be written over another building's tile.
    const bool onTile = tile && tile->bldNum == select_BldNum && tile->serial == select_BldSubNum;
    bool materialsThere = true;
    // The serials were noted when the cells were tapped, so each is looked up again: it must still
    // exist, be unplaced and not be the building itself. One failure stops the whole level-up
    // before anything is spent.
    for (int serial : choosenMaterialList) {
        auto spare = FindCopy(select_BldNum, serial);
        if (!spare || spare->status != 0 || serial == select_BldSubNum) materialsThere = false;
    }
    if ((copy->status != 3 && copy->status != 9) || !onTile || !clock || !materialsThere) {
        engine::Log::Error("LevelUpDecider: copy {}/{} (status {}) on tile {} can't start a level-up{}{}", select_BldNum,
                           select_BldSubNum, copy->status, select_TileNum, clock ? "" : ", no clock service",
                           materialsThere ? "" : ", a chosen material is gone");
        Refuse(*this, materialsThere ? 6 : 11);
        Haptic();
        return;
    }

    // Start: the panel and the manage panel close.
    CloseSmallPopups(*this);
    gm->_depth2 = false;
    Show(modal_LevelUpManage, false);
    Show(screenBlack_Depth2, false);
    gm->_depth1 = false;
    Show(modal_BldManage, false);
    Show(screen_BldInfo, false);
    Show(OverUI_Container, true);
    isBldManageActive = false;
    // Only the counter and the cells go now. choosenMaterialList and totalReturnGoldCount are
    // still needed further down and are cleared after the materials have been spent.
    levelUpSelectedCount = 0;
    MaterialItems.clear();  // the cell objects stay until the panel is filled again

    // The garbage is removed only for status 9, and for that status the test above has made sure
    // that there is a building. If removal fails, nothing has been charged yet.
    if (copy->status == 9 && !building->RemoveGarbage()) {
        engine::Log::Error("LevelUpDecider: the garbage of tile {} stayed; not started", select_TileNum);
        Haptic();
        return;
    }

    // What the player receives is saved before what is taken: the level-up in the copy and tile
    // records first, then the spent materials, then the lava and worker in the game state. A kill
    // between two saves never loses a payment.
    const float t = CalcBuildTime(select_BldNum, level);
    const std::string stamp = clock->NowStamp();
    if (auto levelled = FindCopy(select_BldNum, select_BldSubNum)) {
        // The building takes over the return gold of what it consumes: 500 of its own with
        // materials worth 100 and 200 makes 800. Only this one field is written back, in the form
        // that ToText gives it.
        levelled->returnGold += totalReturnGoldCount;
        EditInvenData(select_BldNum, select_BldSubNum, CopyRecord::ReturnGold,
                      CopyRecord::FieldOf(levelled->ToText(), CopyRecord::ReturnGold));
    }
    TileEntry entry;
    entry.bldNum = select_BldNum;
    entry.serial = select_BldSubNum;
    entry.status = 4;
    entry.stamp = stamp;
    // The tile record keeps the full time, without the VIP cut; the overlay below applies that cut
    // itself.
    entry.seconds = t;
    // Materials, lava and worker are taken only after the tile has accepted the new phase, so a
    // refusal here leaves all three untouched.
    if (!SetTilePhase(select_TileNum, entry, true)) {
        Refuse(*this, 6);
        Haptic();
        return;
    }
    std::vector<int> spent = choosenMaterialList;
    std::sort(spent.begin(), spent.end());
    // The spares go in ascending order of serial, whatever order they were tapped in.
    for (int serial : spent) DeleteInvenData(select_BldNum, serial);
    choosenMaterialList.clear();
    totalReturnGoldCount = 0;

    gm->totalLava -= lava;
    gm->totalWorker -= workers;
    UI_refresh();
    SaveGame();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound_Working();

    if (building) {
        if (StopForWork(*building)) {
            // Pays the gold of the copy as it was read at the top of this method, before the
            // level-up changed its records.
            gm->AddGold(copy->earnGold);
            UI_refresh();
            SaveGame();
        }
        building->Close_OverStatusUI();
    }
    SearchNum_UpgradeAbleBuilding(select_BldNum);

    // The overlay over the building, shortened by the VIP level-up buff.
    if (auto* overlay = ReplaceTimerOverlay(UI_OverLevelUpGroup, select_TileNum)) {
        if (auto* over = overlay->GetComponent<UI_OverLevelUp>()) {
            // 3600 seconds with a VIP share of 0.1 leave 3240. CalculateTimer gets this as whole
            // seconds in text form, while completeTime keeps the fraction.
            const float effective = t * (1.0f - gm->vipBuff_upgrade);
            over->tileNum = select_TileNum;
            over->CalculateTimer(std::to_string(engine::RoundToInt(effective)));
            over->completeTime = effective;
            over->ShowTypeIcon(type);
        } else {
            engine::Log::Error("LevelUpDecider: the overlay template carries no UI_OverLevelUp");
        }
    } else {
        engine::Log::Warn("LevelUpDecider: no level-up overlay template; tile {} levels up without one", select_TileNum);
    }
    SaveInventory();
    if (gm->stepTutorial <= 98) Flow(*this, 26);
    Haptic();
}

void System_VilleU1::LevelUpCancel() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // During the tutorial the panel can't be cancelled; the tap goes to the tutorial flow, so a
    // lesson isn't left halfway.
    if (gm->stepTutorial < kTutorialDone) {
        Flow(*this, 0);
        Haptic();
        return;
    }
    for (auto* old : engine::GameObject::FindGameObjectsWithTag(kCellTag)) engine::GameObject::Destroy(old);
    MaterialItems.clear();
    ResizeMaterialScroll("Reset");
    // Only the second level is released. The manage panel underneath stays open and keeps _depth1,
    // unlike at a started level-up, which closes both.
    gm->_depth2 = false;
    Show(modal_LevelUpManage, false);
    Show(screenBlack_Depth2, false);
    levelUpSelectedCount = 0;
    choosenMaterialList.clear();
    Haptic();
}

// ---- The over-selection confirmation

void System_VilleU1::ActiveOverMaterialConfirm() {
    Show(screenBlack_Depth3, true);
    Show(modal_overMaterialConfirm, true);
}

void System_VilleU1::ConfirmOverMaterial() {
    // Set before LevelUpDecider runs, which would otherwise ask the same question again. It holds
    // until LevelUpBuilding next opens the panel. The other checks, lava, worker and materials
    // included, still apply on this second pass.
    isLvUpPass = true;
    DeactiveOverMaterialConfirm();
    LevelUpDecider();
}

void System_VilleU1::DeactiveOverMaterialConfirm() {
    Show(modal_overMaterialConfirm, false);
    Show(screenBlack_Depth3, false);
}

/*
 * Handles a tap on a village tile: it closes what was open, checks whether the tap is allowed,
 * bounces the tile and then opens the inventory or, with an empty inventory, the pick modal.
 * During the tutorial just the tile of the current step responds, and certain taps advance the
 * tutorial. Beside the bounce it shows either the tile's own spot bonus or the building types that
 * working neighbours would reward. The selected tile and the panels live in the shared village
 * object, while GameManager holds the flags that block a tap.
 */
#include "buildings/Tile_Control.h"

#include "buildings/UI_BonusTypeRecommend.h"
#include "buildings/UI_SpotBonus.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/NumberText.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"

namespace {

constexpr float kMarkerHeight = 1.75f;

void PlaySound(int num) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(num);
}

// The village's own tutorial object comes first, then the global instance; the result may be null.
Tutorial_Ville* Tutorial(const System_VilleU1& village) {
    if (auto* obj = village.obj_tutorialManager.get())
        if (auto* tutorial = obj->GetComponent<Tutorial_Ville>()) return tutorial;
    return Tutorial_Ville::instance.get();
}

// A neighbour counts when it stands working on its tile: working, levelling up, level-up done,
// carrying garbage; not under construction, waiting to be confirmed or being demolished.
bool Recommends(int status) { return status >= 3 && status != 6 && status != 7; }

// The slot of building bldNum facing back along direction i (slot 7 - i): type and unlock level.
struct Slot {
    // The default type 0 lies outside 1..5, so a slot that can't be looked up recommends nothing.
    int type = 0;
    int unlockLv = 0;
};
Slot FacingSlot(const System_VilleU1& v, int bldNum, int direction) {
    // Both arrays run from top left to bottom right and must keep the same order, because 7 -
    // direction gives the opposite slot. A neighbour at the top left (0) is asked for its bottom
    // right slot (7), one at the middle left (3) for its middle right (4).
    const std::vector<int>* types[8] = {&v.bld_Bonus_Top_L_Type, &v.bld_Bonus_Top_C_Type, &v.bld_Bonus_Top_R_Type,
                                        &v.bld_Bonus_Mid_L_Type, &v.bld_Bonus_Mid_R_Type, &v.bld_Bonus_Bot_L_Type,
                                        &v.bld_Bonus_Bot_C_Type, &v.bld_Bonus_Bot_R_Type};
    const std::vector<int>* unlocks[8] = {&v.bld_Bonus_Top_L_UnlockLv, &v.bld_Bonus_Top_C_UnlockLv,
                                          &v.bld_Bonus_Top_R_UnlockLv, &v.bld_Bonus_Mid_L_UnlockLv,
                                          &v.bld_Bonus_Mid_R_UnlockLv, &v.bld_Bonus_Bot_L_UnlockLv,
                                          &v.bld_Bonus_Bot_C_UnlockLv, &v.bld_Bonus_Bot_R_UnlockLv};
    const int slot = 7 - direction;
    const auto at = static_cast<size_t>(bldNum - 1);
    // Each table is checked for its own length, as nothing here guarantees that they are equally
    // long.
    if (bldNum < 1 || at >= types[slot]->size() || at >= unlocks[slot]->size()) return {};
    return {(*types[slot])[at], (*unlocks[slot])[at]};
}

}  // namespace

// Gives the one tile that may be tapped at a tutorial step; 0 lifts the restriction. Step 6 allows
// tile 5, step 17 tile 7, and from step 32 on any tile works.
int Tile_Control::TutorialTile(int stepTutorial) {
    if (stepTutorial <= 5) return 6;
    if (stepTutorial <= 9) return 5;
    if (stepTutorial <= 16) return 1;
    if (stepTutorial <= 21) return 7;
    if (stepTutorial <= 31) return 6;
    return 0;
}

int Tile_Control::TutorialFlowCode(int stepTutorial) const {
    struct Code {
        int step, tile, code;
    };
    // The tiles here have to match TutorialTile for the same steps, because TileAction turns away
    // other tiles before this table is asked. A result of 0 means there is nothing to report.
    static constexpr Code kCodes[] = {{2, 6, 4}, {6, 5, 8}, {10, 1, 11}, {17, 7, 16}};
    for (const auto& c : kCodes)
        if (c.step == stepTutorial && c.tile == tile_Postion_Num) return c.code;
    return 0;
}

std::string Tile_Control::SpotBonusText() const {
    // The ratio is a fraction: 0.25 becomes 25 before the percent sign is added.
    const float percent = tile_SpotBonusRatio * 100.0f;
    return System_VilleU1::TextNumeric(engine::NumberText::G7(percent)) + "%";
}

// Asks each of the eight neighbours which type its slot facing this tile rewards, and marks that
// type if the neighbour's copy has reached the unlock level. With type 2 and unlock level 3, a
// level 3 copy sets marked[1] and a level 2 copy does not. Several neighbours wanting the same
// type still give one mark.
std::array<bool, 5> Tile_Control::RecommendedTypes(const System_VilleU1& village) const {
    std::array<bool, 5> marked{};
    for (int i = 0; i < 8; ++i) {
        const int around = tile_Around[static_cast<size_t>(i)];
        // 0 stands for no neighbour in that direction.
        if (around == 0) continue;
        const auto entry = village.TileAt(around);
        if (!entry || !Recommends(entry->status)) continue;
        const Slot slot = FacingSlot(village, entry->bldNum, i);
        // Slot types are 1..5; anything else a table or record holds asks for nothing.
        if (slot.type < 1 || slot.type > 5) continue;
        auto copies = village.DATAS_Inventory.find(entry->bldNum);
        if (copies == village.DATAS_Inventory.end()) continue;
        const std::string serial = std::to_string(entry->serial);
        for (const auto& record : copies->second) {
            if (CopyRecord::FieldOf(record, CopyRecord::Serial) != serial) continue;
            const auto level = engine::NumberText::ParseInt32(CopyRecord::FieldOf(record, CopyRecord::Level));
            // A level that can't be parsed counts as not unlocked.
            if (level && *level >= slot.unlockLv) {
                marked[static_cast<size_t>(slot.type - 1)] = true;
                break;
            }
        }
    }
    return marked;
}

void Tile_Control::CallOpenInventory() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    // A panel that took the first level during the bounce keeps it, and its selection with it: a
    // manage panel then acts on the building it shows, not on this tile.
    if (auto* gm = GameManager::instance.get(); gm && gm->_depth1) return;
    // The selection is set first, so the list refresh and the panel run with this tile already
    // selected.
    village->select_TileNum = tile_Postion_Num;
    village->tempOpenNum = 1;
    village->RefreshInventoryList(0);
    village->ActiveInvenPanel();
}

void Tile_Control::TileAction() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->visitMode) return;

    // A tap on another tile closes what the last one opened, so the selection moves.
    auto* village = System_VilleU1::instance.get();
    if (village) {
        if (auto* holder = village->obj_popupManager.get())
            if (auto* popups = holder->GetComponent<PopupManager>()) popups->DeactiveAllModal();
        village->DeactiveInvenPanel();
    }

    // Tested after the popups are closed: a blocked tap still clears the old panels, but gives no
    // sound, marker or bounce.
    if (gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (gm->_depth1 || (village && village->isPhotoModeOn)) return;

    // Remembered for this tap, so the tile check and the flow code both use the same step.
    const int step = gm->stepTutorial;
    const int guided = TutorialTile(step);
    if (guided != 0 && guided != tile_Postion_Num) return;

    PlaySound(0);
    switchOn = true;

    auto* tile = &gameObject();
    const engine::Vec3 at = tile->WorldPosition();
    // Decides between inventory and pick modal. The completion callback captures the value, so a
    // change of the inventory during the bounce does not switch the path.
    const bool hasCopies = village && !village->DATAS_Inventory.empty();
    if (hasCopies) {
        village->tempTilePositon = at;
        if (auto* marker = village->Object_Marker.get()) {
            marker->SetWorldPosition({at.x, at.y + kMarkerHeight, at.z});
            marker->SetActive(true);
        }
    }

    // The bounce; the panel the tap opens follows it.
    switchOn = false;
    engine::Ref<Tile_Control> self(this);
    auto seq = engine::TweenManager::Instance().NewSequence();
    seq->Append(engine::DOScale(tile, 1.15f, 0.08f)->SetEase(engine::Ease::OutQuad).shared_from_this());
    seq->Append(engine::DOScale(tile, 1.0f, 0.08f)->SetEase(engine::Ease::OutQuad).shared_from_this());
    // Runs after the 0.16 seconds of bounce. Tile and village are looked up again rather than
    // captured as pointers, since either may have gone by then.
    seq->OnComplete([self, hasCopies] {
        auto* me = self.get();
        auto* ville = System_VilleU1::instance.get();
        if (!me || !ville) return;
        if (hasCopies) {
            me->CallOpenInventory();
        } else {
            // Released on this path before the pick modal opens; a flag left set would stop the
            // next tile tap.
            if (auto* state = GameManager::instance.get()) state->_tempMultiSwitch = false;
            ville->ActivePickModal();
        }
        PlaySound(1);
    });
    if (!village) return;

    auto* tutorial = Tutorial(*village);
    if (hasCopies)
        if (const int code = TutorialFlowCode(step); code != 0 && tutorial) tutorial->Flow_Action(code);
    // Reads the live step, since Flow_Action may just have changed it. The village and level
    // limits are those under which DestroyConfirm brings up the buildable tiles.
    if (village->villeCode == "V001" && gm->stepTutorial > 99 && gm->reachedLevel_VilleU1 <= 4 && tutorial)
        tutorial->CloseAllBuildAbleTile();

    ShowBonusTags(*village, at);
}

void Tile_Control::ShowBonusTags(System_VilleU1& village, engine::Vec3 at) const {
    auto* spotObj = village.UI_SpotBonus.get();
    auto* spot = spotObj ? spotObj->GetComponent<::UI_SpotBonus>() : nullptr;
    // The panel is shared by the tiles, so the last tile's bonus is switched off before this one
    // is considered.
    if (spot) spot->switchSpotBonus = false;
    if (spotObj) spotObj->SetActive(false);
    if (tile_SpotBonusType != 0) {
        if (spot) {
            // All icons go off before the matching one comes on. A nonzero type outside 1..5 shows
            // the rate without an icon.
            for (auto& icon : spot->icon_spotType)
                if (auto* o = icon.get()) o->SetActive(false);
            if (auto* text = spot->txt_bonusRate.get()) text->SetText(SpotBonusText());
            if (tile_SpotBonusType >= 1 && tile_SpotBonusType <= 5)
                if (auto* o = spot->icon_spotType[static_cast<size_t>(tile_SpotBonusType - 1)].get()) o->SetActive(true);
            // The tile position must be set before SetUIPosition, and the panel is activated after
            // that, once it has been placed.
            spot->tilePos = at;
            spot->switchSpotBonus = true;
            spot->SetUIPosition();
        }
        if (spotObj) spotObj->SetActive(true);
        return;  // a spot bonus shows no recommendation
    }
    const auto marked = RecommendedTypes(village);
    auto* tagObj = village.UI_BonusRecommend.get();
    auto* tag = tagObj ? tagObj->GetComponent<UI_BonusTypeRecommend>() : nullptr;
    if (tag) tag->switchBonusRecommend = false;
    if (tagObj) tagObj->SetActive(false);
    bool any = false;
    // Icons are switched off as well as on, which clears the marks of the previously tapped tile.
    // If no type is marked, the panel stays hidden.
    for (size_t j = 0; j < marked.size(); ++j) {
        any = any || marked[j];
        if (tag)
            if (auto* o = tag->icon_spotType[j].get()) o->SetActive(marked[j]);
    }
    if (!any) return;
    if (tag) {
        tag->tilePos = at;
        tag->switchBonusRecommend = true;
        tag->SetUIPosition();
    }
    if (tagObj) tagObj->SetActive(true);
}

// Demolition of a placed building: the confirmation with the workers' change, the withdrawal of
// what the building gave its village, and the start of the demolition timer.
#include <optional>
#include <string>
#include <vector>

#include "buildings/Building_Control.h"
#include "buildings/UI_OverDestroy.h"
#include "core/AlertBanner.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/services/ClockService.h"
#include "engine/ui/RectLayout.h"
#include "services/Firebase_Events.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

using namespace ville;

namespace {

// Takes a placed building down in three steps that share the current selection and the
// _tempDestroy fields: DestroyBuilding opens the confirmation above the manage panel,
// DestroyCancel closes it again, and DestroyDecider carries the demolition out. DestroyDecider
// works from the inventory copy and the tile record, not from the displayed figures, and refuses
// before it changes any total. It then withdraws what CompleteConstruction once added and leaves
// the tile with a running demolition record. The formulas for time and base score depend on their
// arguments alone.
constexpr float kDestroyMargin = 480;
constexpr float kDestroySeconds = 420;

// The research level that shortens a demolition of this type (0 for a landmark).
int DestroyResearch(const GameManager& gm, int type) {
    // Type 4 keeps this research in slot 4, the other three in slot 3.
    switch (type) {
        case 1: return gm.level_Type1[3];
        case 2: return gm.level_Type2[3];
        case 3: return gm.level_Type3[3];
        case 4: return gm.level_Type4[4];
        default: return 0;
    }
}

}  // namespace

// ---- Formulas

float System_VilleU1::DestroyTime(int type, int researchLevel) {
    // Each research level takes one percent off: level 10 gives 420 * 0.9 = 378 seconds. A
    // landmark takes the full 420 whatever level is passed.
    const float r = type >= 1 && type <= 4 ? 1.0f - 0.01f * static_cast<float>(researchLevel) : 1.0f;
    return kDestroySeconds * r;
}

// The score a building has from its type and level alone. Every level above the first adds 30
// percent, and high levels multiply again: with a catalogue score of 100, type 1 at level 3 gives
// 160 and then 208, at level 5 it gives 220 and then 506, while type 2 at level 5 gives 440.
int System_VilleU1::BaseScore(int type, int level, int catalogueScore) {
    const float factor = 1.0f + 0.3f * static_cast<float>(level - 1);
    // Rounded here and again after the second factor, and merging the two changes results: a
    // catalogue score of 7 for type 1 at level 3 gives 11 and then 14, where one rounding would
    // give 15.
    int s = engine::RoundToInt(factor * static_cast<float>(catalogueScore));
    if (type == 1 || type == 5) {
        if (level == 3 || level == 4) s = engine::RoundToInt(static_cast<float>(s) * 1.3f);
        else if (level == 5) s = engine::RoundToInt(static_cast<float>(s) * 2.3f);
    } else if (type >= 2 && type <= 4 && level == 5) {
        s = engine::RoundToInt(static_cast<float>(s) * 2.0f);
    }
    return s;
}

// ---- The manage panel's closer

void System_VilleU1::CloseBldManageModal() {
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    CloseSmallPopups(*this);
    Show(modal_BldManage, false);
    Show(screen_BldInfo, false);
    Show(OverUI_Container, true);
    isBldManageActive = false;
    // DestroyBuilding reads these for the workers' change it displays, so they hold good only
    // while the panel is open.
    _tempDestroyTypeNum = 0;
    _tempDestroyBldLevel = 0;
    _tempDestroyType1Worker = 0;
    Haptic();
}

// ---- The confirmation

void System_VilleU1::DestroyBuilding() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // The confirmation opens only on top of the manage panel (_depth1) and not while a second
    // layer is already up (_depth2).
    if (!gm->_depth1 || gm->_depth2) return;
    // During the tutorial only step 20 may go on to demolish; the other steps below 99 are sent to
    // the tutorial flow instead.
    if (!(gm->stepTutorial >= 99 || gm->stepTutorial == 20)) {
        Flow(*this, 0);
        Haptic();
        return;
    }
    gm->_depth2 = true;
    CloseSmallPopups(*this);
    auto* modal = modal_ConfirmDestroy.get();
    if (auto* text = txt_descDestory.get()) {
        // The text is set before its height is measured, so the modal grows to fit the current
        // wording.
        text->SetTerm("Village/Desc_DestroyBuilding");
        if (modal)
            engine::SetSizeWithCurrentAnchors(*modal, engine::RectAxis::Vertical, text->PreferredHeight() + kDestroyMargin);
    }
    Show(screenBlack_Depth2, true);
    if (modal) {
        modal->SetActive(true);
        // The resting place is read before the slide starts, because the slide has to end there.
        const engine::Vec2 rest = engine::ScreenPosition(*modal);
        const float from = static_cast<float>(AlertBanner::ScreenHeight()) / 2 - kSlideBelowMiddle;
        AlertBanner::SlideIn(*modal, rest.x, from, rest.y);
    }
    if (auto* text = txt_returnWorker.get()) {
        // A worker building shows the workers it takes away, the others the workers that come
        // back, one per level: level 3 shows +3, the number DestroyDecider returns. For a level
        // outside 1 to 5 the text is left unchanged.
        if (_tempDestroyTypeNum == 1) text->SetText("-" + std::to_string(_tempDestroyType1Worker));
        else if (_tempDestroyBldLevel >= 1 && _tempDestroyBldLevel <= 5)
            text->SetText("+" + std::to_string(_tempDestroyBldLevel));
    }
    if (gm->stepTutorial == 20) Flow(*this, 20);
    Haptic();
}

void System_VilleU1::DestroyCancel() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // Until the tutorial is done the confirmation can't be cancelled; it stays open and the
    // tutorial flow answers the tap.
    if (gm->stepTutorial < kTutorialDone) {
        Flow(*this, 0);
    } else {
        gm->_depth2 = false;
        Show(screenBlack_Depth2, false);
        Show(modal_ConfirmDestroy, false);
    }
    Haptic();
}

void System_VilleU1::DestroyDecider() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    gm->_depth2 = false;
    const auto copy = FindCopy(select_BldNum, select_BldSubNum);
    const bool known = select_BldNum >= 1 && select_BldNum <= static_cast<int>(bld_Type.size());
    if (!copy || !known) {
        Haptic();
        return;
    }
    const int type = bld_Type[static_cast<size_t>(select_BldNum - 1)];
    const int level = copy->level;

    // A type 1 building with a manager assigned is refused.
    if (type == 1 && copy->managerType >= 1) {
        Refuse(*this, 7);
        Haptic();
        return;
    }
    // The building's workers are subtracted further down, so this keeps the total from going below
    // zero: with 10 workers in all, a building that gave 12 can't be removed.
    if (type == 1 && copy->workers > gm->totalWorker) {
        Refuse(*this, 8);
        Haptic();
        return;
    }
    if (copy->status == 9) {
        Refuse(*this, 9);
        Haptic();
        return;
    }
    auto* clock = engine::ClockService::Current();
    auto tile = TileAt(select_TileNum);
    // Copy and tile must agree: the copy is working (status 3, as CompleteConstruction writes it)
    // and the tile's record names this very number and serial. The clock is required as well,
    // since the demolition record needs a start time.
    if (copy->status != 3 || !tile || tile->bldNum != select_BldNum || tile->serial != select_BldSubNum || !clock) {
        engine::Log::Error("DestroyDecider: copy {}/{} (status {}) on tile {} can't be demolished{}", select_BldNum,
                           select_BldSubNum, copy->status, select_TileNum, clock ? "" : ": no clock service");
        PlaySound(kSoundRefused);
        Haptic();
        return;
    }

    // Decided before the records change: whether this is the village's last standing copy of
    // the building (the tile being demolished counts).
    int standing = 0;
    for (const auto& [tileNum, record] : DATAS_TileSave)
        if (auto entry = TileAt(tileNum); entry && entry->bldNum == select_BldNum && entry->status > 2 &&
                                          entry->status != 6 && entry->status != 7)
            ++standing;
    // Kept for the analytics event at the end, which reports the workers from before the
    // demolition.
    const int beforeWorkers = gm->totalWorker;
    const float d = DestroyTime(type, DestroyResearch(*gm, type));
    const std::string stamp = clock->NowStamp();

    // Saved in the order the player gains first: the workers a construction and its level-ups
    // took come back, then the records turn to demolition, then what the building gave its
    // village is withdrawn. A kill between two saves never loses what the player is owed.
    if (type != 1) {
        // One worker per level comes back, so a level 4 building returns 4.
        gm->totalWorker += level >= 1 && level <= 5 ? level : 0;
        SaveGame();
    }
    // The stored score drops to what type and level alone give.
    EditInvenData(select_BldNum, select_BldSubNum, CopyRecord::Score,
                  std::to_string(BaseScore(type, level, bld_Score[static_cast<size_t>(select_BldNum - 1)])));
    TileEntry entry;
    entry.bldNum = select_BldNum;
    entry.serial = select_BldSubNum;
    // Status 6 is left out by the standing count above, so from here on this tile no longer counts
    // as a standing copy.
    entry.status = 6;
    entry.stamp = stamp;
    // The record keeps the time without the VIP buff; that is applied only to the figure handed to
    // the overlay.
    entry.seconds = d;
    if (!SetTilePhase(select_TileNum, entry, true)) {
        engine::Log::Error("DestroyDecider: tile {} refused the demolition record", select_TileNum);
        return;
    }

    if (auto totals = FieldsOf(*gm, villeCode)) {
        *totals->buildingScore -= copy->score;
        *totals->totalBuildings -= 1;
        // A count of 1 means that only this tile held the building. With a second copy standing,
        // the village keeps it among its unique buildings.
        if (standing == 1) *totals->uniqueBuildings -= 1;
        CalcRatioView();
        switch (type) {
            case 1: gm->totalWorker -= copy->workers; break;
            case 3: *totals->totalFood -= copy->food; break;
            case 2:
                // The game's beds change before the visitor total is worked out again from them,
                // in the same order as on completion.
                gm->totalBed -= copy->beds;
                gm->CalcTotalVisitor();
                *totals->totalBed -= copy->beds;
                break;
            case 5:
                if (level >= 1 && level <= 5) *totals->bonusLandmark -= 0.01f * static_cast<float>(level);
                break;
            default: break;
        }
    } else if (type == 1) {
        // Workers belong to the whole game, so they are withdrawn even if the village's own totals
        // can't be found.
        gm->totalWorker -= copy->workers;
    }
    UI_refresh();
    SaveGame();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound_Working();
    Show(screenBlack_Depth2, false);
    Show(modal_ConfirmDestroy, false);
    CloseBldManageModal();

    if (auto* building = BuildingOn(*this, select_TileNum)) {
        // Gold is paid only if StopForWork returns true, and is saved at once.
        if (StopForWork(*building)) {
            gm->AddGold(copy->earnGold);
            UI_refresh();
            SaveGame();
        }
        building->Close_OverStatusUI();
    }

    // The overlay over the building, shortened by the VIP demolition buff.
    if (auto* overlay = ReplaceTimerOverlay(UI_OverDestroyGroup, select_TileNum)) {
        if (auto* over = overlay->GetComponent<UI_OverDestroy>()) {
            over->tileNum = select_TileNum;
            // With a record of 378 seconds and a buff of 0.5 the overlay is given 189.
            over->CalculateTimer(std::to_string(engine::RoundToInt(d * (1.0f - gm->vipBuff_destroy))));
        } else {
            engine::Log::Error("DestroyDecider: the overlay template carries no UI_OverDestroy");
        }
    } else {
        engine::Log::Warn("DestroyDecider: no demolition overlay template; tile {} is demolished without one",
                          select_TileNum);
    }
    _tempDestroyTypeNum = 0;
    _tempDestroyBldLevel = 0;
    _tempDestroyType1Worker = 0;

    // Sent only after the tutorial, with the building number counted from 0.
    if (gm->stepTutorial > 99)
        if (auto* events = Firebase_Events::Find()) events->Event_BldgDemolish(villeCode, select_BldNum - 1, beforeWorkers);

    CalcRatioFood();
    // Removing a landmark lowered the village's bonus, so the whole village is recalculated, as on
    // completion.
    if (type == 5) CalcAllBuildingScore();
    else CalcAroundBuildingScore(select_TileNum, select_BldNum, select_BldSubNum);
    LevelCalculator();
    CalcVilleVisitor();
    UnlockTrophy();
    if (gm->stepTutorial == 20) Flow(*this, 21);
    UI_refresh();
    // The recalculations ran after the earlier saves, so inventory and game state are written once
    // more.
    SaveInventory();
    SaveGame();
    Haptic();
}

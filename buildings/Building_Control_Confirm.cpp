// Building_Control's placement on its tile and the confirmations of a finished level-up or
// demolition.
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "buildings/Building_Control.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Rounding.h"
#include "engine/services/ClockService.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "missions/ToDoListManager.h"
#include "services/Firebase_Events.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"

namespace {

// LevelUpConfirm writes this status into the tile record. Tile_Control counts a neighbour with
// status 3 as working, so the two must agree.
constexpr int kWorking = 3;
constexpr int kTutorialDone = 99;  // steps above this one are after the tutorial
constexpr float kEffectSeconds = 3;
constexpr int kHighestLevel = 5;

void PlaySound(int num) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(num);
}

// Looks at the village's own tutorial object first and falls back to the global instance when that
// object or its component is absent. The result can still be null, so callers test it.
Tutorial_Ville* TutorialOf(const System_VilleU1& village) {
    if (auto* obj = village.obj_tutorialManager.get())
        if (auto* tutorial = obj->GetComponent<Tutorial_Ville>()) return tutorial;
    return Tutorial_Ville::instance.get();
}

void Flow(const System_VilleU1& village, int code) {
    if (auto* tutorial = TutorialOf(village)) tutorial->Flow_Action(code);
}

// The level-up mark of copy field 6 for a new level.
int UpgradeMark(int level) {
    // The marks are not simply level - 1: level 4 gives 3, but level 5 gives 5. Level 1 and
    // anything outside 2..5 give 0.
    switch (level) {
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 5;
        default: return 0;
    }
}

// The village recomputed after a level-up (every building for a landmark), then saved.
void Recompute(System_VilleU1& village, int tileNum, int bldNum, int serial, bool landmark) {
    // The scores are recomputed before the village level, visitors, trophies and UI, and the save
    // comes last so that it follows all of them. Without a GameManager just the save is skipped.
    village.CalcRatioFood();
    if (landmark) village.CalcAllBuildingScore();
    else village.CalcAroundBuildingScore(tileNum, bldNum, serial);
    village.LevelCalculator();
    village.CalcVilleVisitor();
    village.SearchNum_UpgradeAbleBuilding(bldNum);
    village.UnlockTrophy();
    village.UI_refresh();
    if (auto* gm = GameManager::instance.get()) gm->SaveData();
}

}  // namespace

// Raises gold by 30 percent and rounds it to a whole amount. Whole values within int32 go through
// float arithmetic and the rest through double, so large amounts can differ slightly between the
// two paths. 10 becomes 13; 5 becomes 6.5, a tie that goes to the even 6. NaN and infinity come
// back unchanged.
double Building_Control::RaisedGold(double gold) {
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // The range test has to precede the cast below, because converting a double outside int32 to
    // int32_t is undefined in C++.
    if (std::isfinite(gold) && gold >= kLow && gold <= kHigh && gold == std::trunc(gold)) {
        const float raised = static_cast<float>(static_cast<int32_t>(gold)) * 1.3f;
        return engine::RoundToEven(static_cast<double>(raised));
    }
    if (!std::isfinite(gold)) return gold;
    return engine::RoundToEven(gold * 1.3);
}

// ---- Placement

void Building_Control::BuildBuilding() {
    // Registration does not wait for the drop: the building enters the village's container in this
    // same call, while switchOn turns true when the sequence completes. With an invalid tile
    // number the animation still runs, but nothing is registered.
    auto& obj = gameObject();
    // Read before the tweens move the object, so this is the resting place and not a point of the
    // fall.
    tilePosition = obj.WorldPosition();
    switchOn = false;
    PlaySound(6);
    PlaySound(3);

    // The drop: from 10 units up onto the tile, a squash, then a small bounce; taps wait for it.
    const engine::Vec3 rest = obj.transform.localPosition;
    // The callbacks hold this reference instead of a bare this, since the building may be gone
    // before the sequence ends; get() is tested before switchOn is touched.
    engine::Ref<Building_Control> self(this);
    auto seq = engine::TweenManager::Instance().NewSequence();
    const auto append = [&seq](engine::TweenPtr tween, engine::Ease ease) {
        if (!tween) return;
        if (ease != engine::Ease::Unset) tween->SetEase(ease);
        seq->Append(std::move(tween));
    };
    // Zero duration, so this step just lifts the object to its starting height; the next one
    // brings it down in half a second.
    append(engine::DOLocalMove(&obj, rest + engine::Vec3{0, 10, 0}, 0), engine::Ease::OutQuad);
    append(engine::DOLocalMove(&obj, rest, 0.5f), engine::Ease::OutQuad);
    append(engine::DOScale(&obj, engine::Vec3{1, 0.9f, 1}, 0.05f), engine::Ease::Unset);
    append(engine::DOScale(&obj, 1.02f, 0.05f), engine::Ease::OutQuad);
    append(engine::DOScale(&obj, 1.0f, 0.05f), engine::Ease::OutQuad);
    seq->SetTarget(this).SetLink([self] { return self.alive(); }).OnComplete([self] {
        if (auto* s = self.get()) s->switchOn = true;
    });

    auto* village = System_VilleU1::instance.get();
    // Tile numbers start at 1 and slots at 0: tile 1 uses slot 0, and a number equal to size() is
    // still valid.
    if (!village || builded_tileNum < 1 || builded_tileNum > static_cast<int>(village->Container_Building_VilleU1.size())) {
        engine::Log::Error("BuildBuilding: tile {} is outside the village; the building is not registered",
                           builded_tileNum);
        return;
    }
    village->Container_Building_VilleU1[static_cast<size_t>(builded_tileNum - 1)] = &obj;
    InterstitialHook();
}

// ---- Level-up

void Building_Control::LevelUpConfirm() {
    // Raises the copy by one level. The tile record is switched back to working first, then the
    // copy's fields and the village totals change, and the recompute and save close the call. If
    // the copy, catalogue row or clock is missing, or the tile refuses its record, the level stays
    // as it was.
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    // Kept from before the Flow calls, which may move the tutorial on. The upgrade event further
    // down is judged by this step, not by the one the tutorial has reached by then.
    const int step = gm->stepTutorial;
    if (gm->stepTutorial == 23) Flow(*village, 27);
    if (gm->stepTutorial == 28) Flow(*village, 29);

    Close_OverStatusUI();
    village->RemoveTimerOverlay(builded_tileNum);
    if (auto* fx = village->PlayEffect(village->FX_LevelUp, gameObject().WorldPosition(), kEffectSeconds)) FX_LevelUp = fx;

    const auto copy = village->FindCopy(builded_bldNum, builded_bldSubNum);
    const auto i = static_cast<size_t>(builded_bldNum - 1);
    // The test for >= 1 guards the index: for building number 0 the unsigned i would wrap to a
    // huge value.
    const bool known = builded_bldNum >= 1 && i < village->bld_Type.size();
    auto* clock = engine::ClockService::Current();
    if (!copy || !known || !clock) {
        // Nothing was levelled, so nothing is reported: no mission progress and no upgrade event.
        engine::Log::Error("LevelUpConfirm: copy {}/{} on tile {} {}; no level is raised", builded_bldNum,
                           builded_bldSubNum, builded_tileNum,
                           !copy ? "is not in the inventory" : !known ? "has no catalogue row" : "has no clock service");
        Recompute(*village, builded_tileNum, builded_bldNum, builded_bldSubNum, false);
        PlaySound(3);
        return;
    }
    const int type = village->bld_Type[i];
    if (copy->level >= kHighestLevel) {
        // A record can't hold a sixth level; the building goes back to work at its own.
        engine::Log::Error("LevelUpConfirm: copy {}/{} is already at level {}; it goes back to work unchanged",
                           builded_bldNum, builded_bldSubNum, copy->level);
    }
    // Level 4 becomes 5, while 5 stays 5 through the min. In that second case level equals
    // oldLevel, and the blocks that test for a difference leave the upgrade mark, gold and
    // counters alone.
    const int oldLevel = copy->level;
    const int level = std::min(oldLevel + 1, kHighestLevel);

    // The tile works again from now on; the copy's status and base time follow it (both saved).
    TileEntry entry;
    entry.bldNum = builded_bldNum;
    entry.serial = builded_bldSubNum;
    entry.status = kWorking;
    entry.stamp = clock->NowStamp();
    entry.seconds = village->bld_Earn_Gold_Cooltime[i];
    // Done before any field of the copy is edited, so a refusal can leave without a half-applied
    // level-up.
    if (!village->SetTilePhase(builded_tileNum, entry, true)) {
        engine::Log::Error("LevelUpConfirm: tile {} refused the working record; no level is raised", builded_tileNum);
        Recompute(*village, builded_tileNum, builded_bldNum, builded_bldSubNum, false);
        PlaySound(3);
        return;
    }

    // Read before the new level is written. The star total grows just by what the new level adds
    // beyond this value: with best 2 and level 3 it gains 1, with best 4 and level 3 nothing.
    const int best = village->CalcTotalStar(builded_bldNum);
    if (best < level) gm->totalStar += level - best;
    village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::Level, std::to_string(level));
    if (level != oldLevel)
        village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::UpgradeCount,
                               std::to_string(UpgradeMark(level)));
    village->CalcBuildingScore(builded_tileNum, builded_bldNum, builded_bldSubNum, true);

    if (level != oldLevel) {
        village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::EarnGold,
                               engine::NumberText::ToStringDouble(RaisedGold(copy->earnGold)));
        // The copy stores the full count for its new level, but the totals already contain the old
        // one and so take the difference. If the count goes from 4 to 6, the copy gets 6 and the
        // totals get 2.
        const int now = village->CalcRewardCount(builded_bldNum - 1, level);
        const int gain = now - village->CalcRewardCount(builded_bldNum - 1, oldLevel);
        auto counters = village->CountersOfVille();
        auto* events = Firebase_Events::Find();
        switch (type) {
            case 1:
                // Manager type 1 adds 5 workers to the stored figure, so a count of 6 is written
                // as 11. The 5 stays out of gain, and any other manager type leaves the field
                // untouched.
                if (copy->managerType == 0 || copy->managerType == 1)
                    village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::Workers,
                                           std::to_string(now + (copy->managerType == 1 ? 5 : 0)));
                gm->totalWorker += gain;
                if (events) events->Event_WorkerIncreased(2);
                break;
            case 2:
                village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::Beds, std::to_string(now));
                gm->totalBed += gain;
                // Has to follow the change of totalBed to work with the new number of beds.
                gm->CalcTotalVisitor();
                // The village's counters are pointers that may be null; the copy and the global
                // total are updated regardless.
                if (counters.totalBed) *counters.totalBed += gain;
                break;
            case 3:
                village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::Food, std::to_string(now));
                if (counters.totalFood) *counters.totalFood += gain;
                break;
            case 5:
                // A landmark has no count to store; each level gained from 2 to 5 adds 0.01 to the
                // village bonus, 0.04 in all from level 1 to 5.
                if (counters.bonusLandmark && level >= 2 && level <= kHighestLevel) *counters.bonusLandmark += 0.01f;
                break;
            default: break;
        }
    }
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_Inventory("save");

    // ConfirmTimer returns early while timerStopSwitch is set and, below level 3, while
    // switchReward is set. Both must be cleared here or the building would earn no further gold.
    switchGarbage = false;
    timerStopSwitch = false;
    switchReward = false;
    switchLevelUp = false;
    switchDestroy = false;
    switchOn = true;

    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(11);
    if (step > kTutorialDone)
        if (auto* events = Firebase_Events::Find()) events->Event_BldgUpgrade(village->villeCode, builded_bldNum - 1, level);
    // Type 5 is the landmark case, which recalculates every building's score instead of just the
    // surroundings.
    Recompute(*village, builded_tileNum, builded_bldNum, builded_bldSubNum, type == 5);
    PlaySound(3);
    InterstitialHook();
}

// ---- Demolition

void Building_Control::DestroyConfirm() {
    // Takes the building off the map and puts its copy back in stock. A tile number outside the
    // container skips the slot and the tile object, but the records are still handled.
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    const int tile = builded_tileNum;
    const bool onTile = tile >= 1 && tile <= static_cast<int>(village->Container_Building_VilleU1.size());

    Close_OverStatusUI();
    village->RemoveTimerOverlay(tile);
    // Position is taken before the object is destroyed, because the effect is played there
    // afterwards.
    const engine::Vec3 at = gameObject().WorldPosition();
    // Emptied before the destruction so that the container keeps no pointer to a dead object.
    if (onTile) village->Container_Building_VilleU1[static_cast<size_t>(tile - 1)] = nullptr;
    engine::GameObject::Destroy(&gameObject());
    if (auto* fx = village->PlayEffect(village->FX_Destroy, at, kEffectSeconds)) FX_Destroy = fx;

    if (auto* tiles = List_TilesVilleU1::instance.get(); tiles && onTile &&
                                                         tile <= static_cast<int>(tiles->tile_VilleU1.size()))
        if (auto* tileObj = tiles->tile_VilleU1[static_cast<size_t>(tile - 1)].get()) tileObj->SetActive(true);

    // The tile record goes and the copy returns to the inventory, level kept (both stores saved).
    const auto entry = village->TileAt(tile);
    // Both number and serial must match, because the return works by tile and would otherwise take
    // away a different copy's record.
    if (entry && entry->bldNum == builded_bldNum && entry->serial == builded_bldSubNum) {
        village->ReturnTileToInventory(tile);
    } else {
        if (entry)
            engine::Log::Error("DestroyConfirm: tile {} holds copy {}/{}, not {}/{}; its record stays", tile,
                               entry->bldNum, entry->serial, builded_bldNum, builded_bldSubNum);
        // Without a matching tile record the copy is reset by hand: status "0", base time "time"
        // and the eight consecutive bonus flags cleared. Status "0" is also what the count below
        // takes as unplaced.
        if (village->FindCopy(builded_bldNum, builded_bldSubNum)) {
            village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::Status, "0");
            village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::BaseTime, "time");
            for (int f = 0; f < 8; ++f)
                village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::FirstBonusFlag + f, "0");
        }
        if (auto* data = DataManager::instance.get()) data->ES3_DATAS_Inventory("save");
    }

    village->SearchNum_UpgradeAbleBuilding(builded_bldNum);
    village->UnlockTrophy();
    PlaySound(5);
    if (gm->stepTutorial == 21) Flow(*village, 22);

    // Village 1's first levels guide the player to the next placement.
    if (village->villeCode == "V001" && gm->reachedLevel_VilleU1 <= 4) {
        if (auto* tutorial = TutorialOf(*village)) {
            int unplaced = 0;
            for (const auto& [bldNum, records] : village->DATAS_Inventory)
                for (const auto& text : records)
                    if (CopyRecord::FieldOf(text, CopyRecord::Status) == "0") {
                        // The break leaves just the inner loop, so a building number with three
                        // unplaced copies counts once. The choice below depends merely on whether
                        // the count is zero.
                        ++unplaced;
                        break;
                    }
            if (unplaced == 0) tutorial->OpenBuyBldGuide();
            else if (tutorial->guideTileBuildOn) tutorial->ShowBuildAbleTile();
            else tutorial->CreateBuildAbleTile();
        }
    }
}

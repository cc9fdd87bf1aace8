// Building_Control's taps, status bubble, effects and garbage. Its gold is in
// Building_Control_Gold.cpp, its placement and confirmations in Building_Control_Confirm.cpp.
#include "buildings/Building_Control.h"

#include <optional>
#include <utility>

#include "buildings/UI_OverStatus.h"
#include "engine/core/ObjectPool.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "tutorial/Tutorial_Ville.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "online/ShowBldInfo.h"
#include "online/VisitModeManager.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"

namespace {

// Statuses held by both the copy record and the tile record. They are written to the stores, so
// changing a value would misread records saved earlier.
constexpr int kWorking = 3;
constexpr int kGarbage = 9;

// `clean` points straight at the GameManager's field, so writing through it changes the village's
// ratio at once; it is null when no village matches, and callers test it before use. `visitors` is
// a number taken at the moment of the call.
struct VilleGarbage {
    float* clean = nullptr;
    int visitors = 0;
};

// The clean ratio and visitors of the loaded village; none for a code that is no village.
VilleGarbage VilleOf(const System_VilleU1* village) {
    auto* gm = GameManager::instance.get();
    if (!gm || !village) return {};
    if (village->villeCode == "V001") return {&gm->ratioClean_VilleU1, gm->visitor_VilleU1};
    if (village->villeCode == "V002") return {&gm->ratioClean_VilleU2, gm->visitor_VilleU2};
    if (village->villeCode == "V003") return {&gm->ratioClean_VilleU3, gm->visitor_VilleU3};
    return {};
}

void PlaySound(int num) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(num);
}

PopupManager* Popups(const System_VilleU1& village) {
    auto* obj = village.obj_popupManager.get();
    return obj ? obj->GetComponent<PopupManager>() : nullptr;
}

void Alarm(int code) {
    if (auto* todo = ToDoListManager::instance.get()) todo->AddAlarmToDo(code);
}

// The village recalculated after its garbage changed.
void Recalculate(System_VilleU1& village) {
    village.CalcRatioClean();
    village.CalcRatioFood();
    village.LevelCalculator();
    village.CalcVilleVisitor();
    village.UnlockTrophy();
}

bool VisitMode() {
    auto* gm = GameManager::instance.get();
    return gm && gm->visitMode;
}

// Prefers the village's own tutorial object and falls back to the global instance when that object
// is gone or lacks the component. The result can still be null.
Tutorial_Ville* TutorialOf(const System_VilleU1& village) {
    if (auto* obj = village.obj_tutorialManager.get())
        if (auto* tutorial = obj->GetComponent<Tutorial_Ville>()) return tutorial;
    return Tutorial_Ville::instance.get();
}

constexpr int kTutorialOver = 99;  // steps above this one are after the tutorial
constexpr float kBounceScale = 1.1f;
constexpr float kBounceSeconds = 0.05f;
constexpr float kEffectSeconds = 2;
constexpr float kAdmobDelay = 0.8f;
constexpr int kAdmobVilleLevel = 3;

}  // namespace

// ---- Taps

Building_Control::Building_Control() {
    // Invoke finds its target by these strings, so they must match the names used in
    // SetCircleTimer and InterstitialHook.
    RegisterInvokable("ShowAdmob", [this] { ShowAdmob(); });
    RegisterInvokable("ShowCircleTimer", [this] { ShowCircleTimer(); });
}

void Building_Control::Start() {
    // switchGarbage has to be set before Start runs. Garbage that appears later gets its bubble
    // from GenerateGarbage instead.
    if (switchGarbage && !VisitMode()) OpenOverUI(3);
}

// A null result means this building has no live bubble, even if UI_Object still refers to
// something. OpenOverUI then takes a new one and RemoveGarbage only lets the old reference go.
UI_OverStatus* Building_Control::Status() const {
    auto* obj = UI_Object.get();
    // A bubble back in the pool (inactive there) is no longer this building's.
    return obj && obj->activeSelf() ? obj->GetComponent<UI_OverStatus>() : nullptr;
}

// Chains two scale steps of 0.05 s, up to 1.1 and back to 1, so `then` runs about 0.1 s after the
// tap. The link and the weak reference cover a building destroyed in between: `then` is dropped
// and no dead object is touched. Callers must therefore expect the village's state to have moved
// on by the time `then` runs.
void Building_Control::TapBounce(std::function<void()> then) {
    PlaySound(0);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(2);
    auto& obj = gameObject();
    engine::Ref<Building_Control> self(this);
    auto seq = engine::TweenManager::Instance().NewSequence();
    for (const float scale : {kBounceScale, 1.0f}) {
        if (auto step = engine::DOScale(&obj, scale, kBounceSeconds)) {
            step->SetEase(engine::Ease::OutQuad);
            seq->Append(std::move(step));
        }
    }
    seq->SetTarget(this).SetLink([self] { return self.alive(); }).OnComplete([self, then = std::move(then)] {
        if (self && then) then();
    });
}

void Building_Control::TouchAction() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    engine::Ref<Building_Control> self(this);

    if (gm->visitMode) {
        // _depth1 is raised by a tap that opens the management panel and lowered in
        // OpenBuildingManage, so taps on other buildings are ignored during that bounce.
        if (gm->_depth1) return;
        TapBounce([self] {
            if (auto* s = self.get()) {
                s->OpenBuildingInfo();
                PlaySound(1);
            }
        });
        return;
    }

    // The small popups and the inventory panel close first, also for a refused tap.
    if (auto* popups = Popups(*village)) popups->DeactiveAllModal();
    village->DeactiveInvenPanel();
    if (village->isPhotoModeOn || gm->_depth1) return;

    if (switchOn) {
        if (switchGarbage) {
            // Lowered before the bounce so that a second tap within its 0.1 s can't start the
            // removal twice. RemoveGarbage raises it again both when it is refused and when it
            // succeeds. The other branches lower it for the same reason.
            switchOn = false;
            TapBounce([self] {
                if (auto* s = self.get()) s->RemoveGarbage();
            });
        } else if (switchReward) {
            switchOn = false;
            TapBounce([self] {
                if (auto* s = self.get()) {
                    s->GetReward();
                    PlaySound(2);
                }
            });
            // The tutorial's gold lessons count at the tap itself.
            if (auto* tutorial = TutorialOf(*village)) {
                if (gm->stepTutorial == 4) {
                    tutorial->CountGold();
                } else if (gm->stepTutorial == 8 && tutorial->countGoldStatus) {
                    // GetReward has not run yet at this point, since it waits for the bounce, so
                    // this adds goldReward as it was last computed before the tap.
                    tutorial->amount_earnGold += goldReward;
                    tutorial->EarnGold();
                }
            }
        } else if (switchLevelUp) {
            switchOn = false;
            TapBounce([self] {
                if (auto* s = self.get()) s->LevelUpConfirm();
            });
        } else if (switchDestroy) {
            switchOn = false;
            TapBounce([self] {
                if (auto* s = self.get()) s->DestroyConfirm();
            });
        } else {
            const int step = gm->stepTutorial;
            // Past the tutorial (step 100 and up) every building opens its panel. During it only
            // the building the lesson points at does: tile 7 at step 20, tile 6 at steps 22 and
            // 27. A tap refused here leaves switchOn up, so the building still reacts at a later
            // step.
            const bool opens = step > kTutorialOver || (step == 20 && builded_tileNum == 7) ||
                               (step == 22 && builded_tileNum == 6) || (step == 27 && builded_tileNum == 6);
            if (opens) {
                switchOn = false;
                gm->_depth1 = true;
                TapBounce([self] {
                    if (auto* s = self.get()) {
                        s->OpenBuildingManage();
                        PlaySound(1);
                    }
                });
                // Runs at the tap, ahead of the panel, which opens when the bounce ends. It uses
                // the step read before the tap was handled, and the tile was already matched by
                // `opens`.
                if (auto* tutorial = TutorialOf(*village)) {
                    if (step == 20) tutorial->Flow_Action(19);
                    else if (step == 22 || step == 27) tutorial->Flow_Action(23);
                }
            }
        }
    }
    // Reached even when switchOn is down or the tutorial refused the tap; only the early returns
    // above skip it.
    village->tempBuildingPosition = gameObject().WorldPosition();
}

void Building_Control::OpenBuildingManage() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village) return;
    // The selection is filled in before the panel is activated, so whatever reads it there finds
    // this building and not the one tapped earlier.
    village->select_Building = &gameObject();
    village->select_TileNum = builded_tileNum;
    village->select_BldNum = builded_bldNum;
    village->select_BldSubNum = builded_bldSubNum;
    if (gm) gm->_depth1 = false;
    village->ActiveBldManageModal(builded_bldNum, builded_bldSubNum, builded_tileNum);
    // Ends the hold TouchAction put on the building before the bounce.
    switchOn = true;
}

void Building_Control::OpenBuildingInfo() {
    auto* village = System_VilleU1::instance.get();
    auto* holder = village ? village->obj_VisitModeManager.get() : nullptr;
    auto* visit = holder ? holder->GetComponent<VisitModeManager>() : nullptr;
    auto* info = visit && visit->obj_showBldInfo ? visit->obj_showBldInfo->GetComponent<ShowBldInfo>() : nullptr;
    // The lookups above pass a null along, so a missing village, visit manager or panel all end in
    // this one error.
    if (!info) {
        engine::Log::Error("visited building {} tapped; the visit screen has no information panel", builded_bldNum);
        return;
    }
    // Catalogue lists count from 0 and building numbers from 1, so building 1 has index 0. It is
    // set before the panel opens.
    info->bldIndex = builded_bldNum - 1;
    info->ActiveBldInfoModal_VisitMode();
}

// ---- Status bubble

void Building_Control::OpenOverUI(int UI_Num) {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    // A live bubble is reused, and the switch below only raises flags, so indicators add up:
    // garbage raised over waiting gold leaves the gold flag set underneath.
    UI_OverStatus* bubble = Status();
    if (!bubble) {
        auto* pool = UI_OverStatus::PoolOf(*village);
        // The pool holds one model per key, so the first building to get here decides it; a
        // different obj_UI_OverStatus on a later building has no effect once the key is
        // registered.
        if (!pool->HasPrefab(UI_OverStatus::kPoolKey))
            pool->RegisterPrefab(UI_OverStatus::kPoolKey, obj_UI_OverStatus ? obj_UI_OverStatus : UI_OverStatus::Template());
        auto* obj = pool->Spawn(UI_OverStatus::kPoolKey, village->StatusBubbleParent());
        bubble = obj->GetComponent<UI_OverStatus>();
        if (!bubble) {
            engine::Log::Error("tile {}: the status bubble model carries no UI_OverStatus; no bubble shown", builded_tileNum);
            // UI_Object has not been assigned yet, so the building doesn't keep a reference to an
            // object that is back in the pool.
            pool->Despawn(obj);
            return;
        }
        // A stable name, so the runner and tests reach a building's bubble by its tile.
        obj->SetName("Status_" + std::to_string(builded_tileNum));
        bubble->pool = pool;
        UI_Object = obj;
        bubble->tileNum = builded_tileNum;
        // Tile 7 is slot 6. For tile 0 the cast wraps to a huge value, which the tests below turn
        // away. An empty slot falls back to this object's own position, which covers a building
        // not yet in the container.
        const auto slot = static_cast<size_t>(builded_tileNum - 1);
        auto* standing = builded_tileNum >= 1 && slot < village->Container_Building_VilleU1.size()
                             ? village->Container_Building_VilleU1[slot].get()
                             : nullptr;
        bubble->thisPos = (standing ? standing : &gameObject())->WorldPosition();
        bubble->switchPos = true;
        bubble->OpenUI_SetPosition();
    }
    switch (UI_Num) {
        case 1: bubble->switchUI_RewardGold = true; break;
        case 2: bubble->switchUI_ViewBlocked = true; break;
        case 3: bubble->switchUI_Garbage = true; break;
        // The amount shown is goldReward at the time of this call, so it has to be computed before
        // indicator 4 is raised.
        case 4:
            bubble->switchUI_RewardGold = true;
            bubble->switchUI_GoldAmount = true;
            bubble->bool_AutoRewardBld = true;
            bubble->reward_Gold = goldReward;
            bubble->SetAmountText();
            break;
        case 5: bubble->switchUI_Upgrade = true; break;
        default: return;
    }
    bubble->switchPos = true;
}

// ---- Effects

void Building_Control::Effect_TouchBuilding() {
    // The reference is replaced only when an effect was really started; otherwise the earlier one
    // stays.
    if (auto* village = System_VilleU1::instance.get())
        if (auto* fx = village->PlayEffect(village->FX_BldSelect, gameObject().WorldPosition(), kEffectSeconds))
            FX_BldSelect = fx;
}

void Building_Control::Effect_CleanupBuilding() {
    if (auto* village = System_VilleU1::instance.get())
        if (auto* fx = village->PlayEffect(village->FX_BldCleanUp, gameObject().WorldPosition(), kEffectSeconds))
            FX_BldCleanUp = fx;
}

// ---- Tutorial circle

void Building_Control::SetCircleTimer() {
    // The countdown circle's model comes with the tutorial's gold steps; a circle set here shows.
    Invoke("ShowCircleTimer", 1.2f);
}

void Building_Control::ShowCircleTimer() {
    // The circle is looked up again after the delay, since it may have been destroyed while the
    // call was waiting.
    if (auto* circle = UI_CircleTimer.get()) circle->SetActive(true);
}

void Building_Control::DisableCircleTimer() {
    if (auto* circle = UI_CircleTimer.get()) circle->SetActive(false);
}

// ---- Interstitial

void Building_Control::InterstitialHook() {
    auto* gm = GameManager::instance.get();
    // Tests the level of village 1 whichever village is loaded.
    if (gm && gm->reachedLevel_VilleU1 >= kAdmobVilleLevel) Invoke("ShowAdmob", kAdmobDelay);
}

void Building_Control::ShowAdmob() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    // The level-up window may have opened during the 0.8 s delay. The call is then dropped, not
    // postponed.
    if (auto* levelUp = village->modal_LevelUp.get(); levelUp && levelUp->activeInHierarchy()) return;
    village->ShowAdmob();
}

// ---- Garbage

float Building_Control::GarbageFactor(int type) {
    switch (type) {
        case 1: return 0.008f;
        case 2: return 0.011f;
        case 3: return 0.017f;
        case 4: return 0.013f;
        case 5: return 0.025f;
        default: return 0.0f;
    }
}

float Building_Control::GarbageRatio(int type, int score) {
    const float k = GarbageFactor(type);
    // A score of 100 doubles the factor. Type 3 with score 50 gives 0.017 + 0.5 x 0.017 = 0.0255;
    // an unknown type gives 0 at any score.
    return k + (static_cast<float>(score) / 100.0f) * k;
}

bool Building_Control::RecyclingFull(int visitors) {
    auto* gm = GameManager::instance.get();
    // Filling the facility exactly is allowed: with capacity 100 and 80 held, 20 visitors fit and
    // 21 don't. RemoveGarbage makes the same comparison itself, so the two must change together.
    return gm && gm->spotRecycle_maxGabage < gm->totalGarbage + visitors;
}

void Building_Control::GarbageRateSet() {
    auto* village = System_VilleU1::instance.get();
    const auto i = static_cast<size_t>(builded_bldNum - 1);
    // Building number 0 wraps to a huge index in the cast above and is caught here. The size test
    // covers bld_Type only, so bld_Score must be at least as long.
    if (!village || builded_bldNum < 1 || i >= village->bld_Type.size()) {
        thisGarbageRatio = 0;
        return;
    }
    thisGarbageRatio = GarbageRatio(village->bld_Type[i], village->bld_Score[i]);
}

void Building_Control::GenerateGarbage() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    const auto copy = village->FindCopy(builded_bldNum, builded_bldSubNum);
    // A missing copy counts as status 0, which is not working, so it ends in the same logged
    // refusal below.
    const int copyStatus = copy ? copy->status : 0;
    auto tile = village->TileAt(builded_tileNum);
    if (!tile) return;
    if (copyStatus != kWorking || tile->status != kWorking) {
        engine::Log::Info("GenerateGarbage: tile {} copy {}/{} in status {}/{}, not working; no garbage",
                          builded_tileNum, builded_bldNum, builded_bldSubNum, copyStatus, tile->status);
        return;
    }
    tile->status = kGarbage;
    // The records go first: if this fails, the switches, the bubble and the clean ratio are still
    // untouched and the building carries on as before.
    if (!village->SetTilePhase(builded_tileNum, *tile, false)) return;

    switchGarbage = true;
    switchOn = true;
    OpenOverUI(3);
    // Must come before the subtraction, which uses thisGarbageRatio. With a share of 0.0255 a
    // clean ratio of 0.9 drops to 0.8745.
    GarbageRateSet();
    if (auto ville = VilleOf(village); ville.clean) {
        if (village->_boolCheckClean) village->_beforeCleanRatio = *ville.clean;
        *ville.clean -= thisGarbageRatio;
    }
    // Follows the change of the ratio, and the save comes after it, so the stored game data holds
    // the recalculated village.
    Recalculate(*village);
    village->UI_refresh();
    gm->SaveData();
    village->RefreshVilleInfoModal();
}

bool Building_Control::RemoveGarbage() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return false;
    // Holds a live pointer to the clean ratio, used further down, while the visitors, held garbage
    // and capacity are fixed here so that the test, the alarms and the final total all use the
    // same numbers.
    const auto ville = VilleOf(village);
    const int visitors = ville.visitors;
    const int held = gm->totalGarbage;
    const int capacity = gm->spotRecycle_maxGabage;

    if (capacity < held + visitors) {
        // TouchAction lowered this before the bounce; without raising it the building would ignore
        // taps and its garbage could not be retried once there is room.
        switchOn = true;
        Alarm(1017);
        if (auto* popups = Popups(*village)) popups->ActiveModalAlert(10);
        PlaySound(14);
        if (auto* events = Firebase_Events::Find()) events->Event_MaxRecycleCapacity();
        return false;
    }

    Effect_CleanupBuilding();
    // Guards the divisions: a capacity of 0 passes the test above when nothing is held or carried.
    if (capacity > 0) {
        const float before = static_cast<float>(held) / static_cast<float>(capacity);
        const float after = static_cast<float>(held + visitors) / static_cast<float>(capacity);
        // Fires only on the removal that crosses 70%: with capacity 100 and 10 visitors, going
        // from 65 to 75 raises it and going from 75 to 85 does not.
        if (before < 0.7f && after >= 0.7f) Alarm(1016);
    }
    // Looks at the size of one load, whatever is already held: with capacity 100, a load of 16
    // visitors raises it and one of 14 doesn't.
    if (static_cast<float>(capacity) * 0.15f < static_cast<float>(visitors)) Alarm(1018);

    auto* clock = engine::ClockService::Current();
    if (auto tile = village->TileAt(builded_tileNum); tile && clock) {
        tile->status = kWorking;
        // The working phase is stamped from the removal, so the time spent under garbage is not
        // part of it.
        tile->stamp = clock->NowStamp();
        village->SetTilePhase(builded_tileNum, *tile, false);  // copy and tile record, both saved
    } else {
        if (!clock) engine::Log::Error("RemoveGarbage: no clock service; tile {} keeps its record", builded_tileNum);
        // Without a tile record or a clock only the copy can go back to working, and EditInvenData
        // is followed by an explicit inventory save here.
        village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::Status, std::to_string(kWorking));
        if (auto* data = DataManager::instance.get()) data->ES3_DATAS_Inventory("save");
    }

    // The garbage and a gold indicator waiting under it go; a building left without its bubble
    // has nothing to lower.
    if (auto* bubble = Status()) {
        bubble->Close_UI(3);
    } else if (auto* other = UI_Object.get()) {
        // Not a status bubble, so nothing to lower: it goes whole. One back in the pool already
        // serves another building and is only let go.
        if (other->activeSelf()) Close_OverStatusUI();
        UI_Object = nullptr;
    }
    switchGarbage = false;
    // Frees the gold interval. Gold that was waiting under the garbage is dropped with
    // switchReward and not paid, so the next tap no longer collects it.
    timerStopSwitch = false;
    switchReward = false;
    switchOn = true;

    // Recomputed, since a building made anew with its garbage may not have passed through
    // GenerateGarbage on this object and would still have a share of 0.
    GarbageRateSet();
    if (ville.clean) {
        village->_beforeCleanRatio = *ville.clean;
        *ville.clean += thisGarbageRatio;
    }
    // The garbage carried equals the village's visitor count, the same amount the capacity test
    // allowed, so the total can't pass the capacity here.
    gm->totalGarbage = held + visitors;
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(12);

    // Scans the saved tiles after this building's own record went back to working above; done
    // earlier, it would find this tile and the ratio would not be reset to 1.
    bool anyGarbage = false;
    for (const auto& [tileNum, record] : village->DATAS_TileSave)
        if (auto entry = village->TileAt(tileNum); entry && entry->status == kGarbage) anyGarbage = true;
    if (!anyGarbage && ville.clean) {
        GarbageRateSet();
        *ville.clean = 1.0f;  // clears the drift the clamped additions leave
    }

    // Comes after both the added share and the possible reset, so level and visitors follow from
    // the final clean ratio, and SaveData below stores the result.
    Recalculate(*village);
    village->SearchNum_UpgradeAbleBuilding(builded_bldNum);
    village->UI_refresh();
    gm->SaveData();
    PlaySound(4);
    gm->Haptic(1);
    return true;
}

void Building_Control::Close_OverStatusUI() {
    // The object is destroyed and not handed back to the pool. With the reference cleared, Status
    // gives none and the next OpenOverUI spawns a bubble.
    if (auto* bubble = UI_Object.get()) engine::GameObject::Destroy(bubble);
    UI_Object = nullptr;
}

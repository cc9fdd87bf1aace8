// The recycling facility: the island's garbage store, emptied a slice per charge or at once for
// Mati, and its capacity raised level by level for gold.
#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "services/Firebase_Events.h"
#include "worldmap/SpotModalParts.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

using namespace spot_parts;

namespace {

constexpr int kMissionDisposal = 25, kMissionUpgrade = 29;
constexpr int kAlarmFilling = 1016, kAlarmRefused = 1017, kAlarmBigLoad = 1018;
// A disposal that leaves the store under 70% of capacity clears kAlarmFilling. With a capacity of
// 100, 69 clears it and 70 doesn't, because the test in RecycleGarbage is a strict "less than".
constexpr float kFillingRatio = 0.7f;

// The store over the capacity in single precision; a facility without capacity reads as full.
float FillRatio(int garbage, int capacity) {
    // Keeps a zero capacity out of the division below: 0 / 0 would give NaN, which fails every
    // comparison in RecycleGraphColor and would go on into the graph's tween. An empty store
    // without capacity reads as 0, not as full.
    if (capacity <= 0) return garbage > 0 ? 1.0f : 0.0f;
    return static_cast<float>(garbage) / static_cast<float>(capacity);
}

void ClearAlarm(int code) {
    if (auto* todo = ToDoListManager::instance.get()) todo->Clear_AlarmToDo(code);
}

void PlayEffect(const engine::Ref<engine::GameObject>& fx) {
    auto* holder = fx.get();
    if (auto* effect = holder ? holder->GetComponent<engine::ParticleEffect>() : nullptr) effect->Play();
}

void StopEffect(const engine::Ref<engine::GameObject>& fx) {
    auto* holder = fx.get();
    if (auto* effect = holder ? holder->GetComponent<engine::ParticleEffect>() : nullptr) effect->Stop();
}

// RecycleUpgradePrice answers infinity when it has no price, and that is shown as "-" instead of
// being sent through the number formatter.
std::string PriceText(double price) { return std::isfinite(price) ? System_World::TextBigComma(price) : "-"; }

// The preferred size is measured from the text the label holds now, so this has to follow the
// SetText it belongs to.
void Resize(const engine::Ref<engine::Text>& text) {
    if (auto* t = text.get()) t->gameObject().transform.sizeDelta = {t->PreferredWidth(), t->PreferredHeight()};
}

}  // namespace

// Takes the table's capacity for a level and adds skill4 percent, rounded to a whole number: a row
// of 500 with skill4 at 10 gives 550. The result is stored in spotRecycle_maxGabage by an upgrade,
// so later reads there don't apply the skill again.
int System_World::RecycleCapacity(int tableRow, int skill4) {
    const float factor = 1.0f + 0.01f * static_cast<float>(skill4);
    return engine::RoundToInt(factor * static_cast<float>(tableRow));
}

// The slice one charge removes: 8.3% of the capacity, raised by three percent for each point of
// skill3 and rounded up. A capacity of 100 gives 8.3, so 9; with skill3 at 5 it is 8.3 * 1.15 =
// 9.545, so 10. Rounding up keeps the slice at 1 or more for the smallest positive capacity.
int System_World::RecycleDisposal(int capacity, int skill3) {
    const int triple = 3 * skill3;
    const float d = static_cast<float>(capacity) * 0.083f * (1.0f + 0.01f * static_cast<float>(triple));
    return static_cast<int>(std::ceil(d));
}

// The bands are tested from the top down and each lower bound belongs to its band, so 0.5 is
// already the third colour and 0.49 the fourth. An overfull store, with a ratio above 1, shares
// the colour of a full one. Reordering the tests would let a lower band catch the higher ratios.
engine::Color System_World::RecycleGraphColor(float ratio) {
    auto rgb = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    if (ratio >= 1.0f) return rgb(247, 62, 47);
    if (ratio >= 0.75f) return rgb(143, 66, 239);
    if (ratio >= 0.5f) return rgb(251, 175, 92);
    if (ratio >= 0.25f) return rgb(56, 181, 73);
    return rgb(0, 133, 255);
}

// `level` is the level being left, so the step from level 3 to 4 is priced by row 2. Levels beyond
// the table reuse its last row. With an empty table or a level below 1 the price is infinite,
// which no finite amount of gold can reach, so the button in the modal turns gray.
double System_World::RecycleUpgradePrice(int level) const {
    if (world_Recycle_upgradeCost.empty() || level < 1) return std::numeric_limits<double>::infinity();
    // The level was checked to be at least 1 above; otherwise the cast of a negative number would
    // wrap to a huge index.
    const auto row = std::min(static_cast<size_t>(level - 1), world_Recycle_upgradeCost.size() - 1);
    return world_Recycle_upgradeCost[row];
}

namespace {

std::string GarbageText(const GameManager& gm) {
    return System_World::TextComma(gm.totalGarbage) + " / " + System_World::TextComma(gm.spotRecycle_maxGabage);
}

}  // namespace

// Opens or closes the modal. When ToggleSpotModal returns false, nothing is filled in. Otherwise
// the widgets first get the look of a store with garbage and charges, and the checks further down
// override it, so those checks must stay after the defaults.
void System_World::ActiveModalRecycle() {
    auto* gm = GameManager::instance.get();
    if (!ToggleSpotModal(modal_spotRecycle.get(), isSpotRecycleActive, 2)) {
        Haptic();
        return;
    }
    Show(btn_garbageDisposal, true);
    SetSprite(btnImg_garbageDisposal, kGreen);
    Show(btn_recoverViaMati, false);
    FitDescription(txt_descSpotRecycle, modal_spotRecycle.get(), kRecycleModalExtra);
    StopEffect(FX_recycleGarbage);
    StopEffect(FX_recycleUpgrade);
    if (!gm) return;
    const int level = gm->spotRecycle_level;
    SetText(txt_recycleLevel, gm->Text_LevelFull(level));
    SetText(txt_currentGarbage, GarbageText(*gm));
    const double price = RecycleUpgradePrice(level);
    SetText(txt_recycleUpgradeCost, PriceText(price));
    Resize(txt_recycleUpgradeCost);
    SetText(txt_recycleRecoverCost, std::to_string(kRecycleMatiPrice));
    DrawRecycleGraph();
    // Only the colour changes: the button stays visible, and a tap on it ends in the empty-store
    // branch of RecycleGarbage.
    if (gm->totalGarbage <= 0) SetSprite(btnImg_garbageDisposal, kGray);
    // Without charges the disposal button gives way to the one for Mati. RefreshRecycleCount swaps
    // them back.
    if (gm->spotRecycle_count <= 0) {
        SetText(txt_garbageDisposalCount, "0 / 0");
        Show(btn_garbageDisposal, false);
        Show(btn_recoverViaMati, true);
    } else {
        // With all charges present the label shows the whole cooldown; below that it is left
        // untouched here.
        if (gm->spotRecycle_count >= gm->spotRecycle_maxCount)
            SetText(txt_garbageDisposalTimer, TimeManager_World::TimerCalc(gm->spotRecycle_coolTime));
        SetText(txt_garbageDisposalCount, CountText(gm->spotRecycle_count, gm->spotRecycle_maxCount));
    }
    if (level < kRecycleMaxLevel) {
        SetSprite(btnImg_recycleUpgrade, gm->totalGold >= price ? kBlue : kGray);
    } else {
        SetSprite(btnImg_recycleUpgrade, kGray);
        Show(obj_recycleUpgradeCost, false);
        Show(obj_recycleUpgradeCostMax, true);
    }
    if (auto* events = Firebase_Events::Find()) events->Event_VisitRecycleFacility();
}

// Ignored while _depth2 is set, so the modal can't be closed in that state. Without a game manager
// the check is skipped and the modal still closes.
void System_World::DeactiveModalRecycle() {
    if (auto* gm = GameManager::instance.get(); gm && gm->_depth2) return;
    CloseSpotModal(modal_spotRecycle.get(), isSpotRecycleActive, true);
}

void System_World::ActiveModalCleanUpViaMati() {
    OpenSecondLevel(modal_cleanUpViaMati.get());
    Haptic();
}

// While _tempMultiSwitch is set the tap is dropped; otherwise SetMultiOpen runs before the dialog
// closes. RecycleViaMati closes the same dialog directly and so doesn't depend on this guard.
void System_World::DeactiveModalCleanUpViaMati() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    CloseSecondLevel(modal_cleanUpViaMati.get());
    Haptic();
}

// Recolours the graph at once and then sweeps its fill from 0 to the current ratio. Call it after
// the garbage or the capacity has changed, since the ratio is computed here and the tween keeps
// that value.
void System_World::DrawRecycleGraph() {
    auto* gm = GameManager::instance.get();
    auto* graph = Img_RecycleGraph.get();
    auto& tweens = engine::TweenManager::Instance();
    // Ends a sweep still running on this image; left alive, it would write the fill amount
    // alongside the new one.
    if (graph) tweens.CompleteTarget(graph);
    const float ratio = gm ? FillRatio(gm->totalGarbage, gm->spotRecycle_maxGabage) : 0.0f;
    const engine::Color color = RecycleGraphColor(ratio);
    if (auto* corner = Img_RecycleGraphCorner.get()) corner->color = color;
    if (!graph) return;
    graph->color = color;
    graph->SetFillAmount(0);
    // The tween outlives this call by almost two seconds (0.3 delay plus 1.5), so its lambdas hold
    // a Ref and check it in case the image has gone by then.
    engine::Ref<engine::Image> ref(graph);
    tweens
        .To([ref] { return ref ? ref->fillAmount() : 0.0f; },
            [ref](float v) {
                if (auto* g = ref.get()) g->SetFillAmount(v);
            },
            ratio, 1.5f)
        ->SetDelay(0.3f)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(graph);
}

// Spends one charge to remove one slice. The empty store is tested before the charges, so a tap
// with nothing to remove costs no charge. Both refusals still save and give sound and haptics.
void System_World::RecycleGarbage() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->totalGarbage <= 0) {
        SetSprite(btnImg_garbageDisposal, kGray);
        gm->totalGarbage = 0;
        SetText(txt_currentGarbage, GarbageText(*gm));
        Alert(*this, 26);
        Sound(14);
        gm->SaveData();
        Haptic();
        return;
    }
    if (gm->spotRecycle_count <= 0) {
        SetSprite(btnImg_garbageDisposal, kGray);
        Alert(*this, 27);
        Sound(14);
        gm->SaveData();
        Haptic();
        return;
    }
    // The cooldown starts only when the store of charges leaves its full state, so this must run
    // before the decrement. With a maximum of 3, going from 3 to 2 stamps the time, while going
    // from 2 to 1 leaves the running cooldown alone.
    if (gm->spotRecycle_count >= gm->spotRecycle_maxCount) {
        if (auto* clock = TimeManager_World::instance.get()) {
            clock->StampTime_Recycle();
            clock->TimerReset_Recycle();
        }
    }
    gm->spotRecycle_count -= 1;
    SetText(txt_garbageDisposalCount, CountText(gm->spotRecycle_count, gm->spotRecycle_maxCount));
    Sound(4);
    // The slice depends on the capacity, not on what is stored, so the result may drop below zero:
    // 5 stored minus a slice of 9 is -4. The check for an empty store below brings it back to 0
    // before it is shown or saved.
    gm->totalGarbage -= RecycleDisposal(gm->spotRecycle_maxGabage, gm->level_Type0[3]);
    if (FillRatio(gm->totalGarbage, gm->spotRecycle_maxGabage) < kFillingRatio) ClearAlarm(kAlarmFilling);
    ClearAlarm(kAlarmRefused);
    if (gm->totalGarbage <= 0) {
        gm->totalGarbage = 0;
        Show(btn_garbageDisposal, true);
        Show(btn_recoverViaMati, false);
        SetSprite(btnImg_garbageDisposal, kGray);
    }
    SetText(txt_currentGarbage, GarbageText(*gm));
    DrawRecycleGraph();
    PlayEffect(FX_recycleGarbage);
    UI_refresh();
    // The last charge is gone but garbage remains, so the Mati button takes over. An emptied store
    // keeps the gray disposal button set above.
    if (gm->spotRecycle_count <= 0 && gm->totalGarbage > 0) {
        Show(btn_garbageDisposal, false);
        Show(btn_recoverViaMati, true);
    }
    Mission(kMissionDisposal);
    gm->SaveData();
    Haptic();
}

// Empties the whole store and refills all charges for kRecycleMatiPrice. The balance is checked
// before anything changes, and a refusal leaves the dialog open.
void System_World::RecycleViaMati() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->totalMati < kRecycleMatiPrice) {
        Alert(*this, 3);
        Sound(14);
        Haptic();
        return;
    }
    // Closed here without the tap guard: the confirm tap itself may be inside the guard's time,
    // and an open dialog would let a second tap take 5 Mati more.
    CloseSecondLevel(modal_cleanUpViaMati.get());
    gm->totalMati -= kRecycleMatiPrice;
    gm->totalGarbage = 0;
    gm->spotRecycle_count = gm->spotRecycle_maxCount;
    Show(btn_garbageDisposal, true);
    SetSprite(btnImg_garbageDisposal, kGray);
    Show(btn_recoverViaMati, false);
    SetText(txt_garbageDisposalCount, CountText(gm->spotRecycle_count, gm->spotRecycle_maxCount));
    SetText(txt_currentGarbage, GarbageText(*gm));
    // The charges are full again, so the time is stamped afresh and the timer reset from that
    // stamp.
    if (auto* clock = TimeManager_World::instance.get()) {
        clock->StampTime_Recycle();
        clock->TimerReset_Recycle();
    }
    SetText(txt_garbageDisposalTimer, TimeManager_World::TimerCalc(gm->spotRecycle_coolTime));
    DrawRecycleGraph();
    PlayEffect(FX_recycleGarbage);
    UI_refresh();
    gm->SaveData();
    Sound(4);
    Sound(12);
    if (auto* events = Firebase_Events::Find()) events->Event_UseMatiRecyleAll(kRecycleMatiPrice);
    Haptic();
}

// Pays gold for one level and recomputes the capacity from the new level's row. From level 3, the
// price comes from row 2 and the capacity from row 3, because price rows belong to the level being
// left.
void System_World::UpgradeRecyleFacility() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int level = gm->spotRecycle_level;
    const double price = RecycleUpgradePrice(level);
    SetText(txt_recycleUpgradeCost, PriceText(price));
    // Nothing has been charged yet when this refuses. The maximum level and the price are both
    // handed over, so the deduction below relies on its answer.
    if (!UpgradeAllowed(*this, gm->totalGold, level, kRecycleMaxLevel, price, obj_recycleUpgradeCost, obj_recycleUpgradeCostMax)) return;
    gm->totalGold -= price;
    gm->spotRecycle_level = level + 1;
    const auto row = static_cast<size_t>(level);  // the new level's row
    if (row < world_Recycle_maxGarbage.size())
        gm->spotRecycle_maxGabage = RecycleCapacity(world_Recycle_maxGarbage[row], gm->level_Type0[4]);
    else
        engine::Log::Error("recycling: no capacity row for level {}; the capacity stays {}", level + 1,
                           gm->spotRecycle_maxGabage);
    ClearAlarm(kAlarmBigLoad);
    // Read after the level went up, so label and button colour refer to the following upgrade and
    // not to the one just bought.
    const double next = RecycleUpgradePrice(gm->spotRecycle_level);
    SetText(txt_recycleLevel, gm->Text_LevelFull(gm->spotRecycle_level));
    SetText(txt_currentGarbage, GarbageText(*gm));
    SetText(txt_recycleUpgradeCost, PriceText(next));
    Resize(txt_recycleUpgradeCost);
    DrawRecycleGraph();
    PlayEffect(FX_recycleUpgrade);
    UI_refresh();
    gm->SaveData();
    Sound(16);
    // Below the top level the button is only ever turned gray here, when the remaining gold
    // doesn't cover the next price; at the top level the cost gives way to the maximum label.
    if (gm->spotRecycle_level < kRecycleMaxLevel) {
        if (gm->totalGold < next) SetSprite(btnImg_recycleUpgrade, kGray);
    } else {
        SetSprite(btnImg_recycleUpgrade, kGray);
        Show(obj_recycleUpgradeCost, false);
        Show(obj_recycleUpgradeCostMax, true);
    }
    Mission(kMissionUpgrade);
    Haptic();
}

// Handed to charge_Recycle in JoinMapSpots as its refresh callback. It brings the disposal button
// back in place of the Mati one, coloured by whether there is garbage, and saves.
void System_World::RefreshRecycleCount() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    SetText(txt_garbageDisposalCount, CountText(gm->spotRecycle_count, gm->spotRecycle_maxCount));
    Show(btn_garbageDisposal, true);
    Show(btn_recoverViaMati, false);
    if (gm->totalGarbage <= 0) {
        SetSprite(btnImg_garbageDisposal, kGray);
    } else {
        SetSprite(btnImg_garbageDisposal, kGreen);
        // The button that leads to this dialog was hidden above, so a dialog left open is closed
        // with it.
        if (auto* dialog = modal_cleanUpViaMati.get(); dialog && dialog->activeSelf()) CloseSecondLevel(dialog);
    }
    gm->SaveData();
}

// Building_Control's gold: the intervals the village clock confirms, the automatic payment from
// level 3, the gold bubble below it and the tap that collects it.
#include <cmath>

#include "buildings/Building_Control.h"
#include "buildings/UI_OverStatus.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Rounding.h"
#include "engine/services/ClockService.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"
#include "village_features/VisitorManager.h"

namespace {

constexpr int kAutoLevel = 3;  // from this level the gold is paid without a tap

bool FestivalRunning() { return VisitorManager::instance && VisitorManager::instance->statusFestival; }

}  // namespace

double Building_Control::FestivalReward(double gold, float cooldown) {
    if (!(cooldown > 0) || !std::isfinite(cooldown)) {
        engine::Log::Error("gold cool-down {} can't divide; the plain reward is paid", cooldown);
        return gold;
    }
    return engine::RoundToEven(gold / static_cast<double>(cooldown) * 17.0);
}

void Building_Control::CalcReward() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    const auto copy = village->FindCopy(builded_bldNum, builded_bldSubNum);
    const int level = copy ? copy->level : 1;
    goldReward = village->GoldReward(builded_bldNum, level);
    if (FestivalRunning() || isFestivalReward) {
        const auto i = static_cast<size_t>(builded_bldNum - 1);
        const float cooldown =
            builded_bldNum >= 1 && i < village->bld_Earn_Gold_Cooltime.size() ? village->bld_Earn_Gold_Cooltime[i] : 0.0f;
        goldReward = FestivalReward(goldReward, cooldown);
    }
}

void Building_Control::RestampTile() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    auto entry = village->TileAt(builded_tileNum);
    if (!entry) return;  // no record: the gold is still paid, nothing restarts
    auto* clock = engine::ClockService::Current();
    if (!clock) {
        engine::Log::Error("tile {}: no clock service; its gold interval keeps its stamp", builded_tileNum);
        return;
    }
    // Time beyond the paid intervals is dropped: the next interval starts now.
    entry->stamp = clock->NowStamp();
    village->DATAS_TileSave[builded_tileNum] = entry->ToRecord();
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_TileSave("save");
}

void Building_Control::ConfirmTimer(int shareCount) {
    if (timerStopSwitch) return;
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    const auto copy = village->FindCopy(builded_bldNum, builded_bldSubNum);
    if (!copy) return;
    const bool festival = FestivalRunning();
    const UI_OverStatus* bubble = Status();
    const bool amountShowing = bubble && bubble->AmountShowing();

    if (copy->level >= kAutoLevel) {
        // While the last "+" amount is still up the same intervals are offered again later.
        if (amountShowing) return;
        timerStopSwitch = true;
        CalcReward();
        if (shareCount >= 2) gm->AddGold(goldReward * static_cast<double>(shareCount));
        else if (shareCount == 1) gm->AddGold(goldReward);
        village->UI_refresh();
        gm->SaveData();
        OpenOverUI(4);
        if (!festival) {
            village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::EarnGold,
                                   engine::NumberText::ToStringDouble(goldReward));
            RestampTile();
        }
        timerStopSwitch = false;
        return;
    }

    // Levels 1 and 2 wait for the player's tap; held until it is collected. A bubble in the way
    // (an amount still rising, garbage) lets only a bare upgradable mark through.
    if (switchReward) return;
    if (bubble && !(bubble->switchUI_Upgrade && !amountShowing)) return;
    timerStopSwitch = true;
    switchReward = true;
    CalcReward();
    OpenOverUI(1);
    if (festival) isFestivalReward = true;
    else
        village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::EarnGold,
                               engine::NumberText::ToStringDouble(goldReward));
}

void Building_Control::GetReward() {
    Effect_TouchBuilding();
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    if (!village->FindCopy(builded_bldNum, builded_bldSubNum)) {
        engine::Log::Error("GetReward: copy {}/{} on tile {} is not in the inventory; its gold waits", builded_bldNum,
                           builded_bldSubNum, builded_tileNum);
        return;
    }
    CalcReward();
    UI_OverStatus* bubble = Status();
    if (bubble) bubble->reward_Gold = goldReward;
    gm->AddGold(goldReward);
    village->UI_refresh();
    gm->SaveData();
    if (!isFestivalReward) RestampTile();
    if (bubble) bubble->Close_UI(1);
    gm->Haptic(1);

    switchOn = true;
    switchGarbage = false;
    isFestivalReward = false;
    timerStopSwitch = false;
    switchReward = false;
    switchLevelUp = false;
    switchDestroy = false;
    if (gm->stepTutorial == 4 || gm->stepTutorial == 8) SetCircleTimer();
}

// Building_Control's interval gold, as the village clock pays it. The status bubble with its "+N"
// amount and the tap that collects a waiting reward come with the placed building's taps.
#include <cmath>

#include "buildings/Building_Control.h"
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

bool FestivalRunning() { return VisitorManager::instance && VisitorManager::instance->statusFestival; }

// Gold of one collection at a level; during a festival the festival reward instead.
double RewardOf(const System_VilleU1& village, int bldNum, int level, bool festival) {
    const double reward = village.GoldReward(bldNum, level);
    if (!festival) return reward;
    const auto i = static_cast<size_t>(bldNum - 1);
    const float cooldown = i < village.bld_Earn_Gold_Cooltime.size() ? village.bld_Earn_Gold_Cooltime[i] : 0.0f;
    if (!(cooldown > 0) || !std::isfinite(cooldown)) {
        engine::Log::Error("building {}: gold cool-down {} can't divide; the plain reward is paid", bldNum, cooldown);
        return reward;
    }
    return engine::RoundToEven(reward / static_cast<double>(cooldown) * 17.0);
}

}  // namespace

void Building_Control::ConfirmTimer(int shareCount) {
    if (timerStopSwitch) return;
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    const auto copy = village->FindCopy(builded_bldNum, builded_bldSubNum);
    if (!copy) return;
    const bool festival = FestivalRunning();

    if (copy->level >= 3) {
        // Paid at once; no bubble shows a "+N" amount yet, so none is ever in the way.
        timerStopSwitch = true;
        goldReward = RewardOf(*village, builded_bldNum, copy->level, festival || isFestivalReward);
        if (shareCount >= 2) gm->AddGold(goldReward * static_cast<double>(shareCount));
        else if (shareCount == 1) gm->AddGold(goldReward);
        village->UI_refresh();
        gm->SaveData();
        if (!festival) {
            village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::EarnGold,
                                   engine::NumberText::ToStringDouble(goldReward));
            // The interval restarts now; time beyond the paid intervals is dropped.
            if (auto entry = village->TileAt(builded_tileNum)) {
                if (auto* clock = engine::ClockService::Current()) {
                    entry->stamp = clock->NowStamp();
                    village->DATAS_TileSave[builded_tileNum] = entry->ToRecord();
                    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_TileSave("save");
                }
            }
        }
        timerStopSwitch = false;
        return;
    }

    // Levels 1 and 2 wait for the player's tap; held until it is collected.
    if (switchReward || UI_Object) return;
    timerStopSwitch = true;
    switchReward = true;
    goldReward = RewardOf(*village, builded_bldNum, copy->level, festival);
    if (festival) isFestivalReward = true;
    else
        village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::EarnGold,
                               engine::NumberText::ToStringDouble(goldReward));
}

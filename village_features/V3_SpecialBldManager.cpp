#include "village_features/V3_SpecialBldManager.h"

#include "core/GameManager.h"
#include "village_features/V1_SpecialBldManager.h"

void V3_SpecialBldManager::CheckCastleUpgradeGold() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int level = gm->level_oldCastle_VilleU3;
    V1_SpecialBldManager::PaintUpgradeButton(
        btn_castleUpgrade.get(), group_castleBtnCost.get(), group_castleBtnMax.get(), table_castleSunset, level, gm->localCurrency_VilleU3,
        gm->totalGold, V1_SpecialBldManager::UpgradeGold(V1_SpecialBldManager::VillageGoldPerSec(), level, kCastleGoldFactor));
}

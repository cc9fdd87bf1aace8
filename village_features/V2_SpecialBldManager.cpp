#include "village_features/V2_SpecialBldManager.h"

#include "core/GameManager.h"
#include "village_features/V1_SpecialBldManager.h"

void V2_SpecialBldManager::CheckParasolUpgradeGold() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int level = gm->level_parasol_VilleU2;
    V1_SpecialBldManager::PaintUpgradeButton(
        btn_parasolUpgrade.get(), group_parasolBtnCost.get(), group_parasolBtnMax.get(), table_parasolCocktail, level, gm->localCurrency_VilleU2,
        gm->totalGold, V1_SpecialBldManager::UpgradeGold(V1_SpecialBldManager::VillageGoldPerSec(), level, kParasolGoldFactor));
}

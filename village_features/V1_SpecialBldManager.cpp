#include "village_features/V1_SpecialBldManager.h"

#include "village/VilleCommon.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/base/Rounding.h"
#include "village/System_VilleU1.h"

double V1_SpecialBldManager::UpgradeGold(double goldPerSec, int level, int factor) {
    const float f = static_cast<float>(level - 1) * 0.13f + 1.0f;
    return engine::RoundToEven(goldPerSec * factor * static_cast<double>(f));
}

double V1_SpecialBldManager::VillageGoldPerSec() {
    auto* village = System_VilleU1::instance.get();
    return village ? village->GoldPerSec() : 0;
}

void V1_SpecialBldManager::PaintUpgradeButton(engine::Image* button, engine::GameObject* costGroup,
                                              engine::GameObject* maxGroup, const std::vector<int>& currencyTable,
                                              int level, int currency, double gold, double goldCost) {
    // A level still at 0 reads row 1.
    const int row = std::max(level, 1);
    const bool known = row <= static_cast<int>(currencyTable.size());
    const bool affordable = known && currency >= currencyTable[static_cast<size_t>(row - 1)] && gold >= goldCost;
    if (button) button->sprite = ville::GlobalSprite(affordable ? "Frame_Button(Blue)_l" : "Frame_Button(Gray)_l");
    if (affordable && level >= kMaxLevel) {
        if (button) button->sprite = ville::GlobalSprite("Frame_Button(Gray)_l");
        if (costGroup) costGroup->SetActive(false);
        if (maxGroup) maxGroup->SetActive(true);
    }
}

void V1_SpecialBldManager::CheckDonkeyUpgradeGold() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int level = gm->level_donkeyRoad_VilleU1;
    PaintUpgradeButton(btn_donkeyUpgrade.get(), group_donkeyBtnCost.get(), group_donkeyBtnMax.get(),
                       table_donkeyCarrot, level, gm->localCurrency_VilleU1, gm->totalGold,
                       UpgradeGold(VillageGoldPerSec(), level, kDonkeyGoldFactor));
}

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// Village 1's special buildings; here the donkey road's upgrade button and the scene object of
// the review prompt.
class V1_SpecialBldManager : public engine::Component {
public:
    static constexpr int kMaxLevel = 100;
    static constexpr int kDonkeyGoldFactor = 30;

    // Carrot cost of the upgrade from level L (row L, index L - 1). Empty until the upgrade table
    // ships; the button then never reads as affordable.
    std::vector<int> table_donkeyCarrot;
    std::vector<double> table_donkeyGold;

    engine::Ref<engine::Image> btn_donkeyUpgrade;
    engine::Ref<engine::GameObject> group_donkeyBtnCost, group_donkeyBtnMax;
    engine::Ref<engine::GameObject> obj_reviewManager;

    // Paints the upgrade button blue when carrots and gold cover the next upgrade, gray otherwise
    // (and at the cap, with the max mark).
    void CheckDonkeyUpgradeGold();

    // Gold for the upgrade from `level`: goldPerSec x factor x (1 + 0.13 (level - 1)), the factor
    // in single precision, halves to even.
    static double UpgradeGold(double goldPerSec, int level, int factor);
    // The button check shared by the three villages' managers.
    static void PaintUpgradeButton(engine::Image* button, engine::GameObject* costGroup, engine::GameObject* maxGroup,
                                   const std::vector<int>& currencyTable, int level, int currency, double gold,
                                   double goldCost);
    // The village's gold per second as the costs read it.
    static double VillageGoldPerSec();
};

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// Village 3's special building; here its upgrade button.
class V3_SpecialBldManager : public engine::Component {
public:
    static constexpr int kCastleGoldFactor = 50;

    // Sunset cost of the upgrade from level L (index L - 1); empty until the upgrade table ships.
    std::vector<int> table_castleSunset;
    std::vector<double> table_castleGold;

    engine::Ref<engine::Image> btn_castleUpgrade;
    engine::Ref<engine::GameObject> group_castleBtnCost, group_castleBtnMax;

    void CheckCastleUpgradeGold();
};

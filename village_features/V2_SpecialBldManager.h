#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// Village 2's special building; here its upgrade button.
class V2_SpecialBldManager : public engine::Component {
public:
    static constexpr int kParasolGoldFactor = 40;

    // Cocktail cost of the upgrade from level L (index L - 1); empty until the upgrade table ships.
    std::vector<int> table_parasolCocktail;
    std::vector<double> table_parasolGold;

    engine::Ref<engine::Image> btn_parasolUpgrade;
    engine::Ref<engine::GameObject> group_parasolBtnCost, group_parasolBtnMax;

    void CheckParasolUpgradeGold();
};

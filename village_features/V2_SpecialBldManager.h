#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "village_features/SpecialBldUpgrade.h"

// Village 2's special building, the parasol: its modal and its upgrade in cocktails and gold.
class V2_SpecialBldManager : public engine::Component {
public:
    static constexpr int kParasolGoldFactor = 40;
    static constexpr const char* kTable = "CSV/Ville2_SpecialBld_v1.0";

    // Cocktail cost of the upgrade from level L (index L - 1); the gold column is read by no formula.
    std::vector<int> table_parasolCocktail;
    std::vector<double> table_parasolGold;

    engine::Ref<engine::GameObject> screenBlack;
    SpecialModal parasol;  // modal_Parasol, txt_parasolBuff1_L .., btn_parasolUpgrade ..

    void Awake() override;
    void Start() override;  // hides the modal
    void LoadCSV();

    void ActiveParasolModal();
    void CheckParasolUgrade();
    void CheckParasolUpgradeGold();
    // Step 9 writes the texts only: the header refresh has already repainted the button.
    void UpgradeParasol();
    void DeactiveParasolModal();

    // The building's configuration of the shared upgrade.
    special_bld::LocalUpgrade upgrade;
};

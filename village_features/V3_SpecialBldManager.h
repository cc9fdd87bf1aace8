#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "village_features/SpecialBldUpgrade.h"

// Village 3's special building, the old castle: its modal and its upgrade in sunsets and gold.
class V3_SpecialBldManager : public engine::Component {
public:
    static constexpr int kCastleGoldFactor = 50;
    static constexpr const char* kTable = "CSV/Ville3_SpecialBld_v1.0";

    // Sunset cost of the upgrade from level L (index L - 1); the gold column is read by no formula.
    std::vector<int> table_castleSunset;
    std::vector<double> table_castleGold;

    engine::Ref<engine::GameObject> screenBlack;
    SpecialModal castle;  // modal_Castle, txt_castleBuff1_L .., btn_castleUpgrade ..

    void Awake() override;
    void Start() override;  // hides the modal
    void LoadCSV();

    void ActiveCastleModal();
    void CheckCastleUgrade();
    void CheckCastleUpgradeGold();
    // Step 9 writes the texts only: the header refresh has already repainted the button.
    void UpgradeCastle();
    void DeactiveCastleModal();

    // The building's configuration of the shared upgrade.
    special_bld::LocalUpgrade upgrade;
};

#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "village_features/SpecialBldUpgrade.h"

// Village 1's special buildings: the donkey road (paid in carrots and gold), the cable car and
// the cathedral (paid in Mati), their modals, and the scene object of the review prompt.
class V1_SpecialBldManager : public engine::Component {
public:
    static constexpr int kMaxLevel = special_bld::kMaxLevel;
    static constexpr int kDonkeyGoldFactor = 30;
    static constexpr const char* kTable = "CSV/Ville1_SpecialBld_v1.1";

    // Carrot cost of the upgrade from level L (row L, index L - 1); the gold column is loaded and
    // read by no formula.
    std::vector<int> table_donkeyCarrot;
    std::vector<double> table_donkeyGold;

    engine::Ref<engine::GameObject> screenBlack;
    SpecialModal donkey;     // modal_Donkey, txt_donkeyBuff1_L .., btn_donkeyUpgrade ..
    SpecialModal cable;      // modal_CableCar; txt_btnCurrency is the Mati cost
    SpecialModal cathedral;  // modal_Cathedral; txt_btnCurrency is the Mati cost
    engine::Ref<engine::Text> txt_cableBuff3_NextLv;
    engine::Ref<engine::GameObject> obj_cableCountR, obj_cableCountNextLvR, obj_cableCountMax;
    // The four extra cabins, shown by their renderers as the cable car reaches 5, 10, 18, 30.
    std::array<engine::Ref<engine::GameObject>, 4> locked_CableCar{};
    engine::Ref<engine::GameObject> obj_reviewManager;

    void Awake() override;
    // Hides the three modals and the extra cabins, then shows the cabins the level has earned.
    void Start() override;
    void LoadCSV();

    void ActiveDonkeyModal();
    void CheckDonkeyUgrade();
    void CheckDonkeyUpgradeGold();
    void UpgradeDonkey();
    void DeactiveDonkeyModal();

    void Check_UnlockCableCar();
    void ActiveCableModal();
    void CheckCableUgrade();
    void UpgradeCable();
    void DeactiveCableModal();

    void ActiveCathedralModal();
    void CheckCathedralUgrade();
    void UpgradeCathedral();
    void DeactiveCathedralModal();

    // Kept for the callers that price an upgrade (special_bld::UpgradeGold).
    static double UpgradeGold(double goldPerSec, int level, int factor) {
        return special_bld::UpgradeGold(goldPerSec, level, factor);
    }
    // Cabins on show at a cable-car level: 6 below 5, then 7, 8, 9 and 10 from 5, 10, 18, 30.
    static int CabinCount(int level);

    // The donkey road's configuration of the shared upgrade.
    special_bld::LocalUpgrade donkeyUpgrade;
};

#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameManager;

// The widgets of one special building's upgrade modal, set by the scene.
struct SpecialModal {
    engine::Ref<engine::GameObject> modal;
    engine::Ref<engine::Text> txt_desc, txt_level;
    // The three bonus lines, each now (L) and after the upgrade (R): 1L, 1R, 2L, 2R, 3L, 3R.
    std::array<engine::Ref<engine::Text>, 6> txt_buff{};
    // The button's cost texts: local currency (or Mati) and gold (unused by the Mati upgrades).
    engine::Ref<engine::Text> txt_btnCurrency, txt_btnGold;
    engine::Ref<engine::Image> btn_upgrade;
    engine::Ref<engine::GameObject> group_btnCost, group_btnMax;
    engine::Ref<engine::GameObject> FX_upgrade;  // shown while the upgrade's effect plays
};

// What the three special-building managers share: the modal's opening and closing, the
// button's paint, and the upgrade paid in the village's local currency and gold.
namespace special_bld {

inline constexpr int kMaxLevel = 100;
inline constexpr int kMatiMaxLevel = 30;
inline constexpr int kSoundUpgraded = 16;
inline constexpr int kAlertLack = 22;
inline constexpr int kAlertMax = 23;
inline constexpr int kAlertOutOfMati = 3;

// Gold for the upgrade from `level`: goldPerSec x factor x (1 + 0.13 (level - 1)), the factor
// in single precision, halves to even.
double UpgradeGold(double goldPerSec, int level, int factor);
// A cabin's gold at cable-car level L: goldPerSec x 6 x (1 + 0.15 L), the factor in single
// precision, halves to even.
double CabinGold(double goldPerSec, int level);
// The loaded village's gold per second; 0 without a village.
double VillageGoldPerSec();
// Row max(level, 1) of a cost list (index row - 1); -1 when the list lacks it.
int CostRow(const std::vector<int>& costs, int level);

// `currency` and `gold` of a special-building table, in file order. A missing table or a bad
// cell leaves both lists empty, with a logged error: the button then stays gray and the upgrade
// refuses, and nothing is paid.
void LoadTable(const std::string& file, const std::string& currencyColumn, const std::string& goldColumn,
               std::vector<int>& currency, std::vector<double>& gold);

// Sets the first-level flag, shows the backdrop and the modal sized to its description plus
// `extraHeight`, stops the effect, haptic, and writes the level text.
void OpenModal(SpecialModal& ui, engine::GameObject* screenBlack, float extraHeight, int level);
void CloseModal(SpecialModal& ui, engine::GameObject* screenBlack);
// Blue when `affordable`; at the cap (and affordable or not) gray with the max group shown in
// place of the cost group.
void PaintButton(SpecialModal& ui, bool affordable, bool atCap);

// One upgrade paid in local currency and gold (donkey road, parasol, old castle).
struct LocalUpgrade {
    int GameManager::*level = nullptr;
    int GameManager::*currency = nullptr;
    int goldFactor = 30;
    int todoKind = 20;
    bool step9PaintsButton = true;  // the donkey road's; the other two rely on the header refresh
    float extraHeight = 1200;
    // Where the gold cost reads the gold per second: the loaded village's.
    double (*goldPerSec)() = &VillageGoldPerSec;

    void Open(SpecialModal& ui, engine::GameObject* screenBlack, const std::vector<int>& costs) const;
    void Texts(SpecialModal& ui, const std::vector<int>& costs) const;
    void Button(SpecialModal& ui, const std::vector<int>& costs) const;
    void Upgrade(SpecialModal& ui, const std::vector<int>& costs) const;
    double GoldCost(const GameManager& gm) const;
};

// The Mati upgrades' shared payment (cable car, cathedral): refusals, 3L paid, +1, the recompute
// chain, clamp at 30, save, header refresh and sound. Returns the Mati paid, 0 when refused.
// `afterPay` runs right after the level rises (the cable car's cabins).
int PayMatiUpgrade(int& level, SpecialModal& ui, void (*afterPay)(void*), void* context);

}  // namespace special_bld

/*
 * Ties the castle's modal to the shared LocalUpgrade, to which opening, texts, button and payment
 * are all passed on. Awake points it at village 3's level and currency and loads the cost table;
 * the modal methods depend on both, so it has to run first.
 */
#include "village_features/V3_SpecialBldManager.h"

#include "core/GameManager.h"
#include "village/VilleCommon.h"

void V3_SpecialBldManager::Awake() {
    upgrade.level = &GameManager::level_oldCastle_VilleU3;
    upgrade.currency = &GameManager::localCurrency_VilleU3;
    upgrade.goldFactor = kCastleGoldFactor;
    upgrade.todoKind = 22;
    upgrade.step9PaintsButton = false;
    LoadCSV();
}

void V3_SpecialBldManager::Start() { ville::Show(castle.modal, false); }

void V3_SpecialBldManager::LoadCSV() {
    // The two column names must match the headings in the table.
    special_bld::LoadTable(kTable, "Castle_Sunset", "Castle_Gold", table_castleSunset, table_castleGold);
}

void V3_SpecialBldManager::ActiveCastleModal() { upgrade.Open(castle, screenBlack.get(), table_castleSunset); }
void V3_SpecialBldManager::CheckCastleUgrade() { upgrade.Texts(castle, table_castleSunset); }
void V3_SpecialBldManager::CheckCastleUpgradeGold() { upgrade.Button(castle, table_castleSunset); }
void V3_SpecialBldManager::UpgradeCastle() { upgrade.Upgrade(castle, table_castleSunset); }
void V3_SpecialBldManager::DeactiveCastleModal() { special_bld::CloseModal(castle, screenBlack.get()); }

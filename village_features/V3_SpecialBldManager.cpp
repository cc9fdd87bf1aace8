#include "village_features/V3_SpecialBldManager.h"

#include "core/GameManager.h"
#include "village/VilleCommon.h"

void V3_SpecialBldManager::Awake() {
    upgrade_.level = &GameManager::level_oldCastle_VilleU3;
    upgrade_.currency = &GameManager::localCurrency_VilleU3;
    upgrade_.goldFactor = kCastleGoldFactor;
    upgrade_.todoKind = 22;
    upgrade_.step9PaintsButton = false;
    LoadCSV();
}

void V3_SpecialBldManager::Start() { ville::Show(castle.modal, false); }

void V3_SpecialBldManager::LoadCSV() {
    special_bld::LoadTable(kTable, "Castle_Sunset", "Castle_Gold", table_castleSunset, table_castleGold);
}

void V3_SpecialBldManager::ActiveCastleModal() { upgrade_.Open(castle, screenBlack.get(), table_castleSunset); }
void V3_SpecialBldManager::CheckCastleUgrade() { upgrade_.Texts(castle, table_castleSunset); }
void V3_SpecialBldManager::CheckCastleUpgradeGold() { upgrade_.Button(castle, table_castleSunset); }
void V3_SpecialBldManager::UpgradeCastle() { upgrade_.Upgrade(castle, table_castleSunset); }
void V3_SpecialBldManager::DeactiveCastleModal() { special_bld::CloseModal(castle, screenBlack.get()); }

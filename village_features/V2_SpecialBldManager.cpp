#include "village_features/V2_SpecialBldManager.h"

#include "core/GameManager.h"
#include "village/VilleCommon.h"

void V2_SpecialBldManager::Awake() {
    upgrade_.level = &GameManager::level_parasol_VilleU2;
    upgrade_.currency = &GameManager::localCurrency_VilleU2;
    upgrade_.goldFactor = kParasolGoldFactor;
    upgrade_.todoKind = 21;
    upgrade_.step9PaintsButton = false;
    LoadCSV();
}

void V2_SpecialBldManager::Start() { ville::Show(parasol.modal, false); }

void V2_SpecialBldManager::LoadCSV() {
    special_bld::LoadTable(kTable, "Parasol_Cocktail", "Parasol_Gold", table_parasolCocktail, table_parasolGold);
}

void V2_SpecialBldManager::ActiveParasolModal() { upgrade_.Open(parasol, screenBlack.get(), table_parasolCocktail); }
void V2_SpecialBldManager::CheckParasolUgrade() { upgrade_.Texts(parasol, table_parasolCocktail); }
void V2_SpecialBldManager::CheckParasolUpgradeGold() { upgrade_.Button(parasol, table_parasolCocktail); }
void V2_SpecialBldManager::UpgradeParasol() { upgrade_.Upgrade(parasol, table_parasolCocktail); }
void V2_SpecialBldManager::DeactiveParasolModal() { special_bld::CloseModal(parasol, screenBlack.get()); }

/*
 * Ties the parasol's modal to the shared LocalUpgrade, which does the work of opening, writing
 * texts, painting the button and paying. Awake names the level and currency to use and loads the
 * cost table, so it must run before the modal methods, which all hand over that same table.
 */
#include "village_features/V2_SpecialBldManager.h"

#include "core/GameManager.h"
#include "village/VilleCommon.h"

void V2_SpecialBldManager::Awake() {
    upgrade.level = &GameManager::level_parasol_VilleU2;
    upgrade.currency = &GameManager::localCurrency_VilleU2;
    upgrade.goldFactor = kParasolGoldFactor;
    upgrade.todoKind = 21;
    // Differs from the donkey road, whose setup has this flag on.
    upgrade.step9PaintsButton = false;
    LoadCSV();
}

void V2_SpecialBldManager::Start() { ville::Show(parasol.modal, false); }

void V2_SpecialBldManager::LoadCSV() {
    special_bld::LoadTable(kTable, "Parasol_Cocktail", "Parasol_Gold", table_parasolCocktail, table_parasolGold);
}

void V2_SpecialBldManager::ActiveParasolModal() { upgrade.Open(parasol, screenBlack.get(), table_parasolCocktail); }
void V2_SpecialBldManager::CheckParasolUgrade() { upgrade.Texts(parasol, table_parasolCocktail); }
void V2_SpecialBldManager::CheckParasolUpgradeGold() { upgrade.Button(parasol, table_parasolCocktail); }
void V2_SpecialBldManager::UpgradeParasol() { upgrade.Upgrade(parasol, table_parasolCocktail); }
void V2_SpecialBldManager::DeactiveParasolModal() { special_bld::CloseModal(parasol, screenBlack.get()); }

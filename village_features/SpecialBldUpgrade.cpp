/*
 * Computes, shows and charges for special-building upgrades. One path pays in local currency and
 * gold and reaches its counters through member pointers into GameManager, so different buildings
 * can share it; the other pays in Mati and takes the level by reference. Both finish their checks
 * before charging, then raise the level, recompute the village's figures, clamp the level, save
 * and refresh the UI. Local-currency costs are found by level through one lookup, whose -1 means
 * that no upgrade can be bought.
 */
#include "village_features/SpecialBldUpgrade.h"

#include <algorithm>

#include "core/CSV_Reader.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "missions/ToDoListManager.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

namespace special_bld {

double UpgradeGold(double goldPerSec, int level, int factor) {
    // Example: 100 gold per second, level 11 and factor 30 give f = 2.3 and a cost of 6900. At
    // level 1, f is exactly 1.
    const float f = static_cast<float>(level - 1) * 0.13f + 1.0f;
    return engine::RoundToEven(goldPerSec * factor * static_cast<double>(f));
}

double CabinGold(double goldPerSec, int level) {
    // Unlike the upgrade's factor, this one counts the whole level: at 100 gold per second, level
    // 10 gives f = 2.5 and 1500 gold.
    const float f = static_cast<float>(level) * 0.15f + 1.0f;
    return engine::RoundToEven(goldPerSec * 6 * static_cast<double>(f));
}

double VillageGoldPerSec() {
    auto* village = System_VilleU1::instance.get();
    return village ? village->GoldPerSec() : 0;
}

int CostRow(const std::vector<int>& costs, int level) {
    // Levels 0 and 1 both read the first entry. With a list of 100 entries, level 100 reads the
    // last one and level 101 gives -1.
    const int row = std::max(level, 1);
    return row <= static_cast<int>(costs.size()) ? costs[static_cast<size_t>(row - 1)] : -1;
}

void LoadTable(const std::string& file, const std::string& currencyColumn, const std::string& goldColumn,
               std::vector<int>& currency, std::vector<double>& gold) {
    currency.clear();
    gold.clear();
    try {
        // Rows go into local lists first, so a bad cell halfway through leaves no partial table in
        // the caller's lists.
        std::vector<int> c;
        std::vector<double> g;
        for (const auto& row : CSV_Reader::Read(file)) {
            c.push_back(row.Int(currencyColumn));
            g.push_back(static_cast<double>(row.Float(goldColumn)));
        }
        currency = std::move(c);
        gold = std::move(g);
    } catch (const CSV_Reader::TableError& e) {
        engine::Log::Error("special building table: {}; its upgrade stays closed", e.what());
    }
}

void OpenModal(SpecialModal& ui, engine::GameObject* screenBlack, float extraHeight, int level) {
    auto* gm = GameManager::instance.get();
    if (gm) gm->_depth1 = true;
    if (screenBlack) screenBlack->SetActive(true);
    ville::Show(ui.modal, true);
    if (auto* desc = ui.txt_desc.get()) {
        auto& rect = desc->gameObject().transform;
        // The description's height is set first because the modal's is derived from it: a
        // preferred height of 200 with an extraHeight of 1200 gives 1400.
        rect.sizeDelta.y = desc->PreferredHeight();
        if (auto* modal = ui.modal.get()) modal->transform.sizeDelta.y = rect.sizeDelta.y + extraHeight;
    }
    ville::Show(ui.FX_upgrade, false);
    ville::Haptic();
    if (gm) ville::SetText(ui.txt_level, gm->Text_LevelFull(level));
}

void CloseModal(SpecialModal& ui, engine::GameObject* screenBlack) {
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    ville::Show(ui.modal, false);
    if (screenBlack) screenBlack->SetActive(false);
    ville::Haptic();
}

void PaintButton(SpecialModal& ui, bool affordable, bool atCap) {
    const bool blue = affordable && !atCap;
    if (auto* button = ui.btn_upgrade.get())
        button->sprite = ville::GlobalSprite(blue ? "Frame_Button(Blue)_l" : "Frame_Button(Gray)_l");
    // Below the cap the two groups are left as they are.
    if (atCap) {
        ville::Show(ui.group_btnCost, false);
        ville::Show(ui.group_btnMax, true);
    }
}

namespace {

void FitText(const engine::Ref<engine::Text>& text) {
    if (auto* t = text.get()) t->gameObject().transform.sizeDelta = {t->PreferredWidth(), t->PreferredHeight()};
}

std::string Percent(int value) { return "+" + std::to_string(value) + "%"; }

void Recompute() {
    if (auto* gm = GameManager::instance.get()) gm->CalcTotalVisitor();
    if (auto* village = System_VilleU1::instance.get()) {
        village->CalcVilleVisitor();
        village->CalcAllBuildingScore();
        village->LevelCalculator();
    }
}

void Refused(int alert) {
    if (auto* village = System_VilleU1::instance.get()) ville::Refuse(*village, alert);
    else ville::PlaySound(ville::kSoundRefused);
    ville::Haptic();
}

void SavedAndShown() {
    if (auto* gm = GameManager::instance.get()) gm->SaveData();
    if (auto* village = System_VilleU1::instance.get()) village->UI_refresh();
    ville::PlaySound(kSoundUpgraded);
}

}  // namespace

double LocalUpgrade::GoldCost(const GameManager& gm) const {
    return UpgradeGold(goldPerSec ? goldPerSec() : 0, gm.*level, goldFactor);
}

void LocalUpgrade::Open(SpecialModal& ui, engine::GameObject* screenBlack, const std::vector<int>& costs) const {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    OpenModal(ui, screenBlack, extraHeight, gm->*level);
    Texts(ui, costs);
    Button(ui, costs);
}

void LocalUpgrade::Texts(SpecialModal& ui, const std::vector<int>& costs) const {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int L = gm->*level;
    // At the cap there is no next level to show, so all six bonus texts read +100% and the cost
    // texts are left alone.
    if (L >= kMaxLevel) {
        for (auto& text : ui.txt_buff) ville::SetText(text, Percent(kMaxLevel));
        return;
    }
    // Line k fills entries 2k and 2k + 1: at level 7 each pair reads +7% and +8%.
    for (size_t k = 0; k < 3; ++k) {
        ville::SetText(ui.txt_buff[2 * k], Percent(L));
        ville::SetText(ui.txt_buff[2 * k + 1], Percent(L + 1));
    }
    const int cost = CostRow(costs, L);
    ville::SetText(ui.txt_btnCurrency, System_VilleU1::TextBigComma(gm->*currency) + " / " +
                                           (cost < 0 ? std::string("-") : std::to_string(cost)));
    FitText(ui.txt_btnCurrency);
    ville::SetText(ui.txt_btnGold, System_VilleU1::TextBigComma(GoldCost(*gm)));
    FitText(ui.txt_btnGold);
}

void LocalUpgrade::Button(SpecialModal& ui, const std::vector<int>& costs) const {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int cost = CostRow(costs, gm->*level);
    // A missing cost row is -1, which a balance of zero or more would pass, so it is ruled out
    // before the comparison.
    const bool affordable = cost >= 0 && gm->*currency >= cost && gm->totalGold >= GoldCost(*gm);
    PaintButton(ui, affordable, gm->*level >= kMaxLevel);
}

void LocalUpgrade::Upgrade(SpecialModal& ui, const std::vector<int>& costs) const {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // This is a reference into GameManager, so the rise and the clamp below change the stored
    // level itself.
    int& L = gm->*level;
    if (L >= kMaxLevel) return Refused(kAlertMax);
    const int cost = CostRow(costs, L);
    // Both costs are fixed before the level rises; GoldCost reads the level and would give the
    // next upgrade's price afterwards. The checks on them also come before the first deduction, so
    // a refusal leaves both balances untouched.
    const double gold = GoldCost(*gm);
    if (cost < 0 || gm->*currency < cost || gm->totalGold < gold) return Refused(kAlertLack);
    gm->*currency -= cost;
    gm->totalGold -= gold;
    ++L;
    ville::Show(ui.FX_upgrade, true);
    Recompute();
    L = std::min(L, kMaxLevel);
    SavedAndShown();
    ville::SetText(ui.txt_level, gm->Text_LevelFull(L));
    Texts(ui, costs);
    if (step9PaintsButton) Button(ui, costs);
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(todoKind);
    ville::Haptic();
}

int PayMatiUpgrade(int& level, SpecialModal& ui, void (*afterPay)(void*), void* context) {
    auto* gm = GameManager::instance.get();
    if (!gm) return 0;
    if (level >= kMatiMaxLevel) {
        Refused(kAlertMax);
        return 0;
    }
    // At level 4 the price is 12 Mati, computed before the level becomes 5, and that 12 is what
    // the call returns.
    const int price = 3 * level;
    if (gm->totalMati < price) {
        Refused(kAlertOutOfMati);
        return 0;
    }
    gm->totalMati -= price;
    ++level;
    ville::Show(ui.FX_upgrade, true);
    // The hook runs with the level already raised, and what it changes is in place before the
    // recompute and the save.
    if (afterPay) afterPay(context);
    Recompute();
    level = std::min(level, kMatiMaxLevel);
    SavedAndShown();
    return price;
}

}  // namespace special_bld

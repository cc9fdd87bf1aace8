/*
 * Connects the village's upgrade modals to the levels and currencies held by GameManager. The
 * donkey road passes its calls to one configured LocalUpgrade, while the cable car and the
 * cathedral write their own texts and pay through PayMatiUpgrade. For those two, opening the modal
 * and paying for an upgrade both end in the same Check method, which reads the level again and
 * rewrites buffs, price and button. Awake has to run before the donkey methods, since it sets the
 * level and currency they work on and loads their cost table.
 */
#include "village_features/V1_SpecialBldManager.h"

#include <string>

#include "core/GameManager.h"
#include "engine/fx/Renderer.h"
#include "services/Firebase_Events.h"
#include "village_features/CableCar_Control.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

namespace {

// Must stay in ascending order and in step with locked_CableCar: entry k is the level that shows
// cabin k, and the search for the next cabin level stops at the first entry above the current one.
constexpr int kCabinLevels[4] = {5, 10, 18, 30};

// Switches the renderers below the object and leaves its active state alone, so its components can
// still be reached while it is out of sight.
void SetRenderers(engine::GameObject* obj, bool on) {
    if (!obj) return;
    for (auto* r : obj->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(on);
}

// Falls back to a search when the manager, its holder object or the component is missing. The
// result can still be null, so callers test it before sending an event.
Firebase_Events* Events() {
    if (auto* gm = GameManager::instance.get())
        if (auto* holder = gm->obj_FirebaseEvent.get())
            if (auto* events = holder->GetComponent<Firebase_Events>()) return events;
    return Firebase_Events::Find();
}

std::string Percent(int value) { return "+" + std::to_string(value) + "%"; }

// Sizes the text's box to its content. Call it after SetText, because the preferred size follows
// from the string just written.
void FitText(const engine::Ref<engine::Text>& text) {
    if (auto* t = text.get()) t->gameObject().transform.sizeDelta = {t->PreferredWidth(), t->PreferredHeight()};
}

}  // namespace

void V1_SpecialBldManager::Awake() {
    donkeyUpgrade.level = &GameManager::level_donkeyRoad_VilleU1;
    donkeyUpgrade.currency = &GameManager::localCurrency_VilleU1;
    donkeyUpgrade.goldFactor = kDonkeyGoldFactor;
    donkeyUpgrade.todoKind = 20;
    donkeyUpgrade.step9PaintsButton = true;
    LoadCSV();
}

// The extra cabins are all hidden first, because Check_UnlockCableCar only ever shows cabins and
// never hides one.
void V1_SpecialBldManager::Start() {
    for (auto* ui : {&donkey, &cable, &cathedral}) ville::Show(ui->modal, false);
    for (auto& cabin : locked_CableCar) SetRenderers(cabin.get(), false);
    Check_UnlockCableCar();
}

void V1_SpecialBldManager::LoadCSV() {
    special_bld::LoadTable(kTable, "Donkey_Carrot", "Donkey_Gold", table_donkeyCarrot, table_donkeyGold);
}

// ---- Donkey road

void V1_SpecialBldManager::ActiveDonkeyModal() { donkeyUpgrade.Open(donkey, screenBlack.get(), table_donkeyCarrot); }
void V1_SpecialBldManager::CheckDonkeyUgrade() { donkeyUpgrade.Texts(donkey, table_donkeyCarrot); }
void V1_SpecialBldManager::CheckDonkeyUpgradeGold() { donkeyUpgrade.Button(donkey, table_donkeyCarrot); }
void V1_SpecialBldManager::UpgradeDonkey() { donkeyUpgrade.Upgrade(donkey, table_donkeyCarrot); }
void V1_SpecialBldManager::DeactiveDonkeyModal() { special_bld::CloseModal(donkey, screenBlack.get()); }

// ---- Cable car

int V1_SpecialBldManager::CabinCount(int level) {
    // Six cabins need no unlock. Level 12 has passed 5 and 10, so it gives 6 + 2 = 8.
    int count = 6;
    for (int at : kCabinLevels)
        if (level >= at) ++count;
    return count;
}

// Safe to repeat: it runs at the start and again as the callback of a cable car upgrade, and
// showing a cabin already on view changes nothing.
void V1_SpecialBldManager::Check_UnlockCableCar() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    for (size_t k = 0; k < locked_CableCar.size(); ++k) {
        // At level 10 cabins 0 and 1 pass this test, while 2 and 3 wait for 18 and 30.
        if (gm->level_cableCar_VilleU1 < kCabinLevels[k]) continue;
        auto* cabin = locked_CableCar[k].get();
        SetRenderers(cabin, true);
        // A hidden cabin's bubble stays off; it shows and pays from here on.
        if (auto* control = cabin ? cabin->GetComponent<CableCar_Control>() : nullptr) ville::Show(control->UI_Reward, true);
    }
}

void V1_SpecialBldManager::ActiveCableModal() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    special_bld::OpenModal(cable, screenBlack.get(), 1110, gm->level_cableCar_VilleU1);
    CheckCableUgrade();
}

// Below the top level the texts come in pairs, the present value and that of the next level; at
// the top both sides show the present value and the count switches to its single maximum form.
void V1_SpecialBldManager::CheckCableUgrade() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int L = gm->level_cableCar_VilleU1;
    const double perSec = special_bld::VillageGoldPerSec();
    auto& b = cable.txt_buff;
    if (L < special_bld::kMatiMaxLevel) {
        ville::Show(obj_cableCountR, true);
        ville::Show(obj_cableCountNextLvR, true);
        ville::Show(obj_cableCountMax, false);
        ville::SetText(b[0], Percent(5 * L));
        ville::SetText(b[1], Percent(5 * L + 5));
        ville::SetText(b[2], System_VilleU1::TextBigComma(special_bld::CabinGold(perSec, L)));
        ville::SetText(b[3], System_VilleU1::TextBigComma(special_bld::CabinGold(perSec, L + 1)));
        const int now = CabinCount(L);
        // Finds the level that brings the next cabin: at level 12 the loop passes 5 and 10 and
        // stops at 18.
        int next = 30;
        for (int at : kCabinLevels)
            if (L < at) {
                next = at;
                break;
            }
        ville::SetText(b[4], "x" + std::to_string(now));
        ville::SetText(b[5], "x" + std::to_string(now + 1));
        ville::SetText(txt_cableBuff3_NextLv, gm->Text_LevelFull(next));
        // The price is three Mati per current level, so leaving level 7 costs 21. The button test
        // below uses the same formula, and the two must change together.
        ville::SetText(cable.txt_btnCurrency, std::to_string(3 * L));
        FitText(cable.txt_btnCurrency);
    } else {
        ville::SetText(b[0], Percent(5 * L));
        ville::SetText(b[1], Percent(5 * L));
        ville::SetText(b[2], System_VilleU1::TextBigComma(special_bld::CabinGold(perSec, L)));
        ville::SetText(b[3], System_VilleU1::TextBigComma(special_bld::CabinGold(perSec, L)));
        ville::SetText(b[4], "x10");
        ville::Show(obj_cableCountR, false);
        ville::Show(obj_cableCountNextLvR, false);
        ville::Show(obj_cableCountMax, true);
    }
    special_bld::PaintButton(cable, gm->totalMati >= 3 * L, L >= special_bld::kMatiMaxLevel);
}

void V1_SpecialBldManager::UpgradeCable() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->level_cableCar_VilleU1 >= special_bld::kMatiMaxLevel) {
        ville::Show(obj_cableCountR, false);
        ville::Show(obj_cableCountNextLvR, false);
        ville::Show(obj_cableCountMax, true);
    }
    // The lambda captures nothing, so the manager travels as a void pointer. The cast inside must
    // name the same type as the `this` handed over here.
    const int paid = special_bld::PayMatiUpgrade(
        gm->level_cableCar_VilleU1, cable,
        [](void* self) { static_cast<V1_SpecialBldManager*>(self)->Check_UnlockCableCar(); }, this);
    // Zero means nothing was paid: the texts, the event and the haptic are all skipped.
    if (paid == 0) return;
    ville::SetText(cable.txt_level, gm->Text_LevelFull(gm->level_cableCar_VilleU1));
    CheckCableUgrade();
    if (auto* events = Events()) events->Event_UseMatiUpgradeCableCar(paid);
    ville::Haptic();
}

void V1_SpecialBldManager::DeactiveCableModal() { special_bld::CloseModal(cable, screenBlack.get()); }

// ---- Cathedral

void V1_SpecialBldManager::ActiveCathedralModal() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    special_bld::OpenModal(cathedral, screenBlack.get(), 1200, gm->level_mainSquare_VilleU1);
    CheckCathedralUgrade();
}

// Fills three pairs of buff texts, even index for the present level and odd for the next. At level
// 7 each pair reads +21% and +24%, and the price is 21 Mati.
void V1_SpecialBldManager::CheckCathedralUgrade() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int L = gm->level_mainSquare_VilleU1;
    if (L < special_bld::kMatiMaxLevel) {
        for (size_t k = 0; k < 3; ++k) {
            ville::SetText(cathedral.txt_buff[2 * k], Percent(3 * L));
            ville::SetText(cathedral.txt_buff[2 * k + 1], Percent(3 * L + 3));
        }
        ville::SetText(cathedral.txt_btnCurrency, System_VilleU1::TextComma(3 * L));
        FitText(cathedral.txt_btnCurrency);
    } else {
        // A fixed text, equal to 3% times level 30; a change of the top level or of the step has
        // to be carried over here by hand.
        for (auto& text : cathedral.txt_buff) ville::SetText(text, "+90%");
    }
    special_bld::PaintButton(cathedral, gm->totalMati >= 3 * L, L >= special_bld::kMatiMaxLevel);
}

void V1_SpecialBldManager::UpgradeCathedral() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // No callback is passed, as this building has no scene objects here that appear with its
    // level.
    const int paid = special_bld::PayMatiUpgrade(gm->level_mainSquare_VilleU1, cathedral, nullptr, nullptr);
    if (paid == 0) return;
    ville::SetText(cathedral.txt_level, gm->Text_LevelFull(gm->level_mainSquare_VilleU1));
    CheckCathedralUgrade();
    if (auto* events = Events()) events->Event_UseMatiUpgradeCathedral(paid);
    ville::Haptic();
}

void V1_SpecialBldManager::DeactiveCathedralModal() { special_bld::CloseModal(cathedral, screenBlack.get()); }

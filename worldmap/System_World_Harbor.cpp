// The new harbour (visitors for gold, level by level) and the lighthouse (cruises that multiply
// the island's visitors while they are docked).
#include <cmath>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/Firebase_Events.h"
#include "worldmap/SpotModalParts.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

using namespace spot_parts;

namespace {

// Sells harbour levels for gold and docks cruises in the lighthouse's three slots. GameManager
// holds the shared state: the harbour level, the gold, and one number per slot that is negative
// when locked, 0 when free and the cruise's grade when docked. Harbour levels 100 and 300 unlock
// slots 2 and 3, which links the two halves. An invitation docks a cruise at once while the free
// one is active, and otherwise leads through a second modal to a rewarded ad. SetCruise then picks
// the slot, draws grade and duration, stamps the start and saves.
constexpr int kMissionCruise = 26, kMissionHarbor = 30;
constexpr size_t kLighthouseButton = 4;
constexpr int kSlot2Level = 100, kSlot3Level = 300;

// An infinite price, which is how HarborUpgradePrice says there is none, is shown as a dash.
std::string PriceText(double price) { return std::isfinite(price) ? System_World::TextBigComma(price) : "-"; }

// Fits the object to its text, so it has to follow SetText.
void Resize(const engine::Ref<engine::Text>& text) {
    if (auto* t = text.get()) t->gameObject().transform.sizeDelta = {t->PreferredWidth(), t->PreferredHeight()};
}

void Effect(const engine::Ref<engine::GameObject>& fx, bool play) {
    auto* holder = fx.get();
    auto* effect = holder ? holder->GetComponent<engine::ParticleEffect>() : nullptr;
    if (!effect) return;
    if (play) effect->Play();
    else effect->Stop();
}

// Returns a pointer into GameManager, so writing through it changes the real slot. Any k other
// than 1 or 2 gives slot 3; callers keep k within 1 to 3.
int* SlotState(GameManager& gm, int k) {
    return k == 1 ? &gm.spotLighthouse_slot1 : k == 2 ? &gm.spotLighthouse_slot2 : &gm.spotLighthouse_slot3;
}

float* SlotTime(GameManager& gm, int k) {
    return k == 1 ? &gm.spotLighthouse_time_slot1 : k == 2 ? &gm.spotLighthouse_time_slot2 : &gm.spotLighthouse_time_slot3;
}

// The indices in slot_Lighthouse of slot k's locked (none for slot 1), free and docked views.
constexpr int kLockedView[3] = {-1, 2, 5}, kFreeView[3] = {0, 3, 6}, kDockedView[3] = {1, 4, 7};

// Locked slots count as taken because their state is not 0: states 3, -1, -1 give true.
bool AllTaken(const GameManager& gm) {
    return gm.spotLighthouse_slot1 != 0 && gm.spotLighthouse_slot2 != 0 && gm.spotLighthouse_slot3 != 0;
}

}  // namespace

// ---- New harbour

double System_World::HarborUpgradePrice(int level) const {
    // Infinity cannot be covered by a finite amount of gold, so the button stays grey. Testing for
    // an empty table first also keeps size() - 1 below from wrapping round.
    if (world_NewHarbor_upgradeCost.empty() || level < 1) return std::numeric_limits<double>::infinity();
    // Level 1 reads row 0, and levels past the table repeat its last row: with 5 rows, level 8
    // reads row 4.
    const auto row = std::min(static_cast<size_t>(level - 1), world_NewHarbor_upgradeCost.size() - 1);
    return world_NewHarbor_upgradeCost[row];
}

void System_World::ActiveModalNewHarbor() {
    auto* gm = GameManager::instance.get();
    if (!ToggleSpotModal(modal_spotNewHarbor.get(), isSpotNewHarborActive, 3)) {
        Haptic();
        return;
    }
    FitDescription(txt_descSpotHarbor, modal_spotNewHarbor.get(), kHarborModalExtra);
    // Stops a burst that an earlier upgrade may have left playing.
    Effect(FX_newHarborUpgrade, false);
    if (!gm) return;
    const int level = gm->spotNewHarbor_level;
    SetText(txt_newHarborLevel, gm->Text_LevelFull(level));
    // The stored figure: opening recomputes nothing.
    SetText(txt_newHarborBefore, TextComma(gm->totalVisitor));
    SetText(txt_newHarborAfter, TextComma(gm->NextLvTotalVisitor()));
    const double price = HarborUpgradePrice(level);
    SetText(txt_newHarborUpgradeCost, PriceText(price));
    Resize(txt_newHarborUpgradeCost);
    if (level >= kHarborMaxLevel) {
        SetSprite(btnImg_newHarborUpgrade, kGray);
        Show(obj_newHarborUpgradeCost, false);
        Show(obj_newHarborUpgradeCostMax, true);
    } else {
        Show(obj_newHarborUpgradeCost, true);
        Show(obj_newHarborUpgradeCostMax, false);
        SetSprite(btnImg_newHarborUpgrade, gm->totalGold >= price ? kBlue : kGray);
    }
}

void System_World::DeactiveModalNewHarbor() {
    CloseSpotModal(modal_spotNewHarbor.get(), isSpotNewHarborActive, false);
}

void System_World::UpgradeNewHarbor() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int level = gm->spotNewHarbor_level;
    const double price = HarborUpgradePrice(level);
    // A refusal leaves before gold or level is touched. The price is worked out from the level
    // before the rise.
    if (!UpgradeAllowed(*this, gm->totalGold, level, kHarborMaxLevel, price, obj_newHarborUpgradeCost, obj_newHarborUpgradeCostMax)) return;
    gm->totalGold -= price;
    gm->spotNewHarbor_level = level + 1;
    // Runs after the new level is stored, so that the visitor figures shown below belong to that
    // level.
    gm->CalcTotalVisitor();
    const int now = gm->spotNewHarbor_level;
    SetText(txt_newHarborLevel, gm->Text_LevelFull(now));
    SetText(txt_newHarborBefore, TextComma(gm->totalVisitor));
    SetText(txt_newHarborAfter, TextComma(gm->NextLvTotalVisitor()));
    const double next = HarborUpgradePrice(now);
    // At the top level the price is left as it is, since the cost display is hidden further down.
    if (now < kHarborMaxLevel) {
        SetText(txt_newHarborUpgradeCost, PriceText(next));
        Resize(txt_newHarborUpgradeCost);
    }
    Effect(FX_newHarborUpgrade, true);
    UI_refresh();
    gm->SaveData();
    Sound(16);
    if (now >= kHarborMaxLevel) {
        SetSprite(btnImg_newHarborUpgrade, kGray);
        Show(obj_newHarborUpgradeCost, false);
        Show(obj_newHarborUpgradeCostMax, true);
    } else if (gm->totalGold < next) {
        SetSprite(btnImg_newHarborUpgrade, kGray);
    }
    // The harbour's levels that open the lighthouse's second and third slots.
    int* opened = now == kSlot2Level ? &gm->spotLighthouse_slot2 : now == kSlot3Level ? &gm->spotLighthouse_slot3 : nullptr;
    if (opened) {
        // Opens a locked slot and leaves a free or docked one alone, so a cruise already there is
        // not lost. Matching the exact level is enough because an upgrade adds one level at a
        // time.
        if (*opened < 0) *opened = 0;
        // The save above came before the slot was opened, so a second one is needed to store it.
        gm->SaveData();
        RefreshIcon(*this, kLighthouseButton);
    }
    Mission(kMissionHarbor);
    if (auto* events = Firebase_Events::Find()) events->Event_UpgradeNewHarbor();
    Haptic();
}

// ---- Lighthouse

int System_World::CruiseGrade(int totalLevel, int a) {
    if (totalLevel < 3) return a < 350 ? 3 : a < 700 ? 4 : 5;
    if (a < 100) return 1;
    if (a < 270) return 2;
    if (a < 620) return 3;
    if (a < 870) return 4;
    return 5;
}

// Grade 1 reads +10% and grade 5 reads +30%, in steps of five; other values give a dash.
std::string System_World::CruiseBonusText(int grade) {
    if (grade < 1 || grade > 5) return "-";
    return "+" + std::to_string(5 * grade + 5) + "%";
}

bool System_World::HasFreeCruiseSlot() const {
    auto* gm = GameManager::instance.get();
    return gm && !AllTaken(*gm);
}

void System_World::PaintLighthouseSlots() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    auto view = [this](int index, bool on) {
        // Slot 1 has no locked view and passes -1, which must not reach the array.
        if (index >= 0) Show(slot_Lighthouse[static_cast<size_t>(index)], on);
    };
    for (int k = 1; k <= 3; ++k) {
        const int state = *SlotState(*gm, k);
        const auto i = static_cast<size_t>(k - 1);
        view(kLockedView[i], state < 0);
        view(kFreeView[i], state == 0);
        view(kDockedView[i], state > 0);
        if (state <= 0) continue;
        // Guards the picture array, which is read at grade - 1. With state 3 in slot 2, view 4 is
        // shown, picture 2 is used and the bonus reads +20%.
        if (state <= 5) SetSprite(Img_CruiseSlot[i], Img_Cruises[static_cast<size_t>(state - 1)].c_str());
        SetText(txt_lightHouse_slot_bonus[i], CruiseBonusText(state));
    }
}

void System_World::ActiveModalLighthouse() {
    auto* gm = GameManager::instance.get();
    if (!ToggleSpotModal(modal_spotLighthouse.get(), isSpotLighthouseActive, 4)) {
        Show(FX_WindGroup, false);
        Haptic();
        return;
    }
    FitDescription(txt_descSpotLightHouse, modal_spotLighthouse.get(), kLighthouseModalExtra);
    Show(FX_WindGroup, true);
    if (!gm) return;
    // The views follow the states; a slot opens with the harbour's level (and stays open).
    PaintLighthouseSlots();
    Show(type_FreeArrival, isfreeCruiseActive);
    Show(type_AdsArrival, !isfreeCruiseActive);
    SetSprite(btnImg_lighthouseUpgrade, AllTaken(*gm) ? kGray : kGreen);
}

void System_World::DeactiveModalLighthouse() {
    // The wind is switched off only if CloseSpotModal reports true.
    if (CloseSpotModal(modal_spotLighthouse.get(), isSpotLighthouseActive, true)) Show(FX_WindGroup, false);
}

void System_World::InviteCruise() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (AllTaken(*gm)) {
        Alert(*this, 24);
        Sound(14);
        Haptic();
        return;
    }
    if (isfreeCruiseActive) {
        // The test above has already made sure that a slot is free, so this call finds one.
        SetCruise();
        if (auto* clock = TimeManager_World::instance.get()) clock->LightHouse_FreeInviteCheck();
        Show(type_AdsArrival, true);
        Show(type_FreeArrival, false);
        // Cleared after the clock call, so the flag ends up false whatever that call did. The next
        // invitation then goes through the ad modal.
        isfreeCruiseActive = false;
        Haptic();
        return;
    }
    ActiveModalCallCruise();
}

void System_World::ActiveModalCallCruise() {
    OpenSecondLevel(modal_CallCruise.get());
    Haptic();
}

void System_World::DeactiveModalCallCruise() {
    auto* gm = GameManager::instance.get();
    // A set switch makes the tap do nothing. CallCruiseViaAd has the same guard, so neither button
    // acts while it is set.
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    CloseModalCallCruise();
    Haptic();
}

// Does not look at the switch, so CallCruiseViaAd can use it after its own SetMultiOpen.
void System_World::CloseModalCallCruise() { CloseSecondLevel(modal_CallCruise.get()); }

void System_World::CallCruiseViaAd() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // Closed before the request: the network's answer may come at once.
    CloseModalCallCruise();
    if (auto* ads = AdsManager::instance.get()) ads->ShowVideoAdsRewardable(AdsManager::kSourceLighthouse);
    else engine::Log::Error("lighthouse: no ads manager; no cruise is called");
    if (auto* events = Firebase_Events::Find()) events->Event_AdsInviteCruise();
    Haptic();
}

void System_World::SetCruise() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // A reward arriving after the slots filled would save and report a docking that never was.
    int k = 1;
    while (k <= 3 && *SlotState(*gm, k) != 0) ++k;
    if (k > 3) {
        engine::Log::Warn("lighthouse: a cruise was called with no free slot; none docks");
        return;
    }
    auto& random = engine::Random::Shared();
    const int grade = CruiseGrade(gm->totalLevel, random.Range(0, 1000));
    // Ten per level of level_Type0[1] on top of 600 to 840: level 5 with a draw of 12 gives 50 +
    // 720 = 770.
    const float duration = 10.0f * static_cast<float>(gm->level_Type0[1]) +
                           60.0f * static_cast<float>(random.RangeInclusive(10, 14));
    *SlotState(*gm, k) = grade;
    *SlotTime(*gm, k) = duration;
    const auto i = static_cast<size_t>(k - 1);
    Show(slot_Lighthouse[static_cast<size_t>(kFreeView[i])], false);
    Show(slot_Lighthouse[static_cast<size_t>(kDockedView[i])], true);
    SetSprite(Img_CruiseSlot[i], Img_Cruises[static_cast<size_t>(grade - 1)].c_str());
    SetText(txt_lightHouse_slot_bonus[i], CruiseBonusText(grade));
    // Without the world clock the start time is written straight to the preferences under the
    // slot's own key, so the docking still gets a stamp.
    if (auto* clock = TimeManager_World::instance.get()) {
        clock->StampTime_LightHouse(k);
    } else if (auto* prefs = engine::Preferences::Current()) {
        if (auto* service = engine::ClockService::Current())
            prefs->SetString(kLighthouseStampKey + std::to_string(k), service->NowStamp());
    }
    // Asked after the slot's state is written, so the cruise just docked is counted.
    SetSprite(btnImg_lighthouseUpgrade, AllTaken(*gm) ? kGray : kGreen);
    gm->SaveData();
    RefreshIcon(*this, kLighthouseButton);
    Sound(23);
    Mission(kMissionCruise);
}

// Changes the views and the button only; the slot's state and time are not reset here. A number
// outside 1 to 3 still turns the button green.
void System_World::ResetSlot(int slotNum) {
    if (slotNum >= 1 && slotNum <= 3) {
        const auto i = static_cast<size_t>(slotNum - 1);
        Show(slot_Lighthouse[static_cast<size_t>(kDockedView[i])], false);
        Show(slot_Lighthouse[static_cast<size_t>(kFreeView[i])], true);
    }
    SetSprite(btnImg_lighthouseUpgrade, kGreen);
}

// Gold per second, the yardstick of most gold amounts in the game, and the village manager's small
// forwarders: the trophy, the village info panel and the interstitial.
#include <string>

#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "village_features/UI_VilleInfo.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU2.h"
#include "village_features/UnlockManager_VilleU3.h"

namespace {

// Working (3), levelling up (4) and level-up done (5) earn; in the inventory, under construction,
// being demolished or under garbage they do not.
bool EarnsGold(int status) { return status == 3 || status == 4 || status == 5; }

// Types 2, 3 and 4 are the ones whose yield shows a gold figure and an interval in the building
// panels; type 1 yields workers and type 5 has no yield group.
bool IsGoldType(int type) { return type >= 2 && type <= 4; }

}  // namespace

double System_VilleU1::GoldPerSec() const { return GoldPerSecOf(DATAS_Inventory, bld_Type, bld_Earn_Gold_Cooltime); }

// Turns the gold of each earning copy into whole gold per second, adds these up and applies
// research and VIP to the total. Two copies with 100 gold every 30 seconds give 3 each, so 6; with
// skill 5 and a VIP share of 0.2 the factor is 1.3, and 7.8 becomes 8. Inventory and catalogue
// come in as arguments, but the research and VIP values are read from the GameManager.
double System_VilleU1::GoldPerSecOf(const InventoryMap& inventory, const std::vector<int>& types,
                                    const std::vector<float>& intervals) {
    double sum = 0;
    for (const auto& [key, list] : inventory) {
        for (const auto& text : list) {
            std::string why;
            auto copy = CopyRecord::Parse(text, &why);
            if (!copy) {
                engine::Log::Error("gold per second: inventory record of building {} skipped: {}", key, why);
                continue;
            }
            // The record's own number decides, not the key it is filed under.
            const int index = copy->bldNum - 1;
            if (index < 0 || index >= static_cast<int>(types.size()) || index >= static_cast<int>(intervals.size())) {
                engine::Log::Error("gold per second: building {} is not in the catalogue; not counted", copy->bldNum);
                continue;
            }
            const auto i = static_cast<size_t>(index);
            if (!IsGoldType(types[i]) || !EarnsGold(copy->status)) continue;
            const double interval = static_cast<double>(intervals[i]);
            // Written as a negation so that a NaN interval is turned away before the division,
            // along with zero and negative ones.
            if (!(interval > 0)) {
                engine::Log::Error("gold per second: building {} has no gold interval; not counted", copy->bldNum);
                continue;
            }
            // Rounded per copy, before the sum: 10 gold every 25 seconds is 0.4 and adds nothing,
            // however many such copies there are.
            sum += engine::RoundToEven(copy->earnGold / interval);
        }
    }
    int skill = 0;
    float vip = 0;
    if (auto* gm = GameManager::instance.get()) {
        skill = gm->level_Type0[6];
        vip = gm->vipBuff_reward;
    }
    // Research and VIP are added, not multiplied: a skill level is worth 2 percent and
    // vipBuff_reward is a fraction. Without a GameManager both stay 0 and the factor is 1.
    const float factor = 1.0f + static_cast<float>(2 * skill) * 0.01f + vip;
    return engine::RoundToEven(sum * static_cast<double>(factor));
}

std::string System_VilleU1::TextBigCommaCut(double data) { return ShortScaleString::parseDoubleCut(data, 0, 1000, true); }

engine::GameObject* System_VilleU1::StatusBubbleParent() const {
    if (auto* container = OverStatusUI_Container.get()) return container;
    return OverUI_Container.get();
}

// The village code picks which manager component to ask for on the unlockManager object. Another
// code, or a missing object or component, means nothing happens.
void System_VilleU1::UnlockTrophy() {
    auto* holder = unlockManager.get();
    if (!holder) return;
    if (villeCode == "V001") {
        if (auto* manager = holder->GetComponent<UnlockManager_VilleU1>()) manager->UnlockTrophy();
    } else if (villeCode == "V002") {
        if (auto* manager = holder->GetComponent<UnlockManager_VilleU2>()) manager->UnlockTrophy();
    } else if (villeCode == "V003") {
        if (auto* manager = holder->GetComponent<UnlockManager_VilleU3>()) manager->UnlockTrophy();
    }
}

void System_VilleU1::RefreshVilleInfoModal() {
    auto* info = object_VilleInfo ? object_VilleInfo->GetComponent<UI_VilleInfo>() : nullptr;
    if (info && info->isVilleInfoActive) info->RefreshVilleInfo();
}

void System_VilleU1::ShowAdmob() {
    auto* ads = AdsManager::instance.get();
    auto* admob = ads ? ads->gameObject().GetComponent<AdmobManager>() : nullptr;
    if (admob) admob->ShowAdmobInterstitialAd();
}

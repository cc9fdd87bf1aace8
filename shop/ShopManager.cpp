#include "shop/ShopManager.h"

#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

engine::Ref<ShopManager> ShopManager::instance;

namespace {

void StampNow(const char* key) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (prefs && clock) prefs->SetString(key, clock->NowStamp());
}

void ShowResult(const engine::Ref<engine::GameObject>& modal, const engine::Ref<engine::Text>& text,
                const std::string& line) {
    if (auto* t = text.get()) t->SetText(line);
    if (auto* m = modal.get()) m->SetActive(true);
}

}  // namespace

void ShopManager::Awake() {
    if (!instance) instance = this;
}

void ShopManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ShopManager::RefreshHub() {
    if (auto* world = System_World::instance.get()) world->UI_refresh();
    else if (auto* village = System_VilleU1::instance.get()) village->UI_refresh();
}

void ShopManager::PurchaseGoldPack() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (goldPackNum != kFreePack) {
        engine::Log::Warn("gold pack {}: only the free pack is sold here", goldPackNum);
        return;
    }
    double perSecond = 0;
    if (auto* world = System_World::instance.get()) perSecond = world->GoldPerSec();
    else if (auto* village = System_VilleU1::instance.get()) perSecond = village->GoldPerSec();
    const double amount = kFreeGoldSeconds * perSecond;
    gm->AddGold(amount);
    ShowResult(modal_resultGold, txt_resultGold, "+" + ShortScaleString::parseDouble(amount, 2, 1000, true));
    StampNow(kFreeGoldKey);
    if (auto* events = Firebase_Events::Find()) events->Event_AdsShopFreeGold();
    RefreshHub();
    gm->SaveData();
}

void ShopManager::PurchaseLavaPack() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (lavaPackNum != kFreePack) {
        engine::Log::Warn("lava pack {}: only the free pack is sold here", lavaPackNum);
        return;
    }
    gm->AddLava(kFreeLava);
    ShowResult(modal_resultLava, txt_resultLava, "+" + std::to_string(kFreeLava));
    StampNow(kFreeLavaKey);
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(35);
    if (auto* events = Firebase_Events::Find()) events->Event_AdsShopFreeLava();
    RefreshHub();
    gm->SaveData();
}

void ShopManager::RefreshUI_Mati() {
    auto* gm = GameManager::instance.get();
    if (auto* t = txt_totalMati.get(); t && gm) t->SetText(System_World::TextComma(gm->totalMati));
}

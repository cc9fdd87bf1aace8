#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The shop. Here only what others reach: the scene object that carries BldAddManager, through
// which shop packs, random boxes, VIP rewards, mail, coupons and friend rewards add buildings
// while the map is loaded; whether the shop screen is open; its Mati display and result dialog;
// its toasts; and the free gold and lava packs that a watched video pays.
class ShopManager : public engine::Component {
public:
    static engine::Ref<ShopManager> instance;

    // The free pack's number among the gold and lava packs.
    static constexpr int kFreePack = 1;
    static constexpr const char* kFreeGoldKey = "Purchased_FreeGoldPack";
    static constexpr const char* kFreeLavaKey = "Purchased_FreeLavaPack";
    static constexpr double kFreeGoldSeconds = 120;
    static constexpr int kFreeLava = 50;

    engine::Ref<engine::GameObject> obj_bldAddManager;
    // The object carrying the shop's toasts (Shop_PopupManager).
    engine::Ref<engine::GameObject> obj_alertManager;
    // True while the shop screen is open.
    bool isShopActive = false;
    // The pack in hand (0 none, kFreePack the free one).
    int goldPackNum = 0;
    int lavaPackNum = 0;
    // Result dialogs and the shop's Mati total; any may be unset.
    engine::Ref<engine::GameObject> modal_resultGold, modal_resultLava, modal_resultMati;
    engine::Ref<engine::Text> txt_resultGold, txt_resultLava, txt_resultMati, txt_totalMati;

    void Awake() override;
    void OnDestroy() override;

    // The free gold pack in hand: 120 x the gold per second of the loaded hub, its result dialog,
    // the pack's stamp (its cool-down restarts) and "Ads_freeGold_comp"; then the gold display
    // and the save. Any other pack is sold by the shop screen, which is not in the game yet.
    void PurchaseGoldPack();
    // Likewise the free lava pack: +50 lava, "+50", its stamp, sound 35, "Ads_freeLava_comp".
    void PurchaseLavaPack();
    // The current Mati total in the shop.
    void RefreshUI_Mati();

private:
    // The loaded hub's top bar: the world map's or the village's.
    static void RefreshHub();
};

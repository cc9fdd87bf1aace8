#include "shop/Menu_Shop.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/ui/Canvas.h"
#include "shop/ShopManager.h"
#include "tutorial/Tutorial_Shop.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace {
void EnableCanvas(engine::GameObject* obj, bool on) {
    if (auto* canvas = obj ? obj->GetComponent<engine::Canvas>() : nullptr) canvas->SetEnabled(on);
}
}  // namespace

void Menu_Shop::OpenShop() {
    auto* gm = GameManager::instance.get();
    auto* shop = ShopManager::instance.get();
    if (!gm) return;
    if (!shop) {
        engine::Log::Error("shop button: no shop in the game");
        return;
    }
    if (gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (auto* village = System_VilleU1::instance.get()) village->DeactiveInvenPanel();
    if (gm->_depth1) return;
    if (auto* world = System_World::instance.get())
        if (auto* dot = world->alarmIcon_menuShop.get()) dot->SetActive(false);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt(ShopManager::kNewItemKey, 0);
    shop->isShopActive = true;
    shop->SetShopData();
    // The rare box is sold here only as the guided start's free gift, so far.
    // The shop is kept for the run, so its scene start may predate the loaded game: the labels
    // follow the step at each opening.
    if (auto* card = shop->card_rareBox.get()) card->SetActive(gm->stepTutorial <= 98);
    if (auto* holder = shop->obj_tutorialShop.get())
        if (auto* tutorial = holder->GetComponent<Tutorial_Shop>()) tutorial->FreeLabels(gm->stepTutorial <= 98);
    EnableCanvas(shop->Canvas_Shop.get(), true);
    gm->_currentMainCanvas = currentMainCanvas;
    EnableCanvas(currentMainCanvas.get(), false);
    gm->Haptic(1);
    gm->_depth1 = gm->_depth2 = gm->_depth3 = false;
    if (gm->stepTutorial == 14)
        if (auto* holder = shop->obj_tutorialShop.get())
            if (auto* tutorial = holder->GetComponent<Tutorial_Shop>()) tutorial->Tutorial_ShopStep01();
}

/*
 * Swaps the scene's main canvas for the settings canvas, after the tap guard and the modal check
 * let the tap through.
 */
#include "core/Menu_Config.h"

#include "core/Btn_Language.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "village/System_VilleU1.h"

void Menu_Config::OpenConfig() {
    if (!ConfigManager::PassTapGuard()) return;
    // Runs before the _depth1 test because closing an open inventory also clears that flag; tested
    // first, the open panel would keep the settings from opening.
    if (System_VilleU1::instance && villageCloseInventory) villageCloseInventory();
    auto* gm = GameManager::instance.get();
    if (gm && gm->_depth1) return;
    auto* config = ConfigManager::instance.get();
    if (!config) return;
    ConfigManager::SetCanvasEnabled(config->Canvas_Config.get(), true);
    // Remembered in GameManager before it is switched off, so the canvas that was hidden stays
    // known.
    if (gm) gm->_currentMainCanvas = currentMainCanvas;
    ConfigManager::SetCanvasEnabled(currentMainCanvas.get(), false);
    ConfigManager::Haptic();
    config->SetCouponUI();
    config->SetLocModalSize();
    config->SetVorelGameRandom();
    if (auto* obj = config->obj_languageConfig.get())
        if (auto* language = obj->GetComponent<Btn_Language>()) language->SetConfigLanguage();
    if (gm) gm->_depth1 = gm->_depth2 = gm->_depth3 = false;
}

/*
 * Handles the data conflict modal: OverLoadData asks the scene's backend for the restore, and
 * DeactiveModalDataConflict closes the modal without one. A restore that can't be sent raises the
 * offline notice or the load-failed alert through the settings screen's popup.
 */
#include "core/Btn_LoadConfirm.h"

#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/PlayVorelManager.h"

Config_PopupManager* Btn_LoadConfirm::Popup() const {
    auto* config = configManager.get();
    return config ? config->Popup() : nullptr;
}

void Btn_LoadConfirm::OverLoadData() {
    if (!ConfigManager::PassTapGuard()) return;
    if (!ConfigManager::NetworkReachable()) {
        ConfigManager::RaiseOffline(Popup());
    } else {
        auto* backend = ConfigManager::SceneBackend();
        // A missing backend is treated like a request that was not sent. The modal is not closed
        // here in either case.
        if (!backend || !backend->PV_OverLoad_PrivateData()) {
            engine::Log::Info("cloud restore not sent");
            if (auto* popup = Popup()) popup->ActiveModalAlert(PlayVorelManager::kAlertDataLoadFail);
        }
    }
    ConfigManager::Haptic();
}

void Btn_LoadConfirm::DeactiveModalDataConflict() {
    if (!ConfigManager::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    ConfigManager::Show(modal_dataConflict, false);
    ConfigManager::Show(screen_black, false);
    ConfigManager::Haptic();
}

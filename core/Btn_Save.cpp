/*
 * Runs the cloud save dialogue: a tap opens the modal, confirm hands the save to the scene's
 * backend manager, and cancel closes the modal. The shared _depth1 flag is raised while the modal
 * is up, which makes every button that checks FirstModalOpen ignore taps. A successful send leaves
 * modal and flag as they are here.
 */
#include "core/Btn_Save.h"

#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/PlayVorelManager.h"

Config_PopupManager* Btn_Save::Popup() const {
    auto* config = configManager.get();
    return config ? config->Popup() : nullptr;
}

void Btn_Save::AcitivateModalSave() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (ConfigManager::NetworkReachable()) {
        if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
        ConfigManager::Show(screen_black, true);
        ConfigManager::Show(modal_saveConfirm, true);
    } else {
        // Offline, _depth1 stays untouched because no modal was opened that could clear it later.
        ConfigManager::RaiseOffline(Popup());
    }
    ConfigManager::Haptic();
}

void Btn_Save::ProceedSave() {
    if (!ConfigManager::PassTapGuard()) return;
    auto* backend = ConfigManager::SceneBackend();
    // A save that is not sent (no connection yet, or one already out) says so; the modal stays.
    if (!backend || !backend->PV_Save_PrivateData()) {
        engine::Log::Info("cloud save not sent");
        if (auto* popup = Popup()) popup->ActiveModalAlert(PlayVorelManager::kAlertDataSaveFail);
    }
    ConfigManager::Haptic();
}

void Btn_Save::DeactiveModalSave() {
    if (!ConfigManager::PassTapGuard()) return;
    // Without this reset FirstModalOpen would keep refusing the save button.
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    ConfigManager::Show(modal_saveConfirm, false);
    ConfigManager::Show(screen_black, false);
    ConfigManager::Haptic();
}

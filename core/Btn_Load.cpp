/*
 * Puts a network check, a confirmation and a waiting time in front of the cloud load.
 * AcitivateModalLoad opens the confirmation or raises the offline notice, and ProceedLoad checks
 * the last restore's stamp before it asks the backend. Refusals and unsent requests are shown
 * through the settings screen's popup, which may be null and is checked before use. This code
 * reads "LastLoadedTime" but does not write it.
 */
#include "core/Btn_Load.h"

#include <chrono>

#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/PlayVorelManager.h"

Config_PopupManager* Btn_Load::Popup() const {
    auto* config = configManager.get();
    return config ? config->Popup() : nullptr;
}

bool Btn_Load::RestoredRecently(long long limit) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    // With no preferences, clock or stamp there is no age to measure, so the load is not held
    // back.
    if (!prefs || !clock || !prefs->HasKey("LastLoadedTime")) return false;
    const auto stamp = engine::ClockService::TryParse(prefs->GetString("LastLoadedTime"));
    if (!stamp) {
        engine::Log::Warn("the last restore's time stamp is unreadable; the load goes ahead");
        return false;
    }
    // The age is cut to whole seconds and the limit is inclusive: with 600, an age of 600.9 s
    // still counts as recent and 601 s does not.
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(clock->Now() - *stamp).count();
    return since <= limit;
}

void Btn_Load::AcitivateModalLoad() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (ConfigManager::NetworkReachable()) {
        if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
        ConfigManager::Show(screen_black, true);
        ConfigManager::Show(modal_loadConfirm, true);
    } else {
        ConfigManager::RaiseOffline(Popup());
    }
    ConfigManager::Haptic();
}

void Btn_Load::ProceedLoad() {
    if (!ConfigManager::PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    // Without a GameManager the full interval applies.
    const long long limit = gm && gm->testMode ? kRestoreIntervalTest : kRestoreInterval;
    if (RestoredRecently(limit)) {
        if (auto* popup = Popup()) popup->ActiveModalAlert(kAlertLoadLimit);
        ConfigManager::PlayFailSound();
    } else {
        // A request that goes out leaves the confirmation open and _depth1 raised; in this class
        // DeactiveModalLoadConfirm is what resets them.
        auto* backend = ConfigManager::SceneBackend();
        // Not sent (no connection yet, or a load or restore already out): say so, change nothing.
        if (!backend || !backend->PV_Load_PrivateData()) {
            engine::Log::Info("cloud load not sent");
            if (auto* popup = Popup()) popup->ActiveModalAlert(PlayVorelManager::kAlertDataLoadFail);
        }
    }
    ConfigManager::Haptic();
}

void Btn_Load::DeactiveModalLoadConfirm() {
    if (!ConfigManager::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    ConfigManager::Show(modal_loadConfirm, false);
    ConfigManager::Show(screen_black, false);
    ConfigManager::Haptic();
}

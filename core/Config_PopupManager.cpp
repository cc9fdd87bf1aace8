/*
 * Shows a numbered alert's message on a banner and hides it after a delay through a named call,
 * whose string must match the one registered in the constructor.
 */
#include "core/Config_PopupManager.h"

#include <iterator>

#include "engine/ui/Text.h"

namespace {

constexpr const char* kAlertTerms[] = {
    "Alert/NetworkFail",    // 0
    "Alert/DataSave",       // 1
    "Alert/DataSaveFail",   // 2
    "Alert/DataLoadFail",   // 3
    "Alert/DataLoadLimit",  // 4
    "Alert/CouponFail",     // 5
};

}  // namespace

Config_PopupManager::Config_PopupManager() {
    RegisterInvokable("DeactiveConfigModalAlert", [this] { DeactiveConfigModalAlert(); });
}

const char* Config_PopupManager::AlertTerm(int alertType) {
    // Tests both ends, so with six terms 5 is the last number that has a message and 6 gives null.
    if (alertType < 0 || alertType >= static_cast<int>(std::size(kAlertTerms))) return nullptr;
    return kAlertTerms[alertType];
}

AlertBanner Config_PopupManager::Banner() const {
    AlertBanner b;
    b.modal = modal_alertMessage;
    b.text = txt_alertMessage;
    return b;
}

void Config_PopupManager::Start() { Banner().Hide(); }

void Config_PopupManager::ActiveModalAlert(int alertType) {
    // Drops the hide still pending from an earlier alert, which would otherwise cut this one's
    // five seconds short.
    CancelInvoke();
    Banner().Show(AlertTerm(alertType));
    Invoke("DeactiveConfigModalAlert", kAlertSeconds);
}

void Config_PopupManager::DeactiveConfigModalAlert() {
    CancelInvoke();
    Banner().Hide();
}

void Config_PopupManager::DeactiveAllModal() {
    CancelInvoke();
    Banner().Hide();
}

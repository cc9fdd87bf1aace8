#include "shop/Shop_PopupManager.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"

Shop_PopupManager::Shop_PopupManager() {
    RegisterInvokable("DeactiveModalAlert", [this] { DeactiveModalAlert(); });
}

const char* Shop_PopupManager::ToastTerm(int number) {
    switch (number) {
        case 1: return "Alert/OutOfLava";
        case 2: return "Alert/OutOfMati";
        case 3: return "Alert/SkipNoReward";
        case 4: return "Alert/AdCooltimeLimit";
        case 8: return "Alert/NetworkFail";
        case 13: return "Alert/StepTutorialLimit";
        default: return nullptr;
    }
}

void Shop_PopupManager::ActiveModalAlert(int number) {
    const char* term = ToastTerm(number);
    if (!term) {
        engine::Log::Warn("shop toast {} is not in the table", number);
        return;
    }
    if (auto* events = Firebase_Events::Find()) {
        if (number == 1) events->Event_LackOfLava();
        else if (number == 2) events->Event_LackOfMati();
    }
    if (!toast.Wired()) {
        engine::Log::Warn("shop toast {} with no banner in the shop", number);
        return;
    }
    CancelInvoke("DeactiveModalAlert");
    toast.Show(term);
    Invoke("DeactiveModalAlert", kToastSeconds);
}

void Shop_PopupManager::DeactiveModalAlert() {
    CancelInvoke("DeactiveModalAlert");
    toast.Hide();
}

/*
 * Opens the help-desk view with the player's state attached as text fields. OpenHelpDesk passes
 * the tap, modal and network guards, then hands over identity and fields, and opens the view last
 * so that they are already set.
 */
#include "online/Menu_PV_HelpDesk.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "engine/base/NumberText.h"
#include "online/ServiceViewOpener.h"
#include "platform/BackendClient.h"

std::string Menu_PV_HelpDesk::TextComma(int value) {
    auto* gm = GameManager::instance.get();
    const engine::NumberCulture& culture =
        gm && gm->cultureCode ? *gm->cultureCode : engine::NumberCulture::Invariant();
    // The pattern keeps a digit for zero: 0 gives "0" and, in the invariant culture, 1234567 gives
    // "1,234,567".
    return engine::NumberText::Format(static_cast<std::int32_t>(value), "#,0", culture);
}

std::string Menu_PV_HelpDesk::TextBigComma(double value) { return ShortScaleString::parseDouble(value, 2, 1000, true); }

void Menu_PV_HelpDesk::OpenHelpDesk() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    // Being offline ends here with a notice, before a client is looked up or any field is set.
    if (!ConfigManager::NetworkReachable()) {
        auto* config = ConfigManager::instance.get();
        ConfigManager::RaiseOffline(config ? config->Popup() : nullptr);
        return;
    }
    plugin = ServiceViewOpener::Client();
    auto* gm = GameManager::instance.get();
    if (!plugin || !gm) return;
    ServiceViewOpener::TellIdentity(*plugin);
    plugin->SetHelpDeskOptional("VIP_Lv", std::to_string(gm->vipLevel));
    plugin->SetHelpDeskOptional("Total_Lv", std::to_string(gm->totalLevel));
    plugin->SetHelpDeskOptional("TotalScore", TextComma(gm->totalScore));
    plugin->SetHelpDeskOptional("Gold", TextBigComma(gm->totalGold));
    plugin->SetHelpDeskOptional("Lava", TextComma(gm->totalLava));
    plugin->SetHelpDeskOptional("Mati", TextComma(gm->totalMati));
    plugin->OpenHelpDesk();
    ConfigManager::Haptic();
}

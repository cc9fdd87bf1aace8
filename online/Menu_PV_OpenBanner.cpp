/*
 * Shows the service's banner view or, when that is not allowed or there is no client, a delayed
 * no-news alert. OpenBanner picks the branch, and the alert reaches InReviewMode through the
 * invoke timer.
 */
#include "online/Menu_PV_OpenBanner.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "engine/ui/Text.h"  // before the popup layer, whose banner holds texts
#include "core/PopupManager.h"
#include "online/ServiceViewOpener.h"
#include "platform/BackendClient.h"
#include "worldmap/System_World.h"

// Invoke finds the method by this name, so the string must match the one OpenBanner passes.
Menu_PV_OpenBanner::Menu_PV_OpenBanner() { RegisterInvokable("InReviewMode", [this] { InReviewMode(); }); }

void Menu_PV_OpenBanner::OpenBanner() {
    if (!ServiceViewOpener::PassWorldMapOpening()) return;
    auto* gm = GameManager::instance.get();
    plugin = ServiceViewOpener::Client();
    if (gm && gm->showPVbanner && !gm->isReviewVersion && plugin) {
        ServiceViewOpener::TellIdentity(*plugin);
        plugin->OpenBanner();
        if (auto* world = System_World::instance.get())
            if (auto* badge = world->alarmIcon_menuNotice.get()) badge->SetActive(false);
    } else {
        Invoke("InReviewMode", kNoNewsDelay);
    }
    ConfigManager::Haptic();
}

void Menu_PV_OpenBanner::InReviewMode() {
    if (auto* popups = ServiceViewOpener::ScenePopups()) popups->ActiveModalAlert(kAlertNoNews);
}

/*
 * Gathers what a button needs before it opens one of the backend's views: the client, the popup
 * layer, the opening checks and the player's identity. It holds no state of its own; each call
 * looks the shared objects up again and copes with their absence.
 */
#include "online/ServiceViewOpener.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "engine/ui/Text.h"  // before the popup layer, whose banner holds texts
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "core/StoreTypes.h"
#include "platform/BackendClient.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace {
void Ignore(int, const std::string&, const std::string&, const platform::Dict&) {}
}  // namespace

platform::BackendClient* ServiceViewOpener::Client() {
    return platform::BackendClient::HasShared() ? &platform::BackendClient::Shared() : nullptr;
}

// A loaded world map wins even if its popup holder is empty: the village isn't tried then, and the
// result is null.
PopupManager* ServiceViewOpener::ScenePopups() {
    engine::GameObject* holder = nullptr;
    if (auto* world = System_World::instance.get())
        holder = world->obj_popupManager.get();
    else if (auto* village = System_VilleU1::instance.get())
        holder = village->obj_popupManager.get();
    return holder ? holder->GetComponent<PopupManager>() : nullptr;
}

bool ServiceViewOpener::PassWorldMapOpening() {
    if (!ConfigManager::PassTapGuard()) return false;
    auto* popups = ScenePopups();
    if (popups) popups->DeactiveAllModal();
    // Asked after the closing above, so only a modal still open at this point refuses the tap.
    if (ConfigManager::FirstModalOpen()) return false;
    if (!ConfigManager::NetworkReachable()) {
        // The alert needs a popup layer, but the sound and the refusal don't.
        if (popups) popups->ActiveModalAlert(kAlertNetworkFail);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(kFailSound);
        return false;
    }
    return true;
}

void ServiceViewOpener::TellIdentity(platform::BackendClient& client) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    client.SetUUID(TextOrEmpty(gm->UUID), Ignore);
    client.SetNickname(TextOrEmpty(gm->userNickname), Ignore);
}

/*
 * Opens the forum only after the world map guard passes and a client exists, telling it the
 * player's identity first.
 */
#include "online/Menu_PV_Forum.h"

#include "core/ConfigManager.h"
#include "online/ServiceViewOpener.h"
#include "platform/BackendClient.h"

void Menu_PV_Forum::OpenForum() {
    if (!ServiceViewOpener::PassWorldMapOpening()) return;
    plugin = ServiceViewOpener::Client();
    if (!plugin) return;
    ServiceViewOpener::TellIdentity(*plugin);
    plugin->OpenForum();
    ConfigManager::Haptic();
}

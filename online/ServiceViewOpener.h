#pragma once
#include <string>

namespace platform {
class BackendClient;
}
class PopupManager;

// What the buttons opening the game service's own views (forum, help desk, news banner) share.
class ServiceViewOpener {
public:
    static constexpr int kAlertNetworkFail = 14;
    static constexpr int kFailSound = 14;

    // The backend client, fetched again at every tap; null when the game plays without one.
    static platform::BackendClient* Client();
    // The loaded scene's popup layer: the world map's, else the village's; null without one.
    static PopupManager* ScenePopups();
    // The world map's opening steps: the tap guard, every popup closed, refused while a
    // first-level modal is open, and without a network alert 14 with sound 14. True to go on.
    static bool PassWorldMapOpening();
    // The player's id and nickname, given to the client before a view opens.
    static void TellIdentity(platform::BackendClient& client);
};

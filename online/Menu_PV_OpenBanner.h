#pragma once
#include "engine/core/Component.h"

namespace platform {
class BackendClient;
}

// The world map's news button: opens the game service's banner view when the service settings
// allow it and the build is not under store review, and puts the news badge out; otherwise tells
// there is no news (alert 44) a moment later.
class Menu_PV_OpenBanner : public engine::Component {
public:
    static constexpr int kAlertNoNews = 44;
    static constexpr float kNoNewsDelay = 0.1f;

    platform::BackendClient* plugin = nullptr;

    Menu_PV_OpenBanner();
    void OpenBanner();
    void InReviewMode();
};

#pragma once
#include "engine/core/Component.h"

namespace platform {
class BackendClient;
}

// The world map's forum button: opens the game service's forum view.
class Menu_PV_Forum : public engine::Component {
public:
    platform::BackendClient* plugin = nullptr;
    void OpenForum();
};

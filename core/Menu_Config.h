#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The scene's settings button: opens the settings over the scene's main canvas.
class Menu_Config : public engine::Component {
public:
    engine::Ref<engine::GameObject> currentMainCanvas;
    // In a village: closes the inventory panel first (System_VilleU1::DeactiveInvenPanel, which
    // also clears the first-level modal flag when the panel was open). Wired by the village scene.
    std::function<void()> villageCloseInventory;

    void OpenConfig();
};

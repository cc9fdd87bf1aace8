#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The shop button of a main screen (the world map's, a village's): opens the shop over the
// screen and hides the screen's main canvas while the shop is open.
class Menu_Shop : public engine::Component {
public:
    engine::Ref<engine::GameObject> currentMainCanvas;

    void OpenShop();
};

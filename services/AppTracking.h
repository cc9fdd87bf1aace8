#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The tracking-permission screen. This platform asks for no tracking consent, so the screen is
// only kept hidden.
class AppTracking : public engine::Component {
public:
    engine::Ref<engine::GameObject> screen_apptracking;

    void Start() override;
    void Show_AllowATTscreen();
    void CloseATTscreen();
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PopupManager;

// The world map's weather button: closes the map's popups and shows the weather panel.
class Btn_Weather : public engine::Component {
public:
    engine::Ref<engine::GameObject> modal_weather;
    engine::Ref<PopupManager> popupManager;  // the world map's popup layer

    void Start() override;
    void OpenWeatherInfo();
};

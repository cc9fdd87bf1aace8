#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ConfigManager;
class Config_PopupManager;

// The settings screen's overwrite warning, shown when the cloud copy's island level is below the
// device's: confirm restores it anyway, cancel keeps both sides as they are.
class Btn_LoadConfirm : public engine::Component {
public:
    engine::Ref<engine::GameObject> modal_dataConflict;
    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<ConfigManager> configManager;  // its banner shows the answers

    void OverLoadData();
    void DeactiveModalDataConflict();

private:
    Config_PopupManager* Popup() const;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ConfigManager;
class Config_PopupManager;

// The settings screen's cloud save button and its confirmation modal. The backend manager's
// answer closes the modal and raises the banner (PlayVorelManager::PV_Save_PrivateData).
class Btn_Save : public engine::Component {
public:
    engine::Ref<engine::GameObject> modal_saveConfirm;
    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<ConfigManager> configManager;  // its banner shows the answers

    // The save button: opens the confirmation when the network is reachable.
    void AcitivateModalSave();
    // Confirm: sends the snapshot through the scene's backend manager.
    void ProceedSave();
    // Cancel.
    void DeactiveModalSave();

private:
    Config_PopupManager* Popup() const;
};

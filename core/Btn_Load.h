#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ConfigManager;
class Config_PopupManager;

// The settings screen's cloud load button and its confirmation modal. Restores are spaced: one
// within kRestoreInterval seconds of the last completed restore is refused.
class Btn_Load : public engine::Component {
public:
    static constexpr long long kRestoreInterval = 600;
    static constexpr long long kRestoreIntervalTest = 3;  // while GameManager.testMode is on
    static constexpr int kAlertLoadLimit = 4;

    engine::Ref<engine::GameObject> modal_loadConfirm;
    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<ConfigManager> configManager;  // its banner shows the answers

    // The load button: opens the confirmation when the network is reachable.
    void AcitivateModalLoad();
    // Confirm: refused too soon after the last restore, else asks the scene's backend manager.
    void ProceedLoad();
    // Cancel.
    void DeactiveModalLoadConfirm();

    // True when the stamp "LastLoadedTime" is kept, readable, and at most `limit` seconds old.
    // An unreadable stamp does not hold loads back.
    static bool RestoredRecently(long long limit);

private:
    Config_PopupManager* Popup() const;
};

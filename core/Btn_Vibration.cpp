#include "core/Btn_Vibration.h"

#include "core/ConfigManager.h"
#include "engine/save/Preferences.h"

namespace {

void Shown(const Btn_Vibration& b, bool on) {
    ConfigManager::Show(b.btn_ON, on);
    ConfigManager::Show(b.btn_OFF, !on);
}

}  // namespace

void Btn_Vibration::Start() {
    // With no stored value the toggle keeps what the scene shows.
    auto* prefs = engine::Preferences::Current();
    if (prefs && prefs->HasKey("Config_Vibration")) Shown(*this, prefs->GetInt("Config_Vibration") != 0);
}

// Haptic comes after the write, so switching on vibrates at once and switching off does not.
void Btn_Vibration::VibrationON() {
    Shown(*this, true);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Vibration", 1);
    ConfigManager::Haptic();
}

void Btn_Vibration::VibrationOFF() {
    Shown(*this, false);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Vibration", 0);
    ConfigManager::Haptic();
}

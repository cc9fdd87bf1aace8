/*
 * Switches the on and off objects, the stored setting and the effects volume together; Start
 * restores only the display and does not touch the volume.
 */
#include "core/Btn_Sound.h"

#include "core/ConfigManager.h"
#include "core/SoundManager.h"
#include "engine/save/Preferences.h"

namespace {

void Shown(const Btn_Sound& b, bool on) {
    ConfigManager::Show(b.btn_ON, on);
    ConfigManager::Show(b.btn_OFF, !on);
}

}  // namespace

void Btn_Sound::Start() {
    auto* prefs = engine::Preferences::Current();
    // A stored 0 or absent preferences shows the off object.
    Shown(*this, prefs && prefs->GetInt("Config_Sound") != 0);
}

void Btn_Sound::SoundON() {
    Shown(*this, true);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Sound", 1);
    // The sound manager takes the state as text, so the strings must match what it expects.
    if (auto* sound = SoundManager::instance.get()) sound->ControlSoundFX("ON");
    ConfigManager::Haptic();
}

void Btn_Sound::SoundOFF() {
    Shown(*this, false);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Sound", 0);
    if (auto* sound = SoundManager::instance.get()) sound->ControlSoundFX("OFF");
    ConfigManager::Haptic();
}

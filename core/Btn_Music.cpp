/*
 * Switches the on and off objects, the stored setting and the music together; Start restores only
 * the display and leaves playback alone.
 */
#include "core/Btn_Music.h"

#include "core/ConfigManager.h"
#include "core/SoundManager.h"
#include "engine/save/Preferences.h"

namespace {

void Shown(const Btn_Music& b, bool on) {
    ConfigManager::Show(b.btn_ON, on);
    ConfigManager::Show(b.btn_OFF, !on);
}

}  // namespace

void Btn_Music::Start() {
    auto* prefs = engine::Preferences::Current();
    // Without preferences the switch shows off; any nonzero stored value shows on.
    Shown(*this, prefs && prefs->GetInt("Config_Music") != 0);
}

void Btn_Music::MusicON() {
    Shown(*this, true);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Music", 1);
    // The choice is stored even when no sound manager exists.
    if (auto* sound = SoundManager::instance.get()) sound->PlayBGM();
    ConfigManager::Haptic();
}

void Btn_Music::MusicOFF() {
    Shown(*this, false);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Music", 0);
    if (auto* sound = SoundManager::instance.get()) sound->PauseBGM();
    ConfigManager::Haptic();
}

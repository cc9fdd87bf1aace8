/*
 * Hides the weather panel at scene start and opens it on a tap, unless the tap guard or an open
 * modal refuses.
 */
#include "core/Btn_Weather.h"

#include "core/ConfigManager.h"
#include "core/PopupManager.h"
#include "engine/ui/Text.h"

void Btn_Weather::Start() { ConfigManager::Show(modal_weather, false); }

void Btn_Weather::OpenWeatherInfo() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (auto* pm = popupManager.get()) pm->DeactiveAllModal();
    ConfigManager::Show(modal_weather, true);
    ConfigManager::Haptic();
}

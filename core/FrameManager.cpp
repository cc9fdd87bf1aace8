/*
 * Writes three global quality settings once, when the component awakes.
 */
#include "core/FrameManager.h"

#include "engine/fx/QualitySettings.h"

void FrameManager::Awake() {
    engine::QualitySettings::vSyncCount = 0;
    engine::QualitySettings::antiAliasing = 0;
    engine::QualitySettings::sleepTimeout = engine::QualitySettings::NeverSleep;
}

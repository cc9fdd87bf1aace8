/*
 * Writes back the values of the header's initialisers, so both lists must agree.
 */
#include "engine/fx/QualitySettings.h"

namespace engine {

void QualitySettings::Reset() {
    vSyncCount = 1;
    antiAliasing = 0;
    shadowDistance = 150;
    shadowResolution = ShadowResolution::Medium;
    targetFrameRate = -1;
    sleepTimeout = SystemSetting;
}

}  // namespace engine

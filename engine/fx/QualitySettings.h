#pragma once

namespace engine {

enum class ShadowResolution { Low, Medium, High, VeryHigh };

// Device quality and power settings the game sets at start and from its graphics option; the
// desktop front end reads targetFrameRate and vSyncCount, the rest is state for tests.
class QualitySettings {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static inline int vSyncCount = 1;
    static inline int antiAliasing = 0;       // 0, 2, 4 or 8 samples
    static inline float shadowDistance = 150;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline int targetFrameRate = -1;   // -1: the platform's default
    static inline int sleepTimeout = SystemSetting;  // seconds, or NeverSleep / SystemSetting

    // Back to the defaults (a new run).
    static void Reset();
};

}  // namespace engine

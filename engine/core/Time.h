#pragma once

namespace engine {

// Frame time of the current engine, read as the game reads it. Every value comes from the deltas
// given to Engine::Step, never from the wall clock; with no engine they all read zero.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the engine started.
    static float time();
    static float unscaledTime();
    static float timeSinceLevelLoad();
    static long long frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float realtimeSinceStartup();
};

}  // namespace engine

/*
 * Forwards time queries to the current engine, looked up anew on each call, so no time is stored
 * here. Without an engine the getters fall back to fixed values.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() { auto* e = Engine::Current(); return e ? e->deltaTime() : 0.0f; }
float Time::unscaledDeltaTime() { auto* e = Engine::Current(); return e ? e->unscaledDeltaTime() : 0.0f; }
float Time::time() { auto* e = Engine::Current(); return e ? e->time() : 0.0f; }
float Time::unscaledTime() { auto* e = Engine::Current(); return e ? e->unscaledTime() : 0.0f; }
float Time::timeSinceLevelLoad() { auto* e = Engine::Current(); return e ? e->timeSinceLevelLoad() : 0.0f; }
long long Time::frameCount() { auto* e = Engine::Current(); return e ? e->frameCount() : 0; }
// The fallback is 1, normal speed, where the other getters give 0.
float Time::timeScale() { auto* e = Engine::Current(); return e ? e->timeScale() : 1.0f; }
float Time::realtimeSinceStartup() { auto* e = Engine::Current(); return e ? e->realtimeSinceStartup() : 0.0f; }

// Has no fallback of its own: the engine comes from Engine::Require.
void Time::SetTimeScale(float scale) {
    Engine::Require("Time::SetTimeScale").SetTimeScale(scale);
}

}  // namespace engine

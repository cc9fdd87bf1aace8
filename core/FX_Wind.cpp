/*
 * Alternates between FinishWind, which stops the trail and rewinds the path, and ReplayWind, which
 * runs both again after the pause. Start records the scene's duration and trail settings first,
 * because the other two methods overwrite them on the components.
 */
#include "core/FX_Wind.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/fx/PathTween.h"
#include "engine/fx/TrailRenderer.h"

FX_Wind::FX_Wind() {
    // FinishWind invokes the method by this name, so the two strings must match.
    RegisterInvokable("ReplayWind", [this] { ReplayWind(); });
}

void FX_Wind::Start() {
    auto* wind = thisWind.get();
    if (!wind) return;
    if (auto* path = wind->GetComponent<engine::PathTween>()) duration = path->duration;
    if (auto* trail = wind->GetComponent<engine::TrailRenderer>()) {
        time = trail->time;
        minVertexDistance = trail->minVertexDistance;
    }
}

void FX_Wind::FinishWind() {
    auto* wind = thisWind.get();
    if (!wind) return;
    if (auto* trail = wind->GetComponent<engine::TrailRenderer>()) {
        // Done before the path returns to its start, so the jump leaves no streak.
        trail->time = 0;
        trail->minVertexDistance = 0;
        trail->emitting = false;
    }
    if (auto* path = wind->GetComponent<engine::PathTween>()) {
        // Built again so the duration ReplayWind chose applies to the coming run.
        path->Rebuild();
        path->Restart();
        path->Pause();
    }
    Invoke("ReplayWind", kPauseSeconds);
}

void FX_Wind::ReplayWind() {
    auto* wind = thisWind.get();
    if (!wind) return;
    auto* path = wind->GetComponent<engine::PathTween>();
    if (path) path->Play();
    if (auto* trail = wind->GetComponent<engine::TrailRenderer>()) {
        trail->emitting = true;
        trail->time = time;
        trail->minVertexDistance = minVertexDistance;
    }
    // Drawn from the recorded duration, so lengths do not creep up: 6 gives 6 to 8 each time.
    if (path) path->duration = engine::Random::Shared().Range(duration, duration + kExtraDuration);
}

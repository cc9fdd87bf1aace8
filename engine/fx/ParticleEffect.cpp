/*
 * Runs an effect's play clock: Play starts it at zero or resumes a pause, Advance adds time, and
 * Stop leaves the time readable.
 */
#include "engine/fx/ParticleEffect.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::Play() {
    if (playing_ && paused_) {
        paused_ = false;  // resumes where it was
        return;
    }
    if (playing_) return;
    playing_ = true;
    // Pause() can set this flag on a stopped effect, so a fresh start clears it.
    paused_ = false;
    time_ = 0;
    ++playCount_;
}

void ParticleEffect::Stop() {
    playing_ = false;
    paused_ = false;
}

void ParticleEffect::Clear() {
    Stop();
    time_ = 0;
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() { Stop(); }

void ParticleEffect::Advance(float dt) {
    if (!playing_ || paused_ || !(dt > 0)) return;
    time_ += dt;
    if (!loop && time_ >= duration) Stop();
}

void ParticleEffect::Update() { Advance(Time::deltaTime()); }

}  // namespace engine

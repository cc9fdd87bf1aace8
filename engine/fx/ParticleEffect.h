#pragma once
#include "engine/core/Component.h"

namespace engine {

// A particle system as state: playing or not, for how long. Plays when enabled if playOnAwake
// (the default, as particle systems are usually set up); a non-looping effect stops by itself
// after `duration` seconds of scaled time. Disabling stops it.
class ParticleEffect : public Component {
public:
    explicit ParticleEffect(bool playOnAwake = true, float duration = 1, bool loop = false)
        : playOnAwake(playOnAwake), duration(duration), loop(loop) {}

    bool playOnAwake;
    float duration;
    bool loop;

    void Play();
    void Stop();
    void Pause() { paused_ = true; }
    // Stops and removes the particles already out.
    void Clear();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    bool isStopped() const { return !playing_; }
    float time() const { return time_; }
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Advance(float dt);

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

}  // namespace engine

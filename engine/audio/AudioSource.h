#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A sound player on a scene object: one main voice (Play/Pause/Stop, position, loop) plus
// overlapping one-shots. The clip is named; an unknown name plays nothing and is reported in
// AudioSystem::UnknownClips(). Disabling or destroying the source stops its voice.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip = {}, bool playOnAwake = false);
    ~AudioSource() override;

    const std::string& clip() const { return clip_; }
    // A new clip stops the current one.
    void SetClip(std::string clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch > 0 ? pitch : 0; }
    // Plays the clip whenever the source becomes enabled (the first time included). Outside a
    // scene build the first enable happens inside AddComponent: pass it to the constructor then.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // From the start (a playing clip restarts).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const std::string& clip, float volumeScale = 1);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip; advances by unscaled time times pitch while playing.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    float clipLength() const;
    int sourceId() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;

    // Called by AudioSystem each frame.
    void Advance(float unscaledDt);

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    std::string SourceName() const;

    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    float pitch_ = 1;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int id_ = 0;
};

}  // namespace engine

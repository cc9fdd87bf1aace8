/*
 * Tracks the state and position of one voice and passes its changes to AudioSystem under the id
 * received at construction. A paused source still counts as playing_, so volume changes reach it
 * and Stop works on it. The position is computed here from frame times, not read back from the
 * backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource(std::string clip, bool playOnAwake)
    : clip_(std::move(clip)), playOnAwake_(playOnAwake) {
    id_ = AudioSystem::Instance().Register(this);
}

AudioSource::~AudioSource() {
    // A killed process: the voice just goes, nothing is recorded.
    auto& sys = AudioSystem::Instance();
    if (playing_ && sys.output()) sys.output()->Stop(id_, std::string{});
    sys.Unregister(this);
}

std::string AudioSource::SourceName() const { return name(); }

void AudioSource::SetClip(std::string clip) {
    // Setting the same name again leaves a playing clip undisturbed. A different one stops it, and
    // the new clip waits for Play.
    if (clip == clip_) return;
    if (playing_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN has to be replaced before the clamp, which would let it through; infinities become 0
    // too.
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (playing_) AudioSystem::Instance().SetVolume(id_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    // volume_ is kept while muted, so unmuting restores the old level.
    mute_ = mute;
    if (playing_) AudioSystem::Instance().SetVolume(id_, EffectiveVolume());
}

void AudioSource::Play() {
    auto& sys = AudioSystem::Instance();
    const AudioClip* c = sys.Resolve(clip_);
    // Returns before any state changes, so a failed lookup leaves the source as it was.
    if (!c) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    sys.Play(id_, SourceName(), *c, EffectiveVolume(), loop_, pitch_, 0);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioSystem::Instance().Pause(id_, SourceName());
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    AudioSystem::Instance().Resume(id_, SourceName());
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    AudioSystem::Instance().Stop(id_, SourceName());
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    auto& sys = AudioSystem::Instance();
    const AudioClip* c = sys.Resolve(clip);
    if (!c) return;
    // The scale multiplies the source's own volume, so a muted source gives silent one-shots. At
    // volume 0.5, a scale of 3 gives 1.5, clamped to 1; a negative scale gives 0.
    float v = std::clamp(EffectiveVolume() * std::max(0.0f, volumeScale), 0.0f, 1.0f);
    sys.PlayOneShot(id_, SourceName(), *c, v);
}

void AudioSource::SetTime(float seconds) {
    float len = clipLength();
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(std::max(0.0f, len)));
}

float AudioSource::clipLength() const {
    const AudioClip* c = AudioSystem::Instance().clips().Find(clip_);
    return c ? c->length : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float unscaledDt) {
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!playing_ || paused_ || !(unscaledDt > 0)) return;
    double len = clipLength();
    time_ += static_cast<double>(unscaledDt) * pitch_;
    if (time_ < len) return;
    if (loop_ && len > 0) {
        // Keeps the overshoot, even for steps longer than the clip: at length 0.5, a position of
        // 1.2 becomes 0.2.
        time_ = std::fmod(time_, len);
    } else if (!loop_) {
        // Ran off the end by itself: the voice is already silent, nothing to tell the backend.
        playing_ = false;
        time_ = 0;
    } else {
        // A looping clip of length 0, or one no longer known, keeps playing at position 0; fmod
        // with 0 would give NaN.
        time_ = 0;
    }
}

}  // namespace engine

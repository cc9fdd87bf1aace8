/*
 * Keeps the audio clock and passes each call a source makes to the log first and then, if one is
 * set, to the output backend. Sources register for an id, look up their clip with Resolve and give
 * that id with their later calls. Update moves the clock before it advances the sources, so the
 * log and the output already have the frame's new time when a source acts.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
    // Never destroyed: sources unregister from their destructors, which may run at exit.
    static AudioSystem* instance = new AudioSystem();
    return *instance;
}

void AudioSystem::Update(float unscaledDt) {
    // A zero, negative or NaN delta fails this test, so the clock never runs backwards.
    if (unscaledDt > 0) now_ += unscaledDt;
    log_.Update(now_);
    if (output_) output_->Update(now_);
    // A copy: a source reaching its end may cause others to be made or destroyed.
    auto sources = sources_;
    // Only the address is compared against the live list, so a source destroyed earlier in this
    // loop is skipped without being touched. Sources made during the loop are not in the copy and
    // first advance on the next Update.
    for (auto* s : sources)
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Advance(unscaledDt);
}

void AudioSystem::Reset() {
    // The id counter is left alone: sources survive a reset with their ids, and restarting at 1
    // would hand out duplicates.
    now_ = 0;
    log_.Clear();
    // Gives the emptied log the restarted clock now rather than at the next Update.
    log_.Update(0);
    unknownClips_.clear();
}

int AudioSystem::Register(AudioSource* source) {
    sources_.push_back(source);
    return nextId_++;
}

// Removing a source that is not in the list does nothing.
void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

const AudioClip* AudioSystem::Resolve(const std::string& clipName) {
    if (clipName.empty()) return nullptr;
    if (const AudioClip* c = clips_.Find(clipName)) return c;
    // Remembering the name limits the message to one per unknown clip until Reset; the caller gets
    // null each time.
    if (std::find(unknownClips_.begin(), unknownClips_.end(), clipName) == unknownClips_.end()) {
        unknownClips_.push_back(clipName);
        std::fprintf(stderr, "audio: unknown clip '%s' (not in the clips index)\n", clipName.c_str());
    }
    return nullptr;
}

void AudioSystem::Play(int id, const std::string& source, const AudioClip& clip, float volume, bool loop,
                       float pitch, float startTime) {
    log_.Play(id, source, clip, volume, loop, pitch, startTime);
    if (output_) output_->Play(id, source, clip, volume, loop, pitch, startTime);
}
void AudioSystem::Stop(int id, const std::string& source) {
    log_.Stop(id, source);
    if (output_) output_->Stop(id, source);
}
void AudioSystem::Pause(int id, const std::string& source) {
    log_.Pause(id, source);
    if (output_) output_->Pause(id, source);
}
void AudioSystem::Resume(int id, const std::string& source) {
    log_.Resume(id, source);
    if (output_) output_->Resume(id, source);
}
void AudioSystem::SetVolume(int id, float volume) {
    log_.SetVolume(id, volume);
    if (output_) output_->SetVolume(id, volume);
}
void AudioSystem::PlayOneShot(int id, const std::string& source, const AudioClip& clip, float volume) {
    log_.PlayOneShot(id, source, clip, volume);
    if (output_) output_->PlayOneShot(id, source, clip, volume);
}

}  // namespace engine

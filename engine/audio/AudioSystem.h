#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioLog.h"

namespace engine {

class AudioSource;

// The audio clock, the known clips and the way out to the speakers. Every call a source makes is
// recorded in the log (always, so the runner can tell what sounded) and passed to the output
// backend when one is set (the SDL_mixer front end). The engine calls Update once per frame with
// the unscaled delta: playback positions follow real time, not the game's time scale.
class AudioSystem {
public:
    static AudioSystem& Instance();

    AudioClipRegistry& clips() { return clips_; }
    AudioLog& log() { return log_; }
    // Null for none (headless). Not owned; it must outlive its use here.
    void SetOutput(AudioBackend* output) { output_ = output; }
    AudioBackend* output() const { return output_; }

    void Update(float unscaledDt);
    double Now() const { return now_; }
    // Clip names that sources asked for and the index does not have (each once).
    const std::vector<std::string>& UnknownClips() const { return unknownClips_; }
    // Back to a fresh start for a new run: clock 0, log and unknown names cleared. Sources and
    // clips stay.
    void Reset();

    // For AudioSource.
    int Register(AudioSource* source);
    void Unregister(AudioSource* source);
    const AudioClip* Resolve(const std::string& clipName);
    void Play(int id, const std::string& source, const AudioClip& clip, float volume, bool loop, float pitch,
              float startTime);
    void Stop(int id, const std::string& source);
    void Pause(int id, const std::string& source);
    void Resume(int id, const std::string& source);
    void SetVolume(int id, float volume);
    void PlayOneShot(int id, const std::string& source, const AudioClip& clip, float volume);

private:
    AudioSystem() = default;

    AudioClipRegistry clips_;
    AudioLog log_;
    AudioBackend* output_ = nullptr;
    std::vector<AudioSource*> sources_;
    std::vector<std::string> unknownClips_;
    double now_ = 0;
    int nextId_ = 1;
};

}  // namespace engine

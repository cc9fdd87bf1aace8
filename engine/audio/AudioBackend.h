#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound goes. AudioSource drives it; each source has a stable id for its main voice, and
// one-shots overlap on top of it and are never stopped by the source. The headless AudioLog
// records every call; a front end (SDL_mixer) makes them audible. Volumes are final: mute and
// volume scale are already applied. All calls come from the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip on the source's voice from `startTime` seconds in, replacing what it played.
    virtual void Play(int sourceId, const std::string& sourceName, const AudioClip& clip, float volume,
                      bool loop, float pitch, float startTime) = 0;
    virtual void Stop(int sourceId, const std::string& sourceName) = 0;
    virtual void Pause(int sourceId, const std::string& sourceName) = 0;
    virtual void Resume(int sourceId, const std::string& sourceName) = 0;
    virtual void SetVolume(int sourceId, float volume) = 0;
    virtual void PlayOneShot(int sourceId, const std::string& sourceName, const AudioClip& clip,
                             float volume) = 0;
    // Once per frame, with the audio clock (seconds of unscaled time since start).
    virtual void Update(double now) { (void)now; }
};

}  // namespace engine

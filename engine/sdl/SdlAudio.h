#pragma once
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

#ifndef VEL_DATA_DIR
#define VEL_DATA_DIR "data"
#endif

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Makes the audio sources audible with SDL_mixer. Background music (a clip whose name or file
// says "bgm" or "music", or any looping clip of 30 s or more) streams as SDL_mixer's one music
// track; everything else is decoded into memory and plays on a mixing channel, one per source
// voice plus free channels for overlapping one-shots. Clip files live in data/Audio/. A missing
// or unreadable file, or a machine without a sound device, means silence (reported once), never
// a failure: the sources keep their positions from the clip lengths either way.
// One per process: SDL_mixer's channels are global.
class SdlAudio final : public AudioBackend {
public:
    explicit SdlAudio(const std::string& audioDir = std::string(VEL_DATA_DIR) + "/Audio");
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no sound device could be opened; every call is then a no-op.
    bool available() const { return open_; }
    const std::string& error() const { return error_; }

    void Play(int sourceId, const std::string& sourceName, const AudioClip& clip, float volume, bool loop,
              float pitch, float startTime) override;
    void Stop(int sourceId, const std::string& sourceName) override;
    void Pause(int sourceId, const std::string& sourceName) override;
    void Resume(int sourceId, const std::string& sourceName) override;
    void SetVolume(int sourceId, float volume) override;
    void PlayOneShot(int sourceId, const std::string& sourceName, const AudioClip& clip, float volume) override;

    // Whether the source's voice is sounding now (music or its channel), for the front end and tests.
    bool IsPlaying(int sourceId) const;
    bool IsMusic(int sourceId) const { return open_ && musicOwner_ == sourceId && sourceId != kNoOwner; }

    static bool IsMusicClip(const AudioClip& clip, bool loop);
    static constexpr int kChannels = 32;

private:
    static constexpr int kNoOwner = -2147483647;
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    bool Owns(const Voice& voice) const;
    // Plays on the first free channel; -1 when all are busy.
    int Start(Mix_Chunk* chunk, float volume, bool loop);
    std::string PathOf(const AudioClip& clip) const;

    std::string dir_;
    std::string error_;
    bool sdlStarted_ = false;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null = missing
    std::unordered_map<std::string, Mix_Music*> musics_;  // by file; null = missing
    std::unordered_map<int, Voice> voices_;
    int musicOwner_ = kNoOwner;
};

}  // namespace engine

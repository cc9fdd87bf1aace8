/*
 * Plays audio sources through SDL_mixer, sending each clip either to the single music track or to
 * a mixing channel. Play first stops what the source had, then records the new sound in
 * musicOwner_ or voices_, and the later calls by source id look there to find what to act on.
 * Files are loaded at first use and cached until the destructor, which keeps the chunk pointers
 * held by voices valid. When the constructor can't open a device, open_ stays false and the
 * playback calls return at once.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sdl/SdlLog.h"
#include "engine/sdl/SdlPath.h"

namespace engine {

namespace {

constexpr float kLongLoopSeconds = 30;

// Maps 0..1 onto SDL_mixer's 0..128, clamping first, so 0.5 gives 64 and 1.7 gives 128. NaN is
// caught beforehand because clamp would let it through and lround has no meaningful result for it.
int MixVolume(float volume) {
    if (std::isnan(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can yield for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

SdlAudio::SdlAudio(const std::string& audioDir) : dir_(audioDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("no audio: ") + SDL_GetError();
        SdlLog::WarnOnce("audio-open", error_ + "; playing without sound");
        return;
    }
    // Kept apart from open_ so that the destructor still shuts the subsystem down when opening the
    // device fails below.
    sdlStarted_ = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // WAV needs nothing; a missing decoder only silences its files
    // Stereo at 44100 Hz; a buffer of 1024 sample frames adds about 23 ms of delay.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error_ = std::string("cannot open sound device: ") + Mix_GetError();
        SdlLog::WarnOnce("audio-open", error_ + "; playing without sound");
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Playback is halted before the chunks and music are freed, and they are freed before the
        // mixer closes, since SDL_mixer must still be open to release them.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [file, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        for (auto& [file, music] : musics_)
            if (music) Mix_FreeMusic(music);
        Mix_CloseAudio();
    }
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::IsMusicClip(const AudioClip& clip, bool loop) {
    // The separator keeps a match from spanning both strings, as a name ending in "mu" before a
    // file starting with "sic" would.
    const std::string name = Lower(clip.name) + "|" + Lower(clip.file);
    return name.find("bgm") != std::string::npos || name.find("music") != std::string::npos ||
           (loop && clip.length >= kLongLoopSeconds);
}

// An empty result means the clip can't be played; the reason has been logged by then. The clip's
// name stands in when it has no file.
std::string SdlAudio::PathOf(const AudioClip& clip) const {
    const std::string& file = clip.file.empty() ? clip.name : clip.file;
    if (!SdlPath::SafeRelative(file)) {
        SdlLog::WarnOnce("clip:" + file, "audio file name rejected: \"" + file + "\"");
        return {};
    }
    std::filesystem::path path = std::filesystem::path(dir_) / file;
    std::error_code ec;
    // The error_code overload makes a file system error count as a missing file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        SdlLog::WarnOnce("clip:" + file, "audio clip missing: " + path.string());
        return {};
    }
    return path.string();
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    const std::string& key = clip.file.empty() ? clip.name : clip.file;
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (std::string path = PathOf(clip); !path.empty()) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) SdlLog::WarnOnce("clip:" + key, "cannot read audio clip " + path + ": " + Mix_GetError());
    }
    // A null is cached too, so a clip that failed to load isn't looked up on disk again at every
    // play.
    return chunks_[key] = chunk;
}

Mix_Music* SdlAudio::Music(const AudioClip& clip) {
    const std::string& key = clip.file.empty() ? clip.name : clip.file;
    if (auto it = musics_.find(key); it != musics_.end()) return it->second;
    Mix_Music* music = nullptr;
    if (std::string path = PathOf(clip); !path.empty()) {
        music = Mix_LoadMUS(path.c_str());
        if (!music) SdlLog::WarnOnce("clip:" + key, "cannot read music " + path + ": " + Mix_GetError());
    }
    return musics_[key] = music;
}

int SdlAudio::Start(Mix_Chunk* chunk, float volume, bool loop) {
    // The volume is set before the channel starts, so the first samples come out at the right level.
    for (int channel = 0; channel < kChannels; ++channel) {
        // Mix_Playing also counts paused channels, so a paused voice keeps its channel.
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixVolume(volume));
        // Here the number is extra repeats: 0 plays once, -1 loops without end. If SDL_mixer
        // refuses this channel, the next free one is tried.
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel) return channel;
    }
    SdlLog::WarnOnce("audio-channels", "all mixing channels busy; a sound was dropped");
    return -1;
}

bool SdlAudio::Owns(const Voice& voice) const {
    // A finished channel may have been taken by a one-shot since; leave that one alone.
    return voice.channel >= 0 && Mix_GetChunk(voice.channel) == voice.chunk;
}

void SdlAudio::Play(int sourceId, const std::string& sourceName, const AudioClip& clip, float volume, bool loop,
                    float /*pitch: SDL_mixer plays at one rate*/, float startTime) {
    if (!open_) return;
    // Stopping first leaves a source with at most one voice, even when it moves between music and
    // a channel.
    Stop(sourceId, sourceName);
    if (IsMusicClip(clip, loop)) {
        Mix_Music* music = Music(clip);
        if (!music) return;
        voices_.erase(musicOwner_);
        // Unlike for channels, the number is how often to play, so once is 1; -1 still loops
        // without end.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) return;
        // Seeking acts on the music that is playing, so it has to follow Mix_PlayMusic.
        if (startTime > 0) Mix_SetMusicPosition(startTime);
        Mix_VolumeMusic(MixVolume(volume));
        musicOwner_ = sourceId;
        return;
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = Start(chunk, volume, loop);
    if (channel >= 0) voices_[sourceId] = {channel, chunk};
}

void SdlAudio::Stop(int sourceId, const std::string& /*sourceName*/) {
    if (!open_) return;
    if (musicOwner_ == sourceId) {
        Mix_HaltMusic();
        musicOwner_ = kNoOwner;
    }
    // The record is dropped even when the channel now holds another chunk; only the halt depends
    // on ownership.
    if (auto it = voices_.find(sourceId); it != voices_.end()) {
        if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
        voices_.erase(it);
    }
}

void SdlAudio::Pause(int sourceId, const std::string& /*sourceName*/) {
    if (!open_) return;
    if (musicOwner_ == sourceId) Mix_PauseMusic();
    if (auto it = voices_.find(sourceId); it != voices_.end() && Owns(it->second)) Mix_Pause(it->second.channel);
}

void SdlAudio::Resume(int sourceId, const std::string& /*sourceName*/) {
    if (!open_) return;
    if (musicOwner_ == sourceId) Mix_ResumeMusic();
    if (auto it = voices_.find(sourceId); it != voices_.end() && Owns(it->second)) Mix_Resume(it->second.channel);
}

void SdlAudio::SetVolume(int sourceId, float volume) {
    if (!open_) return;
    if (musicOwner_ == sourceId) Mix_VolumeMusic(MixVolume(volume));
    if (auto it = voices_.find(sourceId); it != voices_.end() && Owns(it->second))
        Mix_Volume(it->second.channel, MixVolume(volume));
}

// No voice is recorded, so one-shots of the same source can overlap, and Stop, Pause and SetVolume
// have no record by which to find them; each runs to its end.
void SdlAudio::PlayOneShot(int /*sourceId*/, const std::string& /*sourceName*/, const AudioClip& clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    Start(chunk, volume, false);
}

bool SdlAudio::IsPlaying(int sourceId) const {
    if (!open_) return false;
    // Ownership outlasts the end of a track, so the mixer is asked whether the music is still
    // going.
    if (musicOwner_ == sourceId) return Mix_PlayingMusic() != 0;
    auto it = voices_.find(sourceId);
    return it != voices_.end() && Owns(it->second) && Mix_Playing(it->second.channel) != 0;
}

}  // namespace engine

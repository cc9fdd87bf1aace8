#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// Background music and sound effects: a music source with a playlist that grows with the island
// level, village themes, ducking fades, and an effects source that plays effects by number. The
// settings "Config_Music" and "Config_Sound" (1 on, 0 off) switch the two. One per run: the scene
// that makes it keeps it alive, and callers reach it through `instance`.
class SoundManager : public engine::Component {
public:
    static constexpr int kTrackCount = 9;    // music tracks 0 to 8
    static constexpr int kEffectCount = 41;  // sound effects 0 to 40

    SoundManager();

    static engine::Ref<SoundManager> instance;
    engine::Ref<engine::AudioSource> audio_BGM;
    engine::Ref<engine::AudioSource> audio_FX;
    // Clip names by track position and by effect number; the scene fills them.
    std::vector<std::string> sourceMainBGM = std::vector<std::string>(7);
    std::vector<std::string> sourceSoundFX = std::vector<std::string>(10);
    std::vector<std::string> playlist;  // unlocked tracks' clips, in unlock order
    int playingNumber = 0;
    int nextMusicNumber = 0;
    int newUnlockedNumber = 0;  // track position (2, 4 or 5) the last level threshold unlocked
    bool switchVille001 = false;
    bool switchVille002 = false;
    bool switchVille003 = false;
    bool appFocus = true;
    float _timeCheck = 0;

    // A new object "SoundManager" under `parent` (or at the scene root) with its two sources,
    // "Audio_BGM" and "Audio_FX", and the shipped clips (bgm_00.., sfx_00..) in the arrays.
    static SoundManager* Create(engine::GameObject* parent = nullptr);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void PlaySound(int num);
    void PlaySound_Working();
    void ControlSoundFX(const std::string& onoff);
    void PlayBGM();
    void PauseBGM();
    void StartBGM(int index);
    void SetPlaylist();
    // "QuickDown" (0.5 at once), "DOWN" (0.5 over 0.5 s), "ON" (1 over 1.5 s); others do nothing.
    void VolumeControlBGM(const std::string& onoff);
    // The loaded village's theme, the first time this run; the village is the active scene's
    // (build indexes 3, 4, 5 are "V001" to "V003").
    void PlayVilleThemeBGM();
    void PlayVilleThemeBGM(const std::string& villeCode);
    void SelectBGM();
    void PlayRandomBoxScreenSound();
    void StopRandomBoxScreenSound();
    void PlayFestivalSound(float festivalTime);
    void StopFestivalSound();

    static bool MusicOn();
    static bool SoundOn();

private:
    engine::Routine RandomBoxLoop();
    engine::Routine FestivalLoop(float festivalTime);
    void NextTrack();
    int PlaylistIndexOfTrack(int track) const;
    bool IsTrack(int playlistIndex, int track) const;
    const std::string* TrackClip(int track) const;
    void KillVolumeFades();

    engine::RoutineHandle randomBoxLoop_;
    engine::RoutineHandle festivalLoop_;
    engine::TweenPtr volumeFade_;
    engine::TweenPtr themeFade_;
    // What the music watch saw last frame, to tell a track that ran to its end from a stop.
    bool watchPlaying_ = false;
    float watchTime_ = 0;
    float watchDt_ = 0;
};

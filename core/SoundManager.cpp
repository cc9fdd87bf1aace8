/*
 * Plays the background music and the sound effects. Start builds the playlist from the island
 * level and loads or starts a track; Update then watches the music source and moves on when a
 * track ends or the source stays silent. Track numbers index sourceMainBGM, while playingNumber
 * and nextMusicNumber index playlist, so the two must not be mixed. Volume fades and theme changes
 * both go through KillVolumeFades first, so one runs at a time. StartBGM loads the chosen entry
 * and records it in playingNumber.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <cstdio>

#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/save/Preferences.h"
#include "village_features/VisitorManager.h"

engine::Ref<SoundManager> SoundManager::instance;

namespace {

constexpr const char* kMusicKey = "Config_Music";
constexpr const char* kSoundKey = "Config_Sound";
constexpr float kSilenceBeforeNext = 3.0f;
constexpr float kRandomBoxPeriod = 2.0f;
constexpr float kFestivalPeriod = 1.2f;
constexpr int kConfettiLoop = 13;
constexpr int kTutorialLastStep = 98;

// A setting of the player, on (1) when there are no preferences at all.
int Setting(const char* key) {
    auto* prefs = engine::Preferences::Current();
    return prefs ? prefs->GetInt(key, 1) : 1;
}

void WriteWhenMissing(const char* key) {
    auto* prefs = engine::Preferences::Current();
    if (prefs && !prefs->HasKey(key)) prefs->SetInt(key, 1);
}

// Two digits with a leading zero, so 7 with "sfx_" gives "sfx_07". The buffer holds 15 characters,
// and snprintf cuts anything longer.
std::string Numbered(const char* prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

}  // namespace

SoundManager::SoundManager() {
    // PlaySound_Working schedules these two by name, so the strings here and in its Invoke calls
    // must stay the same.
    RegisterInvokable("SoundFX_Working1", [this] { PlaySound(7); });
    RegisterInvokable("SoundFX_Working2", [this] { PlaySound(8); });
}

SoundManager* SoundManager::Create(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("SoundManager", parent);
    auto* bgm = engine::GameObject::Create("Audio_BGM", root)->AddComponent<engine::AudioSource>();
    auto* fx = engine::GameObject::Create("Audio_FX", root)->AddComponent<engine::AudioSource>();
    auto* sound = root->AddComponent<SoundManager>();
    sound->audio_BGM = bgm;
    sound->audio_FX = fx;
    // The arrays start out with empty entries; appending without clearing would put bgm_00 at
    // position 7 instead of 0. They must be filled before Start, which builds the playlist from
    // them.
    sound->sourceMainBGM.clear();
    for (int i = 0; i < kTrackCount; ++i) sound->sourceMainBGM.push_back(Numbered("bgm_", i));
    sound->sourceSoundFX.clear();
    for (int i = 0; i < kEffectCount; ++i) sound->sourceSoundFX.push_back(Numbered("sfx_", i));
    return sound;
}

bool SoundManager::MusicOn() { return Setting(kMusicKey) == 1; }
bool SoundManager::SoundOn() { return Setting(kSoundKey) == 1; }

void SoundManager::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    // A second sound manager while the kept one lives would play the music twice.
    if (instance.get() != this) SetEnabled(false);
}

void SoundManager::Start() {
    SetPlaylist();
    WriteWhenMissing(kMusicKey);
    WriteWhenMissing(kSoundKey);
    // This sets the effects source to volume 0, so turning effects back on later takes
    // ControlSoundFX("ON") as well as the changed setting.
    if (!SoundOn()) ControlSoundFX("OFF");
    if (playlist.empty()) return;  // island level 0: nothing unlocked to play yet
    if (MusicOn()) {
        // The opening draw is limited to the front of the playlist, so tracks unlocked at higher
        // levels wait for a later draw. The limit shrinks with a playlist of fewer than four
        // entries.
        const int firstDraws = std::min<int>(4, static_cast<int>(playlist.size()));
        StartBGM(engine::Random::Shared().Range(0, firstDraws));
    } else if (audio_BGM) {
        // With music off, the first clip is still loaded so that a later PlayBGM has something to
        // play. It matches playingNumber, which is still 0.
        audio_BGM->SetClip(playlist[0]);
    }
}

// Returns null for a number outside the array and for an empty name, so the lookups below treat
// both as a track that does not exist. The pointer refers into sourceMainBGM and is good only
// until that array changes.
const std::string* SoundManager::TrackClip(int track) const {
    if (track < 0 || track >= static_cast<int>(sourceMainBGM.size())) return nullptr;
    const std::string& clip = sourceMainBGM[static_cast<size_t>(track)];
    return clip.empty() ? nullptr : &clip;
}

// Converts a track number to its place in the playlist, or -1 while it is locked. With all nine
// clips and level 8 the order is 0, 1, 7, 8, 2, 3, so track 3 sits at index 5.
int SoundManager::PlaylistIndexOfTrack(int track) const {
    const std::string* clip = TrackClip(track);
    if (!clip) return -1;
    auto it = std::find(playlist.begin(), playlist.end(), *clip);
    return it == playlist.end() ? -1 : static_cast<int>(it - playlist.begin());
}

bool SoundManager::IsTrack(int playlistIndex, int track) const {
    const std::string* clip = TrackClip(track);
    return clip && playlistIndex >= 0 && playlistIndex < static_cast<int>(playlist.size()) &&
           playlist[static_cast<size_t>(playlistIndex)] == *clip;
}

// Only appends, and skips clips already present, so it can run again after a level gain without
// moving entries that playingNumber refers to. newUnlockedNumber changes just when a clip is
// really added; a first call at level 15 leaves it at 5.
void SoundManager::SetPlaylist() {
    const int level = GameManager::instance ? GameManager::instance->totalLevel : 0;
    // A track the scene did not supply is never added, so the playlist holds only real clips.
    auto add = [this](int track) {
        const std::string* clip = TrackClip(track);
        if (!clip || std::find(playlist.begin(), playlist.end(), *clip) != playlist.end()) return false;
        playlist.push_back(*clip);
        return true;
    };
    if (level > 0)
        for (int track : {0, 1, 7, 8}) add(track);
    if (level > 4 && add(2)) newUnlockedNumber = 2;
    if (level > 7) add(3);
    if (level > 10 && add(4)) newUnlockedNumber = 4;
    if (level > 14 && add(5)) newUnlockedNumber = 5;
    if (level >= 20) add(6);
}

void SoundManager::PlaySound(int num) {
    if (!SoundOn() || !audio_FX) return;
    if (num < 0 || num >= static_cast<int>(sourceSoundFX.size()) || sourceSoundFX[static_cast<size_t>(num)].empty()) {
        engine::Log::Warn("SoundManager: no sound effect {}", num);
        return;
    }
    audio_FX->PlayOneShot(sourceSoundFX[static_cast<size_t>(num)]);
}

void SoundManager::PlaySound_Working() {
    // Effects 7 and 8 alternate 0.2 seconds apart: 7 now, then 8, 7 and 8.
    PlaySound(7);
    Invoke("SoundFX_Working2", 0.2f);
    Invoke("SoundFX_Working1", 0.4f);
    Invoke("SoundFX_Working2", 0.6f);
}

void SoundManager::ControlSoundFX(const std::string& onoff) {
    if (!audio_FX) return;
    if (onoff == "ON") audio_FX->SetVolume(1);
    else if (onoff == "OFF") audio_FX->SetVolume(0);
}

void SoundManager::PlayBGM() {
    if (!MusicOn() || !audio_BGM) return;
    audio_BGM->SetVolume(1);
    // Back from an ad or a pause the track goes on where it stopped; a playing one is left alone.
    if (audio_BGM->isPaused()) audio_BGM->UnPause();
    else if (!audio_BGM->isPlaying()) audio_BGM->Play();
}

void SoundManager::PauseBGM() {
    if (audio_BGM) audio_BGM->Pause();
}

void SoundManager::StartBGM(int index) {
    if (index < 0 || index >= static_cast<int>(playlist.size()) || !audio_BGM) {
        engine::Log::Warn("SoundManager: no playlist entry {} (of {})", index, playlist.size());
        return;
    }
    audio_BGM->SetClip(playlist[static_cast<size_t>(index)]);
    if (MusicOn()) {
        // A theme change arrives here after fading to 0, so the volume has to be raised before the
        // new clip plays.
        audio_BGM->SetVolume(1);
        audio_BGM->Play();
    }
    // Recorded even with music off, so the number keeps matching the loaded clip.
    playingNumber = index;
}

void SoundManager::KillVolumeFades() {
    if (volumeFade_ && volumeFade_->IsActive()) volumeFade_->Kill();
    volumeFade_.reset();
    // A theme change half faded out still changes the track, so it completes rather than dies.
    if (themeFade_ && themeFade_->IsActive()) themeFade_->Kill(true);
    themeFade_.reset();
}

void SoundManager::VolumeControlBGM(const std::string& onoff) {
    float target = 0;
    float duration = 0;
    if (onoff == "QuickDown") { target = 0.5f; duration = 0; }
    else if (onoff == "DOWN") { target = 0.5f; duration = 0.5f; }
    else if (onoff == "ON") { target = 1; duration = 1.5f; }
    else return;
    if (!audio_BGM) return;
    // One fade at a time: a duck started during a restore must not be undone by its end.
    KillVolumeFades();
    volumeFade_ = engine::DOFadeVolume(audio_BGM.get(), target, duration);
    volumeFade_->SetEase(engine::Ease::OutQuad);
}

void SoundManager::PlayVilleThemeBGM() {
    auto* eng = engine::Engine::Current();
    engine::Scene* scene = eng ? eng->ActiveScene() : nullptr;
    const int index = scene ? scene->buildIndex() : -1;
    if (index < 3 || index > 5) return;
    PlayVilleThemeBGM("V00" + std::to_string(index - 2));
}

void SoundManager::PlayVilleThemeBGM(const std::string& villeCode) {
    // While visiting, the music stays as it is and the village's theme is not used up.
    if (GameManager::instance && GameManager::instance->visitMode) return;
    int track = 0;
    bool* flag = nullptr;
    if (villeCode == "V001") { track = 1; flag = &switchVille001; }
    else if (villeCode == "V002") { track = 3; flag = &switchVille002; }
    else if (villeCode == "V003") { track = 6; flag = &switchVille003; }
    if (!flag || *flag) return;
    const int entry = PlaylistIndexOfTrack(track);
    // Not unlocked yet: nothing changes, and the theme still starts on the first entry after.
    if (entry < 0) return;
    *flag = true;
    if (entry == playingNumber || !audio_BGM) return;
    KillVolumeFades();
    themeFade_ = engine::DOFadeVolume(audio_BGM.get(), 0, 1.0f, [this, entry] { StartBGM(entry); });
    themeFade_->SetEase(engine::Ease::OutQuad);
}

void SoundManager::SelectBGM() {
    const int count = static_cast<int>(playlist.size());
    if (count == 0) return;
    // Draws at random, rejecting the current entry and the themes of villages whose switch is
    // still off. The ten tries bound the loop when few or no entries qualify; with a single entry
    // at index 0 playing, all draws fail and it starts again.
    for (int draw = 0; draw < 10; ++draw) {
        nextMusicNumber = engine::Random::Shared().Range(0, count);
        const bool village1Held = IsTrack(nextMusicNumber, 1) && !switchVille001;
        // With two entries and the first village's theme held back, only the other entry is left,
        // so the search ends early and entry 0 plays.
        if (village1Held && count == 2) break;
        if (village1Held || (IsTrack(nextMusicNumber, 3) && !switchVille002) ||
            (IsTrack(nextMusicNumber, 6) && !switchVille003) || nextMusicNumber == playingNumber)
            continue;
        StartBGM(nextMusicNumber);
        return;
    }
    nextMusicNumber = 0;
    StartBGM(0);
}

void SoundManager::NextTrack() {
    // Without a game state the step counts as 100, past the tutorial, so a new track is drawn. Up
    // to step 98 the same track repeats.
    const int step = GameManager::instance ? GameManager::instance->stepTutorial : 100;
    if (step <= kTutorialLastStep) StartBGM(playingNumber);
    else SelectBGM();
}

void SoundManager::Update() {
    if (!MusicOn() || !audio_BGM) return;
    engine::AudioSource& source = *audio_BGM;
    const float length = source.clipLength();
    // The source rewinds to 0 when a track runs out, so an end is what was playing last frame
    // and would have passed the clip's length with that frame's advance.
    const bool ended = length > 0 && ((source.isPlaying() && source.time() >= length) ||
                                      (watchPlaying_ && !source.isPlaying() && !source.isPaused() &&
                                       watchTime_ + watchDt_ >= length - 1e-3f));
    if (ended) {
        _timeCheck = 0;
        NextTrack();
    } else if (!source.isPlaying() && !source.isPaused() && source.time() == 0) {
        _timeCheck += engine::Time::deltaTime();
        if (_timeCheck > kSilenceBeforeNext) {
            _timeCheck = 0;
            NextTrack();
        }
    } else {
        _timeCheck = 0;
    }
    // Read after NextTrack, so that the next frame compares against the new track and not the one
    // that just ended.
    watchPlaying_ = source.isPlaying();
    watchTime_ = source.time();
    // Playback follows real time and pitch, not the game's time scale, so the expected advance
    // uses the unscaled frame time.
    watchDt_ = engine::Time::unscaledDeltaTime() * source.pitch();
}

void SoundManager::OnApplicationPause(bool paused) {
    if (!MusicOn()) return;
    if (paused) {
        PauseBGM();
        appFocus = false;
    } else {
        PlayBGM();
        appFocus = true;
    }
}

engine::Routine SoundManager::RandomBoxLoop() {
    // The loop has no end of its own; StopRandomBoxScreenSound or a new start has to stop it.
    for (;;) {
        PlaySound(kConfettiLoop);
        co_await engine::WaitForSeconds{kRandomBoxPeriod};
    }
}

void SoundManager::PlayRandomBoxScreenSound() {
    // A second start replaces the loop rather than leaving one nobody can stop.
    if (!randomBoxLoop_.Done()) randomBoxLoop_.Stop();
    VolumeControlBGM("DOWN");
    randomBoxLoop_ = StartCoroutine(RandomBoxLoop());
}

void SoundManager::StopRandomBoxScreenSound() {
    // With no loop running there is no fade either, so an extra call cannot raise music that a
    // festival has lowered.
    if (randomBoxLoop_.Done()) return;
    randomBoxLoop_.Stop();
    VolumeControlBGM("ON");
}

namespace {
// Without a visitor manager this is false, so the festival loop ends at its first check.
bool FestivalRunning() { return VisitorManager::instance && VisitorManager::instance->statusFestival; }
}  // namespace

engine::Routine SoundManager::FestivalLoop(float festivalTime) {
    float remaining = festivalTime;
    PlaySound(kConfettiLoop);
    for (;;) {
        co_await engine::WaitForSeconds{kFestivalPeriod};
        // A festival that ended during the wait gets no more confetti.
        if (!FestivalRunning()) break;
        PlaySound(kConfettiLoop);
        // Time is counted in whole periods, so the last effect can fall after the given time: for
        // 3 seconds, effects play at 0, 1.2, 2.4 and 3.6, where the remainder reaches -0.6 and the
        // music is restored.
        remaining -= kFestivalPeriod;
        if (remaining < 0) break;
    }
    VolumeControlBGM("ON");
}

void SoundManager::PlayFestivalSound(float festivalTime) {
    // An older loop left running would restore the music at its own end, in the middle of the new
    // festival.
    if (!festivalLoop_.Done()) festivalLoop_.Stop();
    VolumeControlBGM("DOWN");
    festivalLoop_ = StartCoroutine(FestivalLoop(festivalTime));
}

void SoundManager::StopFestivalSound() {
    if (!festivalLoop_.Done()) festivalLoop_.Stop();
}

/*
 * Checks the background music and the effects of SoundManager by reading what the audio sources
 * log while the game is stepped in frames of a thirtieth of a second. A typical test starts the
 * manager through the fixture, empties the log, calls a method, lets some seconds pass and
 * compares the entries. Music is logged under Audio_BGM and effects under Audio_FX. Positions such
 * as playingNumber are entries of the playlist, not the numbers in the clip names: in the full
 * list entry 5 holds bgm_03. The fixture seeds the random generator, so the drawn tracks repeat
 * from run to run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

#include "SoundFixture.h"
#include "village_features/VisitorManager.h"

namespace {

using Strings = std::vector<std::string>;

class SoundManagerTest : public SoundFixture {};

// Seconds of sound in a PCM WAV file, or -1 when it is not one.
double WavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads four bytes as a little-endian number, so 44 AC 00 00 (hex) gives 44100. The cast to
    // unsigned char comes first because a plain char may be negative and would spread its sign
    // over the upper bits.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    // A file that can't be opened leaves the string empty and ends here with -1. The size test
    // must come first, since comparing from position 8 throws on a shorter string.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return -1;
    uint32_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        // A chunk is a four-byte name, a four-byte size and then the body, so the size is at
        // offset 4 and the body at 8. In the "fmt " body the byte rate is another 8 bytes in,
        // hence offset 16.
        const uint32_t size = u32(at + 4);
        if (bytes.compare(at, 4, "fmt ") == 0 && at + 16 <= bytes.size()) bytesPerSecond = u32(at + 16);
        // The length is the data size over the byte rate: 176400 bytes at 88200 per second give
        // 2.0 s. A data chunk that comes before the format, or that claims more bytes than the
        // file has, gives -1.
        if (bytes.compare(at, 4, "data") == 0)
            return bytesPerSecond && at + 8 + size <= bytes.size() ? static_cast<double>(size) / bytesPerSecond : -1;
        // Chunk bodies are padded to an even length, and the size doesn't count the pad byte: a
        // body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return -1;
}

TEST_F(SoundManagerTest, EveryShippedClipIsAWavFileOfItsIndexedLength) {
    const auto& clips = engine::AudioSystem::Instance().clips();
    // The numbered tracks and effects, and the two clips the inventory cards play by name.
    ASSERT_EQ(clips.Count(), SoundManager::kTrackCount + SoundManager::kEffectCount + 2);
    ASSERT_TRUE(clips.Find("sfx_btnDown") && clips.Find("sfx_btnClick"));
    for (const std::string& name : clips.Names()) {
        SCOPED_TRACE(name);
        const engine::AudioClip* clip = clips.Find(name);
        const double seconds = WavSeconds(std::string(VEL_SOURCE_DIR) + "/data/Audio/" + clip->file);
        // An unreadable file fails here too, because its -1 is far from any real length.
        EXPECT_NEAR(seconds, clip->length, 1e-3);
        EXPECT_LE(seconds, name.rfind("sfx_", 0) == 0 ? 2.5 : 12.0);  // effects are short
    }
}

TEST_F(SoundManagerTest, FirstStartTurnsBothOnAndPlaysOneOfTheFirstFourTracks) {
    // Only a store without the key counts as a first start, so this guards the premise of the
    // test.
    ASSERT_FALSE(prefs_->HasKey("Config_Music"));
    auto* sound = StartSound();
    // The fallback of -1 tells a key that was never written from a stored 0, which means off.
    EXPECT_EQ(prefs_->GetInt("Config_Music", -1), 1);
    EXPECT_EQ(prefs_->GetInt("Config_Sound", -1), 1);
    EXPECT_EQ(sound->playlist, (Strings{"bgm_00", "bgm_01", "bgm_07", "bgm_08"}));
    const Strings calls = Calls("Audio_BGM");
    ASSERT_EQ(calls.size(), 1u);
    // The track is drawn at random, so the expected clip is looked up through playingNumber
    // instead of being fixed.
    EXPECT_EQ(calls[0], "play:" + sound->playlist[static_cast<size_t>(sound->playingNumber)]);
    EXPECT_LT(sound->playingNumber, 4);
    EXPECT_FLOAT_EQ(sound->audio_BGM->volume(), 1);
}

TEST_F(SoundManagerTest, EachEffectNumberPlaysItsOwnClipOnce) {
    auto* sound = StartSound();
    for (int n = 0; n <= 40; ++n) {
        ClearLog();
        sound->PlaySound(n);
        char want[16];
        std::snprintf(want, sizeof want, "sfx_%02d", n);
        EXPECT_EQ(EffectClips(), Strings{want}) << "effect " << n;
    }
    ClearLog();
    // One below and one above the valid range of 0 to 40. Both are ignored without any entry in
    // the log.
    sound->PlaySound(-1);
    sound->PlaySound(41);
    EXPECT_TRUE(Calls("Audio_FX").empty());
    // Effects overlap: two in a row are two one-shots, the first not stopped.
    sound->PlaySound(14);
    sound->PlaySound(14);
    EXPECT_EQ(Calls("Audio_FX"), (Strings{"oneshot:sfx_14", "oneshot:sfx_14"}));
}

TEST_F(SoundManagerTest, WorkPatternKnocksFourTimesInSixTenthsOfASecond) {
    auto* sound = StartSound();
    ClearLog();
    const double t0 = engine::AudioSystem::Instance().Now();
    sound->PlaySound_Working();
    // One second runs well past the last knock at 0.6 s, so a fifth one would be caught by the
    // count.
    Seconds(1);
    const auto fx = Effects();
    ASSERT_EQ(fx.size(), 4u);
    const double at[] = {0, 0.2, 0.4, 0.6};
    const char* clip[] = {"sfx_07", "sfx_08", "sfx_07", "sfx_08"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fx[i].second, clip[i]);
        // The knocks can only fall on frame boundaries, so each may be off by up to one and a half
        // frames, 0.05 s.
        EXPECT_NEAR(fx[i].first - t0, at[i], 1.5 / 30) << i;
    }
}

TEST_F(SoundManagerTest, SettingsMuteMusicAndEffects) {
    // Both settings are written before the manager starts, so that its very first track choice
    // already meets them.
    prefs_->SetInt("Config_Music", 0);
    prefs_->SetInt("Config_Sound", 0);
    auto* sound = StartSound();
    EXPECT_TRUE(Calls("Audio_BGM").empty());
    EXPECT_EQ(sound->audio_BGM->clip(), "bgm_00");  // put on the source, not played
    EXPECT_FLOAT_EQ(sound->audio_FX->volume(), 0);
    sound->PlaySound(3);
    sound->PlayBGM();
    // Entry 2 of the level 1 playlist is bgm_07. The clip is put on the source even though nothing
    // sounds, and the PlayBGM call after the switch-on below relies on that.
    sound->StartBGM(2);
    EXPECT_EQ(sound->playingNumber, 2);  // recorded all the same
    EXPECT_EQ(sound->audio_BGM->clip(), "bgm_07");
    Seconds(10);  // no music watch while music is off
    EXPECT_TRUE(engine::AudioSystem::Instance().log().Entries().empty());

    // Switched back on by the settings screen.
    prefs_->SetInt("Config_Music", 1);
    prefs_->SetInt("Config_Sound", 1);
    // The effects source was started at volume 0, so changing the stored setting is not enough
    // here: this call brings the volume back to 1.
    sound->ControlSoundFX("ON");
    sound->PlayBGM();
    sound->PlaySound(3);
    EXPECT_EQ(Calls("Audio_BGM"), Strings{"play:bgm_07"});
    EXPECT_EQ(EffectClips(), Strings{"sfx_03"});
    sound->ControlSoundFX("loud");  // neither ON nor OFF: nothing
    EXPECT_FLOAT_EQ(sound->audio_FX->volume(), 1);
}

TEST_F(SoundManagerTest, PlaylistGrowsWithTheIslandLevelInUnlockOrder) {
    struct Case {
        int level;
        Strings playlist;
        // Expected newUnlockedNumber. It follows tracks 2, 4 and 5 but not 3 and 6, which is why
        // levels 8 and 20 show the same number as the row before them.
        int newUnlocked;
    } cases[] = {
        {0, {}, 0},
        {1, {"bgm_00", "bgm_01", "bgm_07", "bgm_08"}, 0},
        {5, {"bgm_00", "bgm_01", "bgm_07", "bgm_08", "bgm_02"}, 2},
        {8, {"bgm_00", "bgm_01", "bgm_07", "bgm_08", "bgm_02", "bgm_03"}, 2},
        {11, {"bgm_00", "bgm_01", "bgm_07", "bgm_08", "bgm_02", "bgm_03", "bgm_04"}, 4},
        {15, {"bgm_00", "bgm_01", "bgm_07", "bgm_08", "bgm_02", "bgm_03", "bgm_04", "bgm_05"}, 5},
        {20, {"bgm_00", "bgm_01", "bgm_07", "bgm_08", "bgm_02", "bgm_03", "bgm_04", "bgm_05", "bgm_06"}, 5},
    };
    auto* sound = StartSound(0);
    EXPECT_TRUE(Calls("Audio_BGM").empty());  // level 0: nothing to play, and no failure
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // SetPlaylist adds to the list it finds, so both fields are reset to keep one case from
        // leaning on the case before it.
        sound->playlist.clear();
        sound->newUnlockedNumber = 0;
        gm_->totalLevel = c.level;
        sound->SetPlaylist();
        sound->SetPlaylist();  // idempotent
        EXPECT_EQ(sound->playlist, c.playlist);
        EXPECT_EQ(sound->newUnlockedNumber, c.newUnlocked);
    }
    // Grown step by step the order follows the unlocks; tracks are never added twice.
    sound->playlist = {"bgm_00", "bgm_01", "bgm_07", "bgm_08"};
    // Level 9 adds tracks 2 and 3, and the jump to 21 then adds 4, 5 and 6 behind them in one
    // call.
    gm_->totalLevel = 9;
    sound->SetPlaylist();
    gm_->totalLevel = 21;
    sound->SetPlaylist();
    EXPECT_EQ(sound->playlist,
              (Strings{"bgm_00", "bgm_01", "bgm_07", "bgm_08", "bgm_02", "bgm_03", "bgm_04", "bgm_05", "bgm_06"}));
}

TEST_F(SoundManagerTest, ATrackThatEndsStartsTheNextAtOnceAndSilenceAfterThreeSeconds) {
    auto* sound = StartSound(20);
    // With the three villages marked as entered, no theme is held back from the draw and any entry
    // but the playing one may follow.
    sound->switchVille001 = sound->switchVille002 = sound->switchVille003 = true;
    sound->StartBGM(0);
    ClearLog();
    const float length = sound->audio_BGM->clipLength();
    ASSERT_GT(length, 1);
    // Two frames beyond the end are enough for the next track to start, but far too few for the
    // three-second silence rule to be what started it.
    Seconds(length + 2.0f / 30);
    Strings calls = Calls("Audio_BGM");
    ASSERT_EQ(calls.size(), 1u) << "the next track starts in the frame after the end";
    EXPECT_NE(sound->playingNumber, 0);
    EXPECT_EQ(calls[0], "play:" + sound->playlist[static_cast<size_t>(sound->playingNumber)]);

    // Stopped without reaching the end: the next one comes after just over 3 s of silence.
    sound->audio_BGM->Stop();
    ClearLog();
    Seconds(3.0f);
    EXPECT_EQ(Calls("Audio_BGM"), Strings{});
    // Four more frames carry the silence past the three-second mark, and exactly one track may
    // start.
    Seconds(4.0f / 30);
    EXPECT_EQ(Calls("Audio_BGM").size(), 1u);
    // The silence counter is back at zero once a track plays, so the next silence is measured from
    // its own beginning.
    EXPECT_EQ(sound->_timeCheck, 0);

    // Paused (an ad, the app in the background) is not silence.
    sound->PauseBGM();
    ClearLog();
    Seconds(5);
    EXPECT_TRUE(Calls("Audio_BGM").empty());
}

TEST_F(SoundManagerTest, DuringTheTutorialTheSameTrackRepeats) {
    // Tutorial step 50 is still inside the tutorial, whereas the fixture's default of 100 is past
    // it.
    auto* sound = StartSound(20, 50);
    sound->StartBGM(5);
    ClearLog();
    // Two full lengths plus four frames leave room for two restarts, each a little after the end
    // of the clip.
    Seconds(sound->audio_BGM->clipLength() * 2 + 4.0f / 30);
    EXPECT_EQ(Calls("Audio_BGM"), (Strings{"play:bgm_03", "play:bgm_03"}));
    EXPECT_EQ(sound->playingNumber, 5);
}

TEST_F(SoundManagerTest, DrawsSkipThePlayingTrackAndThemesOfVillagesNotYetEntered) {
    auto* sound = StartSound(20);
    // playlist: 0 1 7 8 2 3 4 5 6; tracks 1, 3 and 6 sit at entries 1, 5 and 8.
    std::set<int> drawn;
    // With six entries to draw from, 300 draws leave practically no chance of missing one, and the
    // fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 300; ++i) {
        const int before = sound->playingNumber;
        sound->SelectBGM();
        EXPECT_NE(sound->playingNumber, before);
        drawn.insert(sound->playingNumber);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 2, 3, 4, 6, 7}));
    // The theme of village 2 is bgm_03, which sits at entry 5. That entry alone joins the draw,
    // while 1 and 8 stay held back.
    sound->switchVille002 = true;
    for (int i = 0; i < 300; ++i) {
        sound->SelectBGM();
        drawn.insert(sound->playingNumber);
    }
    EXPECT_TRUE(drawn.count(5));
    EXPECT_FALSE(drawn.count(1) || drawn.count(8));

    // Two entries, village 1 not entered: the held-back draw stops the draws and entry 0 restarts.
    sound->playlist = {"bgm_00", "bgm_01"};
    sound->switchVille001 = false;
    // playingNumber still holds the last draw from the nine-entry list, so the first call may
    // begin from an index that the shortened list doesn't have.
    for (int i = 0; i < 20; ++i) {
        sound->SelectBGM();
        EXPECT_EQ(sound->playingNumber, 0);
        EXPECT_EQ(sound->nextMusicNumber, 0);
    }
}

TEST_F(SoundManagerTest, VillageThemeFadesOutThenStartsOnTheFirstEntryOnly) {
    auto* sound = StartSound(20);
    sound->StartBGM(0);
    ClearLog();
    sound->PlayVilleThemeBGM("V001");
    EXPECT_TRUE(sound->switchVille001);
    // Halfway through the fade the volume is below 0.5 but not yet 0, and the old track is still
    // on: neither a stop nor a play has been logged.
    Seconds(0.5f);
    EXPECT_GT(sound->audio_BGM->volume(), 0);
    EXPECT_LT(sound->audio_BGM->volume(), 0.5f);
    EXPECT_TRUE(Calls("Audio_BGM").empty());
    // At 1.1 s in all the fade is over. The old track is stopped before the theme starts, and the
    // volume is back at 1 for it.
    Seconds(0.6f);
    EXPECT_EQ(Calls("Audio_BGM"), (Strings{"stop:bgm_00", "play:bgm_01"}));
    EXPECT_EQ(sound->playingNumber, 1);
    EXPECT_FLOAT_EQ(sound->audio_BGM->volume(), 1);

    // Later entries keep whatever plays.
    sound->StartBGM(2);
    ClearLog();
    sound->PlayVilleThemeBGM("V001");
    Seconds(1.5f);
    EXPECT_TRUE(Calls("Audio_BGM").empty());

    // Village 2 entered while its theme already plays: the music goes on, the flag is set.
    sound->StartBGM(5);
    ClearLog();
    sound->PlayVilleThemeBGM("V002");
    Seconds(1.5f);
    EXPECT_TRUE(sound->switchVille002);
    EXPECT_TRUE(Calls("Audio_BGM").empty());
    EXPECT_FLOAT_EQ(sound->audio_BGM->volume(), 1);

    // In visit mode nothing happens.
    gm_->visitMode = true;
    sound->PlayVilleThemeBGM("V003");
    Seconds(1.5f);
    EXPECT_FALSE(sound->switchVille003);
    EXPECT_TRUE(Calls("Audio_BGM").empty());
}

TEST_F(SoundManagerTest, ThemeNotYetUnlockedChangesNothingAndStartsOnTheFirstEntryAfter) {
    // The theme of village 3 is bgm_06, which joins the playlist at level 20.
    auto* sound = StartSound(12);  // tracks 0 1 7 8 2 3 4: no village-3 theme yet
    sound->StartBGM(0);
    ClearLog();
    sound->PlayVilleThemeBGM("V003");
    Seconds(1.5f);
    EXPECT_TRUE(Calls("Audio_BGM").empty());
    // The flag stays unset when the theme can't be played. Were it set, the later entry at level
    // 20 would count as a repeat and the theme would never get its start.
    EXPECT_FALSE(sound->switchVille003);
    gm_->totalLevel = 20;
    // A higher level alone doesn't change the playlist; this call has to add the new tracks before
    // the theme can be found.
    sound->SetPlaylist();
    sound->PlayVilleThemeBGM("V003");
    Seconds(1.5f);
    EXPECT_EQ(Calls("Audio_BGM"), (Strings{"stop:bgm_00", "play:bgm_06"}));
    EXPECT_TRUE(sound->switchVille003);
}

TEST_F(SoundManagerTest, VolumeFadesAndADuckDuringARestoreStaysDucked) {
    auto* sound = StartSound();
    struct Case {
        const char* mode;
        float at;  // seconds after which the fade is done
        float volume;
    } cases[] = {{"QuickDown", 2.0f / 30, 0.5f}, {"ON", 1.5f + 2.0f / 30, 1}, {"DOWN", 0.5f + 2.0f / 30, 0.5f}};
    // The cases depend on their order, since each fade begins at the volume the one before left: 1
    // to 0.5, up to 1, then down to 0.5 again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        sound->VolumeControlBGM(c.mode);
        Seconds(c.at);
        EXPECT_NEAR(sound->audio_BGM->volume(), c.volume, 1e-4);
    }
    sound->VolumeControlBGM("LOUD");
    Seconds(1);
    EXPECT_NEAR(sound->audio_BGM->volume(), 0.5f, 1e-4);

    sound->VolumeControlBGM("ON");
    Seconds(0.3f);
    sound->VolumeControlBGM("DOWN");
    // The interrupted restore would have needed 1.2 s more. After 2 s a restore still running
    // beside the duck would have pulled the volume away from 0.5.
    Seconds(2);
    EXPECT_NEAR(sound->audio_BGM->volume(), 0.5f, 1e-4);
}

TEST_F(SoundManagerTest, RandomBoxLoopEveryTwoSecondsUntilStoppedThenFullVolume) {
    auto* sound = StartSound();
    ClearLog();
    sound->PlayRandomBoxScreenSound();
    Seconds(5);
    EXPECT_EQ(EffectClips(), (Strings{"sfx_13", "sfx_13", "sfx_13"}));  // at 0, 2 and 4 s
    EXPECT_NEAR(sound->audio_BGM->volume(), 0.5f, 1e-4);
    sound->PlayRandomBoxScreenSound();  // opened again: still one loop
    Seconds(1);
    // One loop gives a fourth clip in this second. A second loop beside it would give five: one at
    // the reopening at 5 s and the old loop's own at 6 s.
    EXPECT_EQ(EffectClips().size(), 4u);
    sound->StopRandomBoxScreenSound();
    // Long enough for the 1.5 s restore of the music, and for another clip to show if the loop had
    // not stopped.
    Seconds(1.6f);
    EXPECT_EQ(EffectClips().size(), 4u);
    EXPECT_NEAR(sound->audio_BGM->volume(), 1, 1e-4);
}

TEST_F(SoundManagerTest, FestivalLoopRunsForItsTimeOrUntilTheFestivalEnds) {
    auto* sound = StartSound();
    auto* visitors = engine::GameObject::Create("VisitorManager")->AddComponent<VisitorManager>();
    // The loop runs only while this flag is set, so it must be on before the sound is started.
    visitors->statusFestival = true;

    ClearLog();
    sound->PlayFestivalSound(3.0f);  // at 0, 1.2 (1.8 left), 2.4 (0.6 left), 3.6 (below 0: ends)
    // The loop ends at 3.6 s and the music takes 1.5 s to come back, so by 6 s both are done.
    Seconds(6);
    EXPECT_EQ(EffectClips().size(), 4u);
    EXPECT_NEAR(sound->audio_BGM->volume(), 1, 1e-4);

    ClearLog();
    sound->PlayFestivalSound(60);
    Seconds(2);  // 0 and 1.2
    visitors->statusFestival = false;
    Seconds(3);
    EXPECT_EQ(EffectClips().size(), 2u);  // no confetti once the festival is over
    EXPECT_NEAR(sound->audio_BGM->volume(), 1, 1e-4);

    // Stopped on leaving the village: the music stays ducked.
    visitors->statusFestival = true;
    ClearLog();
    sound->PlayFestivalSound(60);
    Seconds(1);
    // Stopped at 1 s, before the second clip is due at 1.2 s. Unlike the random box stop, this one
    // leaves the music volume alone.
    sound->StopFestivalSound();
    Seconds(3);
    EXPECT_EQ(EffectClips().size(), 1u);
    EXPECT_NEAR(sound->audio_BGM->volume(), 0.5f, 1e-4);
}

TEST_F(SoundManagerTest, PauseAndResumeContinueTheTrack) {
    auto* sound = StartSound();
    // Lets the track get away from position 0, so that a restart would differ from a resume in the
    // time check below.
    Seconds(1);
    ClearLog();
    engine_->SetPaused(true);
    EXPECT_FALSE(sound->appFocus);
    const float at = sound->audio_BGM->time();
    engine_->SetPaused(false);
    EXPECT_TRUE(sound->appFocus);
    const Strings calls = Calls("Audio_BGM");
    ASSERT_EQ(calls.size(), 2u);
    // Only the kind is compared, because the clip after the colon depends on the random draw.
    EXPECT_EQ(calls[0].substr(0, 6), "pause:");
    EXPECT_EQ(calls[1].substr(0, 7), "resume:");
    EXPECT_FLOAT_EQ(sound->audio_BGM->time(), at);

    // With music off the pause does nothing.
    prefs_->SetInt("Config_Music", 0);
    ClearLog();
    engine_->SetPaused(true);
    EXPECT_TRUE(sound->appFocus);
    EXPECT_TRUE(Calls("Audio_BGM").empty());
}

TEST_F(SoundManagerTest, FirstSoundManagerIsTheInstanceAndASecondStaysSilent) {
    auto* sound = StartSound();
    EXPECT_EQ(SoundManager::instance.get(), sound);
    ClearLog();
    auto* second = SoundManager::Create();
    Seconds(0.1f);
    EXPECT_EQ(SoundManager::instance.get(), sound);
    // The second manager switches itself off, so it neither replaces the instance nor starts music
    // over the first one.
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(Calls("Audio_BGM").empty());
}

}  // namespace

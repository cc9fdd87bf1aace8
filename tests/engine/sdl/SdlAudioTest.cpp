/*
 * Exercises SdlAudio with real WAV files on SDL's dummy audio driver, so voices can start, pause
 * and stop without a sound card. The fixture writes two short tones into a temp folder, opens the
 * audio object over it and skips when no device opens. Tests then address voices by a numeric
 * source id and read back IsPlaying and IsMusic, or count log lines. Two tests stand outside the
 * fixture: one for a driver that cannot open, one for the rule that picks which clips stream.
 */
#include "engine/sdl/SdlAudio.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit tone as a WAV file.
void WriteWav(const fs::path& path, float seconds) {
    // Two bytes per mono sample: half a second gives 11025 samples and 22050 data bytes.
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 36 more header bytes plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Format chunk of 16 bytes: PCM, one channel, rate, bytes per second, bytes per frame, bits
    // per sample. The raw writes rely on a little-endian host, as WAV fields are little-endian.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before SdlAudio opens its device; the 1 overrides a driver named in the
        // environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("vel_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        WriteWav(dir_ / "tap.wav", 0.5f);
        WriteWav(dir_ / "bgm_village.wav", 0.5f);
        audio_ = std::make_unique<SdlAudio>(dir_.string());
        if (!audio_->available()) GTEST_SKIP() << "no dummy audio driver: " << audio_->error();
    }
    void TearDown() override {
        // Release the audio object before its folder, so nothing it holds open outlives the files.
        audio_.reset();
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(SdlAudioTest, SourceVoicePlaysPausesAndStops) {
    const AudioClip tap{"tap", "tap.wav", 0.5f};
    audio_->Play(1, "Button", tap, 0.8f, /*loop=*/true, 1, 0);
    EXPECT_TRUE(audio_->IsPlaying(1));
    EXPECT_FALSE(audio_->IsMusic(1));
    audio_->SetVolume(1, 0.2f);
    audio_->Pause(1, "Button");
    audio_->Resume(1, "Button");
    EXPECT_TRUE(audio_->IsPlaying(1));
    // One-shots overlap and do not belong to the voice.
    audio_->PlayOneShot(1, "Button", tap, 1);
    audio_->Stop(1, "Button");
    EXPECT_FALSE(audio_->IsPlaying(1));
    EXPECT_FALSE(audio_->IsPlaying(2));  // never played
}

TEST_F(SdlAudioTest, BackgroundMusicStreamsAndMovesToTheNewestSource) {
    const AudioClip bgm{"bgm_village", "bgm_village.wav", 90};
    audio_->Play(1, "BGM", bgm, 0.5f, true, 1, 0);
    EXPECT_TRUE(audio_->IsMusic(1));
    EXPECT_TRUE(audio_->IsPlaying(1));
    // There is one music track: starting it from source 2 takes it away from source 1.
    audio_->Play(2, "BGM2", bgm, 0.5f, true, 1, 0);
    EXPECT_FALSE(audio_->IsMusic(1));
    EXPECT_TRUE(audio_->IsMusic(2));
    audio_->Stop(1, "BGM");  // no longer its track: the music goes on
    EXPECT_TRUE(audio_->IsPlaying(2));
    audio_->Stop(2, "BGM2");
    EXPECT_FALSE(audio_->IsPlaying(2));
}

TEST_F(SdlAudioTest, MissingOrUnsafeFilesAreSilentAndReportedOnce) {
    Log::Capture capture;
    const AudioClip missing{"nope_h7", "nope_h7.wav", 1};
    const AudioClip escape{"escape", "../escape_h7.wav", 1};
    // Three rounds of each request must leave one log line per file, so a sound asked for every
    // frame cannot flood the log.
    for (int i = 0; i < 3; ++i) {
        audio_->Play(1, "S", missing, 1, false, 1, 0);
        audio_->PlayOneShot(1, "S", escape, 1);
    }
    EXPECT_FALSE(audio_->IsPlaying(1));
    int missingLines = 0, rejectedLines = 0;
    for (const auto& line : capture.Lines()) {
        missingLines += line.message.find("nope_h7.wav") != std::string::npos;
        rejectedLines += line.message.find("escape_h7.wav") != std::string::npos;
    }
    EXPECT_EQ(missingLines, 1);
    EXPECT_EQ(rejectedLines, 1);
}

TEST(SdlAudioNoDevice, FallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no_such_driver_h7", 1);
    {
        SdlAudio audio(fs::temp_directory_path().string());
        EXPECT_FALSE(audio.available());
        EXPECT_FALSE(audio.error().empty());
        audio.Play(1, "S", {"tap", "tap.wav", 1}, 1, true, 1, 0);
        audio.SetVolume(1, 0.5f);
        audio.Stop(1, "S");
        EXPECT_FALSE(audio.IsPlaying(1));
    }
    // The environment is shared by the whole process, so the working driver is put back for later
    // tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioMusic, WhichClipsStream) {
    struct Case {
        AudioClip clip;
        bool loop;
        bool music;
    };
    // A BGM name or a Music folder makes even a short, unlooped clip stream. Otherwise both loop
    // and length count: 45 looped streams, while 45 unlooped or 0.3 looped does not.
    for (const Case& c : {Case{{"BGM_Main", "a.ogg", 5}, false, true}, Case{{"x", "Music/theme.ogg", 5}, false, true},
                          Case{{"wind", "wind.ogg", 45}, true, true}, Case{{"wind", "wind.ogg", 45}, false, false},
                          Case{{"coin", "coin.wav", 0.3f}, true, false}})
        EXPECT_EQ(SdlAudio::IsMusicClip(c.clip, c.loop), c.music) << c.clip.name << " " << c.clip.file;
}

}  // namespace
}  // namespace engine

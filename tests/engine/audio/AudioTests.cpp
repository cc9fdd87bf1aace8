/*
 * Drives the audio system through real engine frames and checks what it logs, where playback
 * stands and how volume fades behave. The fixture registers two clips and hooks the tween manager
 * and the audio system into the engine, so both move on when a test steps frames. Both are shared
 * instances, so the setup empties them before a test builds its sources. Most tests then read the
 * log back as short strings, where contents and order are compared at once. The two registry tests
 * use their own AudioClipRegistry objects and need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    Engine engine;
    AudioSystem& sys = AudioSystem::Instance();

    void SetUp() override {
        sys.Reset();
        // Starting from an empty list leaves exactly two known clips, 3 s of bgm and 0.5 s of sfx,
        // which the step counts below are worked out from.
        sys.clips().Clear();
        sys.clips().Add({"bgm", "bgm.ogg", 3.0f});
        sys.clips().Add({"sfx", "sfx.wav", 0.5f});
        TweenManager::Instance().Clear();
        engine.AddFrameSystem("tweens", [](float dt, float u) { TweenManager::Instance().Update(dt, u); });
        // Audio gets the unscaled step alone, which is why a time scale of 0 does not hold up
        // playback.
        engine.AddFrameSystem("audio", [this](float, float u) { sys.Update(u); });
    }
    // A pending fade may hold a callback that captures a test's locals by reference, so it must
    // not outlive the test body.
    void TearDown() override { TweenManager::Instance().Clear(); }

    // An empty clip name gives a source with no main clip, for tests that use one-shots alone. The
    // pointer is borrowed: it goes bad once the object is destroyed.
    AudioSource* NewSource(const std::string& name, const std::string& clip = "bgm") {
        auto* go = GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(clip);
        return s;
    }
    // The default step of 0.5 s is exact in binary, so sums such as 3 x 0.5 = 1.5 carry no
    // rounding drift.
    void Frames(int n, float dt = 0.5f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Turns each entry into "kind:source:clip". Time and volume are left out, so tests that care
    // about them read the entries directly.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& e : sys.log().Entries())
            out.push_back(std::string(AudioLog::KindName(e.kind)) + ":" + e.source + ":" + e.clip);
        return out;
    }
};

TEST(AudioClipRegistry, ReadsTheShippedIndex) {
    AudioClipRegistry reg;
    reg.LoadIndex(std::string(VEL_SOURCE_DIR) + "/data/Audio/clips.json");
    const AudioClip* c = reg.Find("bgm_00");
    // Stops the test here on a miss, since the pointer is dereferenced next.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->file, "bgm_00.wav");
    EXPECT_GT(c->length, 0);
    EXPECT_TRUE(reg.Has("sfx_40"));
}

TEST(AudioClipRegistry, RejectsABadIndexWholeAndKeepsWhatItHad) {
    // Each text breaks one rule: JSON syntax, the "clips" key, a path that climbs out, an absolute
    // path, a backslash, a negative length, an empty name, a missing length, a repeated name.
    const char* bad[] = {
        "not json",
        R"({"tracks": []})",
        R"({"clips": [{"name": "a", "file": "../secret.ogg", "length": 1}]})",
        R"({"clips": [{"name": "a", "file": "/etc/passwd", "length": 1}]})",
        R"({"clips": [{"name": "a", "file": "dir\\a.ogg", "length": 1}]})",
        R"({"clips": [{"name": "a", "file": "a.ogg", "length": -1}]})",
        R"({"clips": [{"name": "", "file": "a.ogg", "length": 1}]})",
        R"({"clips": [{"name": "a", "file": "a.ogg"}]})",
        R"({"clips": [{"name": "b", "file": "b.ogg", "length": 1}, {"name": "b", "file": "c.ogg", "length": 1}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        AudioClipRegistry reg;
        // The names must come out as exactly this one, so a failed load neither wipes the list nor
        // merges part of it. The repeated-name text shows this best, as its first "b" is valid by
        // itself.
        reg.Add({"kept", "kept.ogg", 2});
        EXPECT_THROW(reg.LoadIndexText(text), std::runtime_error);
        EXPECT_EQ(reg.Names(), (std::vector<std::string>{"kept"}));
    }
    AudioClipRegistry reg;
    EXPECT_THROW(reg.LoadIndex("/nonexistent/clips.json"), std::runtime_error);
    EXPECT_THROW(reg.Add({"x", "../x.ogg", 1}), std::invalid_argument);
    // A forward slash into a subfolder is allowed.
    reg.LoadIndexText(R"({"clips": [{"name": "ok", "file": "music/ok.ogg", "length": 4.5}]})");
    EXPECT_FLOAT_EQ(reg.Find("ok")->length, 4.5f);
}

TEST_F(AudioTest, PositionFollowsUnscaledTimeAndAClipStopsAtItsEnd) {
    auto* music = NewSource("Music");
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->clipLength(), 3.0f);
    engine.SetTimeScale(0);  // the game paused: sound keeps its own pace
    Frames(3);
    EXPECT_FLOAT_EQ(music->time(), 1.5f);
    // Six steps of 0.5 s reach the 3 s length. The position then returns to 0, and the log gains
    // no stop entry for a natural end.
    Frames(3);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->time(), 0);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"play:Music:bgm"}));
}

TEST_F(AudioTest, LoopingClipWrapsAround) {
    auto* music = NewSource("Music");
    music->SetLoop(true);
    music->Play();
    // 7 x 0.5 = 3.5 s, less one full length of 3 s, leaves 0.5.
    Frames(7);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0.5f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndEveryChangeIsLoggedInOrder) {
    auto* music = NewSource("Music");
    music->SetVolume(0.8f);
    music->Play();
    Frames(2);
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    // These 2 s pass on the log's clock but not in the clip. The stop is therefore stamped 1.0 +
    // 2.0 + 0.5 = 3.5 while the position had reached 1.5.
    Frames(4);
    EXPECT_FLOAT_EQ(music->time(), 1.0f);
    music->UnPause();
    Frames(1);
    EXPECT_FLOAT_EQ(music->time(), 1.5f);
    music->Stop();
    music->Stop();  // already stopped: nothing more
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"play:Music:bgm", "pause:Music:bgm", "resume:Music:bgm",
                                                 "stop:Music:bgm"}));
    const auto& e = sys.log().Entries();
    EXPECT_DOUBLE_EQ(e[0].time, 0.0);
    EXPECT_DOUBLE_EQ(e[1].time, 1.0);
    EXPECT_DOUBLE_EQ(e[3].time, 3.5);
    EXPECT_FLOAT_EQ(e[0].volume, 0.8f);
    EXPECT_EQ(sys.log().ToJson()[1]["kind"], "pause");
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheMainVoiceAlone) {
    auto* fx = NewSource("FX", "");
    fx->SetVolume(0.5f);
    fx->PlayOneShot("sfx");
    fx->PlayOneShot("sfx", 0.5f);
    EXPECT_FALSE(fx->isPlaying());
    fx->SetMute(true);
    fx->PlayOneShot("sfx");
    const auto& e = sys.log().Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, AudioLog::Kind::OneShot);
    // The logged volume is the source's volume times the call's own scale: 0.5, then 0.5 x 0.5 =
    // 0.25. A muted one-shot is still logged, at 0.
    EXPECT_FLOAT_EQ(e[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(e[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(e[2].volume, 0.0f);
}

TEST_F(AudioTest, PlayOnAwakeAndStopWhenDeactivated) {
    auto* go = GameObject::Create("Theme");
    auto* quiet = go->AddComponent<AudioSource>("bgm");
    auto* loud = go->AddComponent<AudioSource>("bgm", true);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_TRUE(loud->isPlaying());
    // Only the playing source logs a stop; the quiet one on the same object had nothing to end.
    go->SetActive(false);
    EXPECT_FALSE(loud->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"play:Theme:bgm", "stop:Theme:bgm"}));
}

TEST_F(AudioTest, UnknownClipPlaysNothingAndIsReported) {
    auto* s = NewSource("Music", "no_such_clip");
    s->Play();
    // The same missing name is asked for twice but reported once.
    s->PlayOneShot("no_such_clip");
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(sys.log().Entries().empty());
    EXPECT_EQ(sys.UnknownClips(), (std::vector<std::string>{"no_such_clip"}));
}

TEST_F(AudioTest, FadeVolumeByTween) {
    auto* music = NewSource("Music");
    music->Play();
    int done = 0;
    DOFadeVolume(music, 0.5f, 0.5f, [&] { ++done; });
    EXPECT_TRUE(TweenManager::Instance().IsTweening(music));
    Frames(1, 0.25f);
    // Eased progress is 1 - (1 - 0.5)^2 = 0.75, so the volume is 1 - 0.5 x 0.75 = 0.625.
    EXPECT_NEAR(music->volume(), 1 - 0.5f * 0.75f, 1e-5f);  // out-quad at half way
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_FLOAT_EQ(sys.log().VolumeOf(music->sourceId()), 0.5f);
    EXPECT_EQ(done, 1);

    // With no duration, the next frame still sets the target and runs the callback.
    DOFadeVolume(music, 0.2f, 0, [&] { ++done; });  // an instant duck
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_EQ(done, 2);
}

TEST_F(AudioTest, FadeDiesSilentlyWithItsSource) {
    auto* music = NewSource("Music");
    int done = 0;
    DOFadeVolume(music, 0, 1, [&] { ++done; });
    Frames(1, 0.1f);
    GameObject::Destroy(&music->gameObject());
    // 20 x 0.1 = 2 s, well past the 0.9 s the fade had left, so a surviving tween would have
    // finished and counted. The source pointer must not be used from here on.
    Frames(20, 0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    EXPECT_THROW(DOFadeVolume(nullptr, 0, 1), std::invalid_argument);
}

}  // namespace

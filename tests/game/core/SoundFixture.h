#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

// The game with the shipped clips, tweens and audio stepped each frame as the program does, and
// helpers to read what each source did from the audio log.
class SoundFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto& audio = engine::AudioSystem::Instance();
        audio.Reset();
        audio.clips().Clear();
        audio.clips().LoadIndex(std::string(VEL_SOURCE_DIR) + "/data/Audio/clips.json");
        engine::TweenManager::Instance().Clear();
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        engine_->AddFrameSystem("audio", [](float, float udt) { engine::AudioSystem::Instance().Update(udt); });
        engine::Random::Shared().Seed(7);
    }

    void TearDown() override {
        engine::TweenManager::Instance().Clear();
        engine::AudioSystem::Instance().Reset();
        GameFixture::TearDown();
    }

    // The game state at an island level and tutorial step, then the sound manager, started.
    SoundManager* StartSound(int totalLevel = 1, int stepTutorial = 100) {
        auto* gm = StartGame();
        gm->totalLevel = totalLevel;
        gm->stepTutorial = stepTutorial;
        auto* sound = SoundManager::Create();
        engine_->Step(1.0f / 30);
        return sound;
    }

    using Kind = engine::AudioLog::Kind;
    // "kind:clip" of one source's entries, in order.
    static std::vector<std::string> Calls(const std::string& source) {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            if (e.source == source) out.push_back(std::string(engine::AudioLog::KindName(e.kind)) + ":" + e.clip);
        return out;
    }
    // Clips the effects source played, with the audio clock when each played.
    static std::vector<std::pair<double, std::string>> Effects() {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            if (e.source == "Audio_FX" && e.kind == Kind::OneShot) out.emplace_back(e.time, e.clip);
        return out;
    }
    static std::vector<std::string> EffectClips() {
        std::vector<std::string> out;
        for (const auto& e : Effects()) out.push_back(e.second);
        return out;
    }
    static void ClearLog() { engine::AudioSystem::Instance().log().Clear(); }

    void Seconds(float seconds, float dt = 1.0f / 30) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine_->Step(dt);
    }
};

/*
 * Builds a whole game start for tests: it sets up the account settings, replaces the platform
 * services with ones that can be steered and read back, registers the scenes and steps the tweens
 * with the frames. StartTitle plays the first run, and RestartTitle tears the engine down and
 * starts again over the same save folder. The platform owns the services, while the raw pointers
 * here only look at the current ones and are renewed by MakePlatform, so values read through them
 * before a restart belong to the old run.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/base/Random.h"
#include "core/LoginManager.h"
#include "core/UX_System.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/LocalGamesService.h"
#include "scenes/SceneRegistry.h"

// Analytics and attribution that keep what they were sent.
class KeptAnalytics : public platform::Analytics {
public:
    struct Event {
        std::string name;
        std::vector<Param> params;
    };
    std::vector<Event> events;
    // An event sent without parameters is kept with an empty list, so both forms can be compared
    // in the same way.
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const std::string& name, const std::vector<Param>& params) override { events.push_back({name, params}); }
    void SetUserProperty(const std::string&, const std::string&) override {}
};

class KeptAttribution : public platform::Attribution {
public:
    std::vector<std::string> tokens;
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
};

// A phone whose id and system version a test chooses.
class ChosenDevice : public platform::Device {
public:
    std::string id = "device-1";
    std::string language = "en";
    AndroidVersion version{"", "REL", "33", 33, "13"};
    std::vector<std::string> opened;
    std::string DeviceId() const override { return id; }
    std::string SystemLanguage() const override { return language; }
    Reachability GetReachability() const override { return Reachability::LAN; }
    bool OpenURL(const std::string& url) override {
        // A refused address is not recorded, so `opened` lists only what would really have been
        // opened.
        if (!IsOpenableUrl(url)) return false;
        opened.push_back(url);
        return true;
    }
    AndroidVersion Version() const override { return version; }
    bool LaunchApp(const std::string&) override { return false; }
};

// The whole game as it starts: registered scenes, a games service signed in as a chosen account
// (or failing), and the event sinks; the tweens step with the frames.
class StartupFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The account has to be in the settings before MakePlatform builds the games service from
        // them. A test that changes it later rebuilds the service with MakePlatform or
        // RestartTitle.
        engine::Settings::Current().Set("games_service_account_id", "account-A");
        engine::Settings::Current().Set("games_service_display_name", "Sunny Day");
        engine::SpriteAtlas::SetDataFolder(std::string(VEL_SOURCE_DIR) + "/data");
        engine::TweenManager::Instance().Clear();
        engine::QualitySettings::Reset();
        engine::PostProcess::Reset();
        MakePlatform();
        scenes::RegisterScenes(*engine_);
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        engine::Random::Shared().Seed(7);
    }
    void TearDown() override {
        engine::TweenManager::Instance().Clear();
        GameFixture::TearDown();
        // The settings are shared by the whole process, so they are read from the file again to
        // keep a test's account or name from reaching the next test.
        engine::Settings::Current().Load(std::string(VEL_SOURCE_DIR) + "/data/settings.json");
    }

    // Replaces the services with new ones, which also empties the kept events and tokens. Each raw
    // pointer is taken before its unique_ptr is moved into the platform.
    void MakePlatform() {
        auto games = std::make_unique<platform::LocalGamesService>(platform::DataFolder(dir_.string()),
                                                                   engine_->dispatcher(), engine::Settings::Current());
        games_ = games.get();
        games_->SetAnswerDelay(answerDelay_);
        platform_.games = std::move(games);
        auto analytics = std::make_unique<KeptAnalytics>();
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        auto attribution = std::make_unique<KeptAttribution>();
        attribution_ = attribution.get();
        platform_.attribution = std::move(attribution);
        auto phone = std::make_unique<ChosenDevice>();
        // The old phone is still owned by the platform at this point and is destroyed by the
        // assignment to platform_.device below, so its id and version must be copied first.
        if (phone_) *phone = *phone_;
        phone_ = phone.get();
        platform_.device = std::move(phone);
        platform::Platform::SetCurrent(&platform_);
    }

    // The title scene built and started, then `seconds` played (the sign-in answers after 1 s).
    GameManager* StartTitle(double seconds = 2) {
        engine_->LoadScene(0);
        Play(seconds);
        gm_ = GameManager::instance.get();
        return gm_;
    }
    // A new process over the same files, with the games service in the state a test chose.
    GameManager* RestartTitle(bool signInFails, double seconds = 2) {
        // The order imitates the end of a process: the engine goes first, then the state that
        // would outlive it in memory. Without clearing the save cache the new run could see
        // remembered values instead of what is on disk.
        engine_->Shutdown();
        engine::StateFields::Clear();
        engine::SaveLibrary::ClearCache();
        engine::TweenManager::Instance().Clear();
        prefs_ = std::make_unique<engine::Preferences>(dir_);
        engine::Preferences::SetCurrent(prefs_.get());
        MakePlatform();
        // Must come after MakePlatform, which has just made a new service, and before the title
        // starts to sign in.
        games_->SetSignInFails(signInFails);
        return StartTitle(seconds);
    }
    void Play(double seconds, float dt = 1.0f / 30) {
        // The small margin keeps rounding from adding a frame: 2 s are 60 steps. A rest shorter
        // than a frame still costs a full step, so 0.05 s are two.
        for (double t = 0; t < seconds - 1e-6; t += dt) engine_->Step(dt);
    }
    LoginManager* Login() {
        auto* obj = engine::GameObject::Find("LoginManager");
        return obj ? obj->GetComponent<LoginManager>() : nullptr;
    }
    std::string ActiveSceneName() const {
        auto* s = engine_->ActiveScene();
        return s ? s->name() : "";
    }

    // Read only by MakePlatform, so a new value takes effect at the next restart.
    int answerDelay_ = 0;            // dispatcher drains before the games service answers
    ChosenDevice* phone_ = nullptr;  // survives restarts with the same id and version
    platform::LocalGamesService* games_ = nullptr;
    KeptAnalytics* analytics_ = nullptr;
    KeptAttribution* attribution_ = nullptr;
};

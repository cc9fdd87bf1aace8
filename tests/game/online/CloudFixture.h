#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/UX_System.h"
#include "engine/base/StaticReset.h"
#include "engine/services/ClockService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "online/PlayVorelManager.h"
#include "platform/LocalGamesService.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/PlayVORELPlugin.h"
#include "scenes/SceneRegistry.h"
#include "tests/game/core/GameFixture.h"

// One game service that outlives the devices, and a device (a save folder, preferences, a games
// service signed in to an account, a backend client) running the game on it. UseDevice switches
// to another device as a new process would start: nothing survives but the files and the service.
class CloudFixture : public GameFixture {
protected:
    static constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

    void SetUp() override {
        GameFixture::SetUp();
        firstDir_ = dir_;
        engine::StaticReset::RunAll();
        shared_ = dir_.string() + "_shared";
        std::filesystem::create_directories(shared_);
        // The games services below mint with the key in shared_/keys, as the in-process one does.
        service_ = std::make_shared<platform::BackendService>(
            shared_ + "/service.sqlite", [this] { return now_; },
            platform::GamesTokenKey::LoadOrCreate(platform::DataFolder(shared_ + "/keys"),
                                                  platform::LocalGamesService::kSecretFile));
        clock_ = std::make_unique<engine::ClockService>(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now_)); }, nullptr);
        clock_->MarkReady();
        engine::ClockService::SetCurrent(clock_.get());
        engine::SpriteAtlas::SetDataFolder(std::string(VEL_SOURCE_DIR) + "/data");
        engine::TweenManager::Instance().Clear();
        localization_.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv");
        MakeDevicePlatform("device-A");
        scenes::RegisterScenes(*engine_);
    }

    void TearDown() override {
        engine_->Shutdown();
        engine::StaticReset::RunAll();
        engine::TweenManager::Instance().Clear();
        platform::Platform::SetCurrent(nullptr);
        platform_ = platform::Platform();
        engine::ClockService::SetCurrent(nullptr);
        GameFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(shared_, ec);
        std::filesystem::remove_all(firstDir_, ec);
    }

    // The device's platform: its games service signed in to `account` (none: not signed in), and a
    // backend client on the shared service whose device credential lives beside the device id,
    // outside the save folder.
    void MakeDevicePlatform(const std::string& device, const std::string& account = "account-A") {
        engine::Settings s;
        if (!account.empty()) s.Set(platform::LocalGamesService::kSettingAccountId, account);
        auto games = std::make_unique<platform::LocalGamesService>(platform::DataFolder(shared_ + "/keys"),
                                                                   engine_->dispatcher(), s, [this] { return now_; });
        platform::GamesService::Options o;
        o.idToken = true;
        games->Configure(o);
        games->Initialize();
        games->Authenticate([](bool) {});
        engine_->dispatcher().Drain();
        auto* g = games.get();
        auto plugin = std::make_unique<platform::PlayVOREL::Plugin>(
            engine_->dispatcher(), std::make_unique<platform::InProcessTransport>(service_),
            platform::DataFolder(shared_ + "/" + device), [g] { return g->FreshToken(); });
        plugin_ = plugin.get();
        platform_.games = std::move(games);
        platform_.backend = std::move(plugin);
        platform::Platform::SetCurrent(&platform_);
    }

    // The title scene's kept managers with the player's identity settled, then the world map.
    GameManager* StartOnMap(const std::string& uuid = "account-A", int totalLevel = -1,
                            const std::function<void(GameManager&)>& setup = {}, double settle = 1.0) {
        auto* root = engine::GameObject::Create("GameManager");
        root->DontDestroyOnLoad();
        data_ = root->AddComponent<DataManager>();
        gm_ = root->AddComponent<GameManager>();
        root->AddComponent<UX_System>();
        engine_->Step(0.02f);
        gm_->UUID = uuid;
        gm_->userNickname = "Sunny";
        if (totalLevel >= 0) gm_->totalLevel = totalLevel;
        if (setup) setup(*gm_);
        engine_->LoadScene(2);
        Settle(settle);
        return gm_;
    }

    // Runs frames until the backend's answers are in.
    void Settle(double seconds = 1.0) {
        for (double t = 0; t < seconds; t += 0.05) engine_->Step(0.05f);
    }

    // Another device as a fresh process: a new save folder and preferences, nothing in memory.
    void UseDevice(const std::string& device, const std::string& account = "account-A") {
        engine_->Shutdown();
        engine::StaticReset::RunAll();
        engine::StateFields::Clear();
        DataManager::ClearLoadedVillage();
        dir_ = std::filesystem::path(shared_) / ("save-" + device);
        std::filesystem::create_directories(dir_);
        engine::SaveLibrary::ClearCache();
        engine::SaveLibrary::SetBaseFolder(dir_);
        prefs_ = std::make_unique<engine::Preferences>(dir_);
        engine::Preferences::SetCurrent(prefs_.get());
        engine_ = std::make_unique<engine::Engine>();
        platform::Platform::SetCurrent(nullptr);
        platform_ = platform::Platform();
        MakeDevicePlatform(device, account);
        scenes::RegisterScenes(*engine_);
    }

    // A backend call made directly (as another tool would), answered before it returns.
    template <class Start>
    int Call(Start start) {
        int state = -100;
        bool done = false;
        start([&](int s, const std::string&, const std::string&, const platform::Dict&) {
            state = s;
            done = true;
        });
        for (int i = 0; i < 50 && !done; ++i) engine_->dispatcher().Drain();
        return state;
    }
    // Stores a snapshot text as the account's private value, as a save from another device would.
    void PutCloudSnapshot(const std::string& uuid, const std::string& text) {
        ASSERT_EQ(Call([&](auto cb) { plugin_->SetUUID(uuid, cb); }), platform::Configure::PV_API_STATE_SUCCESS);
        ASSERT_EQ(Call([&](auto cb) { plugin_->StorageSave(uuid + "_data", text, true, cb); }),
                  platform::Configure::PV_API_STATE_SUCCESS);
    }
    std::string CloudSnapshotText(const std::string& uuid) {
        std::string value;
        Call([&](auto cb) { plugin_->SetUUID(uuid, cb); });
        plugin_->StorageLoad(uuid + "_data", [&](int, const std::string&, const std::string&, const platform::Dict& d) {
            value = d.GetString("value");
        });
        for (int i = 0; i < 50 && value.empty(); ++i) engine_->dispatcher().Drain();
        return value;
    }

    PlayVorelManager* Manager() const {
        auto* go = engine::GameObject::Find("PlayVorelManager");
        return go ? go->GetComponent<PlayVorelManager>() : nullptr;
    }
    engine::GameObject* Object(const std::string& name) const { return engine::GameObject::Find(name); }
    bool Shown(const std::string& name) const {
        auto* go = Object(name);
        return go && go->activeInHierarchy();
    }
    std::string ActiveSceneName() const {
        auto* s = engine_->ActiveScene();
        return s ? s->name() : "";
    }
    engine::Preferences& Prefs() { return *prefs_; }

    std::string shared_;
    std::filesystem::path firstDir_;
    int64_t now_ = kStart;
    std::shared_ptr<platform::BackendService> service_;
    std::unique_ptr<engine::ClockService> clock_;
    platform::PlayVOREL::Plugin* plugin_ = nullptr;
};

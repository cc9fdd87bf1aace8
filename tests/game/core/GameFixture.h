/*
 * Gives a game test a private, disposable world: a temporary data folder, a fake device and an
 * engine that moves only when stepped. SetUp points the process-wide services at objects the
 * fixture owns, and TearDown takes them away again, so no test sees the state of another. Tests
 * build the managers with StartGame, advance time with Frames, and use Restart to see what the
 * saved files bring back.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SaveNotices.h"
#include "engine/base/Settings.h"
#include "engine/base/StateFields.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/Localization.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/RecordingVibration.h"

// A device whose system language a test chooses.
class FakeDevice : public platform::Device {
public:
    std::string language = "en";
    Reachability reachability = Reachability::LAN;
    std::string DeviceId() const override { return "device-1"; }
    std::string SystemLanguage() const override { return language; }
    Reachability GetReachability() const override { return reachability; }
    bool OpenURL(const std::string&) override { return true; }
    AndroidVersion Version() const override { return {}; }
    bool LaunchApp(const std::string&) override { return false; }
};

// A player's data folder of its own, the save library pointed at it, preferences, a platform with
// a recording motor, and an engine; StartGame builds the title scene's two managers.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number and the test's name keep folders apart when several test processes run
        // at once.
        dir_ = std::filesystem::temp_directory_path() /
               ("vel_game_" + std::to_string(std::random_device{}()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // Clears what an earlier test left in the library before the new folder and settings go
        // in; the other way round, the reset could undo them.
        engine::SaveLibrary::ResetForTests();
        SaveNotices::Reset();  // each test is a run of its own
        engine::SaveLibrary::SetBaseFolder(dir_);
        engine::SaveLibrary::SetResourcesRoot(std::string(VEL_SOURCE_DIR) + "/data");
        // Key derivation takes time for each iteration, so a small count keeps the many saves of
        // the tests quick.
        engine::SaveLibrary::SetKdfIterations(1000);
        engine::Settings::Current().Load(std::string(VEL_SOURCE_DIR) + "/data/settings.json");
        prefs_ = std::make_unique<engine::Preferences>(dir_);
        engine::Preferences::SetCurrent(prefs_.get());
        auto device = std::make_unique<FakeDevice>();
        // The raw pointer is taken before the move, after which the unique_ptr is empty. platform_
        // owns the device from then on.
        device_ = device.get();
        auto vibration = std::make_unique<platform::RecordingVibration>();
        vibration_ = vibration.get();
        platform_.device = std::move(device);
        platform_.vibration = std::move(vibration);
        platform::Platform::SetCurrent(&platform_);
        engine::Localization::SetCurrent(&localization_);
        engine_ = std::make_unique<engine::Engine>();
    }

    void TearDown() override {
        // The engine goes first, while the preferences, platform and localization that its objects
        // may use are still set.
        engine_.reset();
        engine::StateFields::Clear();
        DataManager::ClearLoadedVillage();
        engine::Localization::SetCurrent(nullptr);
        platform::Platform::SetCurrent(nullptr);
        engine::Preferences::SetCurrent(nullptr);
        engine::SaveLibrary::ResetForTests();
        // With an error code, remove_all reports a failed deletion without throwing, so a leftover
        // folder can't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The title scene's managers, created; `startFrame` also runs their Start (the start-up).
    GameManager* StartGame(bool startFrame = true) {
        auto* root = engine::GameObject::Create("GameManager");
        data_ = root->AddComponent<DataManager>();
        gm_ = root->AddComponent<GameManager>();
        // One short step is enough to run Start on both managers.
        if (startFrame) engine_->Step(0.02f);
        return gm_;
    }

    // As a killed process and a new start: nothing of the old run survives but the files.
    GameManager* Restart() {
        // Pointers from before this call are dead afterwards, so callers must use the returned
        // manager. The platform and its device stay as they were, including a language the test
        // has set.
        engine_->Shutdown();
        engine::StateFields::Clear();
        engine::SaveLibrary::ClearCache();
        prefs_ = std::make_unique<engine::Preferences>(dir_);
        // The assignment above destroyed the old preferences, so the current pointer has to be
        // renewed before StartGame.
        engine::Preferences::SetCurrent(prefs_.get());
        return StartGame();
    }

    // With the default step, 20 frames make one second of game time.
    void Frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) engine_->Step(dt);
    }

    bool FileThere(const std::string& relative) const { return std::filesystem::exists(dir_ / relative); }
    std::filesystem::path Path(const std::string& relative) const { return dir_ / relative; }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Preferences> prefs_;
    platform::Platform platform_;
    // Not owned: device_ and vibration_ point into platform_, and data_ and gm_ at components that
    // live with the engine.
    FakeDevice* device_ = nullptr;
    platform::RecordingVibration* vibration_ = nullptr;
    engine::Localization localization_;
    std::unique_ptr<engine::Engine> engine_;
    DataManager* data_ = nullptr;
    GameManager* gm_ = nullptr;
};

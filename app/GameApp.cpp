/*
 * Builds, steps and tears down one run of the game, headless or behind a window. The constructor
 * settles the data folder and the starting clock; Start wires the services together, publishes
 * them as current instances, loads scene 0 and steps until nothing is pending. Frame is the one
 * place that steps the engine, and Play, RunUntilIdle, Away and Foreground go through it. Kill
 * undoes the wiring and frees the Run, while the folder, the options and now_ stay in GameApp, so
 * Restart carries on from them.
 */
#include "app/GameApp.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "core/CSV_Reader.h"
#include "core/DataManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/StateFields.h"
#include "engine/base/StaticReset.h"
#include "engine/core/Engine.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/save/DiskWriter.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/ClockService.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/WorldDraw.h"
#include "platform/LocalGamesService.h"
#include "platform/Platform.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace fs = std::filesystem;

// Everything that lives for one run of the game, in the order it is built; destroyed in reverse.
struct GameApp::Run {
    // The clock and the platform are built with this engine's dispatcher, so the engine comes
    // first here and is destroyed last.
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::ClockService> clock;
    std::unique_ptr<engine::Localization> localization;
    std::unique_ptr<platform::Platform> platform;
};

// Settles the folder before anything else needs it: --data if given, else a temporary folder for a
// headless run, else the player's own.
GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        if (options_.headless) {
            // A headless run without --data must not touch the player's own saves.
            fs::path tmp = fs::temp_directory_path() / "velmorine-XXXXXX";
            std::string pattern = tmp.string();
            // mkdtemp replaces the XXXXXX inside pattern itself, so afterwards pattern holds the
            // real name. ownsDataDir_ is set only once the folder exists, because the destructor
            // deletes a folder it owns.
            if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
            dataDir_ = pattern;
            ownsDataDir_ = true;
        } else {
            dataDir_ = DefaultDataDir();
        }
    }
    fs::create_directories(dataDir_);
    now_ = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    if (!options_.now.empty()) {
        auto t = engine::ClockService::ParseStrict(options_.now);
        if (!t) throw std::invalid_argument("--now takes a stamp like 2026-12-26T09:00:00Z, not '" + options_.now + "'");
        now_ = *t;
    }
}

GameApp::~GameApp() {
    // Kill stops the disk writer before the folder is removed, so no late write meets a folder
    // being deleted.
    Kill();
    if (!ownsDataDir_ || options_.keepData) return;
    // The error_code form reports a failure without throwing, which a destructor must not do; it
    // becomes a warning.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    if (ec) engine::Log::Warn("could not remove the temporary data folder {}: {}", dataDir_, ec.message());
}

void GameApp::Start() {
    if (run_) throw std::logic_error("the game is already running");
    const fs::path data = dataDir_;
    const fs::path res = options_.resourcesDir;
    // Built in a local and moved into run_ near the end, so started() stays false if an earlier
    // step throws.
    auto run = std::make_unique<Run>();

    auto& settings = engine::Settings::Current();
    settings.Load((res / "settings.json").string(), (data / "settings.json").string());
    // Set after Load, so that the command line wins over an account read from the settings files.
    if (!options_.player.empty()) settings.Set(platform::LocalGamesService::kSettingAccountId, options_.player);

    run->engine = std::make_unique<engine::Engine>();
    auto& eng = *run->engine;

    engine::SaveLibrary::ResetForTests();
    engine::SaveLibrary::SetBaseFolder(data);
    engine::SaveLibrary::SetResourcesRoot(res);
    engine::SaveLibrary::SetDefaultPassword(settings.GetString("save_password"));
    engine::SaveLibrary::SetLogger([](const std::string& m) { engine::Log::Error("save: {}", m); });
    // Every store failing its check alike is a changed key, not damage: setting each aside as
    // damaged would look like a wipe, so the game does not start.
    if (const std::string mismatch = DataManager::SavePasswordMismatch(); !mismatch.empty())
        throw std::runtime_error(mismatch);

    // Saves and preferences reach the disk from their own thread, in order, off the frame.
    engine::DiskWriter::Start();
    run->prefs = std::make_unique<engine::Preferences>(data, [](const std::string& m) {
        engine::Log::Error("preferences: {}", m);
    });
    engine::Preferences::SetCurrent(run->prefs.get());

    if (options_.headless) {
        // The headless clock reads now_ at each call, so Frame, Away and SetNow move the game's
        // time. now_ belongs to GameApp, so the time also carries over a Restart.
        run->clock = std::make_unique<engine::ClockService>([this] { return now_; }, &eng.dispatcher());
    } else {
        run->clock = std::make_unique<engine::ClockService>(nullptr, &eng.dispatcher());
    }
    engine::ClockService::SetCurrent(run->clock.get());
    run->clock->SetUtcOffset(std::chrono::minutes(settings.GetInt("clock_time_zone_minutes", 0)));
    run->clock->MarkReady();

    CSV_Reader::SetResourcesRoot(res.string());
    engine::SpriteAtlas::SetDataFolder(res.string());
    engine::SpriteAtlas::ClearCache();

    run->localization = std::make_unique<engine::Localization>();
    run->localization->Load((res / "Localization" / "Terms.csv").string());
    engine::Localization::SetCurrent(run->localization.get());

    // Start runs again on Restart, so with --seed every run begins from the same seed, while
    // without it each start takes a new one from the system time.
    if (options_.seed) engine::Random::Shared().Seed(*options_.seed);
    else engine::Random::Shared().Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    // The tween manager and the audio system are single instances that outlive a run, so what an
    // earlier run left in them is cleared before the scenes load.
    engine::TweenManager::Instance().Clear();
    eng.AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
    auto& audio = engine::AudioSystem::Instance();
    audio.Reset();
    audio.clips().Clear();
    audio.clips().LoadIndex((res / "Audio" / "clips.json").string());
    eng.AddFrameSystem("audio", [](float, float udt) { engine::AudioSystem::Instance().Update(udt); });

    run->platform = std::make_unique<platform::Platform>(
        platform::Platform::MakeLocal(data.string(), eng.dispatcher(), settings,
                                      [] {
                                          // The clock is looked up at each call instead of
                                          // captured, so no pointer to a destroyed clock is kept;
                                          // with none current the system time is used. The result
                                          // is whole seconds since the epoch.
                                          auto* clock = engine::ClockService::Current();
                                          auto now = clock ? clock->Now() : std::chrono::system_clock::now();
                                          return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                                          now.time_since_epoch())
                                                                          .count());
                                      },
                                      options_.backend));
    platform::Platform::SetCurrent(run->platform.get());

    // Must come before the first frames: RunUntilIdle uses run_, and Frame throws while it is
    // empty.
    run_ = std::move(run);
    scenes::RegisterScenes(eng);
    eng.LoadScene(0);
    RunUntilIdle(kMaxStartSeconds);
}

// Answers are awaited first, then the clock moves, then the engine steps, so the step sees both
// the answers and the new time.
void GameApp::Frame(float dt) {
    if (!run_) throw std::logic_error("the game is not running");
    AwaitServiceAnswers();
    if (options_.headless)
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(dt));
    run_->engine->Step(dt);
}

void GameApp::AwaitServiceAnswers() {
    if (!run_ || !options_.headless || !run_->platform) return;
    // One deadline serves both waits below, so together they take at most serviceWaitSeconds_, not
    // twice that.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(serviceWaitSeconds_));
    auto& p = *run_->platform;
    const bool answered = (!p.backend || p.backend->AwaitAnswered(deadline)) &&
                          (!p.games || p.games->AwaitAnswered(deadline));
    if (!answered) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", serviceWaitSeconds_);
        throw ServiceTimeout(std::string("the game service left a request unanswered for ") + seconds + " s");
    }
}

void GameApp::Play(double seconds) {
    // kFrame as a float is a hair over 1/30, so Play(1) counts 29 whole frames and the rest, a
    // hair shorter, makes the 30th. Play(0.05) is one whole frame and one of about 0.0167 s.
    long long whole = static_cast<long long>(std::floor(seconds / kFrame + 1e-9));
    for (long long i = 0; i < whole; ++i) Frame(kFrame);
    double rest = seconds - whole * static_cast<double>(kFrame);
    // A leftover of a microsecond or less is rounding and gets no frame of its own.
    if (rest > 1e-6) Frame(static_cast<float>(rest));
}

// Needs a started run, as run_ is read without a check. maxSeconds counts played time, not real
// time, and reaching it ends the loop quietly, without an error.
void GameApp::RunUntilIdle(double maxSeconds) {
    auto& eng = *run_->engine;
    // At least one frame, so every Start has run; then while a load is in flight.
    Frame(kFrame);
    double played = kFrame;
    while (played < maxSeconds && (eng.HasPendingLoads() || !eng.dispatcher().Empty())) {
        Frame(kFrame);
        played += kFrame;
    }
}

void GameApp::Away(double seconds) {
    if (!run_) throw std::logic_error("the game is not running");
    auto& eng = *run_->engine;
    eng.SetFocus(false);
    eng.SetPaused(true);
    // The clock jumps while the game is paused, so the game finds the whole absence at once on
    // resuming.
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    eng.SetPaused(false);
    eng.SetFocus(true);
    Frame(kFrame);
}

void GameApp::Background() {
    if (!run_) throw std::logic_error("the game is not running");
    run_->engine->SetFocus(false);
    run_->engine->SetPaused(true);
}

void GameApp::Foreground() {
    if (!run_) throw std::logic_error("the game is not running");
    run_->engine->SetPaused(false);
    run_->engine->SetFocus(true);
    Frame(kFrame);
}

// Safe to call twice: without a run it returns at once. The engine shuts down while the services
// are still current; then their current pointers are cleared before run_.reset() destroys the
// objects, so no accessor hands out a dead one.
void GameApp::Kill() {
    if (!run_) return;
    run_->engine->Shutdown();
    engine::TweenManager::Instance().Clear();
    engine::StateFields::Clear();
    engine::StaticReset::RunAll();
    platform::Platform::SetCurrent(nullptr);
    engine::AudioSystem::Instance().Reset();
    engine::PostProcess::Reset();
    engine::QualitySettings::Reset();
    engine::Localization::SetCurrent(nullptr);
    engine::ClockService::SetCurrent(nullptr);
    engine::Preferences::SetCurrent(nullptr);
    engine::DiskWriter::Stop();
    engine::SaveLibrary::ClearCache();
    run_.reset();
}

// If Start throws, the old run is already gone and the game stays stopped.
void GameApp::Restart() {
    Kill();
    Start();
}

// Matters to a headless run only; with the window the clock service is not given now_ to read.
void GameApp::SetNow(TimePoint t) { now_ = t; }
GameApp::TimePoint GameApp::Now() const { return now_; }

engine::Engine& GameApp::engine() {
    if (!run_) throw std::logic_error("the game is not running");
    return *run_->engine;
}

// An empty list when nothing runs, where engine() throws instead.
engine::DrawList GameApp::Draw() const {
    if (!run_) return {};
    return engine::WorldDraw::Frame(*run_->engine);
}

}  // namespace app

#pragma once
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/AppOptions.h"
#include "engine/base/DrawList.h"

namespace engine {
class Engine;
}

namespace app {

// The shared game service (or the games service's sign-in) left a request unanswered longer
// than the headless runner waits.
struct ServiceTimeout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One run of the game: the engine, the services the game reaches through their current-instance
// accessors, and the platform stand-ins. Start builds them and loads the first scene; Kill drops
// them as a killed process would (no callback of the game runs), so Restart starts again from
// what was saved, with the same data folder and the same clock.
class GameApp {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Builds the run and steps frames until the game waits for the player (no scene load in
    // flight, nothing queued for the main thread), at most kMaxStartSeconds. Throws, having
    // touched no save, when the saves were all written under another save password.
    void Start();
    bool started() const { return static_cast<bool>(run_); }
    // One frame of dt seconds; in headless mode the clock moves with it, and the frame first
    // waits for every service answer asked for so far (AwaitServiceAnswers).
    void Frame(float dt = kFrame);
    // Headless: waits, at most serviceWaitSeconds of real time, until every request made to an
    // outside service over the network has been answered and its answer waits in the
    // dispatcher, as it would at once with the service in-process; so frames see answers at the
    // same point either way. Throws ServiceTimeout when the wait runs out. Nothing to wait for
    // in-process or with the window.
    void AwaitServiceAnswers();
    void SetServiceWaitSeconds(double seconds) { serviceWaitSeconds_ = seconds; }
    static constexpr double kServiceWaitSeconds = 5;
    // Whole frames of 1/30 s, then one shorter frame for what is left.
    void Play(double seconds);
    void RunUntilIdle(double maxSeconds);
    // Focus lost, paused, the clock moves `seconds`, resumed, focus back, then one frame.
    void Away(double seconds);
    // Away in two halves: the game loses focus and pauses (a frame runs while it is away), then it
    // comes back; the clock does not move between them unless the script waits.
    void Background();
    void Foreground();
    void Kill();
    void Restart();

    // Headless clock.
    void SetNow(TimePoint t);
    TimePoint Now() const;

    engine::Engine& engine();
    engine::DrawList Draw() const;
    const AppOptions& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }
    // True when the data folder is a temporary one this object made; it is removed with this
    // object unless the options keep it.
    bool ownsDataDir() const { return ownsDataDir_; }

    static constexpr double kMaxStartSeconds = 30;

private:
    struct Run;
    AppOptions options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    TimePoint now_;
    std::unique_ptr<Run> run_;
    double serviceWaitSeconds_ = kServiceWaitSeconds;
};

}  // namespace app

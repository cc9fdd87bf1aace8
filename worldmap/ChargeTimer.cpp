/*
 * Turns the time since a stored stamp into charges. TimerReset loads or creates the stamp at
 * start-up, TimerExcute then adds whole intervals at each tick, and StampTime begins a fresh
 * interval. The count lives in the game state and the stamp in the preferences, so time spent away
 * is credited at the next catch-up.
 */
#include "worldmap/ChargeTimer.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "worldmap/TimeManager_World.h"

namespace {

using Clock = engine::ClockService::Clock;

std::string Read(const std::string& key) {
    auto* prefs = engine::Preferences::Current();
    return prefs ? prefs->GetString(key) : std::string();
}

void Write(const std::string& key, const std::string& stamp) {
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->SetString(key, stamp)) engine::Log::Error("map timer: stamp {} not written", key);
}

}  // namespace

// Returns false for a missing key as well as for a readable stamp, so the caller must handle
// absence itself.
bool MapTimers::RestartUnreadable(const std::string& key, const char* what) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!prefs || !clock || !prefs->HasKey(key)) return false;
    const std::string stamp = prefs->GetString(key);
    if (engine::ClockService::TryParse(stamp)) return false;
    engine::Log::Error("map timer: {} stamp {} \"{}\" unreadable; restarted from now", what, key, stamp);
    Write(key, clock->NowStamp());
    return true;
}

void ChargeTimer::Show(float seconds) const {
    if (spot_.countdown) spot_.countdown(TimeManager_World::TimerCalc(seconds));
}

// Measures from the `timeStamp` member, not from the preference, so TimerReset or StampTime must
// have loaded it first. With an interval of 600, a stamp 1500 seconds old and 1 of 5 charges, two
// intervals are added: the count becomes 3, 300 seconds remain and the new stamp lies 300 seconds
// back.
void ChargeTimer::TimerExcute() {
    auto* clock = engine::ClockService::Current();
    if (!joined() || !clock) return;
    // A reference into the game state: assigning `c` below changes the stored count itself.
    int& c = spot_.count();
    const int m = spot_.max ? spot_.max() : 0;
    if (c >= m || c < 0) return;
    const double e = clock->SecondsSince(timeStamp);
    const auto n = TimeManager::WholePeriods(e, spot_.interval);
    if (!n) {
        engine::Log::Error("map timer {}: interval {} is not a positive number of seconds", spot_.key, spot_.interval);
        return;
    }
    // The part of the current interval already run, cut to whole seconds.
    const double r = std::trunc(std::fmod(e, static_cast<double>(spot_.interval)));
    secPassed = e;
    passedTimeText = fmt::format("{:.0f} seconds have passed", e);
    remainTime = spot_.interval - static_cast<float>(r);
    Show(remainTime);
    if (*n < 1) return;
    // Added as long long so that a very long absence can't overflow before the cap is applied.
    const long long sum = static_cast<long long>(c) + *n;
    c = sum >= m ? m : static_cast<int>(sum);
    // A full store has no charge under way, so the whole interval is shown instead of the rest.
    if (c >= m) {
        remainTime = spot_.interval;
        Show(spot_.interval);
    }
    if (spot_.refresh) spot_.refresh();
    // Stamping plain now would throw away the part of the interval already run.
    const auto back = clock->Now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(r));
    Write(spot_.key, engine::ClockService::InvariantStamp(back));
    timeStamp = Read(spot_.key);
    if (spot_.icon) spot_.icon();
}

void ChargeTimer::TimerReset() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!joined() || !prefs || !clock) return;
    // A stamp that can't be read would read as now at every tick and never complete an
    // interval: it starts again as a missing one does (restarted from now and logged).
    const bool missing = !prefs->HasKey(spot_.key);
    if (missing || MapTimers::RestartUnreadable(spot_.key, "charge")) {
        remainTime = spot_.interval;
        // An unreadable stamp was already rewritten by RestartUnreadable, so only a missing one is
        // written here.
        if (missing) Write(spot_.key, clock->NowStamp());
        timeStamp = Read(spot_.key);
        if (spot_.refresh) spot_.refresh();
        return;
    }
    const int c = spot_.count();
    if (c >= (spot_.max ? spot_.max() : 0)) return;
    if (c < 0) return;
    // Must come before TimerExcute, which would otherwise measure from an old or empty stamp.
    timeStamp = Read(spot_.key);
    TimerExcute();
}

void ChargeTimer::StampTime() {
    auto* clock = engine::ClockService::Current();
    if (!joined() || !clock) return;
    remainTime = spot_.interval;
    Write(spot_.key, clock->NowStamp());
    timeStamp = Read(spot_.key);
}

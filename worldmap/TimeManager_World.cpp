#include "worldmap/TimeManager_World.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "core/ScriptLocalization.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"

engine::Ref<TimeManager_World> TimeManager_World::instance;

namespace {

std::string Digits(int64_t value, int width) { return fmt::format("{:0{}}", value, width); }

}  // namespace

void TimeManager_World::Awake() {
    if (!instance) instance = this;
    isStart = true;
    secTicker = 1;
    InitTimeStampLogic();
}

void TimeManager_World::OnDestroy() {
    if (auto* clock = engine::ClockService::Current()) clock->Unsubscribe(this);
    if (instance.get() == this) instance = nullptr;
}

void TimeManager_World::InitTimeStampLogic() {
    auto* clock = engine::ClockService::Current();
    if (!clock) {
        engine::Log::Error("world clock: no clock service; the timers stay idle");
        return;
    }
    engine::Ref<TimeManager_World> self(this);
    clock->Subscribe(this, [self] {
        if (auto* timer = self.get()) timer->OnClockReady();
    });
}

void TimeManager_World::OnClockReady() {
    if (auto* clock = engine::ClockService::Current()) clock->Unsubscribe(this);
    isStart = false;
}

void TimeManager_World::OnApplicationFocus(bool focused) {
    if (focused && isStart) InitTimeStampLogic();
}

void TimeManager_World::Update() {
    if (isStart) return;
    secTicker -= engine::Time::deltaTime();
    if (secTicker > 0) return;
    secTicker = 1;
    TimerExcute_ToDoList();
}

void TimeManager_World::TimerExcute_ToDoList() {
    auto* todo = ToDoListManager::instance.get();
    if (!todo || todo->TickMissionTimer(maxWaittime, &TimerCalc) || logged_) return;
    engine::Log::Error("world clock: mission period {} is not a positive number of seconds", todo->todo_rerollTime);
    logged_ = true;
}

std::string TimeManager_World::TimerCalc(float seconds) {
    // Whole seconds, kept far inside int64 (a clock set far off must not overflow).
    const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(static_cast<double>(seconds)) : 0;
    const auto time = static_cast<int64_t>(std::fmin(whole, 1e15));
    const int64_t d = (time / 86400) % 365, h = (time / 3600) % 24, m = (time / 60) % 60, s = time % 60;
    using UI = ScriptLocalization::UI;
    if (time >= 86400) return Digits(d, time >= 864000 ? 2 : 1) + UI::Day_Short() + " " + Digits(h, 2) + UI::Hour_Short();
    if (time >= 3600)
        return Digits(h, time >= 36000 ? 2 : 1) + UI::Hour_Short() + " " + Digits(m, 2) + UI::Minute_Short();
    return Digits(m, 2) + ":" + Digits(s, 2);
}

int TimeManager_World::GetTodayIndex() {
    auto* clock = engine::ClockService::Current();
    return clock ? static_cast<int>(clock->LocalWeekday().iso_encoding()) : 1;
}

/*
 * Drives the world map's timers from a one-second tick that begins once the clock service has
 * answered. Awake subscribes to the clock; its first answer measures the time away, joins the
 * charge timers to the game state and loads the other timers, and from then on Update calls Tick.
 * Each tick ends by writing the focus stamp from which the next absence is measured, so absences
 * must be computed before that stamp is renewed. The charge timers reach the game state and the
 * map's interface through callbacks that look up their targets when they run.
 */
#include "worldmap/TimeManager_World.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "core/AwayTime.h"
#include "core/GameManager.h"
#include "core/ScriptLocalization.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "engine/ui/Text.h"
#include "worldmap/SpotButton.h"
#include "worldmap/System_World.h"

engine::Ref<TimeManager_World> TimeManager_World::instance;

namespace {

// A number in the pattern of `width` zeros; a negative one keeps its sign ("-05").
std::string Digits(int64_t value, int width) {
    // The sign is written apart because a format width counts it: -5 in width 2 would come out as
    // "-5", not "-05".
    return value < 0 ? "-" + fmt::format("{:0{}}", -value, width) : fmt::format("{:0{}}", value, width);
}

// Truncated toward zero, kept inside int (NaN reads as 0).
int64_t Whole(float value) {
    // NaN is the one value unequal to itself. It has to be caught here, since fmin and fmax would
    // pass on the limit in its place.
    if (!(value == value)) return 0;
    return static_cast<int64_t>(std::trunc(std::fmax(std::fmin(value, 2147483647.0f), -2147483648.0f)));
}

constexpr const char* kToDoTimerKey = "ToDoTimer";

}  // namespace

TimeManager_World::TimeManager_World() {
    // Invoke and CancelInvoke in CalcUnplayedTime refer to the method by this name, so the strings
    // have to match.
    RegisterInvokable("SetComebackReward", [this] { SetComebackReward(); });
}

void TimeManager_World::Awake() {
    // The first clock to awake keeps the role; OnDestroy clears the pointer only if it is still
    // its own.
    if (!instance) instance = this;
    if (auto* prefs = engine::Preferences::Current(); prefs && prefs->HasKey(AwayTime::kFocusKey))
        timeLastFocus = prefs->GetString(AwayTime::kFocusKey);
    // Set before the subscription, because OnClockReady does nothing unless it is true.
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
    // The subscription holds a Ref instead of the bare pointer, so an answer that arrives after
    // destruction is ignored.
    engine::Ref<TimeManager_World> self(this);
    clock->Subscribe(this, [self] {
        if (auto* timer = self.get()) timer->OnClockReady();
    });
}

void TimeManager_World::OnClockReady() {
    // Each subscription serves one answer. Regaining focus subscribes again, but isStart is false
    // by then, so the scene's timers aren't set up a second time.
    if (auto* clock = engine::ClockService::Current()) clock->Unsubscribe(this);
    if (!isStart) return;
    InitSceneTimers();
    isStart = false;
}

// The order matters: the time away is measured first, the spots are joined before their timers are
// reset, and the focus stamp comes last. Written earlier, the stamp would create the key whose
// absence tells CalcUnplayedTime that this is a first play.
void TimeManager_World::InitSceneTimers() {
    CalcUnplayedTime();
    generateDeparturePrefSlot();
    // Every spot's interval is read here once; a later change counts from the next entry.
    JoinMapSpots();
    charge_Farm.TimerReset();
    charge_Lava.TimerReset();
    charge_Recycle.TimerReset();
    // A missing mission stamp means there is no mission list yet; an unreadable one would never end.
    MapTimers::RestartUnreadable(kToDoTimerKey, "mission");
    for (int k = 1; k <= 3; ++k) TimeLoad_LightHouse(k);
    TimeLoad_FreeInviteCruiseCheck();
    TimeLoad_Ruin();
    TimeLoad_AirportArrival();
    TimeLoad_AirportDeparture();
    SetAppFocusStamp();
}

void TimeManager_World::OnApplicationFocus(bool focused) {
    if (focused) InitTimeStampLogic();
}

void TimeManager_World::OnApplicationPause(bool paused) {
    if (!AwayTime::ResumeAfterPause(paused, isPaused, timeLastFocus)) return;
    // Before the first clock answer there is nothing to measure here: InitSceneTimers does it once
    // the clock is ready.
    if (!isStart) CalcUnplayedTime();
    isPaused = false;
}

void TimeManager_World::Update() {
    // No timer runs until OnClockReady has set up the scene.
    if (isStart) return;
    secTicker -= engine::Time::deltaTime();
    if (secTicker > 0) return;
    secTicker = 1;  // the overshoot is dropped: a long frame gives one tick
    Tick();
}

void TimeManager_World::Tick() {
    TimerExcute_Farm();
    TimerExcute_Lava();
    TimerExcute_Recycle();
    for (int k = 1; k <= 3; ++k) TimerExcute_LightHouse(k);
    TimerExcute_FreeInviteCruiseCheck();
    TimerExcute_Ruin(1);
    TimerExcute_AirportArrival();
    TimerExcute_AirportDeparture();
    TimerExcute_ToDoList();
    // Renewed on each tick, so an app that ends without notice leaves a stamp about a second old.
    SetAppFocusStamp();
}

void TimeManager_World::SetAppFocusStamp() {
    // A paused app keeps its older stamp, so the absence isn't cut short.
    if (isPaused) return;
    if (!AwayTime::WriteFocusStamp() && !focusLogged_) {
        engine::Log::Error("world clock: the app-focus stamp can't be written");
        focusLogged_ = true;
    }
}

// Turns the last focus stamp into seconds away, handing maxWaittime to the calculation. Without a
// saved stamp there was no earlier session, and neither the gold stamps nor the gift are touched.
void TimeManager_World::CalcUnplayedTime() {
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->HasKey(AwayTime::kFocusKey)) {
        secUnplayed = 0;  // a first play
        return;
    }
    secUnplayed = AwayTime::SecondsSince(timeLastFocus, maxWaittime);
    // Absences under 4 seconds leave the gold stamps where they are.
    if (secUnplayed >= 4) RenewBuildingStamp();
    // One gift a return: a second measurement within the second replaces the pending check, which
    // reads the absence when it runs (two checks would both read the later, longer one).
    CancelInvoke("SetComebackReward");
    Invoke("SetComebackReward", 1);
}

void TimeManager_World::RenewBuildingStamp() {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    if (!gm) return;
    if (!world || world->bld_Type.empty()) {
        engine::Log::Error("world clock: no catalogue loaded; the gold stamps are not moved by {} s away", secUnplayed);
        return;
    }
    AwayTime::ShiftGoldStamps(secUnplayed, world->bld_Type, gm->totalVilleCount);
}

void TimeManager_World::SetComebackReward() {
    auto* gm = GameManager::instance.get();
    AwayTime::SendComebackGift(secUnplayed, gm && gm->testMode);
}

void TimeManager_World::TimerExcute_ToDoList() {
    auto* todo = ToDoListManager::instance.get();
    // The mission timer is ticked before logged_ is looked at, so it goes on being tried after the
    // error was logged; the flag only stops the message from repeating each second.
    if (!todo || todo->TickMissionTimer(maxWaittime, &TimerCalc) || logged_) return;
    engine::Log::Error("world clock: mission period {} is not a positive number of seconds", todo->todo_rerollTime);
    logged_ = true;
}

// Shows the two largest units: 90061 seconds give 1 day and 01 hours, 3725 give 1 hour and 02
// minutes, and 75 give "01:15". The leading unit gets two digits from ten upward. Infinite and NaN
// input reads as 0, so "00:00".
std::string TimeManager_World::TimerCalc(float seconds) {
    const float time = std::isfinite(seconds) ? seconds : 0.0f;
    const int64_t d = Whole(std::fmod(time / 86400.0f, 365.0f)), h = Whole(std::fmod(time / 3600.0f, 24.0f));
    const int64_t m = Whole(time / 60.0f) % 60, s = Whole(time) % 60;
    using UI = ScriptLocalization::UI;
    if (time >= 86400) return Digits(d, time >= 864000 ? 2 : 1) + UI::Day_Short() + " " + Digits(h, 2) + UI::Hour_Short();
    if (time >= 3600)
        return Digits(h, time >= 36000 ? 2 : 1) + UI::Hour_Short() + " " + Digits(m, 2) + UI::Minute_Short();
    return Digits(m, 2) + ":" + Digits(s, 2);
}

namespace {

void ShowOn(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

void RefreshIconOf(size_t button) {
    auto* world = System_World::instance.get();
    auto* obj = world ? world->btn_spotUI[button].get() : nullptr;
    if (auto* spot = obj ? obj->GetComponent<SpotButton>() : nullptr) spot->IconStatus();
}

// A field of the game state; with none, a spare that reads as a full store of nothing.
int& Field(int GameManager::*field) {
    static int spare = 0;
    auto* gm = GameManager::instance.get();
    // Cleared on each call, so whatever a caller wrote through the reference is gone before the
    // spare is read again.
    spare = 0;
    return gm ? gm->*field : spare;
}

// Turns a member function of the hub into a plain function the charge timers can store. The hub is
// looked up when it runs, so the call is skipped if there is none.
template <void (System_World::*Refresh)()>
void RefreshOnHub() {
    if (auto* world = System_World::instance.get()) (world->*Refresh)();
}

}  // namespace

// Ties each charge timer to its count, maximum, label and icon. The count is handed over as a
// reference into the game state, so the timer changes the saved number itself. Timers already
// joined are skipped, and without a game manager none are joined.
void TimeManager_World::JoinMapSpots() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    engine::Ref<TimeManager_World> self(this);
    // Takes the label as a member pointer and resolves it when a text arrives, so a label assigned
    // after the join is still found.
    auto countdown = [self](engine::Ref<engine::Text> TimeManager_World::*field) {
        return [self, field](const std::string& text) {
            if (auto* t = self.get()) ShowOn(t->*field, text);
        };
    };
    if (!charge_Farm.joined())
        charge_Farm.Join({[]() -> int& { return Field(&GameManager::spotFarm_count); },
                          [] { return Field(&GameManager::spotFarm_maxCount); }, gm->spotFarm_coolTime,
                          "TimerCheck_Farm", countdown(&TimeManager_World::timer_Farm),
                          &RefreshOnHub<&System_World::RefreshFarmCount>, [] { RefreshIconOf(0); }});
    if (!charge_Lava.joined())
        charge_Lava.Join({[]() -> int& { return Field(&GameManager::spotLava_count); },
                          [] { return Field(&GameManager::spotLava_maxCount); }, gm->spotLava_coolTime,
                          "TimerCheck_Lava", countdown(&TimeManager_World::timer_LavaQuarry),
                          &RefreshOnHub<&System_World::RefreshLavaCount>, [] { RefreshIconOf(1); }});
    if (!charge_Recycle.joined())
        charge_Recycle.Join({[]() -> int& { return Field(&GameManager::spotRecycle_count); },
                             [] { return Field(&GameManager::spotRecycle_maxCount); },
                             gm->spotRecycle_coolTime, "TimerCheck_Recycle",
                             countdown(&TimeManager_World::timer_RecycleFacility),
                             &RefreshOnHub<&System_World::RefreshRecycleCount>, [] { RefreshIconOf(2); }});
}

// ISO weekday in local time, Monday 1 to Sunday 7, the numbering RuinOpenOn expects. Without a
// clock service it answers 1, so the ruins behave as on a Monday.
int TimeManager_World::GetTodayIndex() {
    auto* clock = engine::ClockService::Current();
    return clock ? static_cast<int>(clock->LocalWeekday().iso_encoding()) : 1;
}

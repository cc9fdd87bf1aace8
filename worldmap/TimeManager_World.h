#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "worldmap/ChargeTimer.h"

namespace engine {
class Text;
}

// The world map's clock. It waits for the clock service's ready notice, then starts the map's
// timers once (the time away first, catching up what passed while the map was not loaded) and
// ticks once a second in a fixed order: the recharging spots, the mission timer, the app-focus
// stamp. The cruises', ruins' and airport's steps join with their spots.
class TimeManager_World : public engine::Component {
public:
    static engine::Ref<TimeManager_World> instance;

    bool isStart = true;   // not ready yet; no tick runs
    bool isPaused = false;  // from a pause to the next resume; no focus stamp is written
    std::string timeLastFocus;  // the focus stamp read at creation and at each resume
    double secUnplayed = 0;     // seconds away, last computed
    float secTicker = 1;   // seconds to the next tick
    double maxWaittime = -1;  // cap of the elapsed-seconds calls; -1 is none

    // The recharging spots' slots, each joined by its spot (empty slots do nothing). At the
    // clock's start an empty one is joined by the map's own spot with the game state's values.
    ChargeTimer charge_Farm, charge_Lava, charge_Recycle;
    // The spots' countdowns, shown in their modals (set by the scene; any may be unset).
    engine::Ref<engine::Text> timer_Farm, timer_LavaQuarry, timer_RecycleFacility;

    TimeManager_World();
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The mission timer's tick: the countdown of the period, and one mission once a period (or
    // several) has passed, the new period keeping the old one's phase.
    void TimerExcute_ToDoList();
    // The weekday of the clock service's time in the device's local time: 1 Monday .. 7 Sunday
    // (1 with no clock).
    static int GetTodayIndex();

    // Remaining-time text in single precision: "mm:ss" below an hour; hours and minutes below a
    // day (hours in two digits from 10 h); else days (mod 365, two digits from 10 days) and hours.
    // A negative time keeps its sign in the seconds (-5 gives "00:-05"); a non-finite one reads
    // as 0.
    static std::string TimerCalc(float seconds);

    // Time away since timeLastFocus: the gold stamps moved, the gift checked 1 s later.
    void CalcUnplayedTime();
    void RenewBuildingStamp();
    void SetComebackReward();
    void SetAppFocusStamp();
    void TimerExcute_Farm() { charge_Farm.TimerExcute(); }
    void TimerExcute_Lava() { charge_Lava.TimerExcute(); }
    void TimerExcute_Recycle() { charge_Recycle.TimerExcute(); }
    void TimerReset_Farm() { charge_Farm.TimerReset(); }
    void TimerReset_Lava() { charge_Lava.TimerReset(); }
    void TimerReset_Recycle() { charge_Recycle.TimerReset(); }
    void StampTime_Farm() { charge_Farm.StampTime(); }
    void StampTime_Lava() { charge_Lava.StampTime(); }
    void StampTime_Recycle() { charge_Recycle.StampTime(); }
    // Joins the farm, the lava quarry and the recycling facility to the empty slots.
    void JoinMapSpots();

    // ---- Lighthouse slots 1-3 (index slot - 1) and the free invitation
    // (TimeManager_World_Spots.cpp).
    std::array<float, 3> rerollTime_Lighthouse{};
    std::array<std::string, 3> timeStamp_Lighthouse{};
    std::array<double, 3> secPassed_Lighthouse{};
    std::array<float, 3> remainTime_Lighthouse{};
    std::array<engine::Ref<engine::Text>, 3> timer_Lighthouse{};
    double secPassed_freeInviteCruise = 0;
    // A docked cruise counts down; one whose time has run out leaves: the slot freed, the
    // island's visitors recomputed, the top bar refreshed and saved.
    void TimerExcute_LightHouse(int slotNum);
    void TimerExcute_FreeInviteCruiseCheck();
    // A docked slot's duration and stamp; a missing or unreadable stamp starts from now (logged).
    void TimeLoad_LightHouse(int slotNum);
    void TimeLoad_FreeInviteCruiseCheck();
    void StampTime_LightHouse(int slotNum);
    void LightHouse_FreeInviteCheck();

    // ---- Ruins 1-3 (index ruin - 1).
    std::array<float, 3> rerollTime_Ruin{}, remainTime_Ruin{};
    std::array<std::string, 3> timeStamp_Ruin{};
    std::array<double, 3> secPassed_Ruin{};
    std::array<engine::Ref<engine::Text>, 3> txt_timer_Ruin{};
    // The ruin step of all three ruins (the argument is not used): countdowns, and the reward
    // ready once an exploration's time has passed.
    void TimerExcute_Ruin(int ruinIndex);
    // The ruin step once for each ruin with a stamp; an exploring ruin whose stamp is missing or
    // unreadable starts again from now (logged). Then the three ruin icons.
    void TimeLoad_Ruin();
    void StampTime_Ruin(int ruinIndex);
    // ---- The airport's arrival timer and its 50 departure timers (TimeManager_World_Airport.cpp).
    static constexpr const char* kArrivalKey = "TimerCheck_AirportArrival";
    engine::Ref<engine::GameObject> obj_Airport;  // carries System_Airport
    float rerollTime_airportArrival = 0, remainTime_airportArrival = 0;
    std::string timeStamp_airportArrival;
    double secPassed_airportArrival = 0;
    int airportArrival_shareCount = 0;  // whole intervals at the last tick
    bool arrivalCycleN = false;         // more than one interval passed at once
    std::array<std::string, 50> _timeDeparture{}, timeStamp_airportDeparture{};
    std::array<double, 50> secPassed_airportDeparture{};
    std::array<float, 50> remainTime_airportDeparture{};
    float timeLimitDeparture = 86400;
    // The countdown texts that the departures rows registered, by list index.
    std::array<engine::Ref<engine::Text>, 50> txt_departureTime{};

    void generateDeparturePrefSlot();
    void TimerExcute_AirportArrival();
    void TimerExcute_AirportDeparture();
    void TimeLoad_AirportArrival();
    void TimeLoad_AirportDeparture();
    void StampTime_AirportArrival();
    void StampTime_AirportDeparture(int listNum);

private:
    void InitTimeStampLogic();
    void OnClockReady();
    void InitSceneTimers();
    void Tick();
    bool logged_ = false;
    bool focusLogged_ = false;
};

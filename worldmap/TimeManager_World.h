#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The world map's clock. Here its least form: it waits for the clock service's ready notice, then
// ticks once a second; each tick runs the mission timer, as the village clock does. The spots'
// and the airport's timers and the away time come with the map's spots.
class TimeManager_World : public engine::Component {
public:
    static engine::Ref<TimeManager_World> instance;

    bool isStart = true;   // not ready yet; no tick runs
    float secTicker = 1;   // seconds to the next tick
    double maxWaittime = -1;  // cap of the elapsed-seconds calls; -1 is none

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // The mission timer's tick: the countdown of the period, and one mission once a period (or
    // several) has passed, the new period keeping the old one's phase.
    void TimerExcute_ToDoList();
    // The weekday of the clock service's time in the device's local time: 1 Monday .. 7 Sunday
    // (1 with no clock).
    static int GetTodayIndex();

    // Remaining-time text from whole seconds: "mm:ss" below an hour; hours and minutes below a
    // day (hours in two digits from 10 h); else days (mod 365, two digits from 10 days) and hours.
    // A negative or non-finite time reads as 0.
    static std::string TimerCalc(float seconds);

private:
    void InitTimeStampLogic();
    void OnClockReady();
    bool logged_ = false;
};

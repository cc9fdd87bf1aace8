#pragma once
#include <optional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The village clock: one per village scene. It waits for the clock service's ready notice, then
// ticks once a second: the pick box's reroll period, the tiles' timers and gold intervals, garbage,
// the balloons, the mission timer and the app-focus stamp, in that order. On a resume it measures
// the time away and moves the working buildings' gold stamps by it (gold is not earned in the
// background), then sends a comeback gift for a long absence. Idle in visit mode.
class TimeManager : public engine::Component {
public:
    static engine::Ref<TimeManager> instance;

    // ---- Start-up and tick.
    bool isStart = true;    // the timers are not initialised yet; no tick runs
    bool isPaused = false;  // the app is paused
    float secTicker = 1;    // seconds to the next tick

    // ---- Pick box.
    // Length of the pick box's reroll period in seconds; the village manager's pickRerollTime
    // replaces it whenever that is set.
    float rerollTime = 180;
    // Seconds left in the current period, and that split for the countdown.
    float remainTime = 0;
    int day = 0, hour = 0, min = 0, sec = 0;
    // Start stamp of the current period, as kept in the village's "TimerCheck_V*" preference.
    std::string timeStamp;
    double secPassed = 0;  // seconds since timeStamp at the last tick
    int maxWaittime = -1;  // cap of the elapsed-seconds calls; -1 is none
    // Remaining seconds under which a tile timer may be finished free.
    double timerFreeSec = 120;
    // The pick box's two countdown labels, and the debug readout (each may be unset).
    engine::Ref<engine::Text> timerText1, timerText2;
    engine::Ref<engine::Text> timeDevice, timePrevent, passedTime;

    // ---- Upkeep and away time.
    std::string timeLastFocus;  // the app-focus stamp read at start and on each resume
    double secUnplayed = 0;     // seconds the app spent paused, measured on the last resume
    float minGarbageTimeRange = 300, maxGarbageTimeRange = 720;
    int _totalBuildings = 0;
    std::string _stampedGarbageTime;
    float _refreshGarbageTime = 30;
    std::string timeStamp_localCurrency;
    float _rerollTimeCurrency = 0;
    float rerollTime_currencyU1 = 480, rerollTime_currencyU2 = 480, rerollTime_currencyU3 = 480;
    bool isLocalCurrencyActive = false;
    engine::Ref<engine::GameObject> obj_localCurrencyController;  // carries the balloons' controller

    TimeManager();
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // Starts a new reroll period now: the village's stamp is written, the whole period is left.
    void ResetPickTimer();
    // Subscribes the clock to the clock service's ready notice.
    void InitTimeStampLogic();
    // Starts a new balloon period now for the loaded village.
    void SetLocalCurrencyTimestamp();

    // Remaining-time text: "mm:ss" below an hour, hours and minutes below a day, else days and
    // hours. A negative or non-finite time reads as 0.
    static std::string TimerCalc(float time);
    // "TimerCheck_V1".."TimerCheck_V3" for "V001".."V003", empty for any other code.
    static std::string PickTimerKey(const std::string& villeCode);
    // Whole periods of `period` in `elapsed`, truncated and kept inside int; nullopt when the
    // period is not a positive finite number or the elapsed time is not finite, so no infinite or
    // NaN quotient ever reaches an integer.
    static std::optional<int> WholePeriods(double elapsed, double period);
    // The comeback gift code for an absence of `seconds` ("3-Day", "7-Day", "15-Day", "30-Day"),
    // empty when none is due; test mode uses the short ranges.
    static std::string ComebackGift(double seconds, bool testMode);
    // Mati price of finishing a tile timer with r seconds left (0 under `freeSec`).
    static int FinishPrice(float r, double freeSec);

    // ---- The tick's steps, in order (public so a test can run one on its own).
    void TimerExcute();
    void BuildingTimerExcute();
    void GarbageTimerExcute();
    void TimerExcute_LocalCurrency();
    void TimerExcute_ToDoList();
    void SetAppFocusStamp();

private:
    std::string VilleCode() const;
    void OnClockReady();
    void InitSceneTimers();
    void Tick();
    void PickTimerInit();
    void GetStampTime();
    void SetStampTime(const std::string& stamp);
    void TimeCalc();
    void ShowPickCountdown();
    // The village manager's period, when it has set one.
    void SyncRerollTime();

    // Upkeep (TimeManager_Upkeep.cpp).
    void loadVilleSelector();
    void saveVilleSelector();
    void RenewGarbageStamp();
    void Init_LocalCurrencyTime();
    void CalcUnplayedTime();
    void RenewBuildingStamp();
    void SetComebackReward();

    // An inconsistency seen every second is logged once: by a key naming it.
    void LogOnce(const std::string& key, const std::string& message);
    std::set<std::string> logged_;
};

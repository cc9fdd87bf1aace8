#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The village clock: one tick a second for the pick box's reroll timer and the village's timers.
// Here the pick box's reroll period and its restart; the ticks come with the rest of the clock.
class TimeManager : public engine::Component {
public:
    static engine::Ref<TimeManager> instance;

    // Length of the pick box's reroll period in seconds (the village manager sets its own).
    float rerollTime = 180;
    // Seconds left in the current period, and that split for the countdown.
    float remainTime = 0;
    int day = 0, hour = 0, min = 0, sec = 0;
    // Start stamp of the current period, as kept in the village's "TimerCheck_V*" preference.
    std::string timeStamp;
    // The pick box's two countdown labels.
    engine::Ref<engine::Text> timerText1, timerText2;

    void Awake() override;
    void OnDestroy() override;

    // Starts a new reroll period now: the village's stamp is written, the whole period is left.
    void ResetPickTimer();

    // "TimerCheck_V1".."TimerCheck_V3" for "V001".."V003", empty for any other code.
    static std::string PickTimerKey(const std::string& villeCode);

private:
    std::string VilleCode() const;
    void GetStampTime();
    void SetStampTime(const std::string& stamp);
    void TimeCalc();
    void ShowPickCountdown();
};

#include "core/TimeManager.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "village/System_VilleU1.h"

engine::Ref<TimeManager> TimeManager::instance;

void TimeManager::Awake() {
    if (!instance) instance = this;
}

void TimeManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

std::string TimeManager::PickTimerKey(const std::string& villeCode) {
    if (villeCode == "V001") return "TimerCheck_V1";
    if (villeCode == "V002") return "TimerCheck_V2";
    if (villeCode == "V003") return "TimerCheck_V3";
    return "";
}

std::string TimeManager::VilleCode() const {
    auto* village = System_VilleU1::instance.get();
    return village ? village->villeCode : std::string();
}

void TimeManager::GetStampTime() {
    const std::string key = PickTimerKey(VilleCode());
    auto* prefs = engine::Preferences::Current();
    if (key.empty() || !prefs) return;
    timeStamp = prefs->GetString(key);
}

void TimeManager::SetStampTime(const std::string& stamp) {
    const std::string key = PickTimerKey(VilleCode());
    auto* prefs = engine::Preferences::Current();
    if (key.empty() || !prefs) return;
    if (!prefs->SetString(key, stamp)) engine::Log::Error("pick timer stamp {} not written", key);
}

void TimeManager::TimeCalc() {
    day = static_cast<int>(static_cast<long long>(remainTime / 86400.0f) % 365);
    hour = static_cast<int>(static_cast<long long>(remainTime / 3600.0f) % 24);
    min = static_cast<int>(remainTime / 60.0f) % 60;
    sec = static_cast<int>(remainTime) % 60;
}

void TimeManager::ShowPickCountdown() {
    const std::string text = fmt::format("{:02}:{:02}", min, sec);
    for (auto* label : {timerText1.get(), timerText2.get()})
        if (label) label->SetText(text);
}

void TimeManager::ResetPickTimer() {
    if (auto* clock = engine::ClockService::Current()) SetStampTime(clock->NowStamp());
    else engine::Log::Error("pick timer reset with no clock service; the old stamp stays");
    GetStampTime();
    remainTime = rerollTime;
    TimeCalc();
    ShowPickCountdown();
}

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The shop's clock: a tick a second from its start (it does not wait for the clock's ready
// notice) that ends the free packs' and the daily pack's cool-downs and runs the limited-time
// building's end check. Also the shop's two remaining-time texts.
class TimeManager_Shop : public engine::Component {
public:
    static engine::Ref<TimeManager_Shop> instance;

    static constexpr double kFreePackSeconds = 420;
    static constexpr double kDailyPackSeconds = 28800;
    static constexpr double kFontSwitchSeconds = 3600;

    float secTicker = 0;
    engine::Ref<engine::Text> txt_DailyFreePackTimer, txt_FreeGoldTimer, txt_FreeLavaTimer;
    engine::Ref<engine::Text> txt_vPackTimer, txt_vPackTimer_inModal;
    int maxWaittime = -1;  // no cap on the seconds since a stamp

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Tick();
    void DailyFreePack_SaleCheck();
    void FreeGoldPack_TimeCheck();
    void FreeLavaPack_TimeCheck();
    void VelmorinePack_RefreshTimer();
    void InitTime_DailyFreePack();
    void InitTime_FreeGoldPack();
    void InitTime_FreeLavaPack();

    // Whole seconds as days and hours, hours and minutes, or minutes:seconds (the village's form).
    static std::string TimerCalc(int seconds);
    // The same forms from a span in seconds, each part cut toward zero; below 0 it reads as 0.
    static std::string TimerCalc_Full(double seconds);
    // "System/GlobalFont" at 30 from an hour left, else "System/SingleFont" at 32.
    static void FontSwitch(engine::Text& text, double remaining);

private:
    // One free pack's cool-down: its stamp, countdown, cover and flag.
    void FreePackCheck(bool gold);
};

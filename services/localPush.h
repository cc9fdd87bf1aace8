#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/ClockService.h"
#include "platform/Notifications.h"

// The notification scheduler on the game state's push-manager object: while the world map or a
// village is loaded, losing focus schedules the daily notification and the four retention ones
// (only with "Config_Alarm" 1 or 2); gaining focus cancels them, so they only fire while the game
// is in the background. It also posts the comeback gifts to the player's own postbox.
class localPush : public engine::Component {
public:
    static engine::Ref<localPush> instance;
    static constexpr const char* kConfigAlarm = "Config_Alarm";

    std::string title1, message1;  // the daily notification, drawn at each focus loss
    std::string title2, message2;  // after 3 days
    std::string title3, message3;  // after 7 days
    std::string title4, message4;  // after 15 days
    std::string title5, message5;  // after 30 days
    std::string name_iconSmall, name_iconLarge;
    int remainTime_Day = 0, remainTime_Hour = 0, remainTime_Min = 0, remainTime_Sec = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    // Retention texts in the current language (also after a language change).
    void SetRetentionNotification();
    void SetDailyRandomNotification();
    void CalcNextPushTiming();
    // "3-Day" 10 Mati, "7-Day" a rare building, "15-Day" 100 Mati, "30-Day" a holy building,
    // kept 7 days in the player's own postbox. The answer changes nothing.
    void SendGiftItem(const std::string& ReturnPhase);

    // Delay from a local time to the next daily slot: 12:00 before 06:00, 18:00 from 06:00 to
    // 13:59, else 12:00 the next day.
    static platform::Notifications::Delay NextDailyDelay(const engine::ClockService::DateTime& localNow);
    // Whether the daily message `m` (1..10) may be shown at island level `totalLevel`.
    static bool MessageAllowed(int m, int totalLevel);

private:
    // Message m of the daily notification with its placeholder filled.
    std::string DailyMessage(int m) const;
    void ScheduleAll();
};
